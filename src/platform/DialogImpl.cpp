// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogImpl.h"

#include "platform/Messages.h"

namespace {

// The system's dialog class: every panel's window is of this class, whatever the panel's type.
constexpr const char* kDialogClass = "#32770";

// Gives the owner its input back and removes the dialog's window on every way out of DoModal.
class ModalScope {
public:
    // Disables the owner at once: the panel's window is made over an owner that takes no input.
    explicit ModalScope(HWND owner) : owner(owner), ownerWasEnabled(owner && ::IsWindowEnabled(owner)) {
        if (ownerWasEnabled)
            ::EnableWindow(owner, false);
    }
    ~ModalScope() {
        if (ownerWasEnabled && ::IsWindow(owner)) {
            ::EnableWindow(owner, true);
            ::SetActiveWindow(owner);
        }
        if (dialog && ::IsWindow(dialog))
            ::DestroyWindow(dialog);
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    void Hold(HWND window) { dialog = window; }

private:
    HWND owner;
    HWND dialog = nullptr;
    bool ownerWasEnabled;
};

}   // namespace

// The dialog class's procedure. The panel is bound to its window only after the window is made,
// so the messages of its creation (WM_CREATE, the first WM_SIZE) get the default and
// WM_INITDIALOG is the first one the panel sees.
struct DialogBinding {
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // Only DoModal binds an object to a window of this class.
        auto* dialog = static_cast<DialogImpl*>(WindowImpl::FromHandle(window));
        if (!dialog)
            return ::DefWindowProc(window, message, wParam, lParam);
        const LRESULT result = dialog->WindowProc(message, wParam, lParam);
        if (message == WM_NCDESTROY)
            dialog->Detach();
        return result;
    }

    static bool Register() {
        WNDCLASS existing;
        if (::GetClassInfo(kDialogClass, existing))
            return true;
        WNDCLASS dialogClass;
        dialogClass.className = kDialogClass;
        dialogClass.lpfnWndProc = &Procedure;
        // The panel draws its whole area itself.
        dialogClass.hbrBackground = 0;
        return ::RegisterClass(dialogClass);
    }

    static void Bind(DialogImpl& dialog, HWND window) { dialog.Attach(window); }
};

INT_PTR DialogImpl::DoModal(HWND owner) {
    if (Handle())
        return -1;   // one window per object
    ending = false;
    endResult = -1;
    if (!DialogBinding::Register())
        return -1;
    // The input that stops is that of the owner's whole top-level window, also when the
    // owner given is one of its child windows (a page).
    ModalScope scope(::GetAncestorRoot(owner));
    // The template's origin is the owner's client origin, as for a dialog without DS_CENTER.
    POINT origin{0, 0};
    if (owner)
        ::ClientToScreen(owner, origin);
    const HWND dialog = ::CreateWindowEx(0, kDialogClass, std::string(), dialogTemplate.style & ~WS_VISIBLE, origin.x,
                                         origin.y, dialogTemplate.width, dialogTemplate.height, owner, nullptr);
    if (!dialog)
        return -1;
    scope.Hold(dialog);
    DialogBinding::Bind(*this, dialog);
    SendMessage(dialog, WM_INITDIALOG, 0, 0);
    if (!ending)
        ::ShowWindow(dialog, SW_SHOW);
    MSG msg;
    while (!ending && ::IsWindow(dialog)) {
        if (!GetMessage(msg)) {
            // The outer loop must see the quit too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return -1;
        }
        TranslateMessage(msg);
        DispatchMessage(msg);
    }
    return ending ? endResult : -1;
}

bool DialogImpl::EndDialog(INT_PTR result) {
    if (!Handle())
        return false;
    ending = true;
    endResult = result;
    return true;
}

WNDCLASS DialogImpl::GetWindowClass() const {
    // The panel's window is of the system's dialog class; this one is never registered here.
    return WindowImpl::GetWindowClass();
}
