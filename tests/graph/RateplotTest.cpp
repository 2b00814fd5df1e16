/*
 * Tests the graph control by reading back pixels of the panel it draws on. A new value goes into
 * the graph's Queue, a change of bounds refits the Queue's geometry, and either one draws at once,
 * without waiting for a message. The AGraph fixture builds window, panel and graph in an order
 * that lets drawing work, and At and ExpectColumn read in the graph's own coordinates. Scribble
 * wipes the surface where a test must tell a new drawing from an old one.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "graph/JxGrCont.h"
#include "tests/support/Gui.h"
#include "ui/base/SysUtils.h"
#include "ui/widgets/ExtCtrls.h"

namespace {

// Counts the resize notifications that reach it.
class TCountingPlot : public TJxRateplot {
public:
    using TJxRateplot::TJxRateplot;
    int Resizes = 0;

protected:
    void Resize() override {
        // Counted before the inherited call, which draws and may raise.
        ++Resizes;
        TJxRateplot::Resize();
    }
};

const COLORREF PanelColour = clLime;
// A COLORREF holds blue in its high byte, so 0xFF0000 is blue; these equal the control's default
// colours, 16711680 and 16777215.
const COLORREF Blue = 0xFF0000, White = 0xFFFFFF;

// A 459 x 46 graph at (5, 7) on a lime panel without bevel, in a shown window.
class AGraph : public ::testing::Test {
protected:
    void SetUp() override {
        Window = std::make_unique<TTestWindow>();
        Panel = new TPanel(Window.get());
        Panel->SetBevelOuter(bvNone);
        Panel->SetColor(PanelColour);
        Panel->SetBounds(10, 10, 520, 140);
        Panel->SetParent(Window.get());
        // With the handle made and pending messages handled, no paint left over from the set-up
        // mixes into what a test draws.
        Window->HandleNeeded();
        Pump();
        Graph = Make(5, 7);
    }
    void TearDown() override { Window.reset(); }

    TCountingPlot* Make(int Left, int Top, int Width = 459, int Height = 46) {
        // Window owns the graph and frees it in TearDown, so tests keep plain pointers. The parent
        // comes before the bounds, because SetBounds draws and raises without one.
        auto* g = new TCountingPlot(Window.get());
        g->Name = "GraphIn";
        g->SetParent(Panel);
        g->SetBounds(Left, Top, Width, Height);
        return g;
    }
    // A pixel of the panel's surface, in the graph's coordinates.
    COLORREF At(const TControl* G, int X, int Y) { return PixelOf(Panel->Handle(), G->Left() + X, G->Top() + Y); }
    COLORREF At(int X, int Y) { return At(Graph, X, Y); }
    // Rows From..To of a column all have colour C.
    void ExpectColumn(const TControl* G, int X, int From, int To, COLORREF C) {
        for (int y = From; y <= To; ++y) {
            SCOPED_TRACE("column " + std::to_string(X) + ", row " + std::to_string(y));
            // Stops at the first wrong pixel, so that a wrong column is reported once and not row
            // by row.
            ASSERT_EQ(At(G, X, y), C);
        }
    }
    void ExpectColumn(int X, int From, int To, COLORREF C) { ExpectColumn(Graph, X, From, To, C); }
    // Paints over the panel behind the library's back, so only a new drawing brings the graph back.
    void Scribble(COLORREF C) { ::Scribble(Panel->Handle(), C); }

    std::unique_ptr<TTestWindow> Window;
    TPanel* Panel = nullptr;
    TCountingPlot* Graph = nullptr;
};

}  // namespace

TEST(Rateplot, CreatedWithoutSizeOrDrawing) {
    TComponent owner(nullptr);
    auto* g = new TJxRateplot(&owner);  // no parent: drawing now would raise
    EXPECT_EQ(g->Owner(), &owner);
    EXPECT_EQ(g->Width(), 0);
    EXPECT_EQ(g->Height(), 0);
    EXPECT_EQ(g->GraphColor, 16711680u);
    EXPECT_EQ(g->BackColor, 16777215u);
    ASSERT_TRUE(g->Queue);
    // A bare queue starts with both of these off; the control turns them on.
    EXPECT_TRUE(g->Queue->Horizontal);
    EXPECT_TRUE(g->Queue->Inverted);
    EXPECT_EQ(g->Queue->VisibleCount, 0);
    EXPECT_EQ(g->Queue->Extent, 0);
    EXPECT_EQ(g->Queue->Origin, (TPoint{0, 0}));
    EXPECT_EQ(g->Queue->Maximum, -2147483647);  // the window of 0 was recomputed
    EXPECT_EQ(g->Queue->Average, 0);
    // The owner frees it.
}

TEST(Rateplot, WithoutAParentItCannotDrawButTheSampleIsKept) {
    TJxRateplot g(nullptr);
    g.Name = "GraphIn";
    try {
        g.AddValue(5);
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "Control 'GraphIn' has no parent window");
    }
    EXPECT_EQ(g.Queue->Strobes.size(), 1u);
    EXPECT_THROW(g.SetBounds(0, 0, 10, 10), EInvalidOperation);
    EXPECT_EQ(g.Queue->VisibleCount, 10);  // the geometry was fitted before the drawing failed
}

TEST_F(AGraph, GeometryFollowsTheSize) {
    EXPECT_EQ(Graph->Queue->VisibleCount, 459);
    EXPECT_EQ(Graph->Queue->Extent, 46);
    // Origin.X is the base line on the value axis, whichever way the graph lies: the extent when
    // inverted, 0 when not.
    EXPECT_EQ(Graph->Queue->Origin, (TPoint{46, 0}));

    Graph->Queue->Horizontal = false;
    Graph->SetBounds(5, 7, 40, 300);
    EXPECT_EQ(Graph->Queue->VisibleCount, 300);
    EXPECT_EQ(Graph->Queue->Extent, 40);
    EXPECT_EQ(Graph->Queue->Origin, (TPoint{40, 0}));
    Graph->Queue->Inverted = false;
    // Writing the flag computes nothing; a move, which runs Resize, refits the origin.
    Graph->SetLeft(6);
    EXPECT_EQ(Graph->Queue->Origin, (TPoint{0, 0}));
}

TEST_F(AGraph, AnEmptyQueueDrawsTheBackgroundAlone) {
    Scribble(clBlack);
    Graph->Draw();
    for (int x : {0, 1, 2, 230, 458}) {
        ExpectColumn(x, 0, 45, White);
    }
    EXPECT_EQ(At(459, 0), clBlack);  // nothing beyond the bounds
    EXPECT_EQ(At(0, 46), clBlack);
    EXPECT_EQ(At(-1, 0), clBlack);
}

TEST_F(AGraph, FedThirtyItShowsThirtyRowsAtTheLeft) {
    EXPECT_EQ(Graph->AddValue(30), 30);
    // Drawn at once, before any message is handled.
    ExpectColumn(0, 16, 45, Blue);
    ExpectColumn(0, 0, 15, White);
    // Columns 1 and 2 are left out, because the outline slopes from the value at x = 0 back to the
    // base line at x = 2.
    for (int x : {3, 10, 458})
        ExpectColumn(x, 0, 45, White);
    EXPECT_EQ(At(459, 45), PanelColour);
    EXPECT_EQ(At(0, 46), PanelColour);
    EXPECT_EQ(At(-1, 45), PanelColour);
    TPointArray p;
    Graph->Queue->BuildPolygon(p);
    EXPECT_EQ(p, (TPointArray{{0, 46}, {0, 16}, {2, 46}}));
}

TEST_F(AGraph, AMaximumAboveTheHeightScalesTheWholeWindow) {
    for (int i = 0; i < 5; ++i)
        Graph->AddValue(30);
    ExpectColumn(3, 16, 45, Blue);  // unscaled: 30 rows
    ExpectColumn(3, 0, 15, White);

    Graph->AddValue(92);  // 46 / 92: everything halved
    ExpectColumn(0, 0, 45, Blue);
    ExpectColumn(3, 31, 45, Blue);  // 15 rows
    ExpectColumn(3, 0, 30, White);
    // Six samples close at x = 7, so column 9 is background.
    ExpectColumn(9, 0, 45, White);
    EXPECT_EQ(Graph->Queue->Maximum, 92);
    EXPECT_EQ(Graph->Queue->Average, 40);  // 242 / 6 = 40.33
}

TEST_F(AGraph, TheOutgoingGraphIsTheMirrorImage) {
    auto* out = new TCountingPlot(Window.get());
    out->SetParent(Panel);
    out->Queue->Inverted = false;  // cleared before the resize, as the main window does
    out->SetBounds(5, 70, 459, 46);
    EXPECT_EQ(out->Queue->Origin, (TPoint{0, 0}));

    out->AddValue(30);
    Graph->AddValue(30);
    ExpectColumn(out, 0, 0, 29, Blue);
    ExpectColumn(out, 0, 30, 45, White);

    // The maximum of 92 halves both graphs, and odd values such as 5 and 13 also show that exact
    // halves round alike in both.
    for (int v : {5, 60, 0, 46, 20, 92, 13, 8}) {
        Graph->AddValue(v);
        out->AddValue(v);
    }
    // Nine samples close at x = 10, so twelve columns take in the whole figure and some
    // background.
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 46; ++y) {
            SCOPED_TRACE("column " + std::to_string(x) + ", row " + std::to_string(y));
            ASSERT_EQ(At(out, x, 45 - y), At(Graph, x, y));
        }
    ExpectColumn(out, 0, 0, 3, Blue);  // 8 halved: rows 0..3
    ExpectColumn(out, 0, 6, 45, White);
}

TEST_F(AGraph, ClearingInvertedAfterSizingDrawsBelowUntilTheNextResize) {
    Graph->Queue->Inverted = false;
    Graph->AddValue(30);
    EXPECT_EQ(Graph->Queue->Origin, (TPoint{46, 0}));
    // With the origin left at 46, the polygon runs from 46 - 1 = 45 to 46 + 30 - 1 = 75, of which
    // just row 45 is inside the control.
    ExpectColumn(0, 45, 45, Blue);  // the base line on the bottom row
    ExpectColumn(0, 0, 44, White);  // the value itself lies below the control
    EXPECT_EQ(At(0, 46), PanelColour);

    Graph->SetLeft(6);  // a move is enough
    ExpectColumn(0, 0, 29, Blue);
    ExpectColumn(0, 30, 45, White);
}

TEST_F(AGraph, ColoursWrittenShowAtTheNextDrawing) {
    Graph->AddValue(30);
    Pump();  // whatever repaint was due is done
    Graph->GraphColor = clRed;
    Graph->BackColor = clYellow;
    EXPECT_EQ(At(0, 20), Blue);
    EXPECT_EQ(At(0, 5), White);
    Pump();  // writing them asked for no repaint
    EXPECT_EQ(At(0, 20), Blue);

    Graph->AddValue(30);
    EXPECT_EQ(At(0, 20), clRed);
    EXPECT_EQ(At(0, 5), clYellow);

    // A repaint of the parent is a drawing too.
    Graph->GraphColor = clNavy;
    EXPECT_EQ(At(0, 20), clRed);
    Panel->Invalidate();
    // Update paints within the call, so no messages need handling before the pixels are read.
    Panel->Update();
    EXPECT_EQ(At(0, 20), clNavy);
    EXPECT_EQ(At(0, 5), clYellow);
}

TEST_F(AGraph, RepaintedWhenItsParentRepaints) {
    Graph->AddValue(30);
    Scribble(clBlack);
    ASSERT_EQ(At(0, 20), clBlack);
    InvalidateRect(Panel->Handle(), nullptr, TRUE);
    Pump();  // the real WM_PAINT
    ExpectColumn(0, 16, 45, Blue);
    ExpectColumn(0, 0, 15, White);

    // The panel's painter draws it into any context, here a memory bitmap.
    TBitmap b;
    b.SetSize(Panel->Width(), Panel->Height());
    SendMessageA(Panel->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(b.Canvas().Handle()), PRF_CLIENT);
    // The graph's place on the panel, (5, 7), is added: its row 16 is the first of the value, row
    // 15 the last above it.
    EXPECT_EQ(b.Canvas().Pixels(5, 7 + 16), Blue);
    EXPECT_EQ(b.Canvas().Pixels(5, 7 + 15), White);
    EXPECT_EQ(b.Canvas().Pixels(4, 7 + 16), PanelColour);
}

TEST_F(AGraph, AZeroWideGraphDrawsNothing) {
    Graph->AddValue(30);
    EXPECT_EQ(Graph->Queue->Average, 30);
    Scribble(PanelColour);
    Graph->SetWidth(0);
    EXPECT_EQ(Graph->Queue->VisibleCount, 0);
    for (int v : {50, 0, 70}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Graph->AddValue(v), v);
        // No sample is in view: the maximum falls back to its start value and the average keeps
        // its last one.
        EXPECT_EQ(Graph->Queue->Maximum, -2147483647);
        EXPECT_EQ(Graph->Queue->Average, 30);
    }
    ExpectColumn(0, 0, 45, PanelColour);
    ExpectColumn(-1, 0, 45, PanelColour);
    Panel->Invalidate();
    Panel->Update();
    ExpectColumn(0, 0, 45, PanelColour);
}

TEST_F(AGraph, NegativeSizesDrawNothingAndRaiseNothing) {
    Scribble(PanelColour);
    Graph->SetBounds(5, 7, -3, 46);
    Graph->AddValue(30);
    Graph->SetBounds(5, 7, 459, -46);
    Graph->AddValue(30);
    // The size is not clamped; the queue gets it as it is and answers with an empty polygon.
    EXPECT_EQ(Graph->Queue->Extent, -46);
    TPointArray p;
    Graph->Queue->BuildPolygon(p);
    EXPECT_TRUE(p.empty());
    ExpectColumn(0, 0, 45, PanelColour);
    ExpectColumn(-3, 0, 45, PanelColour);
}

TEST_F(AGraph, MovingWithoutResizingReachesResizeAndRedraws) {
    Graph->AddValue(30);
    int resizes = Graph->Resizes;
    bool raised = false;
    Graph->OnResize = [&](TComponent*) { raised = true; };
    // Gives the old place the panel's colour, so the pixel left of the new place proves that
    // nothing was drawn there again.
    Scribble(PanelColour);
    Graph->SetLeft(25);
    EXPECT_EQ(Graph->Resizes, resizes + 1);
    ExpectColumn(0, 16, 45, Blue);  // at once, at the new place
    ExpectColumn(0, 0, 15, White);
    EXPECT_EQ(At(-1, 30), PanelColour);
    Graph->SetTop(8);
    EXPECT_EQ(Graph->Resizes, resizes + 2);
    ExpectColumn(0, 16, 45, Blue);
    Graph->SetBounds(25, 8, 459, 46);
    EXPECT_EQ(Graph->Resizes, resizes + 2);  // nothing changed
    EXPECT_FALSE(raised);                    // the graph's Resize leaves the inherited event alone
}

TEST_F(AGraph, FillsItsPanelWhenAlignedToTheClient) {
    Panel->SetBevelOuter(bvLowered);
    auto* g = new TCountingPlot(Window.get());
    g->SetParent(Panel);  // parent first, then align
    g->SetAlign(alClient);
    // The lowered bevel takes one pixel on each side: 520 x 140 leaves 518 x 138, and 100 fits
    // into 138 unscaled.
    EXPECT_EQ(g->BoundsRect(), Rect(1, 1, 519, 139));
    EXPECT_EQ(g->Queue->VisibleCount, 518);
    EXPECT_EQ(g->Queue->Extent, 138);
    g->AddValue(100);
    // Column 0 lies at x = 1 on the panel, left of the fixture's own graph, which starts at 5 on
    // the same panel.
    ExpectColumn(g, 0, 38, 137, Blue);
    ExpectColumn(g, 0, 0, 37, White);

    // The panel's new size reaches the aligned child: 60 - 2 = 58 rows, so 100 is now scaled to
    // fill them.
    Panel->SetBounds(10, 10, 300, 60);
    EXPECT_EQ(g->BoundsRect(), Rect(1, 1, 299, 59));
    EXPECT_EQ(g->Queue->Extent, 58);
    ExpectColumn(g, 0, 0, 57, Blue);  // 100 scaled to the height
}

TEST_F(AGraph, TheOwnerFreesItAndAGraphFreedFirstLeavesItsOwnerAndParent) {
    int count = Window->ComponentCount();
    // Deleting must take the graph off both lists; otherwise the window's end in TearDown would
    // delete it again.
    delete Graph;
    Graph = nullptr;
    EXPECT_EQ(Window->ComponentCount(), count - 1);
    EXPECT_EQ(Panel->ControlCount(), 0);
}
