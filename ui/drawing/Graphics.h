#pragma once
// Colours, the canvas over a device context, and the off-screen bitmap.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/base/Classes.h"

static_assert(sizeof(TPoint) == sizeof(POINT) && offsetof(TPoint, Y) == offsetof(POINT, y));
static_assert(sizeof(TRect) == sizeof(RECT) && offsetof(TRect, Bottom) == offsetof(RECT, bottom));

// 0x00BBGGRR; with the top byte 0xFF, the low byte names a system colour
// (COLOR_BTNFACE and so on), which ColorToRGB resolves when drawing.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clBtnFace = clSystemColor | COLOR_BTNFACE;
constexpr TColor clBtnHighlight = clSystemColor | COLOR_BTNHIGHLIGHT;
constexpr TColor clBtnShadow = clSystemColor | COLOR_BTNSHADOW;
constexpr TColor clMenu = clSystemColor | COLOR_MENU;
constexpr TColor clWindow = clSystemColor | COLOR_WINDOW;
constexpr TColor clWindowText = clSystemColor | COLOR_WINDOWTEXT;

// The RGB value GDI takes: system colours looked up, the top byte dropped otherwise.
COLORREF ColorToRGB(TColor Color);

enum TFontStyle : unsigned { fsBold = 1 };
using TFontStyles = unsigned;

// A font as a value: face, character height in pixels (negative, as the
// layouts give it), style bits and colour. The GDI font for it comes from
// FontHandle, which keeps one per distinct face, height and style.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TFontStyles Style = 0;
    TColor Color = clWindowText;

    // Points at 96 pixels per inch.
    int Size() const { return MulDiv(-Height, 72, 96); }
    friend bool operator==(const TFont&, const TFont&) = default;
};

// Shared and kept for the life of the program; never delete them.
HFONT FontHandle(const TFont& Font);
HBRUSH BrushHandle(TColor Color);

// The size of the text in that font; a line end starts a new line.
TPoint TextExtent(const std::string& Text, const TFont& Font);
// DT_LEFT, DT_RIGHT or DT_CENTER.
UINT TextAlignFlag(TAlignment Alignment);

struct TPen {
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

// Drawing on a device context. Pen and brush are plain fields; each drawing
// operation realises them on the context it draws on. A canvas either gets
// its context lent (SetHandle) or makes one itself when it first needs one
// (CreateHandle); a context it made only for one operation it gives back at
// the end of that operation.
class TCanvas {
public:
    TCanvas() = default;
    virtual ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    // The raster operation of CopyRect.
    DWORD CopyMode = SRCCOPY;

    // The context, made through CreateHandle if none is set; it stays until
    // the canvas lets it go (a control canvas: FreeHandle).
    HDC Handle();
    // Lends a context, or (nullptr) takes the lent one back; the canvas's pen
    // and brush leave the old context first.
    void SetHandle(HDC Value);

    // The bounds of the area drawing can reach, in the canvas's coordinates.
    TRect ClipRect();
    // Fills with the brush; right and bottom edges excluded.
    void FillRect(const TRect& Rect);
    // A one-pixel bevel just inside the rectangle.
    void Frame3D(const TRect& Rect, TColor TopLeft, TColor BottomRight);
    // On a transparent background; Format holds DT_ flags.
    void TextRect(TRect Rect, const std::string& Text, const TFont& Font, UINT Format);
    // Outlined with the pen and filled with the brush by the alternate rule,
    // closed from the last point back to the first. Fewer than two points draw nothing.
    void Polygon(const TPoint* Points, int Count);
    void Polygon(const std::vector<TPoint>& Points) { Polygon(Points.data(), static_cast<int>(Points.size())); }
    // Copies Source's rectangle onto Dest with CopyMode, stretching when the sizes differ.
    void CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect);
    // GDI's CLR_INVALID (0xFFFFFFFF) outside the clip region.
    TColor Pixels(int X, int Y);

protected:
    // Makes a context when there is none; the plain canvas cannot draw without one.
    virtual void CreateHandle();
    // The context that CreateHandle made for a single operation is no longer needed.
    virtual void TemporaryHandleDone() {}

private:
    class TOperation;
    HDC FHandle = nullptr;
    HPEN FPen = nullptr;
    TColor FPenColor = 0;
    HGDIOBJ FOldPen = nullptr;
    HGDIOBJ FOldBrush = nullptr;
    int FOperationDepth = 0;
    bool FOperationMadeHandle = false;

    void UsePen();
    void DeselectObjects();
};

// An off-screen picture, 32 bits per pixel, with its own canvas. A bitmap of
// no pixels (either side 0 or less) has an empty clip rectangle and draws
// nothing. Changing the size starts from a black picture.
class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetWidth(int Value) { SetSize(Value, FHeight); }
    void SetHeight(int Value) { SetSize(FWidth, Value); }
    void SetSize(int AWidth, int AHeight);
    TCanvas& Canvas() { return FCanvas; }
    HBITMAP Handle() const { return FBitmap; }

private:
    TCanvas FCanvas;
    HDC FDC = nullptr;
    HBITMAP FBitmap = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
    int FWidth = 0;
    int FHeight = 0;
};
