// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SystemFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include "foundation/UniqueHandle.h"

namespace SystemFiles {

namespace {
using DirHandle = UniqueHandle<DIR, closedir>;

// Links and entries of unreported type become Unknown so that callers stat them; FIFOs, sockets
// and devices become Other.
EntryKind KindOf(unsigned char type) {
    switch (type) {
    case DT_REG:
        return EntryKind::PlainFile;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        return EntryKind::Unknown;
    default:
        return EntryKind::Other;
    }
}

// Reads errno when called, so it must come straight after the failing system call.
[[noreturn]] void ThrowSystemError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Removes the temporary file unless it was moved into place.
class TemporaryFile {
public:
    // Created exclusively with the usual 0666 less the umask (mkstemp would give 0600).
    explicit TemporaryFile(const std::string& path) {
        // Each name is pid plus attempt number; O_EXCL makes a taken name fail with EEXIST and the
        // next number is tried, up to attempt 100, that is 101 names, before giving up.
        for (unsigned attempt = 0; fd < 0; ++attempt) {
            name = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
            // O_CLOEXEC keeps the descriptor out of programs started by exec.
            fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && (errno != EEXIST || attempt == 100))
                ThrowSystemError("cannot create a temporary file beside " + path);
        }
    }
    // Runs on every exit, so a throw from Write or MoveTo leaves no temporary file behind.
    ~TemporaryFile() {
        if (fd >= 0)
            close(fd);
        if (!kept)
            unlink(name.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // write may write only part of the bytes, so it loops; an interrupted write is retried.
    void Write(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
            if (wrote < 0) {
                if (errno == EINTR)
                    continue;
                ThrowSystemError("cannot write " + name);
            }
            done += static_cast<size_t>(wrote);
        }
        // Write errors can first appear at close, so its result is checked too.
        const int result = close(fd);
        // Cleared before the check, so the destructor never closes the descriptor a second time.
        fd = -1;
        if (result != 0)
            ThrowSystemError("cannot write " + name);
    }

    void MoveTo(const std::string& path, bool replace) {
        if (replace) {
            if (rename(name.c_str(), path.c_str()) != 0)
                ThrowSystemError("cannot rename " + name + " to " + path);
        } else if (renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno != EINVAL && errno != ENOSYS)
                ThrowSystemError("cannot create " + path);
            // A file system without the no-replace rename: a hard link refuses an existing
            // name just as well.
            if (link(name.c_str(), path.c_str()) != 0)
                ThrowSystemError("cannot create " + path);
            // The data now lives under path through the link; the temporary name is dropped.
            unlink(name.c_str());
        }
        // Set only after a successful move; any earlier throw leaves it false so the destructor
        // unlinks.
        kept = true;
    }

private:
    std::string name;
    int fd = -1;
    bool kept = false;
};
}   // namespace

bool ForEachEntry(const std::string& folder,
                  const std::function<void(const std::string& name, EntryKind kind)>& onEntry) {
    const DirHandle dir(opendir(folder.c_str()));
    if (!dir)
        return false;
    for (;;) {
        // readdir returns null both at the end and on error; only errno, cleared before each call,
        // tells the two apart.
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (!entry)
            return errno == 0;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            onEntry(entry->d_name, KindOf(entry->d_type));
    }
}

bool IsPlainFile(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a plain file counts and a dangling link gives false.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string PlainFileName(const std::string& folder, const std::string& name) {
    // Returns the name as given; no other spelling is looked up here.
    return IsPlainFile(folder + name) ? name : std::string();
}

void WriteFileAtomically(const std::string& path, const std::string& bytes, bool replace) {
    TemporaryFile temporary(path);
    // The data is written and closed before the move, so path never shows a partial file.
    temporary.Write(bytes);
    temporary.MoveTo(path, replace);
}

}   // namespace SystemFiles
