// The buffers window surfaces draw through, kept between DCs: which one a surface gets back,
// and which go when too many are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/gdi/surface_buffer_pool.h"

namespace {

using platform::gdi::SurfaceBufferPool;

constexpr std::uint32_t kPoolFreshWord = 0xFF000000u;

TEST(SurfaceBufferPool, ABufferGivenBackServesASmallerOneAsItIsAndALargerOneIsNew) {
    SurfaceBufferPool pool(4);
    std::vector<std::uint32_t> first = pool.Take(100, kPoolFreshWord);
    ASSERT_EQ(first.size(), 100u);
    EXPECT_EQ(std::count(first.begin(), first.end(), kPoolFreshWord), 100);
    first[0] = 0x123456u; // what a DC drew
    const std::uint32_t* where = first.data();
    pool.Give(std::move(first));

    std::vector<std::uint32_t> again = pool.Take(60, kPoolFreshWord);
    EXPECT_EQ(again.data(), where);
    EXPECT_EQ(again.size(), 100u);   // not cut down: its words past 60 stay the pool's
    EXPECT_EQ(again[0], 0x123456u); // not filled again
    EXPECT_EQ(pool.Kept(), 0u);
    pool.Give(std::move(again));

    std::vector<std::uint32_t> larger = pool.Take(101, kPoolFreshWord);
    EXPECT_NE(larger.data(), where);
    ASSERT_EQ(larger.size(), 101u);
    EXPECT_EQ(std::count(larger.begin(), larger.end(), kPoolFreshWord), 101);
    EXPECT_EQ(pool.Kept(), 1u); // the small one waits for a small window
}

TEST(SurfaceBufferPool, TakesTheSmallestThatIsLargeEnoughAndLetsTheSmallestGoWhenFull) {
    // Sizes given back in this order, to a pool keeping `keep`; then Take(want) gets the size
    // `got` (0: a new buffer) and `left` stay kept.
    struct Case {
        std::vector<std::size_t> given;
        std::size_t keep, want, got, left;
    };
    const Case cases[] = {
        {{50, 300, 120}, 4, 100, 120, 2}, // 300 would do too, 120 wastes less
        {{50, 300, 120}, 4, 120, 120, 2}, // exactly large enough
        {{50, 300, 120}, 4, 301, 0, 3},   // none is
        {{50, 300, 120}, 2, 10, 120, 1},  // 50 went when 120 came: the two largest stay
        {{300, 50}, 1, 10, 300, 0},       // 50 came back to a full pool and went at once
    };
    for (const Case& c : cases) {
        SurfaceBufferPool pool(c.keep);
        for (std::size_t size : c.given)
            pool.Give(std::vector<std::uint32_t>(size, 7u));
        const std::vector<std::uint32_t> got = pool.Take(c.want, kPoolFreshWord);
        const bool fresh = c.got == 0;
        EXPECT_EQ(got.size(), fresh ? c.want : c.got) << "want " << c.want << " keep " << c.keep;
        EXPECT_EQ(got.front(), fresh ? kPoolFreshWord : 7u) << "want " << c.want << " keep " << c.keep;
        EXPECT_EQ(pool.Kept(), c.left) << "want " << c.want << " keep " << c.keep;
    }
}

} // namespace
