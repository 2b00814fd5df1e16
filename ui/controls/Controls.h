#pragma once
// Controls: bounds in the parent's client area, docking, windowed controls that
// own their window, and windowless (graphic) controls painted by their parent.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/base/Classes.h"
#include "ui/drawing/Graphics.h"

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

class TControl;
class TGraphicControl;
class TWinControl;
class TPopupMenu;

// A control with this tag keeps its own look in a skinned window.
constexpr int SkinExemptTag = 9999;

// The canvas of a control. A graphic control draws on its parent's window,
// the origin moved to the control's top-left corner and clipped to its
// bounds; a windowed control draws on its own window. Outside painting the
// canvas takes a context for each drawing operation and gives it back after.
class TControlCanvas : public TCanvas {
public:
    explicit TControlCanvas(TControl* AControl) : FControl(AControl) {}
    ~TControlCanvas() override;
    // Gives back a context the canvas took itself; a lent one stays.
    void FreeHandle();

protected:
    void CreateHandle() override;
    void TemporaryHandleDone() override { FreeHandle(); }

private:
    TControl* FControl;
    HWND FWindow = nullptr;
    HDC FDC = nullptr;
};

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    // Moves the control into the parent's list of controls (at the end) and
    // out of the old parent's; nullptr takes it out.
    virtual void SetParent(TWinControl* AParent);

    // Bounds in the parent's client coordinates (a top-level window: the screen's).
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    // Every change of position or size ends in Resize.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
    // (0, 0, Width, Height); a windowed control's client area once it has a window.
    virtual TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    virtual void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // Docking in the parent's client area; alNone and alCustom stay where they are put.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);

    TColor Color() const { return FColor; }
    // Setting a colour of its own ends ParentColor.
    void SetColor(TColor Value);
    // What Color shows as: a skin stands in for the button face.
    TColor PaintColor() const;
    // While true the control takes its parent's colour, now and at every change.
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    // The text: a windowed control's window text, a label's caption.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);

    const TFont& Font() const { return FFont; }
    // Setting a font of its own ends ParentFont.
    void SetFont(const TFont& Value);
    void SetFontColor(TColor Value);
    // True from creation: the control takes its parent's font until given one.
    bool ParentFont() const { return FParentFont; }

    // "short|long": the pop-up hint shows the short part.
    std::string Hint;
    // Hints pop up over this control and everything inside it.
    bool ShowHint = false;
    // The control's own short hint, else the nearest parent's; empty while hints are off.
    std::string ShortHint() const;
    // Opened by a right click on the control or a control inside it that has none.
    TPopupMenu* PopupMenu = nullptr;

    // Asks for a repaint of the control's area at the next WM_PAINT.
    virtual void Invalidate();

    // Raised by the default Resize.
    TNotifyEvent OnResize;

protected:
    // Called at every change of position or size.
    virtual void Resize();
    // Bounds have been stored; tells the parent's docking and then Resize.
    virtual void BoundsChanged(const TRect& OldBounds);
    virtual void VisibleChanged();
    virtual void TextChanged();
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual const std::string& OwnHint() const { return Hint; }
    // Asked of the top-level control: the colour that the button face shows as.
    virtual TColor FaceColor() const { return clBtnFace; }
    // The parent's colour or font changed; the control follows where it takes them.
    void ParentColorChanged();
    void ParentFontChanged();
    // A context on the surface the control draws on, with origin and clip
    // set; Window receives the window to give it back to.
    virtual HDC GetDeviceContext(HWND& Window);
    // Stores the bounds without asking anything of a window.
    void StoreBounds(int ALeft, int ATop, int AWidth, int AHeight);

private:
    friend class TWinControl;
    friend class TControlCanvas;
    [[noreturn]] void ThrowNoParent() const;
    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FVisible = true;
    bool FParentColor = false;
    bool FParentFont = true;
    TAlign FAlign = alNone;
    TColor FColor = clWindow;
    std::string FCaption;
    TFont FFont;
};

// How a windowed control's window is made; CreateParams fills it in.
struct TCreateParams {
    std::string Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = nullptr;
    std::string WinClassName;
    UINT ClassStyle = CS_DBLCLKS;
    // A system class (BUTTON, COMBOBOX ...) that WinClassName is registered
    // over: its window procedure does the work and the object sees every message.
    std::string SystemClassName;
};

// A control with a window of its own. The object owns the window: it makes
// it when first needed (Handle), keeps `this` in the window's user data and
// destroys it with itself. It frees the controls still in its list when it
// is freed, newest first.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The window; made, with those of its parents, when there is none yet.
    // A child control with no parent window raises EInvalidOperation.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    // In the order they were given this parent; out of range throws std::out_of_range.
    TControl* Controls(int Index) const;
    // The topmost visible graphic control at a point of the client area, or else this control.
    TControl* ControlAtPos(TPoint Pos);

    // Only before the control has its window.
    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    TRect ClientRect() const override;
    void Invalidate() override;
    // Paints what is invalid now, without waiting for the message loop.
    void Update();

    // Docks the controls again.
    void Realign();

    // The object behind one of our windows, or nullptr.
    static TWinControl* FindControl(HWND Wnd);

    // Whether Tab stops here. It visits a parent's controls in the order they were given to it.
    void SetTabStop(bool Value);

    // Whether the control, while focused, has a use of its own for Enter.
    virtual bool WantsEnter() { return false; }
    // Enter is offered to the focused control, then to all; true when that pressed this one.
    virtual bool PressByEnter(bool /*Focused*/) { return false; }

protected:
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateHandle();
    // The object's message handler; what it leaves goes to DefaultHandler.
    virtual LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam);
    LRESULT DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam);
    // The client area left for docking, e.g. inside a bevel.
    virtual void AdjustClientRect(TRect& Rect) { (void)Rect; }
    virtual void AlignControls(TRect Rect);
    // The window's own surface; the default fills it with Color.
    virtual void PaintWindow(HDC DC);
    // The graphic controls in list order, each offset to its position and
    // clipped to its bounds.
    void PaintControls(HDC DC);
    // The one painter: WM_PAINT and WM_PRINTCLIENT both come here.
    void PaintHandler(HDC DC);
    void BoundsChanged(const TRect& OldBounds) override;
    void VisibleChanged() override;
    HDC GetDeviceContext(HWND& Window) override;
    // Repaints part of the client area, for the graphic controls on it.
    void InvalidateRect(const TRect& Rect);
    // A message that the parent received about this child (WM_COMMAND,
    // WM_CTLCOLOR..., WM_DRAWITEM), handed to the child's object. Return true
    // with Result set to answer it. The default answers with the control's colours.
    virtual bool ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result);
    void TextChanged() override;
    void FontChanged() override;
    // Gives back the contexts that canvases on this window hold, before it goes.
    virtual void FreeDeviceContexts();

    // The window procedure of the class, for messages the object leaves.
    WNDPROC FDefWndProc = DefWindowProcA;

private:
    friend class TControl;
    friend class TGraphicControl;
    static LRESULT CALLBACK StdWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // A window of a system class paints itself and handles its own mouse.
    bool IsSystemControl() const { return FDefWndProc != DefWindowProcA; }
    void UpdateBoundsFromWindow();
    void RouteMouse(UINT Msg, LPARAM LParam);
    void SetMouseState(TGraphicControl* Hot, TGraphicControl* Pressed);
    bool OpenPopupMenu(LPARAM ScreenPos);
    // The graphic controls under the mouse and holding the left button.
    TGraphicControl* FHot = nullptr;
    TGraphicControl* FPressed = nullptr;
    HWND FHandle = nullptr;
    std::vector<TControl*> FControls;
    bool FAligning = false;
    bool FTabStop = false;
    bool FTextPending = false;
};

// A control without a window: it paints through its canvas onto the parent,
// from the parent's WM_PAINT, and is 0 by 0 pixels when created.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    // Drawing without a parent raises EInvalidOperation
    // "Control '<Name>' has no parent window".
    TCanvas& Canvas() { return *FCanvas; }
    // The left button went down and up again on the control.
    virtual void Click() {}

protected:
    bool MouseInside() const { return Parent() && Parent()->FHot == this; }
    bool MousePressed() const { return Parent() && Parent()->FPressed == this; }
    virtual void MouseStateChanged() {}
    // Called when the control's area is repainted; the canvas draws on the paint context.
    virtual void Paint() {}
    void BoundsChanged(const TRect& OldBounds) override;

private:
    friend class TWinControl;
    std::unique_ptr<TControlCanvas> FCanvas;
};

// A windowed control that paints itself through a canvas.
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas& Canvas() { return *FCanvas; }

protected:
    // The default fills the client area with Color.
    virtual void Paint();
    void PaintWindow(HDC DC) override;
    void FreeDeviceContexts() override;

private:
    std::unique_ptr<TControlCanvas> FCanvas;
};
