/*
 * Draws into small bitmaps in memory and reads single pixels back, so fills, polygons and copies
 * are judged by their visible result and need no window. A bitmap hands out its canvas, which
 * draws with the pen, brush and copy mode set at that moment. Many of the points lie on an edge or
 * just past it, where a mistake of one pixel shows. Two tests deal with the device context itself:
 * a canvas that has none, and one that borrows it from a bitmap.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/Colors.h"
#include "ui/base/SysUtils.h"
#include "ui/drawing/Graphics.h"

namespace {

// A bitmap of the given size filled with one colour.
void Fill(TBitmap& B, int W, int H, TColor C) {
    // Sized first, as a fill reaches only pixels that exist. The brush keeps C afterwards, so a
    // test sets its own colour before drawing more.
    B.SetSize(W, H);
    B.Canvas().Brush.Color = C;
    B.Canvas().FillRect(Rect(0, 0, W, H));
}

}  // namespace

TEST(Bitmap, SizeAndClipRect) {
    // A negative side counts as 0: -5 x 7 reads back as 0 x 7. With either side at 0 there are no
    // pixels, so the clip rectangle is empty although the other side keeps its value.
    struct Case {
        int W, H;
        int ExpectW, ExpectH;
        TRect Clip;
    } cases[] = {
        {0, 0, 0, 0, TRect{}},  {10, 0, 10, 0, TRect{}},        {0, 7, 0, 7, TRect{}},
        {-5, 7, 0, 7, TRect{}}, {3, 4, 3, 4, Rect(0, 0, 3, 4)}, {459, 46, 459, 46, Rect(0, 0, 459, 46)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
        TBitmap b;
        b.SetWidth(c.W);
        b.SetHeight(c.H);
        EXPECT_EQ(b.Width(), c.ExpectW);
        EXPECT_EQ(b.Height(), c.ExpectH);
        EXPECT_EQ(b.Canvas().ClipRect(), c.Clip);
        // Drawing on a bitmap without pixels is harmless.
        b.Canvas().FillRect(Rect(0, 0, 100, 100));
        TPoint tri[] = {{0, 0}, {50, 0}, {0, 50}};
        b.Canvas().Polygon(tri, 3);
    }
}

TEST(Bitmap, ShrinkingToNothingAndGrowingAgainDrawsAgain) {
    TBitmap b;
    Fill(b, 4, 4, clRed);
    b.SetHeight(0);
    EXPECT_EQ(b.Canvas().ClipRect(), TRect{});
    Fill(b, 5, 6, clBlue);
    EXPECT_EQ(b.Canvas().ClipRect(), Rect(0, 0, 5, 6));
    // A 5 x 6 bitmap has columns 0 to 4 and rows 0 to 5: (4,5) is its last pixel and (5,5) lies
    // just outside.
    EXPECT_EQ(b.Canvas().Pixels(4, 5), clBlue);
    EXPECT_EQ(b.Canvas().Pixels(5, 5), CLR_INVALID);
}

TEST(Canvas, FillRectUsesTheBrushAndLeavesRightAndBottomEdges) {
    TBitmap b;
    Fill(b, 10, 10, clWhite);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clRed;
    // Covers columns 2 to 4 and rows 3 to 6, so (4,6) is red while (5,6) and (4,7) stay white.
    c.FillRect(Rect(2, 3, 5, 7));
    c.Brush.Color = clBtnFace;  // a system colour, looked up when drawing
    c.FillRect(Rect(8, 8, 10, 10));

    struct Case {
        int X, Y;
        COLORREF Expect;
    } cases[] = {
        {2, 3, clRed},
        {4, 6, clRed},
        {5, 6, clWhite},
        {4, 7, clWhite},
        {1, 3, clWhite},
        {2, 2, clWhite},
        {9, 9, GetSysColor(COLOR_BTNFACE)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.X) + "," + std::to_string(k.Y));
        EXPECT_EQ(c.Pixels(k.X, k.Y), k.Expect);
    }
}

TEST(Canvas, PolygonFillsByTheAlternateRuleAndOutlinesWithThePen) {
    // A five-pointed star drawn in one stroke: its inner pentagon is crossed
    // twice, so the alternate rule leaves it empty where winding would fill it.
    TBitmap b;
    Fill(b, 41, 41, clWhite);
    TCanvas& c = b.Canvas();
    c.Pen.Color = clRed;
    c.Brush.Color = clBlue;
    std::vector<TPoint> star = {{20, 2}, {31, 35}, {3, 14}, {37, 14}, {9, 35}};
    c.Polygon(star);

    EXPECT_EQ(c.Pixels(20, 20), clWhite);  // the centre
    // At row 8 the two edges that meet in the top corner pass through columns 18 and 22, so column
    // 20 lies between them.
    EXPECT_EQ(c.Pixels(20, 8), clBlue);    // inside the top point
    EXPECT_EQ(c.Pixels(20, 2), clRed);     // a corner, on the outline
    EXPECT_EQ(c.Pixels(9, 35), clRed);     // the last corner: closed back to the first
    EXPECT_EQ(c.Pixels(20, 0), clWhite);
}

TEST(Canvas, PolygonOfFewerThanTwoPointsDrawsNothing) {
    TBitmap b;
    Fill(b, 5, 5, clWhite);
    TCanvas& c = b.Canvas();
    c.Pen.Color = clRed;
    c.Polygon(std::vector<TPoint>{});
    TPoint one{2, 2};
    c.Polygon(&one, 1);
    EXPECT_EQ(c.Pixels(2, 2), clWhite);
}

TEST(Canvas, CopyRectCopiesInItsCopyMode) {
    TBitmap src;
    Fill(src, 10, 10, clBlue);
    src.Canvas().Brush.Color = clRed;
    src.Canvas().FillRect(Rect(0, 0, 5, 10));  // left half red

    // The source is red in columns 0 to 4 and blue in 5 to 9. At twice the size, column 4 lands on
    // 8 and 9 and column 5 on 10 and 11, hence the change of colour between 9 and 10. Inverting
    // turns red into aqua and blue into yellow.
    struct Case {
        const char* Name;
        DWORD Mode;
        TRect Dest;
        int X, Y;  // a point of Dest
        COLORREF Expect;
    } cases[] = {
        {"plain copy", SRCCOPY, Rect(0, 0, 10, 10), 0, 0, clRed},
        {"plain copy", SRCCOPY, Rect(0, 0, 10, 10), 9, 9, clBlue},
        {"offset", SRCCOPY, Rect(5, 5, 15, 15), 5, 5, clRed},
        {"offset", SRCCOPY, Rect(5, 5, 15, 15), 4, 4, clWhite},
        {"offset", SRCCOPY, Rect(5, 5, 15, 15), 14, 14, clBlue},
        {"stretched", SRCCOPY, Rect(0, 0, 20, 20), 9, 19, clRed},
        {"stretched", SRCCOPY, Rect(0, 0, 20, 20), 10, 19, clBlue},
        {"inverted source", NOTSRCCOPY, Rect(0, 0, 10, 10), 0, 0, clAqua},
        {"inverted source", NOTSRCCOPY, Rect(0, 0, 10, 10), 9, 0, clYellow},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.Name) + " at " + std::to_string(k.X) + "," + std::to_string(k.Y));
        TBitmap dst;
        Fill(dst, 20, 20, clWhite);
        EXPECT_EQ(dst.Canvas().CopyMode, static_cast<DWORD>(SRCCOPY));  // the default
        dst.Canvas().CopyMode = k.Mode;
        dst.Canvas().CopyRect(k.Dest, src.Canvas(), Rect(0, 0, 10, 10));
        EXPECT_EQ(dst.Canvas().Pixels(k.X, k.Y), k.Expect);
    }
}

TEST(Canvas, WithoutAContextItCannotDraw) {
    TCanvas c;
    try {
        c.FillRect(Rect(0, 0, 1, 1));
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "Canvas does not allow drawing");
    }
}

TEST(Canvas, ALentContextGetsItsOwnPenAndBrushBack) {
    TBitmap b;
    Fill(b, 4, 4, clWhite);
    HDC dc = b.Canvas().Handle();
    b.Canvas().SetHandle(nullptr);  // the bitmap's canvas lets go of its objects too
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    {
        TCanvas c;
        c.SetHandle(dc);
        c.Pen.Color = clRed;
        c.Brush.Color = clGreen;
        TPoint tri[] = {{0, 0}, {3, 0}, {0, 3}};
        c.Polygon(tri, 3);
        EXPECT_NE(GetCurrentObject(dc, OBJ_BRUSH), brush);
        // Puts the context's own objects back before the canvas with its pen and brush goes out of
        // scope, because GDI objects must not be deleted while selected into a context.
        c.SetHandle(nullptr);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    }
    // The bitmap's canvas needs its context again to read pixels; (0,0) is a corner of the
    // triangle, so it has the pen's colour.
    b.Canvas().SetHandle(dc);
    EXPECT_EQ(b.Canvas().Pixels(0, 0), clRed);
}

TEST(Colors, ColorToRGB) {
    // A colour is laid out as 0x00BBGGRR, so blue sits in the highest of the three bytes.
    EXPECT_EQ(ColorToRGB(clBlue), 0xFF0000u);
    EXPECT_EQ(ColorToRGB(0x00123456), 0x123456u);
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clWindowText), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(ColorToRGB(clBtnShadow), GetSysColor(COLOR_BTNSHADOW));
}
