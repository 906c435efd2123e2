/*
 * Drives the preset library through its calls and its public fields, and compares raw slot bytes
 * as well as the texts read back. The fixture appends the built-in texts and then sets presetCount
 * to 18 by hand, so slot 18 holds a text that isn't in use, a difference several tests rely on.
 * Tests also write presetCount or the slots directly to reach full, negative and oversized counts,
 * and check that a refused call changed neither.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "render/PresetLibrary.h"

namespace {

// A library as a new engine holds it: the built-in texts, 18 of them in use.
struct PresetSlots : testing::Test {
    std::unique_ptr<PresetLibrary> library = std::make_unique<PresetLibrary>();

    void SetUp() override {
        for (const char* text : builtinPresetTexts)
            library->append(text);
        // Appending raised the count past 18. Lowering it leaves the text in slot 18 where it is.
        library->presetCount = 18;
    }
};

// Slot k's bytes, as the settings file carries them: slot k begins at byte 255 * k.
std::string slotBytes(const PresetLibrary& library, int k) {
    return std::string(library.slots + k * presetSlotSize, presetSlotSize);
}

// The text may have at most presetSlotSize characters; with a longer one the unsigned subtraction
// would wrap and the string constructor throw.
std::string withZeros(const std::string& text) {
    return text + std::string(presetSlotSize - text.size(), '\0');
}

TEST(PresetLibraryValue, StartsWithNoSlotsAndNoBytes) {
    const auto library = std::make_unique<PresetLibrary>();
    EXPECT_EQ(0, library->presetCount);
    EXPECT_EQ(std::string(sizeof library->slots, '\0'), std::string(library->slots, sizeof library->slots));
}

TEST_F(PresetSlots, AppendTakesSlotPresetCountWithZerosAfterItWhileTextAndSlotFit) {
    const std::string longest(presetSlotSize - 1, 'x');
    struct Case {
        int32_t count;
        std::string text;
        int32_t slot;
    };
    // Filled with '#' rather than zeros, so that the padding append writes and a stray write into
    // a neighbour both show.
    const std::string untouched(sizeof library->slots, '#');
    // 254 characters still leave room for the closing zero; 255 don't, so that text is refused
    // with -1, as are a count at the library's end and a negative one.
    for (const Case& c : {Case{0, "<a>1.", 0}, Case{18, longest, 18}, Case{127, "<z>", 127}, Case{5, longest + "x", -1},
                          Case{presetSlotCount, "<a>", -1}, Case{-1, "<a>", -1}}) {
        SCOPED_TRACE(c.count);
        std::memset(library->slots, '#', sizeof library->slots);
        library->presetCount = c.count;
        EXPECT_EQ(c.slot, library->append(c.text));
        if (c.slot == -1) {
            EXPECT_EQ(c.count, library->presetCount);
            EXPECT_EQ(untouched, std::string(library->slots, sizeof library->slots));
            continue;
        }
        EXPECT_EQ(c.count + 1, library->presetCount);
        EXPECT_EQ(withZeros(c.text), slotBytes(*library, c.slot));
        for (int other : {c.slot - 1, c.slot + 1}) {
            if (other >= 0 && other < presetSlotCount) {
                EXPECT_EQ(std::string(presetSlotSize, '#'), slotBytes(*library, other)) << other;
            }
        }
    }
}

TEST_F(PresetSlots, InsertMovesTheLaterSlotsUpWhileTheLibraryHasRoom) {
    struct Case {
        int32_t count, k;
        std::string text;
        bool inserted;
    };
    // Index 18 equals the count and so appends, while 19 would leave a gap. A text of 255
    // characters has no room for its zero byte.
    for (const Case& c :
         {Case{18, 0, "<first>", true}, Case{18, 7, "<middle>", true}, Case{18, 18, "<last>", true},
          Case{18, 19, "<a>", false}, Case{18, -1, "<a>", false}, Case{18, 3, std::string(presetSlotSize, 'x'), false},
          Case{presetSlotCount, 0, "<a>", false}, Case{presetSlotCount + 1, 0, "<a>", false}}) {
        SCOPED_TRACE(c.k);
        // Insertions shift texts, so each case needs a new library; SetUp only appends and must
        // not run on a filled one.
        library = std::make_unique<PresetLibrary>();
        SetUp();
        library->presetCount = c.count;
        const std::string before(library->slots, sizeof library->slots);
        EXPECT_EQ(c.inserted, library->insert(c.k, c.text));
        if (!c.inserted) {
            EXPECT_EQ(c.count, library->presetCount);
            EXPECT_EQ(before, std::string(library->slots, sizeof library->slots));
            continue;
        }
        EXPECT_EQ(c.count + 1, library->presetCount);
        EXPECT_EQ(withZeros(c.text), slotBytes(*library, c.k));
        // With k = 7, text 6 stays in slot 6 and text 7 is found in slot 8.
        for (int k = 0; k < c.count; ++k)
            EXPECT_EQ(builtinPresetTexts[k], library->slot(k < c.k ? k : k + 1)) << k;
    }
}

TEST_F(PresetSlots, ReplaceTakesOnlySlotsInUseAndTextsThatFit) {
    std::memset(library->slots + presetSlotSize, 'x', presetSlotSize);  // leftovers of a longer text
    ASSERT_TRUE(library->replace(1, "<Mine>1.\n\n"));
    EXPECT_EQ(withZeros("<Mine>1.\n\n"), slotBytes(*library, 1));
    EXPECT_EQ(18, library->presetCount);
    // Slot 18 holds a text but lies past the count, so it can't be replaced.
    for (int32_t k : {18, -1, presetSlotCount})
        EXPECT_FALSE(library->replace(k, "<N>1.")) << k;
    EXPECT_FALSE(library->replace(0, std::string(presetSlotSize, 'n')));
    EXPECT_EQ(builtinPresetTexts[0], library->slot(0));
    EXPECT_EQ(builtinPresetTexts[18], library->slot(18));
}

TEST_F(PresetSlots, ASlotWithoutItsZeroByteEndsAtTheSlotsEnd) {
    const std::string unended = "<" + std::string(presetSlotSize - 2, 'x') + ">";
    std::memcpy(library->slots, unended.data(), presetSlotSize);
    // Slot 1 starts with digits right where slot 0 ends. A reader looking for a zero byte would
    // run on into them and return sevens.
    std::strcpy(library->slots + presetSlotSize, "7.7.7.7.7.7.7.7.7.7.7.7.7.7.7.");
    EXPECT_EQ(unended, library->slot(0));
    EXPECT_EQ(std::string(presetSlotSize - 2, 'x'), library->slotName(0));
    EXPECT_EQ(formatPresetParams(parsePresetText("<>")), formatPresetParams(library->slotParams(0)))
        << "read the next slot's numbers";
}

TEST_F(PresetSlots, EmptyingLeavesNoSlotsAndNoBytes) {
    library->clear();
    EXPECT_EQ(0, library->presetCount);
    EXPECT_EQ(std::string(sizeof library->slots, '\0'), std::string(library->slots, sizeof library->slots));
}

TEST_F(PresetSlots, TheBlockOfSlotsInUseAndLoadingOne) {
    struct Case {
        int32_t count, used;
    };
    // usedSlots limits an out-of-range count to 0..presetSlotCount. The block is that many slots
    // of 255 bytes, so 3 slots make 765.
    for (const Case& c :
         {Case{-5, 0}, Case{0, 0}, Case{3, 3}, Case{presetSlotCount, presetSlotCount}, Case{1000, presetSlotCount}}) {
        library->presetCount = c.count;
        EXPECT_EQ(c.used, library->usedSlots()) << c.count;
        const std::string_view block = library->usedBlock();
        EXPECT_EQ(static_cast<const char*>(library->slots), block.data()) << c.count;
        EXPECT_EQ(static_cast<size_t>(c.used) * presetSlotSize, block.size()) << c.count;
    }

    // 515 bytes hold two whole slots and 5 bytes over, so the count becomes 2. Slot 2 keeps its
    // text because loading doesn't clear what follows.
    std::string block = withZeros("<a>1.") + withZeros("<b>2.");
    library->loadBlock(block + "<c>3.");  // a partial slot stays out
    EXPECT_EQ(2, library->presetCount);
    EXPECT_EQ(block, std::string(library->usedBlock()));
    EXPECT_EQ(builtinPresetTexts[2], library->slot(2));

    // Makes the block two slots longer than the library, so the surplus has to be dropped.
    for (int k = 2; k < presetSlotCount + 2; ++k)
        block += withZeros("<k>");
    library->loadBlock(block);
    EXPECT_EQ(presetSlotCount, library->presetCount);
}

}  // namespace
