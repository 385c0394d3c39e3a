// SPDX-License-Identifier: GPL-3.0-or-later
// The modal panel on the real system: a dialog from the program's template 201, whose modal
// loop and owner disabling are the system's own.

#include "platform/DialogImpl.h"

#include "platform/windows/DialogDefault.h"
#include "platform/windows/Win32Calls.h"

namespace {

constexpr int kPanelTemplate = 201;

// The panel message being delivered, innermost first; a message sent while another is being
// handled (a move during WM_INITDIALOG) has its own.
struct Delivery {
    HWND window;
    UINT message;
    bool defaulted;
    Delivery* outer;
};
thread_local Delivery* currentDelivery = nullptr;

class DeliveryScope {
public:
    DeliveryScope(HWND window, UINT message) : delivery{window, message, false, currentDelivery} {
        currentDelivery = &delivery;
    }
    ~DeliveryScope() { currentDelivery = delivery.outer; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

    bool Defaulted() const { return delivery.defaulted; }

private:
    Delivery delivery;
};

}   // namespace

bool TakeDialogDefault(HWND window, UINT message) {
    if (!currentDelivery || currentDelivery->window != window || currentDelivery->message != message)
        return false;
    currentDelivery->defaulted = true;
    return true;
}

// One run of DoModal: the panel, and whether the system made its window.
struct DialogBinding {
    DialogImpl& dialog;
    bool made = false;

    LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
        if (message == WM_INITDIALOG) {
            dialog.Attach(window);
            made = true;
        }
        LRESULT result = 0;
        {
            DeliveryScope scope(window, message);
            result = dialog.WindowProc(message, wParam, lParam);
            handled = !scope.Defaulted();
        }
        if (message == WM_NCDESTROY)
            dialog.Detach();
        return result;
    }
};

intptr_t Win32::DeliverDialogMessage(void* context, Window dialog, uint32_t message, uintptr_t wParam, intptr_t lParam,
                                     bool& handled) {
    return static_cast<DialogBinding*>(context)->Deliver(dialog, message, wParam, lParam, handled);
}

INT_PTR DialogImpl::DoModal(HWND owner) {
    if (Handle())
        return -1;   // one window per object
    DialogBinding binding{*this};
    const INT_PTR result = Win32::RunModalDialog(kPanelTemplate, owner, &binding);
    Detach();
    // The system answers 0 without making a dialog when the owner is no window.
    return binding.made ? result : -1;
}

bool DialogImpl::EndDialog(INT_PTR result) { return Handle() && Win32::EndModal(Handle(), result); }

WNDCLASS DialogImpl::GetWindowClass() const {
    // The template names the system's dialog class; this one is never registered here.
    return WindowImpl::GetWindowClass();
}
