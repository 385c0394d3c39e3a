// SPDX-License-Identifier: GPL-3.0-or-later
// Window classes and windows on the real system. The classes registered here are also kept by
// name, so that GetClassInfo answers with the procedure and the settings they were given.

#include "platform/WindowApi.h"

#include <map>

#include "foundation/windows/WideText.h"
#include "platform/windows/DialogDefault.h"
#include "platform/windows/Win32Calls.h"

namespace {

// Keeps a copy of each WNDCLASS accepted by RegisterClass, keyed by its narrow class name. The map
// is a function-local static, so it exists on first use whatever order other statics are built in.
// Names compare byte for byte.
std::map<std::string, WNDCLASS>& Classes() {
    static std::map<std::string, WNDCLASS> classes;
    return classes;
}

// A rectangle asked of the system, as ours.
bool AskRect(bool (*ask)(Win32::Window, Win32::Rect&), HWND window, RECT& rect) {
    // `ask` is Win32::ClientRect or Win32::WindowRect; on failure the caller's rect is left as it
    // was.
    Win32::Rect r;
    if (!ask(window, r))
        return false;
    rect = RECT{r.left, r.top, r.right, r.bottom};
    return true;
}

// A point the system maps between windows' coordinates, in place.
bool MapPoint(bool (*map)(Win32::Window, Win32::Point&), HWND window, POINT& point) {
    // `map` is Win32::ToScreen or Win32::ToClient; the caller's point changes only when the
    // mapping succeeds.
    Win32::Point p{point.x, point.y};
    if (!map(window, p))
        return false;
    point = POINT{p.x, p.y};
    return true;
}

}   // namespace

// WM_CREATE reaches a window procedure with our creation structure, as on every platform.
intptr_t Win32::DeliverCreate(WindowProcedure procedure, Window window, const CreateData& data) {
    // The fields are given in CREATESTRUCT's member order. The structure lives on this stack
    // frame, so the lParam pointer is valid only while the procedure runs; wParam is always 0.
    CREATESTRUCT create{data.createParams, data.parent, data.x,     data.y,
                        data.width,        data.height, data.style, data.exStyle};
    return procedure(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create));
}

// An empty name, a missing procedure or a name already kept here is refused before the system is
// asked, so a duplicate never reaches RegisterWindowClass.
bool RegisterClass(const WNDCLASS& windowClass) {
    if (windowClass.className.empty() || !windowClass.lpfnWndProc || Classes().count(windowClass.className))
        return false;
    Win32::ClassDescription described;
    described.name = WideText::Widen(windowClass.className);
    described.style = windowClass.style;
    described.procedure = windowClass.lpfnWndProc;
    described.cursor = windowClass.hCursor;
    // The background is passed through as the system-colour-plus-one number, 0 meaning none.
    described.background = windowClass.hbrBackground;
    // Any non-empty icon resource name turns on the program icon; the name itself is not passed
    // on.
    described.programIcon = !windowClass.iconResource.empty();
    if (!Win32::RegisterWindowClass(described))
        return false;
    // The class is kept only after the system accepted it, so a failed registration leaves Classes
    // unchanged.
    Classes().emplace(windowClass.className, windowClass);
    return true;
}

// Answers only for classes registered through RegisterClass, with a copy of the settings given
// then.
bool GetClassInfo(const std::string& className, WNDCLASS& windowClass) {
    const auto found = Classes().find(className);
    if (found == Classes().end())
        return false;
    windowClass = found->second;
    return true;
}

// createParams comes back to the class's procedure as the createParams of its WM_CREATE structure,
// through DeliverCreate.
HWND CreateWindowEx(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style, int x,
                    int y, int width, int height, HWND parent, void* createParams) {
    return Win32::MakeWindow(exStyle, WideText::Widen(className), WideText::Widen(windowName), style, x, y, width,
                             height, parent, createParams);
}

bool DestroyWindow(HWND window) { return Win32::Destroy(window); }

bool IsWindow(HWND window) { return Win32::IsLive(window); }

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Inside a modal panel's procedure the dialog's own default acts once it returns.
    if (TakeDialogDefault(window, message))
        return 0;
    return Win32::DefaultProcedure(window, message, wParam, lParam);
}

// Only the GWLP_USERDATA slot is served; any other index stores nothing and answers 0.
intptr_t SetWindowLongPtr(HWND window, int index, intptr_t value) {
    return index == GWLP_USERDATA ? Win32::SetUserData(window, value) : 0;
}

// A null window answers 0, as does any index other than GWLP_USERDATA.
intptr_t GetWindowLongPtr(HWND window, int index) { return index == GWLP_USERDATA ? Win32::UserData(window) : 0; }

HWND GetParent(HWND window) { return Win32::ParentOrOwner(window); }

HWND GetAncestorRoot(HWND window) { return Win32::Root(window); }

// Empty when the system cannot name the class.
std::string GetClassName(HWND window) { return WideText::Narrow(Win32::ClassNameOf(window)); }

bool ShowWindow(HWND window, int command) { return Win32::Show(window, command); }

bool IsWindowVisible(HWND window) { return Win32::Visible(window); }

bool IsIconic(HWND window) { return Win32::Minimized(window); }

bool IsZoomed(HWND window) { return Win32::Maximized(window); }

bool EnableWindow(HWND window, bool enable) { return Win32::Enable(window, enable); }

bool IsWindowEnabled(HWND window) { return Win32::Enabled(window); }

bool SetWindowText(HWND window, const std::string& text) { return Win32::SetText(window, WideText::Widen(text)); }

// Empty when the window has no text or the text cannot be read.
std::string GetWindowText(HWND window) { return WideText::Narrow(Win32::Text(window)); }

bool GetClientRect(HWND window, RECT& rect) { return AskRect(Win32::ClientRect, window, rect); }

bool GetWindowRect(HWND window, RECT& rect) { return AskRect(Win32::WindowRect, window, rect); }

bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint) {
    return Win32::Move(window, x, y, width, height, repaint);
}

bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    return Win32::Place(window, insertAfter, x, y, width, height, flags);
}

bool ClientToScreen(HWND window, POINT& point) { return MapPoint(Win32::ToScreen, window, point); }

bool ScreenToClient(HWND window, POINT& point) { return MapPoint(Win32::ToClient, window, point); }

HWND GetActiveWindow() { return Win32::ActiveWindow(); }

HWND SetActiveWindow(HWND window) { return Win32::Activate(window); }
