// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/InputRouting.h"

#include "platform/core/Backend.h"
#include "platform/core/MessageQueue.h"
#include "platform/core/WindowTree.h"

// Sends native mouse events to the window they belong to and keeps the mouse capture and the shown
// cursor. OnNativeMouse takes a point in a top-level client area, MouseTarget picks the capture
// window or the deepest visible child under the point, an enabled check walks up to the top-level
// window, and QueueMouse turns the point into the target's client coordinates and posts it through
// the message queue. The capture window and the current cursor are state shared by these steps: a
// held capture overrides hit testing and stops OnInputTaken from putting back the class cursor.
HWND InputRouting::SetCapture(HWND window) {
    const HWND previous = captureWindow;
    // An unknown window leaves the capture as it was; the current holder is still returned.
    if (!tree.Find(window))
        return previous;
    // The old holder hears WM_CAPTURECHANGED with the new holder in lParam; setting the same
    // window again sends nothing.
    if (previous && previous != window)
        tree.CallProc(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
    captureWindow = window;
    backend.CaptureMouse(true);
    return previous;
}

bool InputRouting::ReleaseCapture() {
    const HWND previous = captureWindow;
    // Cleared before the old holder is told, so while it handles WM_CAPTURECHANGED it already sees
    // no capture.
    captureWindow = nullptr;
    backend.CaptureMouse(false);
    if (previous)
        tree.CallProc(previous, WM_CAPTURECHANGED, 0, 0);
    return true;
}

HCURSOR InputRouting::SetCursor(HCURSOR cursor) {
    const HCURSOR previous = currentCursor;
    currentCursor = cursor;
    // The backend has only two shapes: the wait handle shows the wait cursor, any other handle,
    // null included, shows the arrow.
    backend.ShowCursorShape(cursor == SystemCursorHandle(SystemCursor::Wait) ? SystemCursor::Wait
                                                                             : SystemCursor::Arrow);
    return previous;
}

void InputRouting::ShowOpenUrlWait() { openUrlCursor = SetCursor(SystemCursorHandle(SystemCursor::Wait)); }

void InputRouting::EndOpenUrlWait() { SetCursor(openUrlCursor); }

HWND InputRouting::MouseTarget(HWND topLevel, POINT client) const {
    if (captureWindow)
        return captureWindow;
    const WindowRecord* w = tree.Find(topLevel);
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_DISABLED))
        return nullptr;
    POINT p = client;
    for (;;) {
        const WindowRecord* hit = nullptr;
        // Children are tried from the back of the list, so where siblings overlap the last one
        // takes the point.
        for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
            const WindowRecord* c = tree.Find(*it);
            // Right and bottom edges are excluded: a child with left 10 and right 20 takes x 10 to
            // 19, not 20.
            if (c && (c->style & WS_VISIBLE) && p.x >= c->rect.left && p.x < c->rect.right && p.y >= c->rect.top &&
                p.y < c->rect.bottom) {
                hit = c;
                break;
            }
        }
        if (!hit)
            return w->handle;
        // A disabled child refuses the input instead of passing it on to the window beneath.
        if (hit->style & WS_DISABLED)
            return nullptr;
        // The point moves into the child's coordinates: (15, 8) in a child at left 10, top 5
        // becomes (5, 3).
        p.x -= hit->rect.left;
        p.y -= hit->rect.top;
        w = hit;
    }
}

void InputRouting::QueueMouse(HWND target, UINT message, POINT rootClient, HWND root) {
    POINT screen = rootClient;
    tree.ClientToScreen(root, screen);
    POINT client = screen;
    tree.ScreenToClient(target, client);
    MSG msg;
    msg.hwnd = target;
    msg.message = message;
    // Only a left button press carries MK_LBUTTON; every other message carries no key state.
    msg.wParam = message == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
    msg.lParam = MAKELPARAM(static_cast<uint32_t>(client.x), static_cast<uint32_t>(client.y));
    msg.time = backend.Now();
    msg.pt = screen;
    queue.PostMouse(msg);
}

void InputRouting::OnInputTaken(HWND window) {
    const WindowRecord* w = tree.Find(window);
    if (!w || captureWindow)
        return;
    // A class without a cursor is shown with the arrow.
    const HCURSOR classCursor =
        w->windowClass.hCursor ? w->windowClass.hCursor : SystemCursorHandle(SystemCursor::Arrow);
    if (classCursor != currentCursor)
        SetCursor(classCursor);
}

void InputRouting::OnNativeMouse(HWND topLevel, UINT message, POINT client) {
    // Under capture the pointer may be over another window or none: the point is taken from
    // the screen then, in the capture window's top-level client coordinates.
    if (captureWindow) {
        const HWND captureRoot = tree.GetRoot(captureWindow);
        if (topLevel != captureRoot) {
            topLevel = captureRoot;
            backend.CursorPos(client);
            tree.ScreenToClient(topLevel, client);
        }
    }
    if (!tree.Find(topLevel))
        return;
    const HWND target = MouseTarget(topLevel, client);
    if (!target)
        return;
    // A disabled window (the owner of a modal panel) gets no input, captured or not.
    for (HWND w = target; w; w = tree.GetParent(w)) {
        if (!tree.IsWindowEnabled(w))
            return;
        if (!(tree.GetStyle(w) & WS_CHILD))
            break;
    }
    QueueMouse(target, message, client, topLevel);
}
