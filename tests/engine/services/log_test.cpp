/*
 * Checks that the log appends to client.log in the directory it is given, and that it falls back
 * to standard error when something other than a regular file has that name. The log is global, so
 * each test initialises it with a directory of its own and once more at the end.
 */
#include <gtest/gtest.h>

#include "StrayFifo.h"
#include "TempDir.h"
#include "engine/services/Log.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

using namespace engine;

namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Log, LinesAreAppendedToTheLogFileOfTheDataDirectory) {
    TempDir dir;
    Log::Init(dir.str());
    Log::Info("first run {}", 1);
    // A second start on the same directory must keep the earlier lines; opening the file with
    // truncation would lose the first run.
    Log::Init(dir.str());
    Log::Warn("second run {}", 2);
    Log::Init("");
    std::string text = ReadText(dir.file("client.log"));
    EXPECT_NE(text.find("[info] first run 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] second run 2\n"), std::string::npos) << text;
    EXPECT_LT(text.find("first run"), text.find("second run"));
}

TEST(Log, AFifoInPlaceOfTheLogFileIsLeftAloneAndTheLinesGoToStandardError) {
    TempDir dir;
    StrayFifo fifo(dir.file("client.log"));
    // Capturing starts before Init because the message about the FIFO is written during Init
    // itself.
    testing::internal::CaptureStderr();
    Log::Init(dir.str());
    Log::Info("still logging");
    Log::Init("");
    std::string err = testing::internal::GetCapturedStderr();
    // Opening a FIFO for writing normally blocks until a reader comes, which would hang the start.
    EXPECT_FALSE(fifo.Rescued()) << "the start waited on the FIFO";
    EXPECT_NE(err.find("log: cannot write " + dir.file("client.log") +
                       ": not a regular file (a FIFO); logging to standard error only"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("still logging"), std::string::npos) << err;
    struct stat st {};
    ASSERT_EQ(stat(dir.file("client.log").c_str(), &st), 0);
    // The FIFO must still be there, neither deleted nor replaced by a new file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
