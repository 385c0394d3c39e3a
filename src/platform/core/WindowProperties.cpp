// SPDX-License-Identifier: GPL-3.0-or-later
// Changing a window's properties: user data, visibility, enabling, text, position and size,
// and the active window. What can be asked without a change is in WindowTree.cpp; lifecycle
// and native events are in WindowSystem.cpp.

#include <algorithm>
#include <utility>

#include "platform/core/WindowSystem.h"

// Returns the value it replaces, and 0 for an unknown window, so a previous value of 0 looks the
// same as no window.
intptr_t WindowSystem::SetUserData(HWND window, intptr_t value) {
    WindowRecord* w = Find(window);
    if (!w)
        return 0;
    return std::exchange(w->userData, value);
}

bool WindowSystem::ShowWindow(HWND window, int command) {
    WindowRecord* w = Find(window);
    if (!w)
        return false;
    // Every branch returns this earlier visibility, not whether the call succeeded.
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;

    // A child has no native window: showing it only changes its style and marks areas to repaint.
    if (w->Child()) {
        if (show == wasVisible)
            return wasVisible;
        // WM_SHOWWINDOW goes out before the style changes, and its handler may destroy the window,
        // so the record is looked up again.
        CallProc(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!(w = Find(window)))
            return wasVisible;
        if (show) {
            w->style |= WS_VISIBLE;
            painting.InvalidateTree(window);
        } else {
            // The parent area is marked while the child still counts as visible, so the spot it
            // leaves gets repainted.
            painting.InvalidateParentArea(*w);
            w->style &= ~WS_VISIBLE;
            const HWND capture = input.GetCapture();
            // Capture is dropped when the captured window is this one, or is any window that no
            // longer counts as visible now that this one is hidden.
            if (capture && (capture == window || !IsWindowVisible(capture)))
                input.ReleaseCapture();
        }
        return wasVisible;
    }

    // A top-level window hears WM_SHOWWINDOW only on a real change, but the native call below runs
    // every time, so a show command on a visible window can still maximize, minimize or restore
    // it.
    if (show != wasVisible) {
        CallProc(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!(w = Find(window)))
            return wasVisible;
    }
    if (!show) {
        w->style &= ~WS_VISIBLE;
        backend->ShowNative(window, NativeShow::Hide);
        // Activation passes to the owner when the owner still exists, and otherwise to no window.
        if (activeWindow == window)
            activeWindow = Find(w->owner) ? w->owner : nullptr;
        return wasVisible;
    }
    w->style |= WS_VISIBLE;
    switch (command) {
    case SW_SHOWMAXIMIZED:
        backend->ShowNative(window, NativeShow::Maximize);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        backend->ShowNative(window, NativeShow::Minimize);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        backend->ShowNative(window, NativeShow::Restore);
        break;
    default:
        backend->ShowNative(window, NativeShow::Show);
        break;
    }
    // The first showing of an overlapped window tells it its size, whatever the state change
    // above has told it already.
    if ((w = Find(window)) && std::exchange(w->sizePending, false))
        SendSize(window, w->minimized ? SIZE_MINIMIZED : w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED);
    // Minimizing and SW_SHOWNOACTIVATE show the window without making it active.
    if (command != SW_MINIMIZE && command != SW_SHOWMINIMIZED && command != SW_SHOWNOACTIVATE)
        SetActiveWindow(window);
    painting.InvalidateTree(window);
    return wasVisible;
}

bool WindowSystem::EnableWindow(HWND window, bool enable) {
    WindowRecord* w = Find(window);
    if (!w)
        return false;
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // A request for the state the window already has sends no WM_ENABLE.
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    // Disabling any window in the captured window's top-level tree ends the capture.
    if (!enable && input.GetCapture() && GetRoot(input.GetCapture()) == GetRoot(window))
        input.ReleaseCapture();
    CallProc(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

bool WindowSystem::SetWindowText(HWND window, const std::string& text) {
    WindowRecord* w = Find(window);
    if (!w)
        return false;
    w->text = text;
    // Only a top-level window has a native title to update.
    if (!w->Child())
        backend->SetNativeText(window, text);
    return true;
}

bool WindowSystem::SetWindowPos(HWND window, int x, int y, int width, int height, UINT flags) {
    WindowRecord* w = Find(window);
    if (!w)
        return false;
    // Starts from the current rectangle, so each part that SWP_NOMOVE or SWP_NOSIZE leaves out is
    // kept. For example, {10,20,110,70} moved to (30,40) becomes {30,40,130,90}, and a width of 50
    // then gives right = 80. A negative size becomes 0.
    RECT rect = w->rect;
    if (!(flags & SWP_NOMOVE))
        rect = Region::Offset(rect, x - rect.left, y - rect.top);
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + std::max(width, 0);
        rect.bottom = rect.top + std::max(height, 0);
    }
    const bool redraw = !(flags & SWP_NOREDRAW);
    if (w->Child() && redraw && IsWindowVisible(window))
        painting.InvalidateParentArea(*w);
    if (!w->Child()) {
        // An explicit position makes the window restored, so a later WM_SIZE from Resize reports
        // SIZE_RESTORED.
        w->maximized = false;
        backend->MoveNative(window, rect);
    }
    Resize(window, rect, std::nullopt);
    if ((w = Find(window)) && redraw)
        painting.InvalidateTree(window);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(window, SW_SHOWNOACTIVATE);
    // This runs after SWP_SHOWWINDOW, so when both flags are set the window ends up hidden.
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(window, SW_HIDE);
    return true;
}

// Sets the rectangle and sends WM_SIZE when the size or the kind changed.
bool WindowSystem::Resize(HWND window, const RECT& rect, std::optional<WPARAM> kind) {
    WindowRecord* w = Find(window);
    if (!w)
        return false;
    // Only the width and height are compared: a pure move stores the new rectangle but sends no
    // WM_SIZE.
    const bool sizeChanged = rect.right - rect.left != w->rect.right - w->rect.left ||
                             rect.bottom - rect.top != w->rect.bottom - w->rect.top;
    w->rect = rect;
    if (!sizeChanged && !kind)
        return false;
    // Without an explicit kind, the kind comes from the maximized flag.
    SendSize(window, kind.value_or(w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED));
    return true;
}

void WindowSystem::SendSize(HWND window, WPARAM kind) {
    const WindowRecord* w = Find(window);
    if (!w)
        return;
    const RECT client = w->ClientArea();
    // The low word holds the client width and the high word the height, so a 200 x 100 client
    // sends MAKELPARAM(200, 100).
    const LPARAM size = kind == SIZE_MINIMIZED
                            ? 0
                            : MAKELPARAM(static_cast<uint32_t>(client.right), static_cast<uint32_t>(client.bottom));
    CallProc(window, WM_SIZE, kind, size);
}

HWND WindowSystem::SetActiveWindow(HWND window) {
    const HWND previous = activeWindow;
    // The top-level window of any window becomes active. When GetRoot gives null, the active
    // window stays as it was, but the earlier one is still returned.
    const HWND root = GetRoot(window);
    if (root)
        activeWindow = root;
    return previous;
}
