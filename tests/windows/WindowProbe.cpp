// SPDX-License-Identifier: GPL-3.0-or-later
// window-probe: what the end-to-end tests under Wine cannot learn from the X server, asked of
// the Windows system itself.
//
//   window-probe client CLASS   the client area of the top-level window of the class, in screen
//                               coordinates: "X Y WIDTH HEIGHT"
//   window-probe owned CLASS    the same for the visible window it owns (a panel or a message box)
//   window-probe close CLASS    posts WM_CLOSE to that window, as its close box would
//   window-probe shortcut LINK  what a shortcut (.lnk) starts, as the shell reads it: the target
//                               on one line, the working folder on the next
//   window-probe run PROGRAM [ARGUMENTS...]
//                               runs the program, waits for it and prints its whole exit code
//                               (a shell sees only the low 8 bits)
// Exit codes: 0 done, 1 no such window, program or shortcut, 2 bad arguments.

#include <windows.h>
#include <shlobj.h>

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

// The command line of the program to run, as CommandLineToArgvW reads it back (no argument here
// holds a quote). Only an argument with a space or none at all is quoted: an NSIS setup sees its
// switches (/S, _?=) only when they stand bare.
std::wstring CommandLine(int argc, wchar_t** argv) {
    std::wstring line;
    for (int i = 2; i < argc; ++i) {
        const std::wstring argument = argv[i];
        const bool quoted = argument.empty() || argument.find_first_of(L" \t") != std::wstring::npos;
        line += (i > 2 ? L" " : L"") + (quoted ? L"\"" + argument + L"\"" : argument);
    }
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

int PrintShortcut(const wchar_t* path) {
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    int result = 1;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t target[MAX_PATH] = L"", folder[MAX_PATH] = L"";
            if (SUCCEEDED(file->Load(path, STGM_READ)) && link->GetPath(target, MAX_PATH, nullptr, 0) == S_OK &&
                SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH))) {
                std::printf("%ls\n%ls\n", target, folder);
                result = 0;
            }
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return result;
}

}   // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"run" && argc > 2)
        return Run(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: window-probe client|owned|close CLASS | shortcut LINK | run PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    if (command == L"shortcut")
        return PrintShortcut(argv[2]);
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
