#include "app/SorvU.h"

TSorvF* SorvF = nullptr;

// The layout wires these handlers; their behaviour is not written yet.
void TSorvF::FormCreate(TComponent*) {}
void TSorvF::FormDestroy(TComponent*) {}
void TSorvF::FormResize(TComponent*) {}
void TSorvF::GraphPResize(TComponent*) {}
void TSorvF::TimerTimer(TComponent*) {}
void TSorvF::AdaptersCBChange(TComponent*) {}
void TSorvF::Button1Click(TComponent*) {}
void TSorvF::OptionsAExecute(TComponent*) {}
void TSorvF::DataAExecute(TComponent*) {}
void TSorvF::TopVisibleAExecute(TComponent*) {}
void TSorvF::OnTopAExecute(TComponent*) {}
void TSorvF::LeftVisibleAExecute(TComponent*) {}
void TSorvF::TimelineVisibleAExecute(TComponent*) {}
void TSorvF::AboutAExecute(TComponent*) {}
void TSorvF::TrayAExecute(TComponent*) {}

void TSorvF::WMTrayIcon(TMessage&) {}
void TSorvF::WMAdapterSelected(TMessage&) {}
void TSorvF::WMDataFormatChanged(TMessage&) {}
void TSorvF::WMColorsChanged(TMessage&) {}
void TSorvF::WMViewChanged(TMessage&) {}
