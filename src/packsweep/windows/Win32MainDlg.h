// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pack remover's window on Windows: the modeless dialog 129, its list view of the packs
// and three buttons, with the program's message loop.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "packsweep/DialogHost.h"

class CMainDlg;
struct HWND__;
struct HINSTANCE__;
struct HICON__;

class Win32MainDlg : public DialogHost {
public:
    // The system's cancel command: Escape and the close box. It and Exit close the dialog, and
    // the one that did becomes the exit code.
    static constexpr int kIdCancel = 2;

    // The dialog's resources are read from this module.
    explicit Win32MainDlg(HINSTANCE__* instance);
    ~Win32MainDlg() override;
    Win32MainDlg(const Win32MainDlg&) = delete;
    Win32MainDlg& operator=(const Win32MainDlg&) = delete;

    // The buttons' commands go to this logic, which must outlive the dialog's loop; its list is
    // filled while the dialog is created.
    void Attach(CMainDlg& logic);
    // Creates the dialog from its resource, still hidden; false when it cannot be created.
    bool Create();
    // Shows the dialog with the program's show command and runs the message loop until a
    // command closes it; returns that command's id.
    int Run(int showCommand);

    void SetListItems(const std::vector<std::string>& texts) override;
    // The list view keeps its rows sorted itself: each row carries the index of its text, and
    // the selection is reported top to bottom as the rows stand.
    std::vector<size_t> SelectedListItems() const override;
    MessageBoxAnswer ShowMessageBox(const std::string& text, const std::optional<std::string>& caption,
                                    MessageBoxIcon icon, MessageBoxButtons buttons) override;

private:
    struct Procedures;   // the system's callbacks, in the .cpp beside the system's types
    struct IconRelease {
        void operator()(HICON__* icon) const;
    };

    bool OnInitDialog(HWND__* dialog);
    void OnCommand(int id);
    void Close(int id);

    HINSTANCE__* const instance;
    // Window icons are not owned by the window: they live until after it is destroyed.
    std::unique_ptr<HICON__, IconRelease> largeIcon, smallIcon;
    HWND__* window = nullptr;   // destroyed by Close, or by the destructor when no command came
    HWND__* list = nullptr;     // owned by window
    CMainDlg* logic = nullptr;
};
