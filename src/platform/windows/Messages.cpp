// SPDX-License-Identifier: GPL-3.0-or-later
// The thread's message queue and timers: the system's own, in our message structure.

#include "platform/Messages.h"

#include "platform/windows/Win32Calls.h"

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Win32::Send(window, message, wParam, lParam);
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Win32::Post(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) { Win32::PostQuit(exitCode); }

// Both the conversion and the copy into msg happen whether or not Take reports more, so the caller
// always receives what Take wrote.
bool GetMessage(MSG& msg) {
    Win32::Message taken;
    const bool more = Win32::Take(taken);
    msg = Win32::ToMsg<MSG>(taken);
    return more;
}

bool PeekMessage(MSG& msg, UINT removeFlags) {
    Win32::Message seen;
    // When nothing is there, msg is left untouched.
    if (!Win32::Look(seen, removeFlags))
        return false;
    msg = Win32::ToMsg<MSG>(seen);
    return true;
}

// Our structure is converted back to the system's before it is translated or dispatched.
bool TranslateMessage(const MSG& msg) { return Win32::Translate(Win32::FromMsg(msg)); }

LRESULT DispatchMessage(const MSG& msg) { return Win32::Dispatch(Win32::FromMsg(msg)); }

// The elapse time goes to the system unchanged, with no 10 ms minimum as the core's SetTimer
// applies.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs) { return Win32::StartTimer(window, id, elapseMs); }

bool KillTimer(HWND window, UINT_PTR id) { return Win32::StopTimer(window, id); }

uint32_t GetTickCount() { return Win32::Ticks(); }
