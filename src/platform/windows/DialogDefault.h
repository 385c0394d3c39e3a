// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal panel's messages reach its procedure through the system's dialog procedure, whose own
// default acts when the procedure says it did not handle the message; the window default must
// then not act as well. Internal to the Windows platform.

#include "platform/WinTypes.h"

// True, and the message counts as unhandled, when `message` of `window` is the panel message
// being delivered now; DefWindowProc then does nothing itself.
bool TakeDialogDefault(HWND window, UINT message);
