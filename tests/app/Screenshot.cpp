/*
 * Copies a window's pixels into a bitmap and has GDI+ save that as a PNG.
 */
#include "tests/app/Screenshot.h"

#include <objidl.h>

#include <gdiplus.h>

#include "ui/drawing/Graphics.h"

bool SaveScreenshot(HWND Window, const wchar_t* FileName) {
    RECT r;
    GetWindowRect(Window, &r);
    TBitmap shot;
    shot.SetSize(r.right - r.left, r.bottom - r.top);
    HDC dc = GetWindowDC(Window);
    BitBlt(shot.Canvas().Handle(), 0, 0, shot.Width(), shot.Height(), dc, 0, 0, SRCCOPY);
    ReleaseDC(Window, dc);

    const CLSID pngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
    ULONG_PTR token;
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    // The temporary GDI+ bitmap is destroyed at the end of this statement, as it must be before
    // GdiplusShutdown runs.
    bool saved = Gdiplus::Bitmap(shot.Handle(), nullptr).Save(FileName, &pngEncoder, nullptr) == Gdiplus::Ok;
    Gdiplus::GdiplusShutdown(token);
    return saved;
}
