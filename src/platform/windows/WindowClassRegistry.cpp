// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the system itself knows every top-level window of the session by its class.

#include "platform/WindowClassRegistry.h"

#include "foundation/windows/WideText.h"
#include "platform/windows/Win32Calls.h"

bool TopLevelWindowOfClassExists(const std::string& className) {
    return Win32::FindTopLevel(WideText::Widen(className)) != nullptr;
}
