#include "settings/PathText.h"

#include <gtest/gtest.h>

namespace {

TEST(PathText, EveryNameTheSystemHoldsComesBackWhole) {
    const std::u16string names[] = {
        u"Vagary.pyl",
        u"Caf\u00E9 cr\u00E8me.pyl",
        u"\u65E5\u672C.pyl",
        u"\U0001F386.pyl",  // beyond the first plane: a surrogate pair
        u"a\xD800"
        u"b.pyl",  // a lone surrogate, which Windows names may hold
        u"a\xDC00.pyl",
        u"caf\uFFFD.pyl",  // what Wine shows for a Unix name byte that isn't UTF-8
    };
    for (const std::u16string& name : names)
        EXPECT_EQ(utf16FromPath(pathFromUtf16(name)), name);
    EXPECT_EQ(pathFromUtf16(u"Caf\u00E9\u65E5\U0001F386"), "Caf\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8E\x86");
}

TEST(PathText, BytesThatAreNoSequenceEachBecomeOneReplacement) {
    const struct {
        const char* path;
        std::u16string units;
    } cases[] = {
        {"caf\xE9.pyl", u"caf\uFFFD.pyl"},                  // a Latin-1 byte
        {"\xE6\x97", u"\uFFFD\uFFFD"},                      // cut short
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // a longer form than "/" needs
        {"\xE6\x41", u"\uFFFDA"},                           // the next byte starts afresh
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past the last code point
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16FromPath(c.path), c.units) << c.path;
}

}  // namespace
