// SPDX-License-Identifier: GPL-3.0-or-later
// The system side of Win32Calls.h for the process, classes, windows, messages, timers, input,
// sound and the modal panel. Sees <windows.h> and none of our platform headers.

#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <objbase.h>

#include <unordered_map>
#include <vector>

#include "platform/windows/Win32Calls.h"

namespace {

HINSTANCE Program() { return GetModuleHandleW(nullptr); }

// Our procedure of each registered class, by the class's atom.
std::unordered_map<ATOM, Win32::WindowProcedure>& Procedures() {
    static std::unordered_map<ATOM, Win32::WindowProcedure> procedures;
    return procedures;
}

LRESULT CALLBACK ClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto atom = static_cast<ATOM>(GetClassWord(window, GCW_ATOM));
    const auto found = Procedures().find(atom);
    if (found == Procedures().end())
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_CREATE) {
        const auto& create = *reinterpret_cast<const CREATESTRUCTW*>(lParam);
        return Win32::DeliverCreate(found->second, window,
                                    {create.lpCreateParams, create.hwndParent, create.x, create.y, create.cx, create.cy,
                                     static_cast<uint32_t>(create.style), create.dwExStyle});
    }
    return found->second(window, message, wParam, lParam);
}

// The panel's context travels in the dialog's own user slot from WM_INITDIALOG on; messages
// before it (WM_SETFONT) take the system's default.
INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    void* context = reinterpret_cast<void*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!context)
        return FALSE;
    bool handled = false;
    const intptr_t result = Win32::DeliverDialogMessage(context, dialog, message, wParam, lParam, handled);
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
    if (!handled)
        return FALSE;
    // WM_INITDIALOG answers directly (whether the system sets the focus); every other message's
    // result goes through the dialog's result slot.
    if (message == WM_INITDIALOG)
        return result;
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}

// A rectangle the system fills in, as ours.
bool AskRect(BOOL(WINAPI* ask)(HWND, LPRECT), HWND window, Win32::Rect& rect) {
    RECT r{};
    if (!ask(window, &r))
        return false;
    rect = Win32::Rect{r.left, r.top, r.right, r.bottom};
    return true;
}

// A point the system maps from one window's coordinates to another's, in place.
bool MapPoint(BOOL(WINAPI* map)(HWND, LPPOINT), HWND window, Win32::Point& point) {
    POINT p{point.x, point.y};
    if (!map(window, &p))
        return false;
    point = Win32::Point{p.x, p.y};
    return true;
}

// COM stays initialised for the thread from StartProcess to StopProcess when it was taken.
bool& ComTaken() {
    static bool taken = false;
    return taken;
}

// The thread's top-level windows of our classes; the system's own (an input method window)
// are the system's to remove.
BOOL CALLBACK CollectOurWindow(HWND window, LPARAM list) {
    if (Procedures().count(static_cast<ATOM>(GetClassWord(window, GCW_ATOM))))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

}   // namespace

namespace Win32 {

bool StartProcess() {
    ComTaken() = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_COOL_CLASSES};
    InitCommonControlsEx(&controls);
    // Without a display (Wine with no X server) no window can be made; a hidden probe answers.
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, Program(), nullptr);
    if (!probe) {
        StopProcess();
        return false;
    }
    DestroyWindow(probe);
    return true;
}

void StopProcess() {
    std::vector<HWND> topLevels;
    EnumThreadWindows(GetCurrentThreadId(), CollectOurWindow, reinterpret_cast<LPARAM>(&topLevels));
    // An owner takes its owned windows with it, so each handle is asked again.
    for (HWND window : topLevels)
        if (IsWindow(window))
            DestroyWindow(window);
    if (ComTaken())
        CoUninitialize();
    ComTaken() = false;
}

bool RegisterWindowClass(const ClassDescription& described) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = described.style;
    windowClass.lpfnWndProc = ClassProcedure;
    windowClass.hInstance = Program();
    windowClass.hCursor = described.cursor ? static_cast<HCURSOR>(described.cursor) : LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(described.background));
    windowClass.lpszClassName = described.name.c_str();
    if (described.programIcon) {
        windowClass.hIcon = LoadIconW(Program(), MAKEINTRESOURCEW(128));
        windowClass.hIconSm =
            static_cast<HICON>(LoadImageW(Program(), MAKEINTRESOURCEW(128), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    const ATOM atom = RegisterClassExW(&windowClass);
    if (!atom)
        return false;
    Procedures()[atom] = described.procedure;
    return true;
}

Window MakeWindow(uint32_t exStyle, const std::wstring& className, const std::wstring& text, uint32_t style, int x,
                  int y, int width, int height, Window parent, void* createParams) {
    return CreateWindowExW(exStyle, className.c_str(), text.c_str(), style, x, y, width, height, parent, nullptr,
                           Program(), createParams);
}

bool Destroy(Window window) { return DestroyWindow(window) != FALSE; }
bool IsLive(Window window) { return window && IsWindow(window) != FALSE; }

intptr_t DefaultProcedure(Window window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

intptr_t SetUserData(Window window, intptr_t value) { return SetWindowLongPtrW(window, GWLP_USERDATA, value); }
intptr_t UserData(Window window) { return window ? GetWindowLongPtrW(window, GWLP_USERDATA) : 0; }
Window ParentOrOwner(Window window) { return GetParent(window); }
Window Root(Window window) { return GetAncestor(window, GA_ROOT); }

std::wstring ClassNameOf(Window window) {
    // A class name has at most 256 characters.
    wchar_t name[257] = {};
    const int length = GetClassNameW(window, name, 257);
    return std::wstring(name, static_cast<size_t>(length > 0 ? length : 0));
}

Window FindTopLevel(const std::wstring& className) { return FindWindowW(className.c_str(), nullptr); }

bool Show(Window window, int command) { return ShowWindow(window, command) != FALSE; }
bool Visible(Window window) { return IsWindowVisible(window) != FALSE; }
bool Minimized(Window window) { return IsIconic(window) != FALSE; }
bool Maximized(Window window) { return IsZoomed(window) != FALSE; }
bool Enable(Window window, bool enable) { return EnableWindow(window, enable ? TRUE : FALSE) != FALSE; }
bool Enabled(Window window) { return IsWindowEnabled(window) != FALSE; }
bool SetText(Window window, const std::wstring& text) { return SetWindowTextW(window, text.c_str()) != FALSE; }

std::wstring Text(Window window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return std::wstring();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

bool ClientRect(Window window, Rect& rect) { return AskRect(GetClientRect, window, rect); }
bool WindowRect(Window window, Rect& rect) { return AskRect(GetWindowRect, window, rect); }

bool Move(Window window, int x, int y, int width, int height, bool repaint) {
    return MoveWindow(window, x, y, width, height, repaint ? TRUE : FALSE) != FALSE;
}

bool Place(Window window, Window insertAfter, int x, int y, int width, int height, uint32_t flags) {
    return SetWindowPos(window, insertAfter, x, y, width, height, flags) != FALSE;
}

bool ToScreen(Window window, Point& point) { return MapPoint(ClientToScreen, window, point); }
bool ToClient(Window window, Point& point) { return MapPoint(ScreenToClient, window, point); }

Window ActiveWindow() { return GetActiveWindow(); }
Window Activate(Window window) { return SetActiveWindow(window); }

intptr_t Send(Window window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return SendMessageW(window, message, wParam, lParam);
}

bool Post(Window window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return PostMessageW(window, message, wParam, lParam) != FALSE;
}

void PostQuit(int exitCode) { PostQuitMessage(exitCode); }

bool Take(Message& msg) {
    MSG taken{};
    // -1 (an error, only possible with a bad window filter) ends the loop like a quit.
    const BOOL result = GetMessageW(&taken, nullptr, 0, 0);
    if (result == -1) {
        taken = MSG{};
        taken.message = WM_QUIT;
    }
    msg = FromMsg(taken);
    return result > 0;
}

bool Look(Message& msg, uint32_t removeFlags) {
    MSG seen{};
    if (!PeekMessageW(&seen, nullptr, 0, 0, removeFlags))
        return false;
    msg = FromMsg(seen);
    return true;
}

bool Translate(const Message& msg) {
    const MSG real = ToMsg<MSG>(msg);
    return TranslateMessage(&real) != FALSE;
}

intptr_t Dispatch(const Message& msg) {
    const MSG real = ToMsg<MSG>(msg);
    return DispatchMessageW(&real);
}

uintptr_t StartTimer(Window window, uintptr_t id, uint32_t elapseMs) { return SetTimer(window, id, elapseMs, nullptr); }
bool StopTimer(Window window, uintptr_t id) { return KillTimer(window, id) != FALSE; }
uint32_t Ticks() { return GetTickCount(); }

Window Capture(Window window) { return SetCapture(window); }
bool EndCapture() { return ReleaseCapture() != FALSE; }
Window CaptureWindow() { return GetCapture(); }

bool CursorPosition(Point& point) {
    POINT p{};
    if (!GetCursorPos(&p))
        return false;
    point = Point{p.x, p.y};
    return true;
}

void* ArrowCursor() { return LoadCursorW(nullptr, IDC_ARROW); }
void* WaitCursor() { return LoadCursorW(nullptr, IDC_WAIT); }
void* ShowCursorImage(void* cursor) { return SetCursor(static_cast<HCURSOR>(cursor)); }

bool PlayResourceSound(const std::wstring& name, uint32_t flags) {
    // An asynchronous start answers TRUE before it has looked for the resource or a device, so
    // both are asked first: a missing sound or no audio is a plain false.
    if (!FindResourceW(Program(), name.c_str(), L"WAVE") || waveOutGetNumDevs() == 0)
        return false;
    return PlaySoundW(name.c_str(), Program(), flags) != FALSE;
}

intptr_t RunModalDialog(int templateId, Window owner, void* context) {
    return DialogBoxParamW(Program(), MAKEINTRESOURCEW(templateId), owner, DialogProcedure,
                           reinterpret_cast<LPARAM>(context));
}

bool EndModal(Window dialog, intptr_t result) { return EndDialog(dialog, result) != FALSE; }

}   // namespace Win32
