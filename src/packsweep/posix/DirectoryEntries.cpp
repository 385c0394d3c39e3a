// SPDX-License-Identifier: GPL-3.0-or-later
#include "packsweep/DirectoryEntries.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/UniqueHandle.h"

namespace DirectoryEntries {

// unlink removes the entry itself, so a symbolic link goes and its target stays; on a folder the
// call fails and false comes back.
bool Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool ForEachNonFolder(const std::string& folder, const std::function<void(const std::string& name)>& onEntry) {
    const UniqueHandle<DIR, closedir> dir(::opendir(folder.c_str()));
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        // A file system that gives no type is asked, without following a link.
        struct stat info {};
        // An entry of unknown type that lstat cannot describe, for one gone since the listing,
        // counts as a folder and is never reported; "." and ".." always count as folders.
        const bool isFolder = entry->d_type == DT_DIR ||
                              (entry->d_type == DT_UNKNOWN &&
                               (::lstat((folder + entry->d_name).c_str(), &info) != 0 || S_ISDIR(info.st_mode)));
        if (!isFolder)
            onEntry(entry->d_name);
    }
    return true;
}

}   // namespace DirectoryEntries
