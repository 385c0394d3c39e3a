// SPDX-License-Identifier: GPL-3.0-or-later
// The pack remover's entry on Windows: one modeless dialog over the packs beside the program.

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>
#include <utility>

#include "foundation/Util.h"
#include "library/GameWindowClass.h"
#include "packsweep/CMainDlg.h"
#include "packsweep/windows/Win32MainDlg.h"
#include "platform/WindowClassRegistry.h"

namespace {

// The thread's COM apartment, which the shell's opening of a web page may need; left again
// when the program ends.
class ComApartment {
public:
    ComApartment() : entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (entered)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    const bool entered;
};

}   // namespace

// The wide graphical entry that -municode makes the runtime call; the command line is not read.
extern "C" int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    const ComApartment com;
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    Win32MainDlg dialog(instance);
    CMainDlg::Services services;
    // The system knows every top-level window of this session by its class.
    services.gameIsRunning = [] { return TopLevelWindowOfClassExists(kGameWindowClass); };
    services.openUrl = [](const std::string& url) { Util::OpenUrl(url); };
    try {
        CMainDlg logic(dialog, Util::GetModulePath(), std::move(services));
        dialog.Attach(logic);
        if (!dialog.Create())
            return 0;
        return dialog.Run(showCommand);
    } catch (...) {
        // Containment point: the process entry; the dialog could not be made.
        return 0;
    }
}
