#include "ui/commands/Menus.h"

#include <memory>

#include "ui/drawing/ImgList.h"

namespace {

using TOwnedBitmap = std::unique_ptr<HBITMAP__, decltype(&DeleteObject)>;

TOwnedBitmap MenuPicture(const TImageList& Images, int Index) {
    TBitmap picture;
    picture.SetSize(TImageList::Size, TImageList::Size);
    picture.Canvas().Brush.Color = clMenu;
    picture.Canvas().FillRect(picture.Canvas().ClipRect());
    Images.Draw(picture.Canvas(), 0, 0, Index);
    // A copy: the menu cannot draw a bitmap that is selected into a canvas.
    return {static_cast<HBITMAP>(CopyImage(picture.Handle(), IMAGE_BITMAP, 0, 0, 0)), DeleteObject};
}

}  // namespace

// Built anew for each opening, so it always shows the actions as they are.
void TPopupMenu::Popup(HWND Window, int X, int Y) {
    std::vector<TOwnedBitmap> pictures;
    std::unique_ptr<HMENU__, decltype(&DestroyMenu)> menu(CreatePopupMenu(), DestroyMenu);
    for (UINT i = 0; i < Items.size(); ++i) {
        const TAction* action = Items[i]->Action;
        if (!action) {
            AppendMenuA(menu.get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::string text = action->Caption;
        if (action->ShortCut.Key)
            text.append("\t").append(ShortCutToText(action->ShortCut));
        // The command is the position plus one: 0 means that nothing was chosen.
        AppendMenuA(menu.get(), action->Checked ? MF_CHECKED : MF_UNCHECKED, i + 1, text.c_str());
        if (Images && Images->Has(action->ImageIndex)) {
            pictures.push_back(MenuPicture(*Images, action->ImageIndex));
            MENUITEMINFOA item{};
            item.cbSize = sizeof(item);
            item.fMask = MIIM_BITMAP;
            item.hbmpItem = pictures.back().get();
            SetMenuItemInfoA(menu.get(), i, TRUE, &item);
        }
    }
    int chosen = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, X, Y, 0, Window, nullptr);
    if (chosen > 0)
        Items.at(chosen - 1)->Action->Execute();
}
