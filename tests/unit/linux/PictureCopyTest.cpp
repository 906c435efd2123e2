#include <gtest/gtest.h>

#include <vector>

#include "linux/PictureCopy.h"

namespace {

// Pictures are stored bottom line first: entry 0 is the bottom left pixel.
TEST(PictureCopy, TheCopyPutsTheBottomLineLastAndCopiesOnlyWhatChanged) {
    std::vector<uint32_t> picture = {0, 2, 0, 4, 5, 6};  // 3 x 2
    PictureChanges changes(3, 2);
    std::vector<uint32_t> image(2 * 5, 0xEE);
    copyChanged(picture.data(), changes, changes.lookAtAll(picture.data()), image.data(), 5);
    EXPECT_EQ((std::vector<uint32_t>{4, 5, 6, 0xEE, 0xEE, 0, 2, 0, 0xEE, 0xEE}), image);

    // Of the bottom line, pixel 1 goes dark and pixel 2 is lit anew: those two are copied,
    // not pixel 0, black before and after, and of the top line, said not to have
    // changed, nothing.
    picture = {0, 0, 7, 4, 5, 6};
    std::vector<uint32_t> changed(2 * 3, 0xEE);
    const PictureRect part = changes.look(picture.data(), 0, 1);
    copyChanged(picture.data(), changes, part, changed.data(), 3);
    EXPECT_EQ((std::vector<uint32_t>{0xEE, 0xEE, 0xEE, 0xEE, 0, 7}), changed);
    EXPECT_EQ(part.left, 1);
    EXPECT_EQ(part.top, 1);
    EXPECT_EQ(part.right, 3);
    EXPECT_EQ(part.bottom, 2);
    ASSERT_EQ(changes.changedBands().size(), 1u);
    EXPECT_EQ(changes.changedBands()[0].left, 1);
    EXPECT_EQ(changes.changedBands()[0].top, 1);
}

}  // namespace
