/*
 * Draws through GDI on a lent or self-made device context, and keeps the fonts and brushes this
 * takes. Each drawing method opens a TOperation, which obtains the context, and pen and brush are
 * selected only when a shape needs them. The canvas remembers the objects they displaced and must
 * put them back before it changes contexts or goes away. TBitmap lends its canvas a memory context
 * for its whole life and swaps the pixels underneath. Fonts and brushes come from caches shared by
 * all canvases, while the pen belongs to its canvas.
 */
#include "ui/drawing/Graphics.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "ui/base/SysUtils.h"

// For example, clBtnFace is 0xFF00000F and asks the system for colour 15, while 0x000000FF stays
// plain red.
COLORREF ColorToRGB(TColor Color) {
    if ((Color & 0xFF000000) == clSystemColor)
        return GetSysColor(static_cast<int>(Color & 0xFF));
    return Color & 0x00FFFFFF;
}

// Holds the context for one drawing operation; one that had to be made for
// it goes back when the outermost operation ends.
class TCanvas::TOperation {
public:
    explicit TOperation(TCanvas& Canvas) : C(Canvas) {
        bool made = false;
        if (!C.FHandle) {
            C.CreateHandle();  // may throw; nothing is counted yet
            made = true;
        }
        // Operations nest, and only the outermost one records whether it made the context. When
        // CopyRect copies within one canvas, the depth goes to 2, and the context is released only
        // when it is back at 0. A context that existed before, say through Handle(), is left
        // alone.
        if (C.FOperationDepth++ == 0)
            C.FOperationMadeHandle = made;
        DC = C.FHandle;
    }
    ~TOperation() {
        if (--C.FOperationDepth == 0 && C.FOperationMadeHandle) {
            C.FOperationMadeHandle = false;
            C.TemporaryHandleDone();
        }
    }
    TOperation(const TOperation&) = delete;
    TOperation& operator=(const TOperation&) = delete;
    HDC DC;

private:
    TCanvas& C;
};

// GDI does not delete a pen that is still selected, so it leaves the context first. The brushes
// belong to the cache and stay.
TCanvas::~TCanvas() {
    DeselectObjects();
    if (FPen)
        DeleteObject(FPen);
}

HDC TCanvas::Handle() {
    if (!FHandle)
        CreateHandle();
    return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
    if (FHandle == Value)
        return;
    DeselectObjects();
    FHandle = Value;
}

void TCanvas::CreateHandle() {
    throw EInvalidOperation("Canvas does not allow drawing");
}

void TCanvas::UsePen() {
    if (!FPen || FPenColor != Pen.Color) {
        HPEN pen = CreatePen(PS_SOLID, 0, ColorToRGB(Pen.Color));
        HGDIOBJ old = SelectObject(FHandle, pen);
        // Only the first pen displaced is the context's own. Drawing in red and then in blue
        // displaces the red pen the second time, and that one is deleted below instead of being
        // remembered.
        if (!FOldPen)
            FOldPen = old;
        if (FPen)
            DeleteObject(FPen);  // no longer selected anywhere
        FPen = pen;
        FPenColor = Pen.Color;
    } else if (!FOldPen) {
        FOldPen = SelectObject(FHandle, FPen);
    }
}

void TCanvas::DeselectObjects() {
    if (!FHandle)
        return;
    if (FOldPen)
        SelectObject(FHandle, FOldPen);
    if (FOldBrush)
        SelectObject(FHandle, FOldBrush);
    // With both cleared, the next shape selects its pen and brush anew, possibly on another
    // context.
    FOldPen = nullptr;
    FOldBrush = nullptr;
}

TRect TCanvas::ClipRect() {
    TOperation op(*this);
    TRect r;
    if (GetClipBox(op.DC, reinterpret_cast<RECT*>(&r)) == ERROR)
        r = TRect{};
    return r;
}

void TCanvas::FillRect(const TRect& Rect) {
    TOperation op(*this);
    ::FillRect(op.DC, reinterpret_cast<const RECT*>(&Rect), BrushHandle(Brush.Color));
}

void TCanvas::Frame3D(const TRect& R, TColor TopLeft, TColor BottomRight) {
    TOperation op(*this);
    if (R.IsEmpty())
        return;
    auto edge = [&](RECT Edge, TColor Color) { ::FillRect(op.DC, &Edge, BrushHandle(Color)); };
    edge({R.Left, R.Top, R.Right, R.Top + 1}, TopLeft);
    edge({R.Left, R.Top, R.Left + 1, R.Bottom}, TopLeft);
    // Drawn last, the bottom and right edges win the two corners they share with the others. For
    // {0, 0, 10, 5} they are row 4 and column 9, since Right and Bottom lie outside.
    edge({R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomRight);
    edge({R.Right - 1, R.Top, R.Right, R.Bottom}, BottomRight);
}

void TCanvas::TextRect(TRect Rect, const std::string& Text, const TFont& Font, UINT Format) {
    TOperation op(*this);
    // Saving the context's state spares undoing font, text colour and background mode one by one.
    int saved = SaveDC(op.DC);
    SelectObject(op.DC, FontHandle(Font));
    SetTextColor(op.DC, ColorToRGB(Font.Color));
    SetBkMode(op.DC, TRANSPARENT);
    DrawTextA(op.DC, Text.c_str(), -1, reinterpret_cast<RECT*>(&Rect), Format);
    RestoreDC(op.DC, saved);
}

void TCanvas::Polygon(const TPoint* Points, int Count) {
    TOperation op(*this);
    if (Count < 2)
        return;
    UsePen();
    // Selected each time, as Brush.Color may have changed; only the first brush displaced is the
    // context's own.
    HGDIOBJ old = SelectObject(op.DC, BrushHandle(Brush.Color));
    if (!FOldBrush)
        FOldBrush = old;
    ::Polygon(op.DC, reinterpret_cast<const POINT*>(Points), Count);
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect) {
    TOperation op(*this);
    TOperation src(Source);
    StretchBlt(op.DC, Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), src.DC, SourceRect.Left, SourceRect.Top,
               SourceRect.Width(), SourceRect.Height(), CopyMode);
}

TColor TCanvas::Pixels(int X, int Y) {
    TOperation op(*this);
    return GetPixel(op.DC, X, Y);
}

TBitmap::TBitmap() {
    FDC = CreateCompatibleDC(nullptr);
    if (!FDC)
        throw Exception("Out of system resources");
    // No pixels yet: nothing can be drawn and the clip rectangle is empty.
    IntersectClipRect(FDC, 0, 0, 0, 0);
    FCanvas.SetHandle(FDC);
}

TBitmap::~TBitmap() {
    // The order matters: the canvas takes its pen and brush out while the context still exists,
    // and its own destructor, which runs after this body, then finds no context to touch. The
    // bitmap must likewise be deselected before it can be deleted.
    FCanvas.SetHandle(nullptr);
    if (FOldBitmap)
        SelectObject(FDC, FOldBitmap);
    if (FBitmap)
        DeleteObject(FBitmap);
    DeleteDC(FDC);
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == FWidth && AHeight == FHeight)
        return;
    // The new bitmap is made before the old one is touched, so a failure leaves picture and size
    // as they were. A size with one side 0 is still remembered: on a new bitmap, SetWidth(100)
    // creates no pixels, and SetHeight(50) then creates 100 x 50.
    HBITMAP bitmap = nullptr;
    if (AWidth > 0 && AHeight > 0) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = AWidth;
        bi.bmiHeader.biHeight = -AHeight;  // top-down
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap = CreateDIBSection(FDC, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap)
            throw Exception("Unable to create a bitmap of " + std::to_string(AWidth) + " x " + std::to_string(AHeight) +
                            " pixels");
    }
    if (bitmap) {
        HGDIOBJ old = SelectObject(FDC, bitmap);
        if (!FOldBitmap)
            FOldBitmap = old;
        // Lifts the empty clip region that was set while there were no pixels.
        SelectClipRgn(FDC, nullptr);
    } else {
        if (FOldBitmap)
            SelectObject(FDC, FOldBitmap);
        IntersectClipRect(FDC, 0, 0, 0, 0);
    }
    if (FBitmap)
        DeleteObject(FBitmap);
    FBitmap = bitmap;
    FWidth = AWidth;
    FHeight = AHeight;
}

// The colour is not part of the key, as it is set on the context when text is drawn. If no font
// can be created, the stock font is stored under the key instead.
HFONT FontHandle(const TFont& Font) {
    static std::map<std::tuple<std::string, int, TFontStyles>, HFONT> fonts;
    std::tuple key{Font.Name, Font.Height, Font.Style};
    auto it = fonts.find(key);
    if (it != fonts.end())
        return it->second;
    HFONT font = CreateFontA(Font.Height, 0, 0, 0, (Font.Style & fsBold) ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, Font.Name.c_str());
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts.emplace(std::move(key), font);
    return font;
}

HBRUSH BrushHandle(TColor Color) {
    // By RGB value, so a system colour that changes gets a new brush.
    static std::map<COLORREF, HBRUSH> brushes;
    COLORREF rgb = ColorToRGB(Color);
    // A reference into the map, so the assignment below stores the new brush; after a failed
    // creation the null entry makes the next call try again.
    HBRUSH& brush = brushes[rgb];
    if (!brush)
        brush = CreateSolidBrush(rgb);
    return brush;
}

TPoint TextExtent(const std::string& Text, const TFont& Font) {
    if (Text.empty())
        return {};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, FontHandle(Font));
    RECT r{};
    // DT_CALCRECT only measures: it draws nothing and extends the rectangle from (0, 0), so right
    // and bottom are the size.
    DrawTextA(dc, Text.c_str(), -1, &r, DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return Point(r.right, r.bottom);
}

UINT TextAlignFlag(TAlignment Alignment) {
    return Alignment == taCenter ? DT_CENTER : Alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
}
