// The program.
#include "app/SorvU.h"
#include "ui/base/Errors.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    TApplication application;
    application.SetTitle("Sorvane");
    try {
        application.CreateForm(SorvF);
    } catch (...) {
        ReportException();
        return 1;
    }
    application.Run();
    return 0;
}
