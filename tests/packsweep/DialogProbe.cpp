// SPDX-License-Identifier: GPL-3.0-or-later
// What the pack remover's end-to-end test under Wine cannot read from the X server, asked of
// the Windows system itself.
//
//   dialog-probe layout WIDTH HEIGHT
//                         the dialog's styles and controls in dialog units, in tab order: "ID
//                         CLASS X Y W H TEXT", then the list view's styles, extended styles,
//                         column width and row count. WIDTH x HEIGHT is the dialog's size in
//                         dialog units, from which the units' size in pixels is found.
//   dialog-probe boxes    each visible message box: "CAPTION|TEXT", line breaks written as \r\n
// Exit codes: 0 done, 1 no dialog, 2 bad arguments.

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, 1024);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = L"";
    GetClassNameW(window, name, 256);
    return name;
}

std::string Escaped(const std::wstring& text) {
    std::string out;
    for (char c : Utf8(text)) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// The names of the flags that are set, in the order given.
std::string Flags(DWORD value, std::initializer_list<std::pair<DWORD, const char*>> names) {
    std::string out;
    for (const auto& [flag, name] : names) {
        if ((value & flag) == flag)
            out += std::string(out.empty() ? "" : " ") + name;
    }
    return out;
}

// The system mapped each dialog unit value on its own, v * base / per rounded (per is 4 across and
// 8 down), with the font's base size in pixels. MapDialogRect answers only inside the dialog's
// process, so the base is the one that maps the dialog's size in units onto its client area.
int Base(int units, int pixels, int per) {
    for (int base = 1; base < 100; ++base) {
        if (MulDiv(units, base, per) == pixels)
            return base;
    }
    return 0;
}
// Back to units; exact while base / per is more than one pixel.
int Units(int pixels, int base, int per) { return MulDiv(pixels, per, base); }

int Layout(int width, int height) {
    const HWND dialog = FindWindowW(L"#32770", L"Tessiva Orlune");
    RECT client{};
    if (!dialog || !GetClientRect(dialog, &client))
        return 1;
    const RECT base{0, 0, Base(width, client.right, 4), Base(height, client.bottom, 8)};
    if (!base.right || !base.bottom) {
        std::printf("client area %ld x %ld is no dialog of %d x %d units\n", client.right, client.bottom, width,
                    height);
        return 0;
    }
    std::printf("dialog %s\n", Flags(GetWindowLongW(dialog, GWL_STYLE), {{WS_CAPTION, "caption"},
                                                                         {WS_SYSMENU, "sysmenu"},
                                                                         {WS_MINIMIZEBOX, "minimizebox"},
                                                                         {WS_MAXIMIZEBOX, "maximizebox"},
                                                                         {WS_THICKFRAME, "thickframe"}})
                                   .c_str());
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT frame{};
        GetWindowRect(child, &frame);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
        std::printf("%d %s %d %d %d %d %s\n", GetDlgCtrlID(child), Utf8(ClassOf(child)).c_str(),
                    Units(frame.left, base.right, 4), Units(frame.top, base.bottom, 8),
                    Units(frame.right - frame.left, base.right, 4), Units(frame.bottom - frame.top, base.bottom, 8),
                    Utf8(TextOf(child)).c_str());
    }
    const HWND list = GetDlgItem(dialog, 1000);
    // The system draws a border of a control of a dialog in the 3-D look as a sunken edge.
    DWORD style = GetWindowLongW(list, GWL_STYLE);
    if (GetWindowLongW(list, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)
        style |= WS_BORDER;
    std::printf("list styles %s%s\n", (style & LVS_TYPEMASK) == LVS_REPORT ? "report " : "",
                Flags(style, {{LVS_SINGLESEL, "singlesel"},
                              {LVS_SORTASCENDING, "sortascending"},
                              {LVS_NOCOLUMNHEADER, "nocolumnheader"},
                              {LVS_NOSORTHEADER, "nosortheader"},
                              {WS_BORDER, "border"},
                              {WS_TABSTOP, "tabstop"},
                              {WS_VISIBLE, "visible"}})
                    .c_str());
    std::printf("list extended %s\n",
                Flags(DWORD(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)),
                      {{LVS_EX_FULLROWSELECT, "fullrowselect"}, {LVS_EX_DOUBLEBUFFER, "doublebuffer"}})
                    .c_str());
    std::printf("list column %d\n", int(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0)));
    std::printf("list rows %d\n", int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)));
    return 0;
}

BOOL CALLBACK PrintMessageBox(HWND window, LPARAM) {
    // A message box is a dialog whose text is the static control 0xFFFF.
    const HWND text = GetDlgItem(window, 0xFFFF);
    if (IsWindowVisible(window) && ClassOf(window) == L"#32770" && text)
        std::printf("%s|%s\n", Escaped(TextOf(window)).c_str(), Escaped(TextOf(text)).c_str());
    return TRUE;
}

}   // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"layout" && argc == 4)
        return Layout(_wtoi(argv[2]), _wtoi(argv[3]));
    if (command == L"boxes")
        return EnumWindows(PrintMessageBox, 0) ? 0 : 1;
    std::fprintf(stderr, "usage: dialog-probe layout WIDTH HEIGHT | boxes\n");
    return 2;
}
