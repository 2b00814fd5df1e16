#pragma once
// A list of small pictures with a transparent background.
#include <windows.h>

#include <commctrl.h>

#include "ui/base/Classes.h"
#include "ui/drawing/Graphics.h"

class TImageList : public TComponent {
public:
    // Of every picture, in both directions.
    static constexpr int Size = 16;

    explicit TImageList(TComponent* AOwner);
    ~TImageList() override;

    int Count() const { return ImageList_GetImageCount(FHandle); }
    bool Has(int Index) const { return Index >= 0 && Index < Count(); }
    // Both append a picture in which fuchsia is transparent.
    void Add(const TBitmap& Picture);
    void AddResource(const std::string& ResourceName);
    // An index without a picture draws nothing.
    void Draw(TCanvas& Canvas, int X, int Y, int Index) const;

private:
    void AddOwned(HANDLE Bitmap, const std::string& What);
    HIMAGELIST FHandle;
};
