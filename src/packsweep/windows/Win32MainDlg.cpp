// SPDX-License-Identifier: GPL-3.0-or-later
#include "packsweep/windows/Win32MainDlg.h"

#include <windows.h>
#include <commctrl.h>

#include "foundation/windows/WideText.h"
#include "packsweep/CMainDlg.h"
#include "packsweep/windows/ResourceIds.h"

namespace {

// Width in pixels of the one "Pack" column.
constexpr int kColumnWidth = 200;

// Centres the window over the work area of its monitor: the dialog has no owner to centre on.
void CentreOnDesktop(HWND window) {
    RECT frame{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // When either query fails, the window stays where the dialog template put it.
    if (!GetWindowRect(window, &frame) ||
        !GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    const RECT& area = monitor.rcWork;
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // Example: a work area from 0 to 1920 and a window 400 wide give left = 0 + (1920 - 400) / 2 =
    // 760; SWP_NOSIZE makes the zero width and height ignored.
    SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// LoadImageW is called without LR_SHARED, so each icon it returns must be destroyed, which
// IconRelease does.
HICON LoadIconOfSize(HINSTANCE instance, int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(PACKSWEEP_IDI_ICON), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                         LR_DEFAULTCOLOR));
}

}   // namespace

struct Win32MainDlg::Procedures {
    static INT_PTR CALLBACK Dialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        // lParam is the pointer Create passed to CreateDialogParamW; storing it in DWLP_USER lets
        // later messages find the object, and messages sent before this one find null and get the
        // default handling.
        if (message == WM_INITDIALOG) {
            auto* self = reinterpret_cast<Win32MainDlg*>(lParam);
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            return self->OnInitDialog(dialog);
        }
        auto* self = reinterpret_cast<Win32MainDlg*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (!self)
            return FALSE;
        switch (message) {
        case WM_COMMAND:
            // Buttons, Enter and Escape; the list view's notifications come as WM_NOTIFY.
            if (HIWORD(wParam) == BN_CLICKED) {
                self->OnCommand(LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        case WM_DESTROY:
            // From here on the message loop offers nothing to the dialog.
            SetWindowLongPtrW(dialog, DWLP_USER, 0);
            // With window cleared, the destructor does not destroy the window a second time.
            self->window = nullptr;
            self->list = nullptr;
            return FALSE;
        }
        return FALSE;
    }
};

void Win32MainDlg::IconRelease::operator()(HICON icon) const { DestroyIcon(icon); }

Win32MainDlg::Win32MainDlg(HINSTANCE instance) : instance(instance) {}

// DestroyWindow sends WM_DESTROY, which clears DWLP_USER, so no later message reaches this object
// once it is gone.
Win32MainDlg::~Win32MainDlg() {
    if (window)
        DestroyWindow(window);
}

// Attach before Create, or OnInitDialog cannot fill the list; every use of logic checks it for
// null.
void Win32MainDlg::Attach(CMainDlg& target) { logic = &target; }

// The dialog is modeless and has no owner; the object must outlive the window, since the procedure
// reaches it through DWLP_USER.
bool Win32MainDlg::Create() {
    return CreateDialogParamW(instance, MAKEINTRESOURCEW(PACKSWEEP_IDD_MAIN), nullptr, Procedures::Dialog,
                              reinterpret_cast<LPARAM>(this)) != nullptr;
}

// Returns the id Close posted with PostQuitMessage, or 0 when GetMessageW fails.
int Win32MainDlg::Run(int showCommand) {
    ShowWindow(window, showCommand);
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            return 0;
        // Tab, the arrow keys, Enter and Escape work as in any dialog.
        if (window && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool Win32MainDlg::OnInitDialog(HWND dialog) {
    // Both handles are set first: RefreshPackList below calls SetListItems, which writes to list.
    window = dialog;
    list = GetDlgItem(dialog, PACKSWEEP_IDC_PACK_LIST);
    CentreOnDesktop(dialog);

    // Held in members for the window's life, since a window does not destroy the icons WM_SETICON
    // gives it.
    largeIcon.reset(LoadIconOfSize(instance, SM_CXICON, SM_CYICON));
    smallIcon.reset(LoadIconOfSize(instance, SM_CXSMICON, SM_CYSMICON));
    SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon.get()));
    SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.get()));

    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    column.cx = kColumnWidth;
    // pszText takes a non-const pointer, hence a writable array rather than a literal.
    wchar_t title[] = L"Pack";
    column.pszText = title;
    ListView_InsertColumn(list, 0, &column);

    if (logic)
        logic->RefreshPackList();
    return true;   // the system gives the focus to the first control, the list
}

void Win32MainDlg::OnCommand(int id) {
    switch (id) {
    case PACKSWEEP_IDC_UNINSTALL:
        if (logic)
            logic->OnBtnUninstall();
        break;
    case PACKSWEEP_IDC_DOWNLOAD:
        if (logic)
            logic->OpenDownloadPage();
        break;
    case PACKSWEEP_IDC_EXIT:
    case kIdCancel:
        Close(id);
        break;
    }
}

void Win32MainDlg::Close(int id) {
    // DestroyWindow runs WM_DESTROY first, which clears window and list; the posted id then ends
    // Run's loop.
    DestroyWindow(window);
    PostQuitMessage(id);
}

void Win32MainDlg::SetListItems(const std::vector<std::string>& texts) {
    ListView_DeleteAllItems(list);
    // Each row's lParam keeps its index into texts, so a list that sorts itself still maps back:
    // texts {"b", "a"} shown sorted put "a" on top with lParam 1.
    for (size_t row = 0; row < texts.size(); ++row) {
        std::wstring text = WideText::Widen(texts[row]);
        LVITEMW item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int>(row);
        item.pszText = text.data();
        item.lParam = static_cast<LPARAM>(row);
        ListView_InsertItem(list, &item);
    }
}

std::vector<size_t> Win32MainDlg::SelectedListItems() const {
    std::vector<size_t> rows;
    // Starting from -1 walks the selected rows from the top down.
    for (int index = ListView_GetNextItem(list, -1, LVNI_SELECTED); index != -1;
         index = ListView_GetNextItem(list, index, LVNI_SELECTED)) {
        LVITEMW item{};
        item.mask = LVIF_PARAM;
        item.iItem = index;
        // A row whose data cannot be read is left out.
        if (ListView_GetItem(list, &item))
            rows.push_back(static_cast<size_t>(item.lParam));
    }
    return rows;
}

MessageBoxAnswer Win32MainDlg::ShowMessageBox(const std::string& text, const std::optional<std::string>& caption,
                                              MessageBoxIcon icon, MessageBoxButtons buttons) {
    const std::wstring wideText = WideText::Widen(text);
    const std::optional<std::wstring> wideCaption =
        caption ? std::optional<std::wstring>(WideText::Widen(*caption)) : std::nullopt;
    const UINT type = (icon == MessageBoxIcon::Question ? MB_ICONQUESTION : MB_ICONINFORMATION) |
                      (buttons == MessageBoxButtons::YesNo ? MB_YESNO : MB_OK);
    const int answer = MessageBoxW(window, wideText.c_str(), wideCaption ? wideCaption->c_str() : nullptr, type);
    // With only OK the answer is Ok whatever MessageBoxW returned; with Yes and No anything but
    // IDYES, a failed box's 0 included, is No, so a failure never confirms.
    if (buttons == MessageBoxButtons::Ok)
        return MessageBoxAnswer::Ok;
    return answer == IDYES ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}
