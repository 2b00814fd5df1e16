#pragma once
// The data controller: a form without height that writes the chosen adapter's
// details and statistics into the main window.
#include "settings/VyCommon.h"
#include "stats/TrafficUnit.h"
#include "ui/forms/Forms.h"

class TVyDataF : public TForm {
public:
    explicit TVyDataF(TComponent* AOwner);

    void FormCreate(TComponent* Sender);

    void SetTraffic(const TTraffic* ATraffic);
    // Call it before the controller is shown: the data format comes from these settings too.
    void ApplyTextColors(const TOptions* AOptions);
    // Writes nothing unless the controller counts as visible.
    void UpdateData();

private:
    std::string FormatPanelValue(DWORD Value) const;

    // Both belong to the main window.
    const TTraffic* Traffic = nullptr;
    const TOptions* Options = nullptr;
};

extern TVyDataF* VyDataF;
