// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "foundation/ApplicationException.h"
#include "foundation/Util.h"
#include "support/ExclusiveFile.h"
#include "support/TempFolder.h"

// Each case is checked through both ParseInt and TryParseInt, which must agree on the value.
TEST(ParseInt, AcceptsBlanksAndSignAndWraps) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Blanks and tabs are skipped anywhere after the sign and between digits. Values wrap modulo
    // 2^32: 2147483648 is one past INT32_MAX and lands on INT32_MIN, 4294967296 is 2^32 and gives
    // 0, and 4294967297 gives 1.
    const Case cases[] = {
        {" -42", -42},
        {"+7", 7},
        {"4 2", 42},
        {"7 ", 7},
        {"\t1\t2 3", 123},
        {"- 5", -5},
        {"0", 0},
        {"-0", 0},
        {"00000042", 42},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MIN},
        {"4294967297", 1},
        {"4294967296", 0},   // 32-bit wrap-around
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::ParseInt(c.text), c.expected) << "text: '" << c.text << "'";
        int32_t value = 0;
        EXPECT_TRUE(Util::TryParseInt(c.text, value) && value == c.expected) << "text: '" << c.text << "'";
    }
}

TEST(ParseInt, RejectsWithTheLocationOfTheFault) {
    struct Case {
        std::string text;
        const char* location;
    };
    // The first group has a character that is neither digit, blank nor a sign in first place, so
    // CR and LF count as faults. The NUL case is built with an explicit length of 3 so the byte
    // after it is parsed too. The second group has no digit at all and is reported at another
    // location.
    const Case cases[] = {
        {"12\r\n", "Util::ParseInt (194)"},
        {"1-2", "Util::ParseInt (194)"},
        {"--1", "Util::ParseInt (194)"},
        {"+-1", "Util::ParseInt (194)"},
        {"x", "Util::ParseInt (194)"},
        {"1.5", "Util::ParseInt (194)"},
        {"\xB2", "Util::ParseInt (194)"},
        {std::string("1\0"
                     "2",
                     3),
         "Util::ParseInt (194)"},
        {"", "Util::ParseInt (203)"},
        {"   ", "Util::ParseInt (203)"},
        {"-", "Util::ParseInt (203)"},
        {" + ", "Util::ParseInt (203)"},
    };
    for (const Case& c : cases) {
        int32_t untouched = 17;
        // TryParseInt must fail and must leave its output at the sentinel 17.
        EXPECT_FALSE(Util::TryParseInt(c.text, untouched) || untouched != 17) << "text: '" << c.text << "'";
        try {
            // The string_view overload is used so the embedded NUL reaches the parser instead of
            // ending the text.
            Util::ParseInt(std::string_view(c.text));
            ADD_FAILURE() << "'" << c.text << "' parsed";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.LocationText(), c.location) << "text: '" << c.text << "'";
        }
    }
    // The ArgumentException clause comes first, so the test also fails if the null case's
    // exception is caught as one.
    try {
        Util::ParseInt(static_cast<const char*>(nullptr));
        ADD_FAILURE() << "an absent text parsed";
    } catch (const ArgumentException&) {
        ADD_FAILURE() << "an absent text is not malformed text";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.LocationText(), "Util::ParseInt (155)");
    }
}

// With the swap, each byte's two hex digits trade places: 0x14 becomes 0x41, 'A'. Without it,
// bytes pass through unchanged, NUL and 0xFF included. An empty file gives an empty string either
// way.
TEST(ReadFileAscii, ReturnsTheBytesWithOrWithoutTheNibbleSwap) {
    TempFolder folder;
    const std::string single = folder.Write("a.bin", "\x14");
    EXPECT_EQ(Util::ReadFileAscii(single, true), "A");
    EXPECT_EQ(Util::ReadFileAscii(single, false), "\x14");
    EXPECT_EQ(Util::ReadFileAscii(folder.Write("empty.bin", ""), true), "");
    const std::string withZero("a\0b\xFF", 4);
    EXPECT_EQ(Util::ReadFileAscii(folder.Write("zero.bin", withZero), false), withZero);
}

TEST(ReadFileAscii, RaisesWhenThePathIsNoReadablePlainFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path + "sub");
#ifdef _WIN32
    // A file another program holds without sharing exists but cannot be opened.
    const ExclusiveFile held(folder.Write("held.pck", "Name=Held"));
    const std::string device = "NUL";
#else
    // A FIFO with no writer would block a plain open for ever.
    ASSERT_EQ(mkfifo((folder.path + "fifo.ctg").c_str(), 0600), 0);
    const std::string device = "/dev/null";
#endif
    // Sparse: a file just over the limit, and one of 2.5 GB whose low 32 bits look small.
    const std::string atLimit = folder.Write("limit.dat", "");
    const std::string over = folder.Write("over.dat", "");
    const std::string huge = folder.Write("huge.ctg", "");
    std::filesystem::resize_file(atLimit, Util::kMaxTextFileBytes);
    std::filesystem::resize_file(over, Util::kMaxTextFileBytes + 1);
    // (5 << 29) + 3 is 2684354563 bytes, which read as a signed 32-bit count is -1610612733.
    std::filesystem::resize_file(huge, (int64_t(5) << 29) + 3);
    EXPECT_EQ(Util::ReadFileAscii(atLimit, false).size(), size_t(Util::kMaxTextFileBytes));
    struct Case {
        std::string path;
        const char* location;
        FailureCause cause;
    };
    // A missing file and a file that cannot be opened share a location but differ in cause.
    const Case cases[] = {
        {folder.path + "missing.dat", "Util::ReadFileAscii (72)", FailureCause::CannotRead},
        {folder.path + "sub", "Util::ReadFileAscii (72)", FailureCause::NotAPlainFile},
        {device, "Util::ReadFileAscii (72)", FailureCause::NotAPlainFile},
        {over, "Util::ReadFileAscii (74)", FailureCause::TooLarge},
        {huge, "Util::ReadFileAscii (74)", FailureCause::TooLarge},
#ifdef _WIN32
        {folder.path + "held.pck", "Util::ReadFileAscii (72)", FailureCause::CannotRead},
#else
        {folder.path + "fifo.ctg", "Util::ReadFileAscii (72)", FailureCause::NotAPlainFile},
#endif
    };
    for (const Case& c : cases) {
        try {
            Util::ReadFileAscii(c.path, true);
            ADD_FAILURE() << c.path << " was read";
        } catch (const ApplicationException& e) {
            EXPECT_EQ(e.LocationText(), c.location);
            // The causes are compared as integers so a mismatch prints their numbers.
            EXPECT_EQ(int(e.Cause), int(c.cause)) << c.path;
        }
    }
}

TEST(ModulePath, IsTheCanonicalFolderOfTheExecutable) {
    // On Windows the build folder's path is a drive's ("Z:/work/..." under Wine), with '/'.
    const std::string expected = std::filesystem::canonical(TEST_BINARY_DIR).generic_string() + "/";
    EXPECT_EQ(Util::GetModulePath(), expected);
}

TEST(ModulePath, FolderOfKeepsExactlyOneTrailingSlash) {
    struct Case {
        const char* path;
        const char* folder;
    };
    // The last component is dropped, repeated slashes before it collapse to one, and a file at the
    // root gives "/".
    const Case cases[] = {
        {"/Tessiva", "/"},
        {"/opt/tessiva/Tessiva", "/opt/tessiva/"},
        {"/opt//Tessiva", "/opt/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::FolderOf(c.path), c.folder) << c.path;
}

// Records the cursor hooks around OpenUrl. On Linux PATH points at a folder that holds a
// stand-in xdg-open (or none).
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef _WIN32
        // PATH becomes the temporary folder alone, so only an xdg-open written there can be found;
        // the old value is restored in TearDown.
        if (const char* path = std::getenv("PATH"))
            savedPath = path;
        setenv("PATH", folder.path.c_str(), 1);
#endif
        // Each hook appends to cursorLog, so the tests can check that both hooks ran, once each
        // and in order.
        Util::SetOpenUrlCursorHooks([this] { cursorLog += "wait;"; }, [this] { cursorLog += "restore;"; });
    }
    void TearDown() override {
#ifndef _WIN32
        setenv("PATH", savedPath.c_str(), 1);
#endif
        // Empty hooks keep later tests from writing into this fixture after it is gone.
        Util::SetOpenUrlCursorHooks({}, {});
    }

#ifndef _WIN32
    void InstallRecordingXdgOpen() {
        // Writes each argument on a line of its own, then renames, so the reader sees all or nothing.
        const std::string script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + folder.path +
                                   "args.tmp'\n/bin/mv '" + folder.path + "args.tmp' '" + folder.path + "args'\n";
        chmod(folder.Write("xdg-open", script).c_str(), 0755);
    }

    std::string WaitForRecordedArguments() const {
        // Polls at most 500 times, 10 ms apart (about 5 s). When no file appears, the read gives
        // an empty string, so the test fails on the comparison instead of hanging.
        for (int i = 0; i < 500 && !std::filesystem::exists(folder.path + "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(folder.path + "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
#endif

    TempFolder folder;
    std::string savedPath;
    std::string cursorLog;
};

#ifndef _WIN32
// Linux only: Windows hands the address to the shell, which starts no program on PATH.
TEST_F(OpenUrlTest, HandsTheAddressToXdgOpenUntouchedByAShell) {
    InstallRecordingXdgOpen();
    // The address holds a space, &, $(…), backticks, a pipe and quotes. Receiving it back as one
    // identical argument, with no pwned file, shows that nothing split or expanded it.
    const std::string address = "https://tessiva.example/a b?x=1&y=$(touch pwned);`id`|'q'";
    Util::OpenUrl(address);
    EXPECT_EQ(WaitForRecordedArguments(), address + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path + "pwned"));
    EXPECT_EQ(cursorLog, "wait;restore;");
}
#endif

TEST_F(OpenUrlTest, RaisesWhenNothingCanOpenTheAddressAndRestoresTheCursor) {
#ifdef _WIN32
    // A scheme that no program is registered for.
    const std::string address = "tessiva-nothing-opens-this:page";
#else
    // No xdg-open on PATH.
    const std::string address = "https://tessiva.example/";
#endif
    try {
        Util::OpenUrl(address);
        ADD_FAILURE() << "nothing opens " << address << ", yet nothing raised";
    } catch (const ApplicationException& e) {
        EXPECT_EQ(e.LocationText(), "Util::OpenUrl (10)");
    }
    // The cursor is restored even though OpenUrl raised.
    EXPECT_EQ(cursorLog, "wait;restore;");
}
