#include "settings/FilePaths.h"

#include <gtest/gtest.h>

namespace {

const std::string sep(1, pathSeparator);

TEST(BuildPath, JoinsWithExactlyOneSeparator) {
    EXPECT_EQ(buildPath("dir", "PyroLum.cfg"), "dir" + sep + "PyroLum.cfg");
    EXPECT_EQ(buildPath("", "PyroLum.cfg"), sep + "PyroLum.cfg");  // no directory: the root
    EXPECT_EQ(buildPath(("dir" + sep).c_str(), "x"), "dir" + sep + sep + "x");
    EXPECT_EQ(buildPath("dir", ""), "dir" + sep);
}

TEST(BuildPath, RefusesWhatDoesNotFitInsteadOfCuttingIt) {
    const std::string name = "PyroLum.cfg";
    const std::string fits(pathBufferSize - 1 - 1 - name.size(), 'd');  // 1023 characters in all
    ASSERT_TRUE(buildPath(fits.c_str(), name));
    EXPECT_EQ(buildPath(fits.c_str(), name)->size(), pathBufferSize - 1);
    EXPECT_FALSE(buildPath((fits + "d").c_str(), name));
    EXPECT_FALSE(buildPath("dir", std::string(300, 'n'), savedPresetPathSize));
    EXPECT_TRUE(buildPath("dir", std::string(251, 'n'), savedPresetPathSize));
}

}  // namespace
