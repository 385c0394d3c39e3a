// SPDX-License-Identifier: GPL-3.0-or-later
// Device contexts on the real system. A buffer's pixels go to the device straight from the
// caller's memory (SetDIBitsToDevice), so no second copy of the shared buffer is kept here.

#include "platform/Paint.h"

#include "platform/windows/Win32Calls.h"

namespace {

Win32::Rect ToRect(const RECT& r) { return Win32::Rect{r.left, r.top, r.right, r.bottom}; }

}   // namespace

HDC BeginPaint(HWND window, PAINTSTRUCT& paint) {
    Win32::Paint real;
    const HDC dc = Win32::StartPaint(window, real);
    paint.hdc = dc;
    paint.fErase = real.erase;
    paint.rcPaint = RECT{real.area.left, real.area.top, real.area.right, real.area.bottom};
    return dc;
}

bool EndPaint(HWND window, const PAINTSTRUCT& paint) {
    Win32::Paint real;
    real.dc = paint.hdc;
    real.erase = paint.fErase;
    real.area = ToRect(paint.rcPaint);
    return Win32::FinishPaint(window, real);
}

HDC GetDC(HWND window) { return Win32::WindowDC(window); }

int ReleaseDC(HWND window, HDC dc) { return Win32::ReleaseWindowDC(window, dc); }

bool BitBlt(HDC dc, int x, int y, int width, int height, const PixelBuffer& source, int srcX, int srcY) {
    // The rectangle must lie inside the buffer: the copy reads the caller's memory directly.
    if (srcX < 0 || srcY < 0 || width <= 0 || height <= 0 || srcX + width > source.width ||
        srcY + height > source.height)
        return false;
    return Win32::CopyPixels(dc, x, y, width, height, source.pixels, source.stride, srcX, srcY);
}

bool FillRect(HDC dc, const RECT& rect, uint32_t argb) { return Win32::Fill(dc, ToRect(rect), argb); }

HWND WindowFromDC(HDC dc) { return Win32::WindowOfDC(dc); }

bool InvalidateRect(HWND window, const RECT* rect, bool erase) {
    if (!rect)
        return Win32::Invalidate(window, nullptr, erase);
    const Win32::Rect area = ToRect(*rect);
    return Win32::Invalidate(window, &area, erase);
}

bool UpdateWindow(HWND window) { return Win32::Update(window); }
