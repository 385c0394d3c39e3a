// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: our UTF-8 strings and paths as the wide (UTF-16) text the system's calls take.

#include <string>
#include <string_view>

namespace WideText {

// UTF-8 to UTF-16; a byte that is not valid UTF-8 becomes U+FFFD.
std::wstring Widen(std::string_view utf8);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view utf16);
// A path for the wide file calls: UTF-16 with '/' kept (the system takes either separator).
inline std::wstring WidePath(const std::string& path) { return Widen(path); }
// A path the system gave back: UTF-8 with '\' turned into '/', as every path of ours is written.
std::string PathFromSystem(std::wstring_view path);

}   // namespace WideText
