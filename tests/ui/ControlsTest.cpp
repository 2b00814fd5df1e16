/*
 * Checks graphic controls, which have no window and draw on their parent's, and panels, which have
 * one. The fixture shows a white panel of fixed size, and the expected pixels and bounds of what
 * is put on it are in the panel's client coordinates. Probes on the panel count their
 * notifications and paint known colours. Pixels are read from the window itself or from a bitmap
 * that the panel's painter fills. Invalidating only marks an area, so a test has to call Update or
 * Pump before it reads pixels that depend on a repaint.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/Gui.h"
#include "ui/base/SysUtils.h"
#include "ui/controls/Controls.h"
#include "ui/widgets/ExtCtrls.h"
#include "ui/widgets/StdCtrls.h"

namespace {

// A graphic control that counts its notifications and paints a colour over
// far more than its bounds, with one pixel of another colour at its origin.
class TProbe : public TGraphicControl {
public:
    explicit TProbe(TComponent* AOwner, const char* AName = "Probe") : TGraphicControl(AOwner) { Name = AName; }
    int Resizes = 0;
    int Paints = 0;
    TColor Fill = clRed;
    TColor Corner = clBlue;
    // Makes Paint fail after it has been counted and before anything is drawn.
    bool Throw = false;

protected:
    void Resize() override {
        ++Resizes;
        // The base method raises OnResize, so leaving this call out would silence the event.
        TGraphicControl::Resize();
    }
    void Paint() override {
        ++Paints;
        if (Throw)
            throw std::runtime_error("painter failed");
        Canvas().Brush.Color = Fill;
        Canvas().FillRect(Rect(-100, -100, 1000, 1000));
        // Painted last, or the fill would cover it. This single pixel shows where the control's
        // origin lands.
        Canvas().Brush.Color = Corner;
        Canvas().FillRect(Rect(0, 0, 1, 1));
    }
};

// A white panel without bevel at (10, 10), 300 x 100, in a shown top-level window.
class OnAPanel : public ::testing::Test {
protected:
    void SetUp() override {
        Window = std::make_unique<TTestWindow>();
        Panel = new TPanel(Window.get());
        Panel->Name = "Panel1";
        Panel->SetBevelOuter(bvNone);
        Panel->SetColor(clWhite);
        Panel->SetBounds(10, 10, 300, 100);
        Panel->SetParent(Window.get());
        Window->HandleNeeded();
        // Handles what creating the windows left in the queue, so that a test starts from a
        // settled panel.
        Pump();
    }
    void TearDown() override {
        // Frees the panel too, which the window owns, so Panel must not be used after this.
        Window.reset();
        Pump();
    }
    COLORREF At(int X, int Y) { return PixelOf(Panel->Handle(), X, Y); }
    void Repaint() {
        Panel->Invalidate();
        // Paints the marked area before it returns, so pixels can be read straight after Repaint.
        Panel->Update();
    }
    // The panel drawn into a memory bitmap by its own painter.
    void PrintClient(TBitmap& B) {
        B.SetSize(Panel->Width(), Panel->Height());
        // Sent, not posted, so the bitmap is complete on return. It needs its size beforehand to
        // have room for the drawing.
        SendMessageA(Panel->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(B.Canvas().Handle()), PRF_CLIENT);
    }

    std::unique_ptr<TTestWindow> Window;
    // Owned by Window, not by the fixture; a test may delete it early, since it then leaves its
    // owner and its parent.
    TPanel* Panel = nullptr;
};

}  // namespace

TEST(GraphicControl, IsZeroByZeroWhenCreated) {
    TProbe p(nullptr);
    EXPECT_EQ(p.BoundsRect(), TRect{});
    EXPECT_EQ(p.Parent(), nullptr);
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(p.Align(), alNone);
    EXPECT_EQ(p.Resizes, 0);
}

TEST(GraphicControl, EveryChangeOfPositionOrSizeReachesResize) {
    TProbe p(nullptr);
    int raised = 0;
    p.OnResize = [&](TComponent* Sender) {
        EXPECT_EQ(Sender, &p);
        ++raised;
    };
    struct Step {
        const char* Name;
        std::function<void()> Do;
        // The running count since creation, not the number for this step. The steps build on each
        // other: setting equal bounds keeps it at 4, and changing all four values in one call adds
        // just 1.
        int Resizes;
        TRect Bounds;
    } steps[] = {
        {"left", [&] { p.SetLeft(5); }, 1, Bounds(5, 0, 0, 0)},
        {"top", [&] { p.SetTop(6); }, 2, Bounds(5, 6, 0, 0)},
        {"width", [&] { p.SetWidth(30); }, 3, Bounds(5, 6, 30, 0)},
        {"height", [&] { p.SetHeight(40); }, 4, Bounds(5, 6, 30, 40)},
        {"same bounds", [&] { p.SetBounds(5, 6, 30, 40); }, 4, Bounds(5, 6, 30, 40)},
        {"same left", [&] { p.SetLeft(5); }, 4, Bounds(5, 6, 30, 40)},
        {"moved whole", [&] { p.SetBoundsRect(Bounds(7, 8, 30, 40)); }, 5, Bounds(7, 8, 30, 40)},
        {"all four", [&] { p.SetBounds(0, 0, 1, 1); }, 6, Bounds(0, 0, 1, 1)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        s.Do();
        EXPECT_EQ(p.Resizes, s.Resizes);
        EXPECT_EQ(raised, s.Resizes);  // the default Resize raises OnResize
        EXPECT_EQ(p.BoundsRect(), s.Bounds);
    }
}

TEST(GraphicControl, DrawingWithoutAParentWindowRaises) {
    // The error names the last control reached on the way up through the parents; with no parent
    // that is the probe itself.
    TProbe p(nullptr, "GraphIn");
    try {
        p.Canvas().FillRect(Rect(0, 0, 1, 1));
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "Control 'GraphIn' has no parent window");
    }
    // A parent that has no window of its own and no parent either: its name is given.
    TPanel panel(nullptr);
    panel.Name = "Panel9";
    p.SetParent(&panel);
    try {
        p.Canvas().FillRect(Rect(0, 0, 1, 1));
        FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "Control 'Panel9' has no parent window");
    }
    // A parent frees the controls still on it, and panel is destroyed before p. The probe is a
    // local object, so it has to be taken off first.
    p.SetParent(nullptr);
}

TEST_F(OnAPanel, GraphicControlPaintsOffsetToItsPlaceAndClippedToItsBounds) {
    auto* p = new TProbe(Window.get());
    p->SetBounds(20, 30, 40, 25);
    p->SetParent(Panel);
    Repaint();
    ASSERT_GE(p->Paints, 1);

    struct Case {
        // At (20, 30) with size 40 x 25 the control covers x 20 to 59 and y 30 to 54. So (59, 54)
        // is its last pixel, while (60, 30) and (20, 55) are the first ones outside.
        int X, Y;
        COLORREF Expect;
    } cases[] = {
        {20, 30, clBlue},  {21, 31, clRed},   {59, 54, clRed},   {59, 30, clRed}, {60, 30, clWhite},
        {19, 30, clWhite}, {20, 55, clWhite}, {20, 29, clWhite}, {5, 5, clWhite},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.X) + "," + std::to_string(k.Y));
        EXPECT_EQ(At(k.X, k.Y), k.Expect);
    }

    // The same painter draws for WM_PRINTCLIENT.
    TBitmap b;
    PrintClient(b);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.X) + "," + std::to_string(k.Y) + " printed");
        EXPECT_EQ(b.Canvas().Pixels(k.X, k.Y), k.Expect);
    }
}

TEST_F(OnAPanel, GraphicControlIsRepaintedWhenItsParentRepaints) {
    auto* p = new TProbe(Window.get());
    p->SetBounds(20, 30, 40, 25);
    p->SetParent(Panel);
    Repaint();
    int paints = p->Paints;

    // Wipes out the old pixels, so red at (30, 40) afterwards can only come from a new paint.
    Scribble(Panel->Handle(), clBlack);
    ASSERT_EQ(At(30, 40), clBlack);
    InvalidateRect(Panel->Handle(), nullptr, TRUE);
    Pump();  // the real WM_PAINT, from the message loop
    EXPECT_EQ(p->Paints, paints + 1);
    EXPECT_EQ(At(30, 40), clRed);
    EXPECT_EQ(At(5, 5), clWhite);

    // A repaint that does not touch its bounds leaves it alone.
    RECT away{200, 0, 300, 20};
    InvalidateRect(Panel->Handle(), &away, TRUE);
    Panel->Update();
    EXPECT_EQ(p->Paints, paints + 1);

    // Hidden, it is not painted and its area shows the parent.
    p->Hide();
    // Nothing is invalidated here by the test: Update paints only marked areas, so Hide must have
    // marked the one it uncovered.
    Panel->Update();
    EXPECT_EQ(p->Paints, paints + 1);
    EXPECT_EQ(At(30, 40), clWhite);
}

TEST_F(OnAPanel, CanvasOutsidePaintingDrawsAtOnceOnTheParent) {
    auto* p = new TProbe(Window.get());
    p->SetBounds(20, 30, 40, 25);
    p->SetParent(Panel);
    Repaint();
    p->Canvas().Brush.Color = clGreen;
    // In the control's own coordinates and clipped to its bounds: y from -10 to 5 leaves its five
    // top rows, 30 to 34 on the panel, and row 35 keeps its red.
    p->Canvas().FillRect(Rect(-10, -10, 100, 5));
    EXPECT_EQ(At(20, 30), clGreen);
    EXPECT_EQ(At(59, 34), clGreen);
    EXPECT_EQ(At(59, 35), clRed);
    EXPECT_EQ(At(19, 30), clWhite);
    EXPECT_EQ(At(60, 30), clWhite);
    EXPECT_EQ(p->Canvas().ClipRect(), Rect(0, 0, 40, 25));

    // Moved, it draws at its new place.
    p->SetBounds(100, 10, 10, 10);
    // The same canvas must follow the control: its origin is now (100, 10), and its clip ends
    // before x 110.
    p->Canvas().Brush.Color = clNavy;
    p->Canvas().FillRect(Rect(0, 0, 10, 10));
    EXPECT_EQ(At(100, 10), clNavy);
    EXPECT_EQ(At(109, 19), clNavy);
    EXPECT_EQ(At(110, 19), clWhite);
}

TEST_F(OnAPanel, AnErrorInAPainterGoesToTheReportAndPaintingGoesOn) {
    std::vector<std::string> reported;
    // Puts the old report back at the end of the test. The list is declared before it and so
    // outlives the function that refers to it.
    TReplaced report(ErrorReport, [&](const std::string& Text) { reported.push_back(Text); });
    auto* p = new TProbe(Window.get());
    p->SetBounds(20, 30, 40, 25);
    p->SetParent(Panel);
    p->Throw = true;
    Repaint();
    Pump();  // the failed paint still validated the area: no WM_PAINT again
    EXPECT_EQ(reported, std::vector<std::string>{"painter failed"});

    p->Throw = false;
    Repaint();
    EXPECT_EQ(At(30, 40), clRed);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(OnAPanel, PanelFillsTheClientAreaWithAlClientAndFollowsIt) {
    Panel->SetAlign(alClient);
    RECT client;
    GetClientRect(Window->Handle(), &client);
    EXPECT_EQ(Panel->BoundsRect(), Rect(0, 0, client.right, client.bottom));
    EXPECT_EQ(Window->ClientRect(), Rect(0, 0, client.right, client.bottom));
    EXPECT_LT(client.right, Window->Width());  // the frame is not client area

    Window->SetBounds(80, 70, 500, 300);
    // No messages are pumped in between: the panel has its new size by the time SetBounds returns.
    GetClientRect(Window->Handle(), &client);
    EXPECT_EQ(Panel->BoundsRect(), Rect(0, 0, client.right, client.bottom));
    RECT r;
    GetWindowRect(Panel->Handle(), &r);
    // Treats the rectangle as two points and converts both corners from screen to client
    // coordinates. The real window is measured here, not the bounds that the object remembers.
    MapWindowPoints(HWND_DESKTOP, Window->Handle(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.right - r.left, client.right);

    // A size given by the system reaches the object too.
    SetWindowPos(Window->Handle(), nullptr, 0, 0, 450, 280, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Window->Width(), 450);
    GetClientRect(Window->Handle(), &client);
    EXPECT_EQ(Panel->Width(), client.right);
    EXPECT_EQ(Panel->Height(), client.bottom);
}

TEST_F(OnAPanel, DockingInsideTheBevel) {
    // The bevel takes one pixel on each side, so 298 x 98 from (1, 1) is left for docking.
    Panel->SetBevelOuter(bvLowered);
    // Bounds and alignment are set before the parent, so the control joins the panel with both
    // known and is docked at that moment.
    auto make = [&](const char* name, TAlign a, TRect b) {
        auto* p = new TProbe(Window.get(), name);
        p->SetBoundsRect(b);
        p->SetAlign(a);
        p->SetParent(Panel);
        return p;
    };
    TProbe* top = make("Top", alTop, Bounds(0, 0, 5, 20));
    TProbe* bottom = make("Bottom", alBottom, Bounds(0, 0, 5, 10));
    TProbe* left = make("Left", alLeft, Bounds(0, 0, 30, 5));
    TProbe* right = make("Right", alRight, Bounds(0, 0, 40, 5));
    // Top and bottom take the full width first, left and right share the height between them, and
    // this one gets the rest: 298 - 30 - 40 = 228 wide and 98 - 20 - 10 = 68 high.
    TProbe* client = make("Client", alClient, Bounds(0, 0, 5, 5));
    TProbe* none = make("None", alNone, Bounds(5, 6, 7, 8));
    TProbe* custom = make("Custom", alCustom, Bounds(9, 10, 11, 12));

    struct Case {
        TProbe* Control;
        // Hiding the top control gives its 20 rows to left, right and client, which move up to y 1
        // and grow to 88. The hidden control keeps its old bounds, and alNone and alCustom take no
        // part in docking.
        TRect Bounds, AfterTopHidden;
    } cases[] = {
        {top, Bounds(1, 1, 298, 20), Bounds(1, 1, 298, 20)},
        {bottom, Bounds(1, 89, 298, 10), Bounds(1, 89, 298, 10)},
        {left, Bounds(1, 21, 30, 68), Bounds(1, 1, 30, 88)},
        {right, Bounds(259, 21, 40, 68), Bounds(259, 1, 40, 88)},
        {client, Bounds(31, 21, 228, 68), Bounds(31, 1, 228, 88)},
        {none, Bounds(5, 6, 7, 8), Bounds(5, 6, 7, 8)},
        {custom, Bounds(9, 10, 11, 12), Bounds(9, 10, 11, 12)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Control->Name);
        EXPECT_EQ(k.Control->BoundsRect(), k.Bounds);
    }
    // Only an increase is checked later, since one change of layout may resize a control more than
    // once.
    int clientResizes = client->Resizes;
    top->Hide();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Control->Name + " after Top hidden");
        EXPECT_EQ(k.Control->BoundsRect(), k.AfterTopHidden);
    }
    EXPECT_GT(client->Resizes, clientResizes);

    // Controls on one side keep the order of their places: placed lower, below;
    // placed higher, above, even when added last.
    TProbe* second = make("Second", alTop, Bounds(0, 50, 5, 6));
    top->Show();
    EXPECT_EQ(top->BoundsRect(), Bounds(1, 1, 298, 20));
    EXPECT_EQ(second->BoundsRect(), Bounds(1, 21, 298, 6));
    TProbe* above = make("Above", alTop, Bounds(0, 0, 5, 4));
    EXPECT_EQ(above->BoundsRect(), Bounds(1, 1, 298, 4));
    EXPECT_EQ(top->BoundsRect(), Bounds(1, 5, 298, 20));
    EXPECT_EQ(second->BoundsRect(), Bounds(1, 25, 298, 6));
    // The three top controls take 4 + 20 + 6 = 30 rows, so the client area starts at 1 + 30 = 31
    // and keeps 98 - 30 - 10 = 58.
    EXPECT_EQ(client->BoundsRect(), Bounds(31, 31, 228, 58));

    // A new height alone docks the others again: ten more rows here move the client area from 31
    // to 41 and cut it from 58 to 48.
    second->SetHeight(16);
    EXPECT_EQ(client->BoundsRect(), Bounds(31, 41, 228, 48));
    EXPECT_EQ(left->BoundsRect(), Bounds(1, 41, 30, 48));
}

TEST_F(OnAPanel, TheObjectOwnsItsWindow) {
    HWND h = Panel->Handle();
    EXPECT_TRUE(IsChild(Window->Handle(), h));
    // The window carries the address of its object, and a window made later for the same object
    // must carry it as well.
    EXPECT_EQ(GetWindowLongPtrA(h, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(Panel));
    char cls[32] = {};
    GetClassNameA(h, cls, sizeof(cls));
    EXPECT_STREQ(cls, "TPanel");
    EXPECT_TRUE(IsWindowVisible(h));

    Panel->Hide();
    EXPECT_FALSE(IsWindowVisible(h));
    Panel->Show();
    EXPECT_TRUE(IsWindowVisible(h));

    // Destroyed from outside: the object lets go of it at WM_NCDESTROY and can make a new one.
    DestroyWindow(h);
    // Asks without side effects; Handle would make a new window at once, as the next step shows.
    EXPECT_FALSE(Panel->HandleAllocated());
    HWND again = Panel->Handle();
    EXPECT_TRUE(IsChild(Window->Handle(), again));
    EXPECT_EQ(GetWindowLongPtrA(again, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(Panel));
}

TEST_F(OnAPanel, ATextSetOutOfSightShowsWithTheWindow) {
    auto* text = new TStaticText(Window.get());
    text->SetBounds(0, 0, 200, 20);
    text->SetFontColor(clRed);
    text->SetParent(Panel);
    text->SetCaption("a much longer text");
    Pump();
    // The box around the red pixels serves as a fingerprint of the long text once painted.
    const TRect expected = InkOf(text, clRed);
    text->SetCaption("i");
    Pump();
    // If both texts had the same box, the comparison at the end would pass even with the short
    // text still showing.
    ASSERT_NE(InkOf(text, clRed), expected);

    Window->Hide();
    text->SetCaption("asked for");
    // Reading the text from the window while it is hidden must neither miss the new caption nor
    // keep the next one from showing.
    EXPECT_EQ(TextOf(text->Handle()), "asked for");
    text->SetCaption("a much longer text");
    Window->Show();
    Pump();
    EXPECT_EQ(InkOf(text, clRed), expected);
}

TEST_F(OnAPanel, ParentsAndChildren) {
    // Made without an owner, so these two are freed by hand or by the parent they are put on.
    auto* a = new TProbe(nullptr, "A");
    auto* b = new TPanel(nullptr);
    b->Name = "B";
    a->SetParent(Panel);
    b->SetParent(Panel);
    ASSERT_EQ(Panel->ControlCount(), 2);
    EXPECT_EQ(Panel->Controls(0), a);
    EXPECT_EQ(Panel->Controls(1), b);
    EXPECT_THROW(Panel->Controls(2), std::out_of_range);
    EXPECT_TRUE(IsChild(Panel->Handle(), b->Handle()));

    EXPECT_THROW(b->SetParent(Window.get()), EInvalidOperation);  // its window is made
    EXPECT_EQ(b->Parent(), Panel);
    TPanel outer(nullptr);
    // On the heap because outer, its parent, frees it when the test ends.
    auto* inner = new TPanel(nullptr);
    inner->SetParent(&outer);
    // Would make a control the parent of its own parent. The refusal must leave the old parent,
    // here none, in place.
    EXPECT_THROW(outer.SetParent(inner), EInvalidOperation);
    EXPECT_EQ(outer.Parent(), nullptr);

    // Freed first, a control leaves its parent's list.
    delete a;
    ASSERT_EQ(Panel->ControlCount(), 1);
    EXPECT_EQ(Panel->Controls(0), b);

    // The parent frees what is still on it, windows included.
    HWND bw = b->Handle();
    auto* c = new TProbe(nullptr, "C");
    c->SetParent(b);
    delete Panel;
    Panel = nullptr;
    EXPECT_FALSE(IsWindow(bw));
    EXPECT_EQ(Window->ControlCount(), 0);
    EXPECT_EQ(Window->ComponentCount(), 0);  // the panel left its owner too
}

TEST_F(OnAPanel, PanelPaintsItsColourAndBevel) {
    const COLORREF hi = GetSysColor(COLOR_BTNHIGHLIGHT), sh = GetSysColor(COLOR_BTNSHADOW);
    Panel->SetColor(clYellow);
    struct Case {
        TBevelCut Bevel;
        // The top and left edges share one colour, but the pixels at the top right and bottom left
        // belong to the right and bottom edges. So on a raised panel (298, 0) is still highlight
        // and (299, 0) is already shadow.
        COLORREF TopLeft, TopRight, BottomLeft, BottomRight, Inside;
        // A bevel of one pixel leaves 298 x 98; without a bevel the control gets the full 300 x
        // 100.
        TRect Docked;
    } cases[] = {
        {bvRaised, hi, sh, sh, sh, clYellow, Bounds(1, 1, 298, 98)},
        {bvLowered, sh, hi, hi, hi, clYellow, Bounds(1, 1, 298, 98)},
        {bvNone, clYellow, clYellow, clYellow, clYellow, clYellow, Bounds(0, 0, 300, 100)},
    };
    // Docked inside the bevel; hidden while the panel's own pixels are read.
    auto* docked = new TProbe(Window.get());
    docked->SetAlign(alClient);
    docked->Hide();
    docked->SetParent(Panel);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Bevel);
        Panel->SetBevelOuter(k.Bevel);
        Pump();
        EXPECT_EQ(At(0, 0), k.TopLeft);
        EXPECT_EQ(At(298, 0), k.TopLeft);
        EXPECT_EQ(At(299, 0), k.TopRight);
        EXPECT_EQ(At(0, 99), k.BottomLeft);
        EXPECT_EQ(At(299, 99), k.BottomRight);
        EXPECT_EQ(At(1, 1), k.Inside);
        EXPECT_EQ(At(150, 50), k.Inside);
        TBitmap b;
        PrintClient(b);
        EXPECT_EQ(b.Canvas().Pixels(0, 0), k.TopLeft);
        EXPECT_EQ(b.Canvas().Pixels(299, 99), k.BottomRight);
        // A hidden control is not docked, so its bounds follow the new bevel only once it is
        // shown. It is hidden again so that the next case reads the panel's own pixels.
        docked->Show();
        EXPECT_EQ(docked->BoundsRect(), k.Docked);
        docked->Hide();
    }
}
