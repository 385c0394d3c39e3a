// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: a file the test keeps open and shares with nobody, so that any other open of it
// fails, as a file locked by another program does. Linux has no such lock on open.

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class ExclusiveFile {
public:
    // Opens the file (made when missing) for reading and writing, sharing neither.
    explicit ExclusiveFile(const std::string& path) {
        const std::filesystem::path file(std::u8string(path.begin(), path.end()));
        if (_wsopen_s(&descriptor, file.c_str(), _O_RDWR | _O_CREAT | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE) != 0)
            throw std::runtime_error("cannot hold " + path);
    }
    ~ExclusiveFile() { _close(descriptor); }
    ExclusiveFile(const ExclusiveFile&) = delete;
    ExclusiveFile& operator=(const ExclusiveFile&) = delete;

private:
    int descriptor = -1;
};

#endif
