// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Windows build's window system calls, in plain types. <windows.h> defines macros with the
// names of our calls and messages, so the files that implement our platform headers (and see
// them) call this interface, and only the files that implement it include <windows.h>; no file
// sees both. A window handle is the same type in both worlds. Internal to platform/.

#include <cstdint>
#include <string>

struct HWND__;
struct HDC__;

namespace Win32 {

using Window = HWND__*;
using DeviceContext = HDC__*;
// Our window procedure: the C++ calling convention, called from the system's own procedure.
using WindowProcedure = intptr_t (*)(Window, uint32_t, uintptr_t, intptr_t);

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct Point {
    int32_t x = 0, y = 0;
};

struct Message {
    Window window = nullptr;
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    uint32_t time = 0;
    Point point;
};

// Our MSG and the system's have the same fields under the same names, so one conversion serves
// both sides of Message.
template <typename Msg>
Msg ToMsg(const Message& m) {
    return Msg{.hwnd = m.window,
               .message = m.message,
               .wParam = m.wParam,
               .lParam = m.lParam,
               .time = m.time,
               .pt = {m.point.x, m.point.y}};
}

template <typename Msg>
Message FromMsg(const Msg& msg) {
    return Message{msg.hwnd, msg.message, msg.wParam, msg.lParam, msg.time, Point{msg.pt.x, msg.pt.y}};
}

// What the system hands to WM_CREATE, for our side to rebuild as our own structure.
struct CreateData {
    void* createParams = nullptr;
    Window parent = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    uint32_t style = 0;
    uint32_t exStyle = 0;
};

struct ClassDescription {
    std::wstring name;
    uint32_t style = 0;
    WindowProcedure procedure = nullptr;
    void* cursor = nullptr;     // null: the arrow
    int background = 0;         // a system colour + 1, or 0 for none
    bool programIcon = false;   // the large and small icon of the program's icon resource 128
};

// The process. StartProcess initialises COM and the common controls and answers whether a
// window can be made at all; StopProcess destroys this thread's remaining windows first.
bool StartProcess();
void StopProcess();

// Classes: each registered class runs one system procedure that forwards to its own.
bool RegisterWindowClass(const ClassDescription& described);
Window MakeWindow(uint32_t exStyle, const std::wstring& className, const std::wstring& text, uint32_t style, int x,
                  int y, int width, int height, Window parent, void* createParams);
bool Destroy(Window window);
bool IsLive(Window window);
intptr_t DefaultProcedure(Window window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t SetUserData(Window window, intptr_t value);
intptr_t UserData(Window window);
Window ParentOrOwner(Window window);
Window Root(Window window);
std::wstring ClassNameOf(Window window);
Window FindTopLevel(const std::wstring& className);

bool Show(Window window, int command);
bool Visible(Window window);
bool Minimized(Window window);
bool Maximized(Window window);
bool Enable(Window window, bool enable);
bool Enabled(Window window);
bool SetText(Window window, const std::wstring& text);
std::wstring Text(Window window);

bool ClientRect(Window window, Rect& rect);
bool WindowRect(Window window, Rect& rect);
bool Move(Window window, int x, int y, int width, int height, bool repaint);
bool Place(Window window, Window insertAfter, int x, int y, int width, int height, uint32_t flags);
bool ToScreen(Window window, Point& point);
bool ToClient(Window window, Point& point);
Window ActiveWindow();
Window Activate(Window window);

// Messages and timers.
intptr_t Send(Window window, uint32_t message, uintptr_t wParam, intptr_t lParam);
bool Post(Window window, uint32_t message, uintptr_t wParam, intptr_t lParam);
void PostQuit(int exitCode);
bool Take(Message& msg);   // waits; false for WM_QUIT
bool Look(Message& msg, uint32_t removeFlags);
bool Translate(const Message& msg);
intptr_t Dispatch(const Message& msg);
uintptr_t StartTimer(Window window, uintptr_t id, uint32_t elapseMs);
bool StopTimer(Window window, uintptr_t id);
uint32_t Ticks();

// Input and cursors.
Window Capture(Window window);
bool EndCapture();
Window CaptureWindow();
bool CursorPosition(Point& point);
void* ArrowCursor();
void* WaitCursor();
void* ShowCursorImage(void* cursor);

// Painting. The pixels are 32-bit premultiplied BGRA words, `stride` bytes a row.
struct Paint {
    DeviceContext dc = nullptr;
    bool erase = false;
    Rect area;
};
DeviceContext StartPaint(Window window, Paint& paint);
bool FinishPaint(Window window, const Paint& paint);
DeviceContext WindowDC(Window window);
int ReleaseWindowDC(Window window, DeviceContext dc);
bool CopyPixels(DeviceContext dc, int x, int y, int width, int height, const void* pixels, int stride, int srcX,
                int srcY);
bool Fill(DeviceContext dc, const Rect& rect, uint32_t argb);
Window WindowOfDC(DeviceContext dc);
bool Invalidate(Window window, const Rect* rect, bool erase);
bool Update(Window window);

// Sound: a WAVE resource of the program, played as `flags` say.
bool PlayResourceSound(const std::wstring& name, uint32_t flags);

// The modal panel: a dialog from the program's template `templateId` over `owner`, whose
// messages go to DeliverDialogMessage with `context` until it ends. Returns the value given to
// EndModal, or -1 when the dialog could not be made.
intptr_t RunModalDialog(int templateId, Window owner, void* context);
bool EndModal(Window dialog, intptr_t result);

// Implemented on our side, called from the system's procedures.
// WM_CREATE of a window of a registered class, with our creation structure.
intptr_t DeliverCreate(WindowProcedure procedure, Window window, const CreateData& data);
// A message of a modal dialog; `handled` false lets the system's dialog default act.
intptr_t DeliverDialogMessage(void* context, Window dialog, uint32_t message, uintptr_t wParam, intptr_t lParam,
                              bool& handled);

}   // namespace Win32
