#include "app/About.h"

#include <memory>

#include "ui/widgets/Layout.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
    TLayout L(this);

    Name = "AboutBox";
    SetCaption("About");
    BorderStyle = bsDialog;
    BorderIcons = biSystemMenu;
    Position = poScreenCenter;
    SetClientSize(240, 245);
    SetFontColor(clBlack);

    // clang-format off
    L.Control(NAMED(Panel1),      this,   {8, 8, 225, 200},  {.Bevel = bvLowered});
    L.Control(NAMED(ProductName), Panel1, {38, 25},          {.Text = "Halvenor", .Font = TFont{.Style = fsBold, .Color = clBlack}});
    L.Control(NAMED(Label1),      Panel1, {81, 65},          {.Text = "Version 1.0"});
    L.Control(NAMED(Label2),      Panel1, {64, 144},         {.Text = "Copyright (c) 2026\nThe Halvenor authors", .Alignment = taCenter});
    L.Control(NAMED(BitBtn1),     this,   {86, 214, 75, 25}, {.Text = "OK"});
    // clang-format on
    BitBtn1->Default = true;
    BitBtn1->ModalResult = mrOk;

    L.Component(NAMED(suiSkinEngine1))->LoadSkinFile("Skins\\Halvenor.skin");
}

void ShowAboutBox() {
    std::unique_ptr<TAboutBox> box(NewForm<TAboutBox>(nullptr));
    AboutBox = box.get();
    box->ShowModal();
    AboutBox = nullptr;
}
