// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/Util.h"

#include "foundation/ApplicationException.h"
#include "foundation/NibbleSwap.h"
#include "foundation/SystemCalls.h"

namespace Util {

// Checked before the string_view is built, because a view of a null pointer is undefined; a null
// text raises ArgumentNullException, not ArgumentException.
int32_t ParseInt(const char* text) {
    if (!text)
        throw ArgumentNullException("Util::ParseInt (155)");
    return ParseInt(std::string_view(text));
}

namespace {
// The parser behind both entry points: the failing location text, or null with the value set.
const char* ParseIntOrFailure(std::string_view text, int32_t& result) {
    size_t pos = 0;
    // Leading blanks and tabs are skipped, so a sign may follow them.
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Unsigned accumulation: the parser wraps at 32 bits instead of checking for overflow.
    uint32_t value = 0;
    bool sawDigit = false;
    // Blanks and tabs between digits are skipped too: "1 2 3" gives 123, while "+-5" fails at the
    // '-' with (194).
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == ' ' || c == '\t')
            continue;
        if (c < '0' || c > '9')
            return "Util::ParseInt (194)";
        // Wraps modulo 2^32: "4294967297" gives 1.
        value = value * 10u + static_cast<uint32_t>(c - '0');
        sawDigit = true;
    }
    if (!sawDigit)
        return "Util::ParseInt (203)";
    // Negating in unsigned arithmetic keeps the minimum reachable: "-2147483648" accumulates
    // 2147483648, 0u minus that is 2147483648, which converts to -2147483648.
    if (negative)
        value = 0u - value;
    result = static_cast<int32_t>(value);
    return nullptr;
}
}   // namespace

int32_t ParseInt(std::string_view text) {
    int32_t value = 0;
    if (const char* failure = ParseIntOrFailure(text, value))
        throw ArgumentException(failure);
    return value;
}

bool TryParseInt(std::string_view text, int32_t& value) {
    // Parsed into a local, so the caller's value stays as it was when parsing fails.
    int32_t parsed = 0;
    if (ParseIntOrFailure(text, parsed))
        return false;
    value = parsed;
    return true;
}

std::string ReadFileAscii(const std::string& path, bool swapNibbles) {
    std::string bytes;
    // Each failing case ends in a RaiseError that never returns, so none falls through to the
    // next.
    switch (SystemCalls::ReadPlainFile(path, kMaxTextFileBytes, bytes)) {
    case SystemCalls::ReadOutcome::Read:
        break;
    case SystemCalls::ReadOutcome::CannotOpen:
        RaiseError("Util::ReadFileAscii (72)", FailureCause::CannotRead);
    // A folder, FIFO or device raises a failed open's text, with a cause of its own.
    case SystemCalls::ReadOutcome::NotAPlainFile:
        RaiseError("Util::ReadFileAscii (72)", FailureCause::NotAPlainFile);
    case SystemCalls::ReadOutcome::CannotSize:
        RaiseError("Util::ReadFileAscii (73)", FailureCause::CannotRead);
    case SystemCalls::ReadOutcome::TooLarge:
        RaiseError("Util::ReadFileAscii (74)", FailureCause::TooLarge);
    case SystemCalls::ReadOutcome::CannotRead:
        RaiseError("Util::ReadFileAscii (77)", FailureCause::CannotRead);
    }
    // The swap runs only after a complete read, over every byte.
    if (swapNibbles)
        NibbleSwapBytes(bytes);
    return bytes;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // With no slash the path is a bare name, taken as the current folder.
    if (slash == std::string::npos)
        return "./";
    std::string folder = path.substr(0, slash);
    // Repeated slashes are trimmed so exactly one ends the result: "/a//b" gives "/a/", and "/b"
    // leaves an empty folder, giving "/".
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder + '/';
}

std::string GetModulePath() {
    std::string executable, canonical;
    if (!SystemCalls::ExecutablePath(executable))
        RaiseError("Util::GetModulePath (18)");
    if (!SystemCalls::CanonicalPath(executable, canonical))
        RaiseError("Util::GetModulePath (20)");
    return FolderOf(canonical);
}

namespace {
struct CursorHooks {
    std::function<void()> showWaitCursor;
    std::function<void()> restoreCursor;
};

CursorHooks& OpenUrlCursorHooks() {
    // Made on first use, so the hooks exist even when OpenUrl runs before any are set.
    static CursorHooks hooks;
    return hooks;
}

// Shows the wait cursor for its lifetime, so the cursor comes back on every path.
class WaitCursorScope {
public:
    WaitCursorScope() {
        if (OpenUrlCursorHooks().showWaitCursor)
            OpenUrlCursorHooks().showWaitCursor();
    }
    ~WaitCursorScope() {
        if (OpenUrlCursorHooks().restoreCursor)
            OpenUrlCursorHooks().restoreCursor();
    }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};

}   // namespace

void SetOpenUrlCursorHooks(std::function<void()> showWaitCursor, std::function<void()> restoreCursor) {
    // Both hooks are replaced together; an empty one is skipped by WaitCursorScope.
    OpenUrlCursorHooks() = {std::move(showWaitCursor), std::move(restoreCursor)};
}

void OpenUrl(const std::string& address) {
    // The scope's destructor restores the cursor also when RaiseError throws below.
    WaitCursorScope waitCursor;
    if (!SystemCalls::StartBrowser(address))
        RaiseError("Util::OpenUrl (10)");
}

}   // namespace Util
