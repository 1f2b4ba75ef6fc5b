/*
 * Checks the opening of files that must be regular ones. Open takes the usual open flags and
 * returns an object holding either a descriptor or a status with a reason. FIFOs, directories,
 * devices and links under O_NOFOLLOW are refused without waiting. ReadAll then reads the whole
 * file up to a limit chosen by the caller.
 */
#include <gtest/gtest.h>

#include "StrayFifo.h"
#include "TempDir.h"
#include "engine/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

TEST(RegularFile, ReadsARegularFileWhole) {
    TempDir dir;
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before it is opened again.
    std::ofstream(dir.file("a.txt"), std::ios::binary) << std::string(10000, 'x') << "end";
    RegularFile file = RegularFile::Open(dir.file("a.txt"), O_RDONLY);
    ASSERT_TRUE(file.ok()) << file.error();
    std::string text, why;
    ASSERT_TRUE(file.ReadAll(text, 20000, why)) << why;
    EXPECT_EQ(text.size(), 10003u);
    EXPECT_EQ(text.substr(10000), "end");
    // The descriptor must be left in blocking mode, whatever the open needed to get past a FIFO.
    EXPECT_EQ(fcntl(file.fd(), F_GETFL) & O_NONBLOCK, 0) << "reads after the open should wait as usual";
}

TEST(RegularFile, ReadingMoreThanTheLimitFails) {
    TempDir dir;
    std::ofstream(dir.file("a.txt"), std::ios::binary) << std::string(5000, 'x');
    RegularFile file = RegularFile::Open(dir.file("a.txt"), O_RDONLY);
    std::string text, why;
    // The file is one byte over the limit, and that is enough to fail; the text is not quietly cut
    // short.
    EXPECT_FALSE(file.ReadAll(text, 4999, why));
    EXPECT_EQ(why, "larger than 4999 bytes");
}

TEST(RegularFile, AMissingFileIsMissingAndCreatingOneWorks) {
    TempDir dir;
    EXPECT_EQ(RegularFile::Open(dir.file("none"), O_RDONLY).status(), RegularFile::Status::Missing);
    RegularFile created = RegularFile::Open(dir.file("new.log"), O_WRONLY | O_APPEND | O_CREAT);
    ASSERT_TRUE(created.ok()) << created.error();
    EXPECT_EQ(::write(created.fd(), "line\n", 5), 5);
    EXPECT_TRUE(fs::is_regular_file(dir.file("new.log")));
}

TEST(RegularFile, AFifoIsRefusedWithoutWaitingForItsFarEnd) {
    // Without O_NONBLOCK, opening a FIFO to read waits for a writer, and opening it to write waits
    // for a reader. O_CREAT changes nothing here, as the name already exists.
    for (int flags : {O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, O_RDONLY | O_NOFOLLOW}) {
        TempDir dir;
        StrayFifo fifo(dir.file("fifo"));
        RegularFile file = RegularFile::Open(fifo.path(), flags);
        EXPECT_FALSE(fifo.Rescued()) << "the open waited on the FIFO (flags " << flags << ")";
        EXPECT_EQ(file.status(), RegularFile::Status::NotRegular);
        EXPECT_EQ(file.error(), "not a regular file (a FIFO)");
        EXPECT_EQ(file.fd(), -1);
        EXPECT_EQ(RegularFile::WhyNotRegular(fifo.path()), "not a regular file (a FIFO)");
    }
}

TEST(RegularFile, OtherKindsAreRefusedByName) {
    TempDir dir;
    fs::create_directory(dir.file("folder"));
    std::ofstream(dir.file("target")) << "x";
    fs::create_symlink(dir.file("target"), dir.file("link"));
    struct Case {
        std::string path;
        int flags;
        std::string error;
    };
    // With O_NOFOLLOW the link itself is judged, although its target is a regular file. O_CREAT
    // does not get the device accepted.
    const Case cases[] = {
        {dir.file("folder"), O_RDONLY, "not a regular file (a directory)"},
        {"/dev/null", O_RDONLY, "not a regular file (a device)"},
        {"/dev/null", O_WRONLY | O_APPEND | O_CREAT, "not a regular file (a device)"},
        {dir.file("link"), O_RDONLY | O_NOFOLLOW, "not a regular file (a symbolic link)"},
    };
    for (const Case& c : cases) {
        RegularFile file = RegularFile::Open(c.path, c.flags);
        EXPECT_EQ(file.status(), RegularFile::Status::NotRegular) << c.path;
        EXPECT_EQ(file.error(), c.error) << c.path;
    }
    EXPECT_TRUE(RegularFile::Open(dir.file("link"), O_RDONLY).ok()) << "a link is followed unless refused";
    EXPECT_EQ(RegularFile::WhyNotRegular(dir.file("folder")), "not a regular file (a directory)");
    // WhyNotRegular follows links, and it gives empty text for a missing path too, so an empty
    // answer does not mean that the file exists.
    EXPECT_EQ(RegularFile::WhyNotRegular(dir.file("link")), "");
    EXPECT_EQ(RegularFile::WhyNotRegular(dir.file("none")), "");
}
