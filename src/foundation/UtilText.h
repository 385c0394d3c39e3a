// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversion of library byte text to display text (UTF-8) and the UTF-16 name ordering.

#include <string>
#include <string_view>

namespace UtilText {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values above
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Library text as display text: kept as it is when it is valid UTF-8, otherwise decoded with
// the thread's ANSI code page on Windows and as Windows-1252 elsewhere (files made on Windows
// keep their accents). Always returns valid UTF-8.
std::string FromLibraryText(std::string_view bytes);

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves undefined decode to the C1
// control with the same value, as the platform's own conversion does.
std::string FromWindows1252(std::string_view bytes);

// Orders two UTF-8 texts by their UTF-16 code units, ordinal and case-sensitive ("Zoo" before
// "apple"; U+FFFD before U+10000). Returns <0, 0 or >0.
int CompareUtf16(std::string_view a, std::string_view b);

}   // namespace UtilText
