#pragma once
#include <windows.h>

// Writes the window, frame included, as a PNG file; false when that fails.
bool SaveScreenshot(HWND Window, const wchar_t* FileName);
