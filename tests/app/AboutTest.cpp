/*
 * Tests the About box while it is really on screen, and the skin file that can colour it.
 * ShowAboutBox holds the caller until the box closes, so ShowAnd arranges the checks beforehand
 * and they run while the box is up. Only inside that action does AboutBox point to a box. The skin
 * tests build on the same fixture, swap the searched folders for temporary ones and judge the
 * result by a pixel of the panel.
 */
#include "app/About.h"

#include "tests/app/LayoutCheck.h"
#include "tests/app/Screenshot.h"
#include "tests/support/Files.h"
#include "ui/base/SysUtils.h"

namespace {

class About : public WithApplication {
protected:
    // A second window gives the box something to disable while it is up and to hand activation
    // back to afterwards.
    About() {
        Behind.SetBounds(20, 20, 200, 100);
        Behind.Show();
    }
    // Shows the box and acts on it; true when that closed it.
    bool ShowAnd(const std::function<void()>& Act) {
        bool closed = false;
        TMeanwhile user([] { return AboutBox && AboutBox->Visible(); },
                        [&] {
                            Pump();
                            Act();
                            // Read here because the box is gone once ShowAboutBox returns.
                            closed = AboutBox->ModalResult() != mrNone;
                            // An action that leaves the box open would otherwise keep ShowAboutBox
                            // from returning.
                            if (!closed)
                                AboutBox->Close();
                        });
        ShowAboutBox();
        // Catches a box that never appeared, in which case the checks inside the action would have
        // been skipped silently.
        EXPECT_TRUE(user.Done);
        return closed;
    }
    TForm Behind{nullptr};
};

TEST_F(About, TheLayout) {
    ShowAnd([] {
        const TFontSpec black{8, 0, clBlack};
        const TControlSpec specs[] = {
            {"Panel1", typeid(TPanel), "AboutBox", 8, 8, 225, 200, "", "lowered", black},
            {"ProductName", typeid(TLabel), "Panel1", 38, 25, Fit, Fit, "Halvenor", "", {8, fsBold, clBlack}},
            {"Label1", typeid(TLabel), "Panel1", 81, 65, Fit, Fit, "Version 1.0", "", black},
            {"Label2", typeid(TLabel), "Panel1", 64, 144, Fit, Fit, "Copyright (c) 2026\nThe Halvenor authors",
             "centred", black},
            {"BitBtn1", typeid(TBitBtn), "AboutBox", 86, 214, 75, 25, "OK", "", black},
        };
        ExpectControls(*AboutBox, specs);
        HWND w = AboutBox->Handle();
        EXPECT_EQ(TextOf(w), "About");
        EXPECT_EQ(AboutBox->ClientRect(), Rect(0, 0, 240, 245));
        EXPECT_TRUE(HasStyle(w, WS_CAPTION | WS_SYSMENU));
        // Each style gets its own check, so a failure names the one that is present.
        for (DWORD style : {WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_THICKFRAME})
            EXPECT_FALSE(HasStyle(w, style)) << style;
        EXPECT_EQ(MenuText(GetSystemMenu(w, FALSE), SC_CLOSE, MF_BYCOMMAND), "&Close");
        EXPECT_EQ(GetFocus(), AboutBox->BitBtn1->Handle());
        EXPECT_TRUE(SaveScreenshot(w, L"about-box.png"));
    });
}

TEST_F(About, EachShowingIsAFreshModalBoxInTheMiddleOfTheScreen) {
    for (int showing = 0; showing < 2; ++showing) {
        // Kept outside the action so that the handle can still be tested after the box is gone.
        HWND window = nullptr;
        ShowAnd([&] {
            window = AboutBox->Handle();
            EXPECT_EQ(AboutBox->Owner(), nullptr);
            EXPECT_FALSE(IsWindowEnabled(Behind.Handle()));
            RECT r;
            GetWindowRect(window, &r);
            // Left plus right is twice the centre, so it equals the screen width: edges at 300 and
            // 724 fit a width of 1024. The tolerance of 1 allows for an odd remainder.
            EXPECT_NEAR(r.left + r.right, GetSystemMetrics(SM_CXSCREEN), 1);
            EXPECT_NEAR(r.top + r.bottom, GetSystemMetrics(SM_CYSCREEN), 1);
            EXPECT_EQ(AboutBox->Label1->Caption(), "Version 1.0");
            // Spoils the caption and the position, so the second round passes only if it gets a
            // new box and not this one again.
            AboutBox->Label1->SetCaption("used");
            AboutBox->SetLeft(0);
        });
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(AboutBox, nullptr);
        EXPECT_TRUE(IsWindowEnabled(Behind.Handle()));
        EXPECT_EQ(GetActiveWindow(), Behind.Handle());
    }
}

TEST_F(About, WhatClosesIt) {
    struct Case {
        const char* Name;
        std::function<void()> Do;
        bool Closes;
    } cases[] = {
        {"OK", [] { ClickOn(AboutBox->BitBtn1); }, true},
        {"Enter", [] { PressKeys({VK_RETURN}); }, true},
        {"close box", [] { SendMessageA(AboutBox->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, true},
        {"Esc", [] { PressKeys({VK_ESCAPE}); }, false},
        {"a click beside the button", [] { ClickOn(AboutBox->Label1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // In the cases marked false ShowAnd closes the box itself; what counts is whether the
        // action had already done so.
        EXPECT_EQ(ShowAnd(c.Do), c.Closes);
        EXPECT_FALSE(App.Terminated());
    }
}

// Temp folders in place of the program's, the Windows and the System folder.
class AboutSkin : public About {
protected:
    AboutSkin() { CreateDirectoryW(Widen(Program.Path + "Skins").c_str(), nullptr); }
    COLORREF FaceOfANewBox() {
        // Starts as a value that is no colour, so an action that never ran cannot pass for a face.
        COLORREF face = CLR_INVALID;
        ShowAnd([&] { face = PixelOf(AboutBox->Panel1->Handle(), 5, 5); });
        return face;
    }
    static std::string Skin(TColor Face) { return "[Skin]\r\nFace=" + std::to_string(Face) + "\r\n"; }

    TTempFolder Program{ForeignName}, Windows, System;
    // Declared after the three folders because the lambda reads their paths. The order of the list
    // is the order of the search.
    TReplaced<decltype(SkinFolders)> Folders{SkinFolders, [this] {
                                                 return std::vector{Program.Path, Windows.Path, System.Path};
                                             }};
    const COLORREF Unskinned = GetSysColor(COLOR_BTNFACE);
};

TEST_F(AboutSkin, TheFirstPlaceThatHasTheFileWins) {
    EXPECT_EQ(FaceOfANewBox(), Unskinned);
    // Files from earlier rounds stay in place, so each new colour shows that its folder goes
    // before those already filled. The Skins subfolder comes last here because it is searched
    // first.
    const std::pair<std::string, TColor> lastToFirst[] = {
        {System.Path, clRed}, {Windows.Path, clLime}, {Program.Path, clYellow}, {Program.Path + "Skins\\", clAqua}};
    for (const auto& [folder, face] : lastToFirst) {
        WriteBytes(folder + "Halvenor.skin", Skin(face));
        EXPECT_EQ(FaceOfANewBox(), face) << folder;
    }
}

TEST_F(AboutSkin, ABrokenFileLeavesItUnskinnedEvenWithAGoodOneFurtherOn) {
    WriteBytes(System.Path + "Halvenor.skin", Skin(clRed));
    // In turn: an empty file, bytes that are no text, a face that is no number, a number one above
    // the largest 24-bit colour, and a face in the wrong section. The explicit length of 5 keeps
    // the zero byte from ending the second string.
    const std::string broken[] = {"", std::string("\xFF\xFE\0\1\2", 5), "[Skin]\r\nFace=pink", Skin(0x1000000),
                                  "[Other]\r\nFace=255"};
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        WriteBytes(Program.Path + "Halvenor.skin", text);
        EXPECT_EQ(FaceOfANewBox(), Unskinned);
    }
}

TEST(SkinFolders, AreTheProgramsTheWindowsAndTheSystemFolder) {
    std::vector<std::string> folders = SkinFolders();
    ASSERT_EQ(folders.size(), 3u);
    // File names are appended directly, so each folder must end in its separator.
    EXPECT_EQ(folders[0] + "app_tests.exe", ExecutablePath());
    for (const std::string& known : {folders[1] + "win.ini", folders[2] + "kernel32.dll"})
        EXPECT_NE(GetFileAttributesA(known.c_str()), INVALID_FILE_ATTRIBUTES) << known;
}

}  // namespace
