#include "settings/PlatformFiles.h"
#include "settings/FilePaths.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

TEST(SameFile, KnowsOneFileUnderItsSpellingsAndNoOtherFile) {
    TempDir temp;
    writeBytes(temp.file("a.pyl"), "a");
    writeBytes(temp.file("b.pyl"), "a");
    const std::string dotted = std::string(temp.dir()) + pathSeparator + "." + pathSeparator + "a.pyl";
    EXPECT_TRUE(sameFile(temp.file("a.pyl"), temp.file("a.pyl")));
    EXPECT_TRUE(sameFile(temp.file("a.pyl"), dotted));
    EXPECT_FALSE(sameFile(temp.file("a.pyl"), temp.file("b.pyl")));  // the same bytes make no same file
    EXPECT_FALSE(sameFile(temp.file("a.pyl"), temp.file("missing.pyl")));
    EXPECT_FALSE(sameFile(temp.file("missing.pyl"), temp.file("missing.pyl")));
#ifdef _WIN32
    EXPECT_TRUE(sameFile(temp.file("a.pyl"), temp.file("A.PYL")));
#endif
}

TEST(OpenForReading, OpensPlainFilesOnly) {
    TempDir temp;
    writeBytes(temp.file("plain"), "a");
    std::filesystem::create_directory(temp.file("dir"));
    FILE* plain = openForReading(temp.file("plain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(std::fgetc(plain), 'a');
    std::fclose(plain);
    EXPECT_EQ(openForReading(temp.file("missing")), nullptr);
    EXPECT_EQ(openForReading(temp.file("dir")), nullptr);
#ifndef _WIN32
    // Neither endless nor waiting: a device, and a pipe that no one writes to.
    EXPECT_EQ(openForReading("/dev/zero"), nullptr);
    ASSERT_EQ(mkfifo(temp.file("pipe").c_str(), 0600), 0);
    EXPECT_EQ(openForReading(temp.file("pipe")), nullptr);
#endif
}

}  // namespace
