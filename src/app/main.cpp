// SPDX-License-Identifier: GPL-3.0-or-later
// The game's process entry: no command line, environment or configuration is read.

#include "app/ProcessEntry.h"
#include "library/GameWindowClass.h"
#include "platform/Platform.h"

namespace {

int RunProgram() {
    PlatformSession platform(kGameWindowClass);
    if (!platform.Started())
        return 0;   // no display: start-up failed
    return RunGame();
}

}   // namespace

#ifdef _WIN32
// The graphical wide entry point that -municode makes the runtime call; its arguments (the
// instance, the command line and the show state) are not used.
extern "C" int __stdcall wWinMain(struct HINSTANCE__*, struct HINSTANCE__*, wchar_t*, int) { return RunProgram(); }
#else
int main() { return RunProgram(); }
#endif
