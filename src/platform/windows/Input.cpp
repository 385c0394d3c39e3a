// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse capture, the cursor position and the system cursors on the real system.

#include "platform/Input.h"

#include "platform/windows/Win32Calls.h"

HWND SetCapture(HWND window) { return Win32::Capture(window); }

bool ReleaseCapture() { return Win32::EndCapture(); }

HWND GetCapture() { return Win32::CaptureWindow(); }

bool GetCursorPos(POINT& point) {
    Win32::Point p;
    if (!Win32::CursorPosition(p))
        return false;
    point = POINT{p.x, p.y};
    return true;
}

HCURSOR LoadCursor(SystemCursor cursor) {
    return static_cast<HCURSOR>(cursor == SystemCursor::Wait ? Win32::WaitCursor() : Win32::ArrowCursor());
}

HCURSOR SetCursor(HCURSOR cursor) { return static_cast<HCURSOR>(Win32::ShowCursorImage(cursor)); }
