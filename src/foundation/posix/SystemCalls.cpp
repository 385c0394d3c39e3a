// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/SystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "foundation/TimeSpan.h"
#include "foundation/UtilText.h"

namespace SystemCalls {

namespace {
// Closes the descriptor on every path out of ReadPlainFile.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0)
            close(fd);
    }
};

// Ticks from 1 January of the year 1 to 1 January 1970, both UTC.
constexpr uint64_t kTicksToUnixEpoch = 621'355'968'000'000'000;
}   // namespace

ReadOutcome ReadPlainFile(const std::string& path, int64_t maxBytes, std::string& bytes) {
    FileDescriptor file;
    // Non-blocking, so a FIFO that carries a library file's name cannot hang the reader.
    file.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0)
        return ReadOutcome::CannotOpen;
    struct stat info {};
    if (fstat(file.fd, &info) != 0)
        return ReadOutcome::CannotSize;
    if (!S_ISREG(info.st_mode))
        return ReadOutcome::NotAPlainFile;
    // A huge (or sparse) file would cost its size in memory and time before it is refused.
    if (info.st_size > maxBytes)
        return ReadOutcome::TooLarge;
    const size_t size = static_cast<size_t>(info.st_size);
    bytes.assign(size, '\0');
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(file.fd, bytes.data() + done, size - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ReadOutcome::CannotRead;
        }
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    bytes.resize(done);
    return ReadOutcome::Read;
}

bool ExecutablePath(std::string& path) {
    std::vector<char> link(PATH_MAX + 1);
    const ssize_t length = readlink("/proc/self/exe", link.data(), PATH_MAX);
    if (length <= 0 || length >= PATH_MAX)
        return false;
    path.assign(link.data(), static_cast<size_t>(length));
    return true;
}

bool CanonicalPath(const std::string& path, std::string& canonical) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    if (!resolved)
        return false;
    canonical = resolved.get();
    return true;
}

namespace {
// Both ends of a pipe that closes on exec; each end is closed at most once.
class ExecReportPipe {
public:
    ExecReportPipe() { ok = pipe2(ends, O_CLOEXEC) == 0; }
    ~ExecReportPipe() {
        CloseReadEnd();
        CloseWriteEnd();
    }
    ExecReportPipe(const ExecReportPipe&) = delete;
    ExecReportPipe& operator=(const ExecReportPipe&) = delete;

    bool ok = false;
    int ReadEnd() const { return ends[0]; }
    int WriteEnd() const { return ends[1]; }
    void CloseReadEnd() { Close(ends[0]); }
    void CloseWriteEnd() { Close(ends[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    int ends[2] = {-1, -1};
};

// Runs in the grandchild: only async-signal-safe calls between fork and exec. The browser
// must not inherit our descriptors (a held window lock would outlive the game), so all but
// the standard three and the report pipe are closed.
[[noreturn]] void ExecXdgOpen(char* const argv[], int reportFd) {
    if (reportFd > 3)
        close_range(3, reportFd - 1, 0);
    close_range(reportFd + 1, ~0U, 0);
    execvp("xdg-open", argv);
    const int error = errno;
    [[maybe_unused]] ssize_t written = write(reportFd, &error, sizeof error);
    _exit(127);
}
}   // namespace

bool StartBrowser(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};

    // xdg-open may stay until the browser closes. It is started as a grandchild whose parent
    // ends at once, so the caller never blocks on it and no zombie is left, without a thread.
    // The grandchild reports a failed exec through the pipe; a successful exec closes it.
    ExecReportPipe report;
    if (!report.ok)
        return false;
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0)
            ExecXdgOpen(argv, report.WriteEnd());
        _exit(grandchild < 0 ? 1 : 0);
    }
    report.CloseWriteEnd();
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got = 0;
    do {
        got = read(report.ReadEnd(), &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

uint64_t UtcTicksNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return kTicksToUnixEpoch + static_cast<uint64_t>(now.tv_sec) * TimeSpan::kTicksPerSecond +
           static_cast<uint64_t>(now.tv_nsec) / 100;
}

std::string FromNarrowCodePage(std::string_view bytes) { return UtilText::FromWindows1252(bytes); }

uint32_t LastErrorCode() { return static_cast<uint32_t>(errno); }

}   // namespace SystemCalls
