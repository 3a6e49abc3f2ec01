// Texts of a sheet given to the nearest detail, frames grown over their titles.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/detail_text_distribution.h"

namespace pellimor {
namespace {

DetailFrame Box(double minX, double minY, double maxX, double maxY) {
    DetailFrame f;
    f.minX = minX;
    f.minY = minY;
    f.maxX = maxX;
    f.maxY = maxY;
    return f;
}

struct Sheet {
    std::vector<std::unique_ptr<sys::CadText>> owned;
    std::vector<const sys::CadText*> texts;
    const sys::CadText* Add(const wchar_t* s, double x, double y) {
        owned.push_back(std::make_unique<sys::CadText>(s, -1, sys::Point2d(x, y), 5.0, 0.0, 1.0, 0));
        texts.push_back(owned.back().get());
        return owned.back().get();
    }
    // The centre is taken 2 units below the insertion point, so the two can be told apart.
    std::vector<std::vector<const sys::CadText*>> Distribute(std::vector<DetailFrame>& frames) const {
        return DistributeTextsToDetails(
            frames, texts, [](const sys::CadText& t) { return sys::Point2d(t.Position().x, t.Position().y - 2); }, {});
    }
};

TEST(DetailTextDistributionTest, TitleUnderADetailPullsItsFrameDownToItsCentre) {
    Sheet s;
    std::vector<DetailFrame> frames{Box(0, 0, 100, 100), Box(150, -250, 250, -150)};
    const sys::CadText* title = s.Add(L"KZ1", 50, -100);
    const auto lists = s.Distribute(frames);
    ASSERT_EQ(lists.size(), 2U);
    EXPECT_EQ(lists[0], (std::vector<const sys::CadText*>{title}));
    EXPECT_TRUE(lists[1].empty());
    EXPECT_DOUBLE_EQ(frames[0].minY, -102);  // the centre, below the insertion point
    EXPECT_DOUBLE_EQ(frames[1].minY, -250);
}

TEST(DetailTextDistributionTest, TextOfNoKindNeverPullsButIsStillGiven) {
    Sheet s;
    std::vector<DetailFrame> frames{Box(0, 0, 100, 100), Box(150, -250, 250, -150)};
    const sys::CadText* count = s.Add(L"4C25", 50, -100);  // kind 0
    const sys::CadText* far = s.Add(L"2C22", 200, -400);
    const auto lists = s.Distribute(frames);
    EXPECT_EQ(lists[0], (std::vector<const sys::CadText*>{count}));
    EXPECT_EQ(lists[1], (std::vector<const sys::CadText*>{far}));
    EXPECT_DOUBLE_EQ(frames[0].minY, -100);  // grown over the insertion point only
    EXPECT_DOUBLE_EQ(frames[1].minY, -400);
}

TEST(DetailTextDistributionTest, TextOutsideEveryFrameRangeMovesNoFrameBeforeDistribution) {
    Sheet s;
    std::vector<DetailFrame> frames{Box(0, 0, 100, 100)};
    s.Add(L"KZ9", 300, -50);
    const auto lists = s.Distribute(frames);
    ASSERT_EQ(lists[0].size(), 1U);
    EXPECT_DOUBLE_EQ(frames[0].minY, -50);  // the insertion point only, not the centre -52
    EXPECT_DOUBLE_EQ(frames[0].maxX, 300);
}

TEST(DetailTextDistributionTest, NoFramesNoLists) {
    Sheet s;
    s.Add(L"KZ1", 0, 0);
    std::vector<DetailFrame> frames;
    EXPECT_TRUE(s.Distribute(frames).empty());
}

} // namespace
} // namespace pellimor
