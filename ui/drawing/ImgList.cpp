#include "ui/drawing/ImgList.h"

#include "ui/base/SysUtils.h"

TImageList::TImageList(TComponent* AOwner)
    : TComponent(AOwner), FHandle(ImageList_Create(Size, Size, ILC_COLOR24 | ILC_MASK, 0, 1)) {
    if (!FHandle)
        throw Exception("Unable to create an image list");
}

TImageList::~TImageList() {
    ImageList_Destroy(FHandle);
}

// A copy, because the list cannot read a bitmap that is selected into a
// canvas, and blackens the transparent pixels of the one it reads.
void TImageList::Add(const TBitmap& Picture) {
    AddOwned(CopyImage(Picture.Handle(), IMAGE_BITMAP, 0, 0, 0), "a picture");
}

void TImageList::AddResource(const std::string& ResourceName) {
    AddOwned(LoadImageA(GetModuleHandleA(nullptr), ResourceName.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION),
             "the picture " + ResourceName);
}

void TImageList::AddOwned(HANDLE Bitmap, const std::string& What) {
    int index = -1;
    if (Bitmap) {
        index = ImageList_AddMasked(FHandle, static_cast<HBITMAP>(Bitmap), clFuchsia);
        DeleteObject(Bitmap);
    }
    if (index < 0)
        throw Exception("Unable to load " + What);
}

void TImageList::Draw(TCanvas& Canvas, int X, int Y, int Index) const {
    if (Has(Index))
        ImageList_Draw(FHandle, Index, Canvas.Handle(), X, Y, ILD_TRANSPARENT);
}
