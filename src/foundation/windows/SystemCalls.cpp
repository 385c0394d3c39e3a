// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/SystemCalls.h"

#include <windows.h>
#include <shellapi.h>

#include "foundation/UniqueHandle.h"
#include "foundation/UtilText.h"
#include "foundation/windows/WideText.h"

namespace SystemCalls {

namespace {
using FileHandle = UniqueHandle<void, CloseHandle>;

// CreateFileW fails with INVALID_HANDLE_VALUE, not null; the holder is empty then.
FileHandle Owned(HANDLE handle) { return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle); }

// Ticks from 1 January of the year 1 to 1 January 1601, where the system clock counts from.
constexpr uint64_t kTicksToFileTimeEpoch = 504'911'232'000'000'000;

// The longest path the wide calls take.
constexpr DWORD kMaxWidePath = 32'768;
}   // namespace

ReadOutcome ReadPlainFile(const std::string& path, int64_t maxBytes, std::string& bytes) {
    // Shared every way, so a reader never stops the game or an installer from writing or
    // deleting the file. Backup semantics let a folder open too, so that it is refused as not a
    // plain file rather than as unreadable, as everywhere else.
    const FileHandle file = Owned(CreateFileW(WideText::WidePath(path).c_str(), GENERIC_READ,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return ReadOutcome::CannotOpen;
    // A console, a printer port or a pipe is no disk file; reading one could wait for ever.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return ReadOutcome::NotAPlainFile;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info))
        return ReadOutcome::CannotSize;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return ReadOutcome::NotAPlainFile;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return ReadOutcome::CannotSize;
    if (size.QuadPart > maxBytes)
        return ReadOutcome::TooLarge;
    bytes.assign(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr))
            return ReadOutcome::CannotRead;
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return ReadOutcome::Read;
}

bool ExecutablePath(std::string& path) {
    // The call cuts a path that does not fit and says so only by filling the whole buffer.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return false;
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        if (buffer.size() >= kMaxWidePath)
            return false;
        buffer.resize(buffer.size() * 2);
    }
    path = WideText::PathFromSystem(buffer);
    return true;
}

bool CanonicalPath(const std::string& path, std::string& canonical) {
    // The program may have been started through a short (8.3) name; every path we build from
    // its folder, and every path shown, uses the long one.
    const std::wstring wide = WideText::WidePath(path);
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetLongPathNameW(wide.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0 || length > kMaxWidePath)
            return false;
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        // Too small: length is the size needed, its terminating zero included.
        buffer.resize(length);
    }
    canonical = WideText::PathFromSystem(buffer);
    return true;
}

bool StartBrowser(const std::string& address) {
    // The shell returns a value above 32 once the page's handler has started; it does not wait
    // for the browser.
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", WideText::Widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

uint64_t UtcTicksNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const uint64_t since1601 = (uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime;
    return kTicksToFileTimeEpoch + since1601;
}

std::string FromNarrowCodePage(std::string_view bytes) {
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return UtilText::FromWindows1252(bytes);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), size, wide.data(), length);
    return WideText::Narrow(wide);
}

uint32_t LastErrorCode() { return GetLastError(); }

}   // namespace SystemCalls
