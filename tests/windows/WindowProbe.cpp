// SPDX-License-Identifier: GPL-3.0-or-later
// window-probe: what the end-to-end tests under Wine cannot learn from the X server, asked of
// the Windows system itself.
//
//   window-probe client CLASS   the client area of the top-level window of the class, in screen
//                               coordinates: "X Y WIDTH HEIGHT"
//   window-probe owned CLASS    the same for the visible window it owns (a panel or a message box)
//   window-probe close CLASS    posts WM_CLOSE to that window, as its close box would
//   window-probe run PROGRAM [ARGUMENTS...]
//                               runs the program, waits for it and prints its whole exit code
//                               (a shell sees only the low 8 bits)
// Exit codes: 0 done, 1 no such window or program, 2 bad arguments.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

HWND TopLevelOfClass(const wchar_t* className) { return FindWindowW(className, nullptr); }

struct OwnedSearch {
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK FindOwned(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<OwnedSearch*>(lParam);
    if (GetWindow(window, GW_OWNER) == search->owner && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int PrintClientArea(HWND window) {
    RECT client;
    POINT origin{0, 0};
    if (!window || !GetClientRect(window, &client) || !ClientToScreen(window, &origin))
        return 1;
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return 0;
}

// The command line of the program to run: each argument quoted, as CommandLineToArgvW reads it
// back (no argument here holds a quote).
std::wstring CommandLine(int argc, wchar_t** argv) {
    std::wstring line;
    for (int i = 2; i < argc; ++i)
        line += (i > 2 ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";
    return line;
}

int Run(int argc, wchar_t** argv) {
    std::wstring line = CommandLine(argc, argv);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("%lu\n", code);
    return 0;
}

}   // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"run" && argc > 2)
        return Run(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: window-probe client|owned|close CLASS | run PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const HWND window = TopLevelOfClass(argv[2]);
    if (command == L"client")
        return PrintClientArea(window);
    if (command == L"owned") {
        OwnedSearch search{window};
        if (window)
            EnumWindows(FindOwned, reinterpret_cast<LPARAM>(&search));
        return PrintClientArea(search.found);
    }
    if (command == L"close")
        return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    std::fprintf(stderr, "window-probe: unknown command\n");
    return 2;
}
