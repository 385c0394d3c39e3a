// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "geometry/TestPicture.h"
#include "support/TempFolder.h"

namespace {

// exitCode stays -1 when the pipe cannot be opened or the process does not end normally; out holds
// all of standard output.
struct ToolRun {
    int exitCode = -1;
    std::string out;
};

// Runs tessiva-cut with the arguments; standard error goes to the given file.
ToolRun CutTool(const std::string& arguments, const std::string& errorFile) {
#ifdef _WIN32
    // Through the command interpreter, which wants backslashes in the program's path.
    std::string program = std::string(TESSIVA_DIST_DIR) + "/tessiva-cut.exe";
    // Every '/' becomes '\', including the ones inside TESSIVA_DIST_DIR.
    std::replace(program.begin(), program.end(), '/', '\\');
    // The quotes keep a path with spaces as one word, and 2> sends standard error to a file the
    // test reads afterwards.
    const std::string command = "\"" + program + "\" " + arguments + " 2>" + errorFile;
    // Binary mode keeps the output's line endings unchanged, so the check for a final "]}\n" sees
    // the bytes as written.
    FILE* pipe = _popen(command.c_str(), "rb");
#else
    const std::string command = std::string(TESSIVA_DIST_DIR) + "/tessiva-cut " + arguments + " 2>" + errorFile;
    FILE* pipe = popen(command.c_str(), "r");
#endif
    ToolRun run;
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    size_t count;
    // The loop ends when fread returns 0 at the end of the output.
    while ((count = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), count);
#ifdef _WIN32
    run.exitCode = _pclose(pipe);
#else
    const int status = pclose(pipe);
    // WEXITSTATUS is meaningful only after a normal exit; a process ended by a signal gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return run;
}

// A missing or unreadable file gives an empty string.
std::string ReadFile(const std::string& path) {
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char c;
        while (std::fread(&c, 1, 1, file) == 1)
            text += c;
        std::fclose(file);
    }
    return text;
}

class CutToolTest : public testing::Test {
protected:
    // Each test starts with a 280x200 test picture saved as a PNG in its own fresh folder.
    void SetUp() override {
        TestPicture picture(280, 200);
        ASSERT_EQ(picture.picture->SavePng(Path("picture.png")), Gdiplus::Ok);
    }
    std::string Path(const std::string& name) const { return folder.path + name; }

    const TempFolder folder;
};

}   // namespace

TEST_F(CutToolTest, PrintsTheCutAsJsonAndReassemblesThePictureExactly) {
    const ToolRun run = CutTool(Path("picture.png") + " 7 --json --png " + Path("out.png"), Path("err.txt"));
    ASSERT_EQ(run.exitCode, 0) << ReadFile(Path("err.txt"));
    const std::string head = "{\"label\":\"35 pieces\",\"rows\":5,\"columns\":7,\"pieces\":[";
    // rfind with position 0 can only match at the start, so a result of 0 means the output begins
    // with the head.
    EXPECT_EQ(run.out.rfind(head, 0), 0u) << run.out;
    // find("[{") + 1 is the '{' that opens the first piece, so the first piece's bounds must begin
    // at 0,0.
    EXPECT_EQ(run.out.find("{\"bounds\":[0,0,"), run.out.find("[{") + 1);
    size_t pieces = 0;
    // Each search resumes one character past the last match, so every "bounds" is counted once.
    for (size_t at = run.out.find("bounds"); at != std::string::npos; at = run.out.find("bounds", at + 1))
        ++pieces;
    EXPECT_EQ(pieces, 35u);
    EXPECT_EQ(run.out.substr(run.out.size() - 3), "]}\n");

    Gdiplus::Bitmap assembled(Path("out.png"));
    ASSERT_EQ(assembled.GetWidth(), 280u);
    ASSERT_EQ(assembled.GetHeight(), 200u);
    // ASSERT stops at the first wrong pixel and reports its x and y.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 280; ++x)
            ASSERT_EQ(PixelAt(assembled, x, y), TestPicture::Colour(x, y)) << x << ", " << y;
}

TEST_F(CutToolTest, BadArgumentsGiveOneLineOnStandardErrorAndExitCodeTwo) {
    const std::string picture = Path("picture.png");
    // These cover no arguments, a missing count, the counts 1 and 26, a count that is not a
    // number, --png with no file, an unknown option, a missing picture and an extra argument.
    const std::string cases[] = {
        "",
        picture,
        picture + " 1",
        picture + " 26",
        picture + " seven",
        picture + " 7 --png",
        picture + " 7 --colour",
        Path("missing.png") + " 7",
        picture + " 7 8",
    };
    for (const std::string& arguments : cases) {
        const ToolRun run = CutTool(arguments, Path("err.txt"));
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        const std::string error = ReadFile(Path("err.txt"));
        EXPECT_FALSE(error.empty()) << arguments;
        // There must be exactly one line, ending in its only newline. The emptiness check above is
        // needed separately: for an empty error, find returns npos and size() - 1 also wraps to
        // npos, so this comparison alone would pass.
        EXPECT_EQ(error.find('\n'), error.size() - 1) << arguments;
    }
}
