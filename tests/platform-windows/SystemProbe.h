// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests ask of the system beside the platform layer: the colour shown at a window
// point and real mouse input. Implemented over <windows.h>, which our headers cannot sit with.

#include <cstdint>

struct HWND__;

namespace SystemProbe {

// The colour at a client point of a window as 0xRRGGBB.
uint32_t ShownColour(HWND__* window, int x, int y);
// Real mouse input at a screen point, as the user's hand would give it.
void MouseMove(int x, int y);
void LeftButton(bool down);

}   // namespace SystemProbe
