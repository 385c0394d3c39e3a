// SPDX-License-Identifier: GPL-3.0-or-later
#include "packsweep/DirectoryEntries.h"

#include <windows.h>

#include "foundation/UniqueHandle.h"
#include "foundation/windows/WideText.h"

namespace DirectoryEntries {

bool Remove(const std::string& path) { return DeleteFileW(WideText::WidePath(path).c_str()) != 0; }

bool ForEachNonFolder(const std::string& folder, const std::function<void(const std::string& name)>& onEntry) {
    WIN32_FIND_DATAW entry{};
    const HANDLE first = FindFirstFileExW(WideText::WidePath(folder + "*").c_str(), FindExInfoBasic, &entry,
                                          FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE)
        return false;
    const UniqueHandle<void, FindClose> find(first);
    do {
        // The listing gives the entry's own attributes: a link to a folder is a folder here, as
        // it can only be removed as one.
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            onEntry(WideText::Narrow(entry.cFileName));
    } while (FindNextFileW(find.get(), &entry));
    return true;
}

}   // namespace DirectoryEntries
