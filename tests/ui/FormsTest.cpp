/*
 * Drives real windows to check how forms and the application object behave from creation to
 * shutdown: the main form, modal showing, minimising, private messages, timers and error reports.
 * The sample form passes its creation and destruction handlers on to two replaceable static
 * functions, through which a test looks at a form at exactly those moments. Where App.Run or
 * ShowModal holds the thread, a TMeanwhile set up beforehand plays the user: its first function
 * says when to act, its second acts.
 */
#include <memory>
#include <stdexcept>

#include "tests/support/Files.h"
#include "tests/support/Gui.h"
#include "ui/forms/Dialogs.h"
#include "ui/widgets/Layout.h"

namespace {

using TLog = std::vector<std::string>;
constexpr UINT WM_FIRST = 0x1515, WM_SECOND = 0x1516;

// A form with a button, whose creation and destruction the test can watch.
class TSampleF : public TForm {
public:
    // Shared by all sample forms, dialogs and owned forms included, hence the argument that tells
    // which one is meant. Both must hold a function, since calling an empty std::function throws.
    static inline std::function<void(TSampleF*)> Created, Destroyed;

    explicit TSampleF(TComponent* AOwner) : TForm(AOwner) {
        SetBounds(100, 100, 300, 200);
        TLayout(this).Control(NAMED(Button), this, {10, 10, 75, 25});
        // Both handlers look up the static function when they run, so a test can still replace
        // Destroyed after the form was made.
        OnCreate = [this](TComponent*) { Created(this); };
        OnDestroy = [this](TComponent*) { Destroyed(this); };
    }
    TButton* Button = nullptr;
    // Lives on the heap, so a handler that ran after the derived part was destroyed would read
    // freed memory rather than characters still lying in the object.
    std::string Field = "a text too long for the string's own buffer";
};

class Forms : public WithApplication {
protected:
    Forms() {
        // The functions outlive a test, so each test starts with harmless ones. A test whose
        // Destroyed refers to its own locals must destroy the forms before it returns, or the
        // handler would use dead variables.
        TSampleF::Created = TSampleF::Destroyed = [](TSampleF*) {};
    }
    void ShowMain() {
        App.CreateForm(Main);
        Main->Show();
        Pump();
    }
    TSampleF* Main = nullptr;
    TLog Log;
};

TEST_F(Forms, TheGlobalIsSetBeforeTheCreationHandlerAndTheMainFormRegisteredAfterIt) {
    // Runs inside CreateForm, when the caller's pointer is already set but the application has no
    // main form yet.
    TSampleF::Created = [&](TSampleF* Form) {
        Log.push_back("created");
        EXPECT_EQ(Main, Form);
        NewForm<TForm>(Form)->Show();  // neither becomes the main form nor makes its owner's window
        EXPECT_EQ(App.MainForm(), nullptr);
        EXPECT_FALSE(Form->HandleAllocated());
    };
    App.CreateForm(Main);
    EXPECT_EQ(Log, TLog{"created"});
    EXPECT_EQ(App.MainForm(), Main);
    EXPECT_TRUE(Main->HandleAllocated());
    EXPECT_FALSE(Main->Visible());

    TForm* second = nullptr;
    App.CreateForm(second);
    EXPECT_EQ(App.MainForm(), Main);
}

TEST_F(Forms, TheDestructionHandlerRunsWhileTheFormIsWholeAndBeforeTheFormsItOwns) {
    ShowMain();
    NewForm<TSampleF>(Main)->Field = "owned";
    Main->Field = "main";
    HWND window = Main->Handle(), button = Main->Button->Handle();
    TSampleF::Destroyed = [&](TSampleF* Form) {
        // Asks about the main form's button even when the handler runs for the owned form. The
        // second entry therefore shows that the main form's button window went before the owned
        // form's handler ran.
        Log.push_back(Form->Field + (IsWindow(button) ? ", button there" : ", button gone"));
    };
    App.DestroyComponents();
    EXPECT_EQ(Log, (TLog{"main, button there", "owned, button gone"}));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(App.MainForm(), nullptr);
}

TEST_F(Forms, NoTickOrPrivateMessageReachesAFormThatIsBeingDestroyed) {
    ShowMain();
    auto* timer = new TTimer(Main);
    timer->SetInterval(10);
    timer->OnTimer = [&](TComponent*) { Log.push_back("tick"); };
    Main->SetMessageHandler(WM_FIRST, [&](TMessage&) { Log.push_back("message"); });
    TSampleF::Destroyed = [&](TSampleF* Form) {
        PostMessageA(Form->Handle(), WM_FIRST, 0, 0);
        // Five timer intervals pass, so a tick is due as well as the posted message when Pump
        // runs; neither may reach its handler.
        Sleep(50);
        Pump();  // as an error report would
        Log.push_back("destroyed");
    };
    App.DestroyComponents();
    EXPECT_EQ(Log, TLog{"destroyed"});
}

TEST_F(Forms, RunShowsTheMainFormUnderTheTitledWindowAndEndsWhenItCloses) {
    App.SetTitle("Title");
    App.CreateForm(Main);
    TMeanwhile user([&] { return Main->Visible(); },
                    [&] {
                        EXPECT_EQ(TextOf(App.Handle()), "Title");
                        EXPECT_TRUE(IsWindowVisible(App.Handle()));  // or there is no taskbar button
                        RECT r;
                        GetWindowRect(App.Handle(), &r);
                        EXPECT_TRUE(IsRectEmpty(&r));
                        EXPECT_EQ(GetWindow(Main->Handle(), GW_OWNER), App.Handle());
                        EXPECT_EQ(GetFocus(), Main->Button->Handle());
                        PostMessageA(Main->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
                    });
    App.Run();
    // Without this check the expectations above could go unrun unnoticed.
    EXPECT_TRUE(user.Done);
}

TEST_F(Forms, TheTaskbarButtonMinimisesRestoresAndClosesTheMainForm) {
    ShowWindow(App.Handle(), SW_SHOWNORMAL);
    ShowMain();
    TRect bounds = Main->BoundsRect();
    // Minimising the main form is passed on to the application's window: that one becomes iconic,
    // and the form is merely hidden.
    SendMessageA(Main->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Pump();
    EXPECT_TRUE(IsIconic(App.Handle()));
    EXPECT_FALSE(IsWindowVisible(Main->Handle()));

    SendMessageA(App.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
    EXPECT_TRUE(IsWindowVisible(Main->Handle()));
    EXPECT_EQ(GetActiveWindow(), Main->Handle());
    EXPECT_EQ(Main->BoundsRect(), bounds);

    SendMessageA(App.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(App.Terminated());
}

TEST_F(Forms, TheApplicationsWindowNeverTakesASize) {
    ShowWindow(App.Handle(), SW_SHOWMAXIMIZED);  // what a shortcut's "Run: maximised" does
    Pump();
    EXPECT_FALSE(IsZoomed(App.Handle()));
    SetWindowPos(App.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    RECT r;
    GetWindowRect(App.Handle(), &r);
    EXPECT_TRUE(IsRectEmpty(&r));
    EXPECT_TRUE(IsWindowVisible(App.Handle()));
}

TEST_F(Forms, AModalFormStaysInFrontOfTheFormItBlocksAndIsMinimisedWithIt) {
    ShowWindow(App.Handle(), SW_SHOWNORMAL);
    ShowMain();
    // Has no owner component, yet its window is owned by the main form's while it is modal, and
    // Windows keeps an owned window above its owner.
    TSampleF dialog(nullptr);
    TMeanwhile user([&] { return dialog.Visible(); },
                    [&] {
                        EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), Main->Handle());
                        SendMessageA(App.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
                        Pump();
                        EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
                        SendMessageA(App.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
                        Pump();
                        EXPECT_TRUE(IsWindowVisible(Main->Handle()));
                        EXPECT_TRUE(IsWindowVisible(dialog.Handle()));
                        EXPECT_EQ(GetFocus(), dialog.Button->Handle());
                        dialog.Close();
                    });
    dialog.ShowModal();
}

TEST_F(Forms, ClosingAnotherFormOnlyHidesIt) {
    ShowMain();
    auto* other = NewForm<TSampleF>(Main);
    other->Show();
    EXPECT_EQ(GetActiveWindow(), other->Handle());
    SendMessageA(other->Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(other->Visible());
    EXPECT_FALSE(IsWindowVisible(other->Handle()));
    EXPECT_EQ(other->Owner(), Main);
    EXPECT_FALSE(App.Terminated());
    other->Show();
    EXPECT_TRUE(IsWindowVisible(other->Handle()));
}

TEST_F(Forms, EveryBorderKeepsTheClientSizeItWasGiven) {
    struct Case {
        TFormBorderStyle Border;
        int ClientHeight;
        bool Caption, MinimizeBox;
    } cases[] = {{bsSingle, 92, true, true}, {bsDialog, 92, true, false}, {bsNone, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Border);
        TForm form(nullptr);
        form.BorderStyle = c.Border;
        form.SetClientSize(149, 50);
        form.SetClientHeight(c.ClientHeight);
        // Taken before Show, so the comparison catches a form whose outer size shifts once it is
        // shown.
        TRect bounds = form.BoundsRect();
        form.Show();
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(form.ClientRect(), Rect(0, 0, 149, c.ClientHeight));
        EXPECT_EQ(form.BoundsRect(), bounds);
        EXPECT_EQ(HasStyle(form.Handle(), WS_CAPTION), c.Caption);
        EXPECT_EQ(HasStyle(form.Handle(), WS_MINIMIZEBOX), c.MinimizeBox);
        EXPECT_FALSE(HasStyle(form.Handle(), WS_THICKFRAME));
    }
}

TEST_F(Forms, MinimumHeightAndStayOnTopHoldWithAndWithoutAWindow) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        TSampleF form(nullptr);
        form.SetVisible(shown);
        // The form starts 200 high. A minimum of 240 raises it to 240, lowering the minimum to 160
        // leaves it there, and a height of -1 is then held at 160.
        form.SetMinHeight(240);
        EXPECT_EQ(form.Height(), 240);
        form.SetMinHeight(160);
        EXPECT_EQ(form.Height(), 240);
        form.SetHeight(-1);
        EXPECT_EQ(form.Height(), 160);

        form.SetFormStyle(fsStayOnTop);
        EXPECT_TRUE(IsTopmost(form.Handle()));
        form.SetFormStyle(fsNormal);
        EXPECT_FALSE(IsTopmost(form.Handle()));
        EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), App.Handle());
    }
}

TEST_F(Forms, PostedPrivateMessagesArriveInOrderAfterThePostingHandler) {
    ShowMain();
    Main->SetMessageHandler(WM_FIRST, [&](TMessage& M) { Log.push_back("first " + std::to_string(M.LParam)); });
    Main->SetMessageHandler(WM_SECOND, [&](TMessage& M) { Log.push_back("second " + std::to_string(M.LParam)); });
    // The messages wait in the queue until this handler returns, hence "posted" comes first. The
    // two message numbers are interleaved, so keeping order only within one number would give a
    // different log.
    Main->Button->OnClick = [&](TComponent*) {
        PostMessageA(Main->Handle(), WM_SECOND, 0, 1);
        PostMessageA(Main->Handle(), WM_FIRST, 0, 2);
        PostMessageA(Main->Handle(), WM_SECOND, 0, 3);
        Log.push_back("posted");
    };
    ClickOn(Main->Button);
    EXPECT_EQ(Log, (TLog{"posted", "second 1", "first 2", "second 3"}));
}

TEST_F(Forms, AModalFormBlocksInputToTheOthersButNotTimersOrPostedMessages) {
    ShowMain();
    Main->SetFormStyle(fsStayOnTop);
    Main->Button->OnClick = [&](TComponent*) { Log.push_back("click"); };
    Main->SetMessageHandler(WM_FIRST, [&](TMessage&) { Log.push_back("message"); });
    TTimer timer(nullptr);
    int ticks = 0;
    timer.SetInterval(10);
    timer.OnTimer = [&](TComponent*) { ++ticks; };

    TSampleF dialog(nullptr);
    // Both forms start at left 100 and are 300 wide. At 500 the dialog is clear of the main form's
    // span of 100 to 400, so it cannot catch the click meant for the main form's button.
    dialog.SetLeft(500);
    dialog.Button->ModalResult = mrOk;
    // No messages are pumped between starting the timer and ShowModal, so these ticks come from
    // the modal loop; without them the user would never act.
    TMeanwhile user([&] { return ticks >= 3; },
                    [&] {
                        EXPECT_TRUE(IsTopmost(dialog.Handle()));  // not beneath the form it blocks
                        PostMessageA(Main->Handle(), WM_FIRST, 0, 0);
                        ClickOn(Main->Button);
                        SendMessageA(App.Handle(), WM_CLOSE, 0, 0);
                        ClickOn(dialog.Button);
                    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(Log, TLog{"message"});
    EXPECT_FALSE(App.Terminated());
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(GetFocus(), Main->Button->Handle());
    ClickOn(Main->Button);
    EXPECT_EQ(Log, (TLog{"message", "click"}));
}

TEST_F(Forms, TerminatingEndsAModalShowing) {
    ShowMain();
    TSampleF dialog(nullptr);
    // The modal loop takes the quit message out of the queue, so the application has to remember
    // the termination for any loop outside it.
    TMeanwhile system([&] { return dialog.Visible(); }, [] { PostQuitMessage(0); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(App.Terminated());
}

TEST_F(Forms, AnErrorThatEscapesAnyHandlerIsReportedAndTheProgramGoesOn) {
    auto failing = [](const char* Text) { return [Text](auto&&) { throw std::runtime_error(Text); }; };
    TSampleF::Destroyed = failing("destroy");
    ShowMain();

    Main->Button->OnClick = failing("click");
    ClickOn(Main->Button);

    // Not a std::exception, so it carries no text and is reported as "Unknown error".
    Main->SetMessageHandler(WM_FIRST, [](TMessage&) { throw 42; });
    PostMessageA(Main->Handle(), WM_FIRST, 0, 0);
    Pump();

    TLayout layout(Main);
    TActionList* list;
    TAction* action;
    layout.Action(NAMED(action), layout.Component(NAMED(list)),
                  {.ShortCut = {'T', ssCtrl}, .Handler = failing("action")});
    PressKeys({VK_CONTROL, 'T'});

    auto* timer = new TTimer(Main);
    timer->SetInterval(10);
    timer->OnTimer = [&](TComponent*) {
        // On the first tick the last error is "action", so the timer stays on; on the second it is
        // "tick", and the timer stops. That gives exactly two entries. An earlier error is needed,
        // as back() must not be called on an empty list.
        timer->SetEnabled(Errors.back() != "tick");
        throw std::runtime_error("tick");
    };
    EXPECT_TRUE(PumpUntil([&] { return !timer->Enabled(); }));

    HWND window = Main->Handle();
    // An error in the destruction handler must not stop the destruction: the window still goes,
    // and "destroy" is the last entry.
    App.DestroyComponents();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(std::exchange(Errors, {}), (TLog{"click", "Unknown error", "action", "tick", "tick", "destroy"}));
}

TEST_F(Forms, AnErrorInTheCreationHandlerReachesTheCreatorAndLeavesNoForm) {
    TSampleF::Created = [](TSampleF*) { throw std::runtime_error("create"); };
    TSampleF::Destroyed = [&](TSampleF*) { Log.push_back("destroyed"); };
    // The pointer was already set when the handler threw, so CreateForm has to clear it again. The
    // destruction handler does not run for a form whose creation failed.
    EXPECT_THROW(App.CreateForm(Main), std::runtime_error);
    EXPECT_EQ(Main, nullptr);
    EXPECT_EQ(App.MainForm(), nullptr);
    EXPECT_EQ(App.ComponentCount(), 0);
    EXPECT_EQ(Log, TLog{});
}

TEST_F(Forms, AFailingTimerShowsOneMessageBoxNotOneForEachTick) {
    TReplaced report(ErrorReport, StandardReport);
    App.SetTitle("Title");
    ShowMain();
    TTimer timer(nullptr);
    int ticks = 0, looks = 0;
    timer.SetInterval(10);
    timer.OnTimer = [&](TComponent*) {
        if (++ticks == 1)
            throw std::runtime_error("it broke");
    };
    // Looks are counted only while the box is visible; waiting for the fifth leaves time for
    // further ticks to show up if they were not held back.
    TMeanwhile user([&] { return FindVisibleWindow("#32770") && ++looks == 5; },
                    [&] {
                        HWND box = FindVisibleWindow("#32770");
                        EXPECT_EQ(TextOf(box), "Title");
                        EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), "it broke");
                        EXPECT_EQ(ticks, 1);
                        PostMessageA(box, WM_COMMAND, IDOK, 0);
                    });
    EXPECT_TRUE(PumpUntil([&] { return user.Done && ticks > 1; }));
}

TEST_F(Forms, TheErrorReportOfAShutdownWaitsForTheUser) {
    TReplaced report(ErrorReport, StandardReport);
    ShowMain();
    TSampleF::Destroyed = [](TSampleF*) { throw std::runtime_error(ForeignName); };
    // A quit message still waiting in the queue makes a message box vanish at once, so the report
    // has to hold even when the program is already closing.
    Main->Close();
    TMeanwhile user([] { return FindVisibleWindow("#32770"); },
                    [] {
                        wchar_t text[32] = L"";
                        GetDlgItemTextW(FindVisibleWindow("#32770"), 0xFFFF, text, std::size(text));
                        EXPECT_STREQ(text, L"Łódź日本");
                        PostMessageA(FindVisibleWindow("#32770"), WM_COMMAND, IDOK, 0);
                    });
    App.DestroyComponents();
    EXPECT_TRUE(user.Done);
}

TEST_F(Forms, TheColourDialogStartsFromItsColourAndKeepsItWhenCancelled) {
    ShowMain();
    TColorDialog dialog(nullptr);
    dialog.Color = clRed;
    // Cancelling comes first: it must leave red in place, which the second pass again expects as
    // its start.
    for (bool confirm : {false, true}) {
        TReplaced user(ChooseColorDialog, [&](CHOOSECOLORA* Shown) {
            EXPECT_EQ(Shown->rgbResult, clRed);
            Shown->rgbResult = clGreen;
            return confirm;
        });
        EXPECT_EQ(dialog.Execute(), confirm);
        EXPECT_EQ(dialog.Color, confirm ? clGreen : clRed);
    }
    // The real dialog, confirmed untouched.
    TMeanwhile user([] { return FindVisibleWindow("#32770"); },
                    [&] {
                        // The replacement ended with the loop above, so this is the system's
                        // dialog. It must block the main form although the component has no owner.
                        EXPECT_FALSE(IsWindowEnabled(Main->Handle()));
                        PostMessageA(FindVisibleWindow("#32770"), WM_COMMAND, IDOK, 0);
                    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color, clGreen);
}

}  // namespace
