// The pile-cap bar set's stored form, its copies and its equality.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/haldric/pilecap/spec_text.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

// The stored bytes also serve to compare two sets in full, since they include the name, which
// IsEqual leaves out.
std::vector<std::uint8_t> Saved(const CCT_GangJin& r) {
    sys::FileStream s;
    r.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Turns a refused record, which Read reports by throwing a const char*, into false; r stays with
// the caller, who can check what the failed read left in it.
bool Load(const std::vector<std::uint8_t>& bytes, CCT_GangJin& r) {
    sys::FileStream s;
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the stream at its end, so it has to go back before Read.
    s.Seek(0);
    try {
        r.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

// Two bars of 1000 mm, 150 apart, each a start and an end point in turn. The legs differ (180 and
// 170), so a mixed-up pair would show.
CCT_GangJin BarSetTwoBars() {
    CCT_GangJin set(77);
    set.spec = SpecFromText(L"C18@150");
    set.name = L"底筋@150底边";
    set.points = {{0, 0}, {1000, 0}, {0, 150}, {1000, 150}};
    set.elevation = 2540;
    set.startLeg = 180;
    set.endLeg = 170;
    return set;
}

TEST(BarSet, RoundTripsAndACutAtEveryByteChangesNothing) {
    const CCT_GangJin set = BarSetTwoBars();
    const std::vector<std::uint8_t> bytes = Saved(set);
    EXPECT_EQ(bytes[0], 3);
    CCT_GangJin back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_TRUE(back.IsEqual(&set));
    EXPECT_EQ(back.name, set.name);
    EXPECT_EQ(back.OwnerId(), 77u);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CCT_GangJin fresh;
        EXPECT_FALSE(Load(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut), fresh)) << cut;
        // Comparing with a newly built set shows that a read that fails part way leaves none of
        // the fields it had already taken.
        EXPECT_EQ(Saved(fresh), Saved(CCT_GangJin())) << cut;
    }
}

TEST(BarSet, AVersionTwoRecordTakesItsStartLegForItsEnd) {
    CCT_GangJin set = BarSetTwoBars();
    // Must differ from the end leg of 170, or the result would not show which leg was taken.
    set.startLeg = 100;
    std::vector<std::uint8_t> bytes = Saved(set);
    bytes.pop_back(); // the end leg (170 as a VarInt is two bytes)
    bytes.pop_back();
    bytes[0] = 2;
    CCT_GangJin back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_EQ(back.startLeg, 100);
    EXPECT_EQ(back.endLeg, 100);
    EXPECT_EQ(Saved(back)[0], 3) << "written again as version 3";
}

TEST(BarSet, NewerRecordsAndNegativeCountsAreRefused) {
    std::vector<std::uint8_t> bytes = Saved(BarSetTwoBars());
    bytes[0] = 4;
    CCT_GangJin r;
    EXPECT_FALSE(Load(bytes, r));
    bytes = Saved(BarSetTwoBars());
    // version, owner (8), spec (3), the name's count and its UTF-8 bytes, then the count.
    const std::size_t at = bytes.size() - 4 * 16 - 2 - 2 - 2 - 2;
    // Four points of 16 bytes and four two-byte fields, the count among them, put the count 72
    // bytes from the end. Checking for 4 proves the offset before the two bytes are overwritten to
    // make the count negative.
    ASSERT_EQ(bytes[at], 4);
    bytes[at] = 0xFF;
    bytes[at + 1] = 0xFF;
    EXPECT_FALSE(Load(bytes, r));
    // The same r went through both refused loads, so neither may have changed it.
    EXPECT_EQ(Saved(r), Saved(CCT_GangJin()));
}

TEST(BarSet, SetsThatDifferOnlyInNameAreEqualAndClonesCopyEverything) {
    const CCT_GangJin a = BarSetTwoBars();
    CCT_GangJin b = BarSetTwoBars();
    b.name = L"△172,X向底筋@150";
    EXPECT_TRUE(a.IsEqual(&b));
    b.endLeg = 171;
    EXPECT_FALSE(a.IsEqual(&b));
    // Clone hands over a raw pointer that the caller has to free.
    std::unique_ptr<sys::HandledObject> copy(a.Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(&a));
    EXPECT_EQ(static_cast<CCT_GangJin*>(copy.get())->name, a.name);
    sys::GradeDiameter gd;
    a.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 3);
    EXPECT_EQ(gd.DiameterInt(), 18);
    std::wstring text = L"> ";
    a.AppendDescription(&text);
    EXPECT_EQ(text, L"> 底筋@150底边");
}

} // namespace
} // namespace haldric

namespace haldric {
namespace {

// Lays one bar per length from x = 0, each a step above the last: {1200, 1150} gives (0, 0)-(1200,
// 0) and (0, 150)-(1150, 150).
CCT_GangJin Lengths(const std::vector<double>& lengths, double step = 150) {
    CCT_GangJin set(1);
    set.spec = SpecFromText(L"C18@150");
    set.name = L"底筋@150侧边";
    double y = 0;
    for (double l : lengths) {
        set.points.push_back({0, y});
        set.points.push_back({l, y});
        y += step;
    }
    return set;
}

TEST(BarSetMerging, RunsAreCountedByTheirFirstBar) {
    EXPECT_EQ(Lengths({1000, 1000, 1000}).RepeatCount(), 1);
    std::uint16_t runs = 0;
    EXPECT_EQ(Lengths({1000, 1000, 1000}).GetCount(&runs, 0), 3);
    EXPECT_EQ(runs, 1);
    // The last bar is 2 mm shorter than the first and still counts as its repeat.
    const CCT_GangJin five = Lengths({1200, 1150, 1100, 1050, 1198});
    EXPECT_EQ(five.RepeatCount(), 2) << "the first and the last bar";
    EXPECT_EQ(five.GetCount(&runs, 0), 2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Lengths({1200}).RepeatCount(), 1);
}

TEST(BarSetMerging, SameBarsAndNeighbours) {
    CCT_GangJin a = Lengths({1000});
    CCT_GangJin b = Lengths({1008});
    b.startLeg = a.startLeg = 180;
    b.endLeg = a.endLeg = -180;
    b.endLeg = 180;
    EXPECT_TRUE(a.IsSameBar(b)) << "leg sizes, not signs";
    // Here the name counts, unlike in IsEqual.
    b.name = L"底筋@150底边";
    EXPECT_FALSE(a.IsSameBar(b));
    // A single bar one spacing beside a single bar.
    CCT_GangJin next(1);
    next.spec = a.spec;
    // This bar has neither a's name nor its legs, and neither keeps it from being accepted.
    next.points = {{0, 150}, {1000, 150}};
    EXPECT_TRUE(a.CanAppendBar(next));
    next.points = {{0, 160}, {1000, 160}};
    EXPECT_FALSE(a.CanAppendBar(next)) << "beyond a spacing and 2 mm";
    // One more step of a tapering run.
    CCT_GangJin run(1);
    run.spec = a.spec;
    // Starts move by (50, 150) and ends by (-50, 150), so the next bar is due at (100, 300)-(900,
    // 300).
    run.points = {{0, 0}, {1000, 0}, {50, 150}, {950, 150}};
    CCT_GangJin step(1);
    step.points = {{100, 300}, {900, 300}};
    EXPECT_TRUE(run.CanAppendBar(step));
    step.points = {{100, 305}, {900, 300}};
    EXPECT_FALSE(run.CanAppendBar(step));
    // The bar just refused is joined all the same: AppendBars does not check, so callers must ask
    // CanAppendBar first.
    run.AppendBars(step);
    EXPECT_EQ(run.BarCount(), 3);
}

TEST(BarSetMerging, ARunThatRunsTheOtherWayIsReversed) {
    const CCT_GangJin a = Lengths({1000, 900, 800});
    CCT_GangJin b = Lengths({800, 900, 1000});
    // A copy, because MatchRunPattern rearranges b's own points; this is (1000, 300), the end of
    // the longest bar.
    const sys::Point2d firstEnd = b.points.back();
    ASSERT_TRUE(a.MatchRunPattern(b));
    EXPECT_TRUE(b.points.front() == firstEnd) << "the whole point list reversed";
    // Bar 0 was 800 long before the call.
    EXPECT_EQ(b.RoundedBarLength(0), 1000);
    CCT_GangJin c = Lengths({1000, 900});
    EXPECT_FALSE(a.MatchRunPattern(c)) << "another count";
}

} // namespace
} // namespace haldric
