// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Foundation's calls into the operating system, one implementation per platform (posix/,
// windows/); the portable code above them keeps the location texts and the causes.

#include <cstdint>
#include <string>
#include <string_view>

namespace SystemCalls {

// How reading a whole file stopped; ReadFileAscii turns each into its location text and cause.
enum class ReadOutcome { Read, CannotOpen, NotAPlainFile, CannotSize, TooLarge, CannotRead };

// Reads the whole file into bytes when it is a plain file (links followed) of at most maxBytes;
// anything else (a folder, a FIFO, a device) is refused before a byte of it is read, and its
// opening never blocks.
ReadOutcome ReadPlainFile(const std::string& path, int64_t maxBytes, std::string& bytes);

// The running executable's path as the system reports it; false when it cannot be read.
bool ExecutablePath(std::string& path);
// The path in its one canonical spelling (links resolved, long names); false when it cannot be
// made so.
bool CanonicalPath(const std::string& path, std::string& canonical);

// Hands the address to the desktop's way of opening a web page, without waiting for the
// browser and without a shell; false when that could not be started.
bool StartBrowser(const std::string& address);

// The system clock in ticks of 100 ns since 1 January of the year 1, UTC.
uint64_t UtcTicksNow();

// Narrow text that is not UTF-8, decoded with the system's narrow code page as UTF-8: the
// thread's ANSI code page on Windows, Windows-1252 elsewhere (where there is none).
std::string FromNarrowCodePage(std::string_view bytes);

// The thread's last system error: errno, or GetLastError on Windows.
uint32_t LastErrorCode();

}   // namespace SystemCalls
