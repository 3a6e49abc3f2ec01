// The write-back's marks and partner tolerance, and the merging of bar lists into graded
// objects: by a small stand-in bar for the list algorithm, then on real vertical bars.
#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/writeback/graded_bar_merge.h"
#include "plugins/durvane/writeback/vertical_write_back.h"

namespace durvane {
namespace {

// A bottom leg of 0 or 0xFFFF lets the dowel part stand, while 150 counts as a hook and suppresses
// it. The part is also added where a mark lacks it, as with 450, but the mark without a spacing
// stays as it is.
TEST(WriteBackMarks, TheDowelPartGoesWithoutADowelOrWithABottomHook) {
    const struct {
        const wchar_t* mark;
        int dowel, bottomLeg;
        const wchar_t* want;
    } cases[] = {
        {L"立筋@200,下插600", 0, 0, L"立筋@200"},
        {L"立筋@200,下插600", 600, 0xFFFF, L"立筋@200,下插600"},
        {L"立筋@200", 600, 150, L"立筋@200"},
        {L"立筋@150", 450, 0, L"立筋@150,下插450"},
        {L"插筋", 600, 0, L"插筋"},
    };
    for (const auto& c : cases) EXPECT_EQ(WrittenBackMark(c.mark, c.dowel, c.bottomLeg), c.want) << c.mark;
}

TEST(WriteBackMarks, FootBarsKeepTheirMarks) {
    std::vector<std::vector<std::unique_ptr<CQiang_LiJin>>> segments(2);
    // Left at its default dowel lengths, this bar counts as a foot bar, and so its mark survives
    // although it names a dowel.
    auto foot = std::make_unique<CQiang_LiJin>();
    foot->name = L"立筋@200,下插600";
    segments[0].push_back(std::move(foot));
    auto dowel = std::make_unique<CQiang_LiJin>();
    dowel->name = L"立筋@200,下插600";
    dowel->dowelDepth = 0;
    // A stub of 300 beside a depth of 0 does not cancel, so the bar is no foot bar and its mark is
    // rewritten for a dowel length of 0.
    dowel->dowelStub = 300;
    segments[1].push_back(std::move(dowel));
    MarkWrittenBackBars(segments);
    EXPECT_EQ(segments[0][0]->name, L"立筋@200,下插600") << "a foot bar";
    EXPECT_EQ(segments[1][0]->name, L"立筋@200") << "dowel length 0";
}

// The tolerance includes its limit and holds in both directions.
TEST(WriteBackMarks, APartner10mmOffIsKeptAnd11mmOffIsMoved) {
    EXPECT_FALSE(PartnerLevelMoves(3010, 3000));
    EXPECT_FALSE(PartnerLevelMoves(2990, 3000));
    EXPECT_TRUE(PartnerLevelMoves(3011, 3000));
    EXPECT_TRUE(PartnerLevelMoves(2989, 3000));
}

// The numbers in the results are the first members of the pairs, not ranks by length, so the
// second case returns 1, 2, 3 for 1200, 1000, 800.
TEST(GradedSequences, TheLongestStartsAndAStepSkipsWhatDoesNotFit) {
    EXPECT_EQ(FindGradedSequences({{0, 1000}, {1, 950}, {2, 900}, {3, 850}}),
              (std::vector<std::vector<int>>{{0, 1, 2, 3}}));
    EXPECT_EQ(FindGradedSequences({{0, 900}, {1, 1200}, {2, 1000}, {3, 800}}),
              (std::vector<std::vector<int>>{{1, 2, 3}}))
        << "1200/1000 step 200 skips 900";
    // Equal lengths form a sequence of step 0, and the stable sort keeps them in list order.
    EXPECT_EQ(FindGradedSequences({{0, 1000}, {1, 1000}, {2, 1000}}), (std::vector<std::vector<int>>{{0, 1, 2}}));
    EXPECT_TRUE(FindGradedSequences({{0, 1000}, {1, 700}}).empty());
    // The gaps are 50 and 250, so no third length fits, and two lengths alone never make a
    // sequence.
    EXPECT_TRUE(FindGradedSequences({{0, 1000}, {1, 950}, {2, 700}}).empty());
}

TEST(GradedSequences, TheMarkShowsTheStepOnlyBeyond10mm) {
    EXPECT_EQ(GradedMark(1000, 850, 4, 1, L"立筋@200"), L"△50,立筋@200");
    // Rising lengths show the same step, since the mark takes the absolute value of -150 / 3.
    EXPECT_EQ(GradedMark(850, 1000, 4, 1, L"立筋@200"), L"△50,立筋@200");
    EXPECT_FALSE(GradedMark(1000, 998, 3, 1, L"立筋@200"));
    EXPECT_FALSE(GradedMark(1000, 990, 3, 1, L"m"));
    EXPECT_TRUE(GradedMark(1000, 989, 3, 1, L"m"));
    // 3 / 2 - 1 is 0 in whole numbers, so the mark is refused before anything is divided by the
    // step count.
    EXPECT_FALSE(GradedMark(1000, 800, 3, 2, L"m")) << "no step when the first length is more than half";
}

// A bar of one length per record for the list algorithm.
struct StandIn {
    int kind = 0;
    std::vector<double> lengths;
    std::wstring mark = L"m";
};
struct StandInTraits {
    bool CanMerge(const StandIn& a, const StandIn& b) const {
        // Only the front lengths are compared, and exactly. That is enough here because the
        // pairwise pass runs before any graded joining, when a bar's lengths are still all the
        // same.
        return a.kind == b.kind && a.lengths.front() == b.lengths.front();
    }
    void Absorb(StandIn& a, StandIn& b) const { a.lengths.insert(a.lengths.end(), b.lengths.begin(), b.lengths.end()); }
    bool Candidate(const StandIn&) const { return true; }
    // Grouping by record count keeps a bar that has already absorbed another apart from the single
    // ones.
    int GroupKey(const StandIn& b) const { return static_cast<int>(b.lengths.size()); }
    double Length(const StandIn& b) const { return b.lengths.front(); }
    bool Similar(const StandIn& a, const StandIn& b) const { return a.kind == b.kind; }
    std::int32_t FirstLength(const StandIn& b) const { return static_cast<std::int32_t>(b.lengths.front()); }
    std::int32_t LastLength(const StandIn& b) const { return static_cast<std::int32_t>(b.lengths.back()); }
    int Records(const StandIn& b) const { return static_cast<int>(b.lengths.size()); }
    int PerLength(const StandIn&) const { return 1; }
    std::wstring& Mark(StandIn& b) const { return b.mark; }
    void BeforeGradedMark(StandIn&) const {}
};

std::vector<std::unique_ptr<StandIn>> Bars(std::initializer_list<std::pair<int, double>> spec) {
    std::vector<std::unique_ptr<StandIn>> list;
    for (const auto& [kind, length] : spec) list.push_back(std::make_unique<StandIn>(StandIn{kind, {length}}));
    return list;
}

// The two kinds alternate in the list and share one group, as each bar has one record; Similar
// then splits them by kind. The steps are (1000 - 900) / 2 = 50 and (700 - 500) / 2 = 100. The
// joined bars stay at the positions of their longest members, 0 and 1.
TEST(GradedMerge, SequencesOfEachKindJoinAndABarMergedPairwiseLeavesItsGroup) {
    StandInTraits t;
    auto list = Bars({{0, 1000}, {1, 700}, {0, 950}, {1, 600}, {0, 900}, {1, 500}});
    MergeBarList(list, t, true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->lengths, (std::vector<double>{1000, 950, 900}));
    EXPECT_EQ(list[0]->mark, L"△50,m");
    EXPECT_EQ(list[1]->lengths, (std::vector<double>{700, 600, 500}));
    EXPECT_EQ(list[1]->mark, L"△100,m");

    // The pairwise pass joins the two bars of 1000 first. That leaves one bar in the group of two
    // records and two bars in the group of one, and a group needs at least three.
    auto merged = Bars({{0, 1000}, {0, 950}, {0, 900}, {0, 1000}});
    MergeBarList(merged, t, true);
    ASSERT_EQ(merged.size(), 3u) << "the first bar holds two records now: 950 and 900 alone make no sequence";
    EXPECT_EQ(merged[0]->lengths, (std::vector<double>{1000, 1000}));
}

TEST(GradedMerge, FourLengthsJoinWithTheStepBeforeTheMarkAndThreeCloseOnesKeepIt) {
    auto list = Bars({{0, 1000}, {0, 950}, {0, 900}, {0, 850}});
    StandInTraits t;
    MergeBarList(list, t, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->mark, L"△50,m");
    // The lengths fall by an even 1 and so do join, but the ends differ by only 2, which is within
    // the 10 that leave a mark unchanged.
    auto close = Bars({{0, 1000}, {0, 999}, {0, 998}});
    MergeBarList(close, t, true);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0]->mark, L"m");
    auto strengthening = Bars({{0, 1000}, {0, 950}, {0, 900}});
    // With graded off the merge returns after the pairwise pass, so these lengths, which would
    // form a sequence, stay three bars.
    MergeBarList(strengthening, t, false);
    EXPECT_EQ(strengthening.size(), 3u) << "the pairwise merge alone";
}

// Builds a bar of the given length for a storey 3000 high, the height the tests hand to
// MergeVerticalBars. The tag only sets the bars 200 apart along x.
std::unique_ptr<CQiang_LiJin> Vertical(double length, int spacingTag) {
    auto bar = std::make_unique<CQiang_LiJin>();
    bar->spec = sys::GradeDiameter(3, 16);
    bar->name = L"立筋@200";
    QiangBarPoint p;
    p.bottom = sys::Point3d(spacingTag * 200.0, 0, 0);
    // The top is stored from the storey's top and the bottom from its bottom: a length of 1000
    // gives -2000, and 3000 - 2000 - 0 is 1000 again.
    p.top = sys::Point3d(spacingTag * 200.0, 0, length - 3000);
    bar->points.push_back(p);
    return bar;
}

// The four records fall from 1000 to 850, so the mark shows 150 / 3 = 50. Joining leaves the dowel
// lengths cancelling, and the result is still a foot bar.
TEST(GradedMerge, VerticalBarsUnderASlopingTopBecomeOneGradedBar) {
    std::vector<std::unique_ptr<CQiang_LiJin>> list;
    list.push_back(Vertical(1000, 0));
    list.push_back(Vertical(950, 1));
    list.push_back(Vertical(900, 2));
    list.push_back(Vertical(850, 3));
    MergeVerticalBars(list, 3000);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->points.size(), 4u);
    EXPECT_EQ(list[0]->name, L"△50,立筋@200");
    EXPECT_TRUE(IsFootBar(*list[0]));
}


// A bar that the bar above continues without a joint is one bar with it: its length, and so the
// step its graded mark shows, counts the part above. Four bars of this storey 2900 long (top
// level 2900 over a bottom at 0), each continued by a bar of the floor above 1000, 950, 900 and
// 850 long: 3900, 3850, 3800 and 3750 in all, one length per record, 4 / 1 - 1 = 3 steps of
// (3900 - 3750) / 3 = 50. Continued by lapped bars (kind 3) the bars end at their joints: all
// 2900 long, no step to mark; with no bar above likewise.
TEST(GradedMerge, ABarContinuedAboveWithoutAJointCountsThatBarsPart) {
    testing::WallHost host;
    constexpr std::uint64_t kAbove = 101;
    // The floor above starts at 3000, where this storey of height 3000 ends.
    host.database.AddFloor(kAbove, 3000).bottomElevation = 3000;
    // The upper wall is stored first because the bars above need its id as their owner.
    const std::uint64_t upperWall = host.database.Put(std::make_unique<CQiangGouJian>(), kAbove);
    struct Case {
        bool linked;
        std::uint8_t aboveJoint;
        const wchar_t* mark;
    };
    const Case cases[] = {
        {true, 0, L"△50,立筋@200"},
        {true, 3, L"立筋@200"},
        {false, 0, L"立筋@200"},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CQiang_LiJin>> list;
        for (int k = 0; k < 4; ++k) {
            auto above = std::make_unique<CQiang_LiJin>();
            above->spec = sys::GradeDiameter(3, 16);
            above->jointKind = c.aboveJoint;
            // The owner is set before Put, which takes the bar over and leaves the local pointer
            // empty.
            above->SetOwnerId(upperWall);
            QiangBarPoint q;
            q.bottom = sys::Point3d(k * 200.0, 0, 0);
            // Stored from the top of its storey: 1000 - 50k above its bottom.
            q.top = sys::Point3d(k * 200.0, 0, 1000.0 - 50 * k - 3000);
            above->points.push_back(q);
            const std::uint64_t aboveId = host.database.Put(std::move(above), kAbove);
            list.push_back(Vertical(2900, k));
            // The bars above are stored in the unlinked case too, so the missing link alone
            // accounts for the different mark.
            if (c.linked) list.back()->points[0].upperLink = aboveId;
        }
        MergeVerticalBars(list, 3000);
        // The size and record count are the same in all three cases; only the mark tells whether
        // the part above was counted.
        ASSERT_EQ(list.size(), 1u) << c.mark;
        EXPECT_EQ(list[0]->points.size(), 4u) << c.mark;
        EXPECT_EQ(list[0]->name, c.mark);
    }
}

} // namespace
} // namespace durvane
