// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SystemFiles.h"

#include <windows.h>

#include <system_error>

#include "foundation/UniqueHandle.h"
#include "foundation/windows/WideText.h"

namespace SystemFiles {

namespace {
using FileHandle = UniqueHandle<void, CloseHandle>;
using FindHandle = UniqueHandle<void, FindClose>;

// Both calls fail with INVALID_HANDLE_VALUE, not null; the holder is empty then.
template <typename Holder>
Holder Owned(HANDLE handle) {
    return Holder(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

EntryKind KindOf(DWORD attributes) {
    // A link or junction says nothing of what it leads to.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return EntryKind::Unknown;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return EntryKind::Folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return EntryKind::Other;
    return EntryKind::PlainFile;
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideText::WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

[[noreturn]] void ThrowSystemError(DWORD error, const std::string& what) {
    throw std::system_error(static_cast<int>(error), std::system_category(), what);
}

// Removes the temporary file unless it was moved into place.
class TemporaryFile {
public:
    // Created new and shared with nobody, so no other writer can reach it before it is moved.
    explicit TemporaryFile(const std::string& path) {
        for (unsigned attempt = 0; !file; ++attempt) {
            name = path + ".tmp-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
            file = Owned<FileHandle>(CreateFileW(WideText::WidePath(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
            const DWORD error = file ? ERROR_SUCCESS : GetLastError();
            if (!file && ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt == 100))
                ThrowSystemError(error, "cannot create a temporary file beside " + path);
        }
    }
    ~TemporaryFile() {
        file.reset();
        if (!kept)
            DeleteFileW(WideText::WidePath(name).c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void Write(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            DWORD wrote = 0;
            if (!WriteFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &wrote, nullptr))
                ThrowSystemError(GetLastError(), "cannot write " + name);
            done += wrote;
        }
        // Closed here, not by the holder, so that a failing close is seen.
        if (!CloseHandle(file.release()))
            ThrowSystemError(GetLastError(), "cannot write " + name);
    }

    void MoveTo(const std::string& path, bool replace) {
        // Without MOVEFILE_REPLACE_EXISTING the move refuses an existing name.
        if (!MoveFileExW(WideText::WidePath(name).c_str(), WideText::WidePath(path).c_str(),
                         replace ? MOVEFILE_REPLACE_EXISTING : 0))
            ThrowSystemError(GetLastError(), (replace ? "cannot rename " + name + " to " : "cannot create ") + path);
        kept = true;
    }

private:
    std::string name;
    FileHandle file;
    bool kept = false;
};
}   // namespace

bool ForEachEntry(const std::string& folder,
                  const std::function<void(const std::string& name, EntryKind kind)>& onEntry) {
    WIN32_FIND_DATAW entry{};
    const FindHandle find =
        Owned<FindHandle>(FindFirstFileExW(WideText::WidePath(folder + "*").c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!find) {
        // A folder without even "." and ".." (a drive's root) has no match; a missing one no path.
        return GetLastError() == ERROR_FILE_NOT_FOUND && IsFolder(folder);
    }
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..")
            onEntry(WideText::Narrow(name), KindOf(entry.dwFileAttributes));
    } while (FindNextFileW(find.get(), &entry));
    return GetLastError() == ERROR_NO_MORE_FILES;
}

bool IsPlainFile(const std::string& path) {
    // Opened without access to the data, so no reader's or writer's sharing is in the way; the
    // open follows links as a read would. Backup semantics let a folder open, to be told apart.
    const FileHandle file = Owned<FileHandle>(CreateFileW(WideText::WidePath(path).c_str(), 0,
                                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    return file && GetFileType(file.get()) == FILE_TYPE_DISK && GetFileInformationByHandle(file.get(), &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string PlainFileName(const std::string& folder, const std::string& name) {
    if (!IsPlainFile(folder + name))
        return {};
    // A search for the name itself gives the entry it reaches, as the folder spells it.
    WIN32_FIND_DATAW entry{};
    const FindHandle find = Owned<FindHandle>(FindFirstFileExW(
        WideText::WidePath(folder + name).c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0));
    return find ? WideText::Narrow(entry.cFileName) : name;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes, bool replace) {
    TemporaryFile temporary(path);
    temporary.Write(bytes);
    temporary.MoveTo(path, replace);
}

}   // namespace SystemFiles
