// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded sound, played by the system's sound service from the program's WAVE resource.

#include "platform/Sound.h"

#include "foundation/windows/WideText.h"
#include "platform/windows/Win32Calls.h"

bool PlaySound(const char* name, DWORD flags) { return name && Win32::PlayResourceSound(WideText::Widen(name), flags); }
