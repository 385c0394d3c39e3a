// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "SystemProbe.h"

namespace {

void Send(DWORD flags, int x = 0, int y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    // Absolute coordinates run from 0 to 65535 over the primary screen.
    input.mi.dx = x * 65536 / GetSystemMetrics(SM_CXSCREEN) + 1;
    input.mi.dy = y * 65536 / GetSystemMetrics(SM_CYSCREEN) + 1;
    SendInput(1, &input, sizeof(INPUT));
}

}   // namespace

uint32_t SystemProbe::ShownColour(HWND__* window, int x, int y) {
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    // GetPixel gives 0x00BBGGRR; the channels are repacked as 0xRRGGBB so they compare directly
    // with CoordinateBuffer::Colour.
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

void SystemProbe::MouseMove(int x, int y) { Send(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y); }

void SystemProbe::LeftButton(bool down) { Send(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }
