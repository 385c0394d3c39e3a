// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryWriter.h"

#include <stdexcept>

#include "foundation/NibbleSwap.h"
#include "library/SystemFiles.h"
#include "library/UtilProperty.h"

namespace LibraryWriter {

namespace {
// Accepts only printable ASCII from 0x21 to 0x7E without '=': an empty key, a space, a control
// byte or a non-ASCII byte all fail.
bool IsPlainKey(const std::string& key) {
    if (key.empty())
        return false;
    for (const char c : key)
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E || c == '=')
            return false;
    return true;
}
}   // namespace

std::string PropertyText(const Properties& properties) {
    std::string text;
    for (const auto& [key, value] : properties) {
        if (!IsPlainKey(key))
            throw std::invalid_argument("key '" + key + "' is not a plain ASCII key");
        // The length 3 keeps the zero byte in the set; a plain "\r\n\0" literal would end at it.
        if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            throw std::invalid_argument("the value of " + key + " holds a line break or a zero byte");
        text += key + "=" + value + "\r\n";
    }
    // The reader finds a key wherever "key=" first stands, also inside another key or a value.
    for (const auto& [key, value] : properties) {
        // Reads the text back as the reader does: with "XCategory=1" written before "Category=2",
        // "Category=" is first found inside the first line, the value read is 1, not 2, and the
        // write is refused.
        if (UtilProperty::GetProperty(text, key.c_str()) != value)
            throw std::invalid_argument("'" + key + "=' appears inside an earlier property");
    }
    return text;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes, Existing existing) {
    SystemFiles::WriteFileAtomically(path, bytes, existing == Existing::Replace);
}

void WritePropertyFile(const std::string& path, const Properties& properties, Existing existing) {
    std::string bytes = PropertyText(properties);
    // The text is built and checked in full before the swap, so nothing reaches the disk when a
    // property is refused.
    NibbleSwapBytes(bytes);
    WriteFileAtomically(path, bytes, existing);
}

}   // namespace LibraryWriter
