// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The library's calls into the file system, one implementation per platform (posix/, windows/):
// listing a folder, testing for a plain file, and replacing a file atomically.

#include <functional>
#include <string>

namespace SystemFiles {

// What a folder listing tells of an entry without another look at it.
enum class EntryKind {
    PlainFile,
    Folder,
    Other,     // a FIFO, a socket, a device
    Unknown,   // a link, or a file system that gives no type: ask IsPlainFile
};

// Calls back with every entry of the folder (ending in '/') but "." and "..", in the order the
// system gives; false when it cannot be opened or a read of it fails part way (the entries
// given so far are then not the whole folder).
bool ForEachEntry(const std::string& folder,
                  const std::function<void(const std::string& name, EntryKind kind)>& onEntry);

// True when the path names a plain file, links followed.
bool IsPlainFile(const std::string& path);

// The name of the folder's plain file that the name reaches, spelled as the folder holds it;
// empty when there is none. Where names ignore case "00000011.jpg" reaches "00000011.JPG".
std::string PlainFileName(const std::string& folder, const std::string& name);

// Writes the bytes to a new temporary file beside the path, then moves it onto the path, so the
// file never exists half-written; without replace an existing file is kept and the call fails.
// Throws std::system_error on failure, leaving no temporary file behind.
void WriteFileAtomically(const std::string& path, const std::string& bytes, bool replace);

}   // namespace SystemFiles
