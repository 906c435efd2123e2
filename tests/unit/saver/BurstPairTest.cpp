#include <gtest/gtest.h>

#include "tests/unit/saver/FailingAllocation.h"
#include "saver/BurstPair.h"

namespace {

TEST(BurstPair, TheEngineIsBoundToTheViewMadeForIt) {
    BurstPair pair;
    EXPECT_FALSE(pair);
    EXPECT_EQ(pair.view(), nullptr);
    ASSERT_TRUE(pair.make(640, 480, true));
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair.engine()->view, pair.view());
    EXPECT_EQ(pair.view()->workWidth, 320);
    EXPECT_EQ(pair.view()->workHeight, 240);
    EXPECT_NE(pair.view()->displayBuffer, nullptr);
    EXPECT_EQ(pair.engine()->filterAfterStep, 1);

    ASSERT_TRUE(pair.make(400, 300, false));  // a new pair replaces the old one
    EXPECT_EQ(pair.view()->workWidth, 200);
    EXPECT_EQ(pair.view()->displayBuffer, nullptr);
    EXPECT_EQ(pair.engine()->view, pair.view());

    pair.release();
    EXPECT_FALSE(pair);
    EXPECT_EQ(pair.view(), nullptr);
    EXPECT_EQ(pair.engine(), nullptr);
}

// Whichever allocation of the pair fails, there is no pair and nothing is left behind
// (the sanitizer build reports a leak as a failure).
TEST(BurstPair, NoPairWhenAnyOfItsAllocationsFails) {
    failAllocation(0);
    {
        BurstPair probe;
        probe.make(320, 240, true);
    }
    const int allocations = allocationsSinceArmed();
    ASSERT_GE(allocations, 4);  // view, its two pictures, engine
    for (int nth = 1; nth <= allocations; ++nth) {
        BurstPair pair;
        ASSERT_TRUE(pair.make(400, 300, false));
        failAllocation(nth);
        const bool made = pair.make(320, 240, true);
        failAllocation(0);
        SCOPED_TRACE(nth);
        EXPECT_FALSE(made);
        EXPECT_FALSE(pair);
        EXPECT_EQ(pair.view(), nullptr);
        EXPECT_EQ(pair.engine(), nullptr);
        EXPECT_TRUE(pair.make(320, 240, true));  // and the next try works
    }
}

}  // namespace
