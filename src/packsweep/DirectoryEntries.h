// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pack remover's calls into the file system, one implementation per platform (posix/,
// windows/): folder entries are listed and removed without following links.

#include <functional>
#include <string>

namespace DirectoryEntries {

// Removes one entry that is not a folder; a link goes, its target stays. True when it is gone.
bool Remove(const std::string& path);

// Calls back with the name of each entry of the folder (ending in '/') that is not a folder,
// links not followed, so the puzzle files a link stands for are never reached through it. False
// when the folder cannot be listed.
bool ForEachNonFolder(const std::string& folder, const std::function<void(const std::string& name)>& onEntry);

}   // namespace DirectoryEntries
