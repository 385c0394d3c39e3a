// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and stopping the real window system's use by this process.

#include "platform/Platform.h"

#include "platform/windows/Win32Calls.h"

// The class name is the real window class on Windows; the desktop needs nothing more.
bool InitPlatform(const char*) { return Win32::StartProcess(); }

void ShutdownPlatform() { Win32::StopProcess(); }
