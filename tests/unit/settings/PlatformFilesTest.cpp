#include "settings/PlatformFiles.h"
#include "settings/FilePaths.h"
#include "tests/unit/settings/TempDir.h"

#include <gtest/gtest.h>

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

}  // namespace
