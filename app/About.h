#pragma once
// The about box.
#include "ui/forms/Forms.h"
#include "ui/forms/SkinEngine.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ExtCtrls.h"

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* AOwner);

    TPanel* Panel1 = nullptr;
    TLabel* ProductName = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TsuiSkinEngine* suiSkinEngine1 = nullptr;
};

// The box while it is shown.
extern TAboutBox* AboutBox;

// Shows a fresh box modally and frees it.
void ShowAboutBox();
