/*
 * Checks that writeFileReplacing either puts the whole new content in place or leaves what stood
 * there, with no temporary file remaining beside it.
 */
#include "settings/AtomicWrite.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class AtomicWriteTest : public ::testing::Test {
protected:
    TempDir temp;
    std::string path = temp.file("PyroLum.cfg");
};

TEST_F(AtomicWriteTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
    // Longer than the new content, so bytes left over from the old file would show.
    writeBytes(path, std::string(5000, 'o'));
    ASSERT_TRUE(writeFileReplacing(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(AtomicWriteTest, FailureToWriteLeavesTheOldFileWhole) {
    writeBytes(path, "old settings");
    std::filesystem::create_directory(path + ".tmp");  // the new file can't be created
    EXPECT_FALSE(writeFileReplacing(path, "new"));
    EXPECT_EQ(readBytes(path), "old settings");
}

TEST_F(AtomicWriteTest, FailureToReplaceRemovesTheTemporary) {
    std::filesystem::create_directory(path);  // a directory can't be replaced by a file
    // Here the temporary can be written and only putting it in place fails, so this reaches the
    // cleanup that the test before doesn't.
    EXPECT_FALSE(writeFileReplacing(path, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
