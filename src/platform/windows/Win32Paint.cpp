// SPDX-License-Identifier: GPL-3.0-or-later
// The system side of Win32Calls.h for device contexts and block copies. Sees <windows.h> and
// none of our platform headers.

#include <windows.h>

#include <memory>
#include <type_traits>

#include "platform/windows/Win32Calls.h"

namespace {

struct DeleteGdiObject {
    void operator()(HBRUSH brush) const { DeleteObject(brush); }
};
using Brush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, DeleteGdiObject>;

RECT ToRect(const Win32::Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}   // namespace

namespace Win32 {

DeviceContext StartPaint(Window window, Paint& paint) {
    PAINTSTRUCT real{};
    const HDC dc = BeginPaint(window, &real);
    paint.dc = dc;
    paint.erase = real.fErase != FALSE;
    paint.area = Rect{real.rcPaint.left, real.rcPaint.top, real.rcPaint.right, real.rcPaint.bottom};
    return dc;
}

bool FinishPaint(Window window, const Paint& paint) {
    // EndPaint reads only the context and the area of what BeginPaint filled in.
    PAINTSTRUCT real{};
    real.hdc = paint.dc;
    real.fErase = paint.erase ? TRUE : FALSE;
    real.rcPaint = ToRect(paint.area);
    return EndPaint(window, &real) != FALSE;
}

DeviceContext WindowDC(Window window) { return GetDC(window); }
int ReleaseWindowDC(Window window, DeviceContext dc) { return ReleaseDC(window, dc); }

bool CopyPixels(DeviceContext dc, int x, int y, int width, int height, const void* pixels, int stride, int srcX,
                int srcY) {
    if (!dc || !pixels || width <= 0 || height <= 0 || stride <= 0 || srcX < 0 || srcY < 0)
        return false;
    // The rows asked for, seen as a top-down 32-bit DIB that starts at row srcY, so the copy
    // reads straight from the caller's memory; a 32-bit row is always DWORD-aligned.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = stride / 4;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const auto* rows = static_cast<const unsigned char*>(pixels) + static_cast<ptrdiff_t>(srcY) * stride;
    const int copied = SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), srcX, 0, 0,
                                         static_cast<UINT>(height), rows, &info, DIB_RGB_COLORS);
    return copied > 0;
}

bool Fill(DeviceContext dc, const Rect& rect, uint32_t argb) {
    const Brush brush(CreateSolidBrush(RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF)));
    if (!brush)
        return false;
    const RECT r = ToRect(rect);
    return FillRect(dc, &r, brush.get()) != 0;
}

Window WindowOfDC(DeviceContext dc) { return WindowFromDC(dc); }

bool Invalidate(Window window, const Rect* rect, bool erase) {
    if (!rect)
        return InvalidateRect(window, nullptr, erase ? TRUE : FALSE) != FALSE;
    const RECT r = ToRect(*rect);
    return InvalidateRect(window, &r, erase ? TRUE : FALSE) != FALSE;
}

bool Update(Window window) { return UpdateWindow(window) != FALSE; }

}   // namespace Win32
