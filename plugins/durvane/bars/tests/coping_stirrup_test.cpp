// The coping-beam stirrup entity: its record, merge test, list view and list edits.
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/tests/bar_record_bytes.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

// Two rows, each a list of distances with its own pair of width points: row 0 has three stirrups
// at y 0, row 1 has two at y 1000, five in all. Both pairs are 300 wide. The spacing of 200 sits
// in the low bits of the spec word.
CQiang_YDLGuJin TwoRows() {
    CQiang_YDLGuJin bar(41, 200);
    bar.spec.diameterByte = 8;
    bar.spec.word = static_cast<std::uint16_t>((3 << 12) | 200);
    bar.height = 400;
    bar.isDowel = true;
    bar.positions = {{0, 200, 400}, {0, 150}};
    bar.widthLines = {{0, 0, 3000}, {300, 0, 3000}, {0, 1000, 3000}, {300, 1000, 3000}};
    return bar;
}

// Keeps closed stirrups and straight bars apart, so a test can tell which of the two forms the
// list chose; polylines and other shapes are ignored.
struct Sketch final : sys::ZrRebarBase::Perform {
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
    void Stirrup(std::uint64_t w, std::uint64_t h, int, int, int ratio) override {
        stirrups.push_back({w, h});
        // The proportion arrives as an int that carries a float's bits, so it is cast by bits;
        // converting the value would give a huge number.
        ratios.push_back(std::bit_cast<float>(ratio));
    }
    void StraightBar(std::uint64_t length, int e1, int e2, int angle) override {
        bars.push_back({static_cast<std::int64_t>(length), e1, e2, angle});
    }
    void Special(const int[4], int) override {}
    std::vector<std::vector<std::uint64_t>> stirrups;
    std::vector<float> ratios;
    std::vector<std::vector<std::int64_t>> bars;
};

TEST(CopingStirrup, TheNameCarriesTheSpacing) {
    EXPECT_EQ(CQiang_YDLGuJin(1, 200).name, L"压顶梁箍筋@200");
    EXPECT_EQ(CQiang_YDLGuJin().name, L"压顶梁箍筋");
}

// Versions 0, 1 and 2 share one layout, so changing the first byte alone is enough to make the
// older records.
TEST(CopingStirrup, RecordsOfEveryVersionAndOneAboveIsRefused) {
    const CQiang_YDLGuJin bar = TwoRows();
    const std::vector<std::uint8_t> bytes = Saved(bar);
    ASSERT_EQ(bytes[0], 2);
    for (std::uint8_t version : {0, 1, 2}) {
        std::vector<std::uint8_t> v = bytes;
        v[0] = version;
        CQiang_YDLGuJin back;
        Load(v, back);
        EXPECT_TRUE(back.IsEqual(&bar)) << int(version);
    }
    std::vector<std::uint8_t> three = bytes;
    three[0] = 3;
    CQiang_YDLGuJin refused;
    EXPECT_THROW(Load(three, refused), const char*);
    EXPECT_EQ(refused.OwnerId(), 0u);
    std::unique_ptr<sys::HandledObject> copy(bar.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&bar));
    std::wstring category;
    bar.CategoryText(&category);
    EXPECT_EQ(category, L"插筋");
}

// The widths are compared as squares, with a thousandth of 300 squared, 90, as the limit. Height
// and the dowel flag must match as well; each is put back before the next check, so that a refusal
// has one cause.
TEST(CopingStirrup, WidthsWithinAPerMilleMergeRowsAndLines) {
    CQiang_YDLGuJin a = TwoRows();
    CQiang_YDLGuJin b = TwoRows();
    b.widthLines[1].x = 300.14; // 90084 against 90000: within 90
    EXPECT_TRUE(a.CanMergeWith(b));
    b.widthLines[1].x = 300.16; // 90096: not
    EXPECT_FALSE(a.CanMergeWith(b));
    b.widthLines[1].x = 300;
    b.height = 450;
    EXPECT_FALSE(a.CanMergeWith(b));
    b.height = 400;
    b.isDowel = false;
    EXPECT_FALSE(a.CanMergeWith(b));
    b.isDowel = true;
    a.MergeFrom(b);
    // The rows and their points are both appended, 2 + 2 and 4 + 4, which keeps the two points for
    // each row; the count becomes 5 + 5.
    EXPECT_EQ(a.positions.size(), 4u);
    EXPECT_EQ(a.widthLines.size(), 8u);
    EXPECT_EQ(a.GetCount(nullptr, 0), 10);
}

TEST(CopingStirrup, APartitionCountsTheStirrupsWhosePlaceLiesInIt) {
    // Width lines along +x: the stirrups step to the right-hand side, towards -y.
    struct BelowMinus250 final : sys::PartitionObj {
        std::int32_t selected = 1;
        std::int32_t Selected() const override { return selected; }
        std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
        // A stirrup's place is its row's y less its distance: 0, -200 and -400 for row 0, 1000 and
        // 850 for row 1. Only -400 is below -250, which leaves four in partition 2.
        std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->y < -250 ? 1 : 2; }
    } split;
    const CQiang_YDLGuJin bar = TwoRows(); // row 0 at y 0: 0, 200, 400; row 1 at y 1000: 0, 150
    std::uint16_t groups = 0;
    EXPECT_EQ(bar.GetCountIn(&groups, &split), 1) << "only 400 lies below -250";
    EXPECT_EQ(groups, 1);
    split.selected = 2;
    EXPECT_EQ(bar.GetCountIn(&groups, &split), 4);
    split.selected = 0;
    EXPECT_EQ(bar.GetCountIn(&groups, &split), 5);
}

TEST(CopingStirrup, TheListShowsAStirrupOrASingleLegTie) {
    CQiang_YDLGuJin bar = TwoRows();
    Sketch closed;
    bar.DescribeShape(&closed, 0, 0);
    ASSERT_EQ(closed.stirrups.size(), 1u);
    EXPECT_EQ(closed.stirrups[0], (std::vector<std::uint64_t>{300, 400}));
    // The host draws the sketch's inner width with this proportion, read back from a float's
    // bits; a plain int 2 would reach it as almost 0 and draw the stirrup as one line.
    EXPECT_EQ(closed.ratios, std::vector<float>{2.0f});
    // At a width of 10 there is no room for a closed loop, so the list shows one straight bar as
    // long as the height, 400.
    bar.widthLines[1].x = 10;
    Sketch tie;
    bar.DescribeShape(&tie, 0, 0);
    ASSERT_EQ(tie.bars.size(), 1u);
    EXPECT_EQ(tie.bars[0], (std::vector<std::int64_t>{400, 1, 2, 90}));
    // A new bar has no width lines to measure, so nothing at all is described.
    CQiang_YDLGuJin empty;
    Sketch none;
    empty.DescribeShape(&none, 0, 0);
    EXPECT_TRUE(none.stirrups.empty() && none.bars.empty());
}

// In column 1, row 0 is the height and row 1 the width. A width edit moves the second point of the
// first pair along its line, from x 300 to 250, and so needs both points to exist.
TEST(CopingStirrup, ListEditsAndAWidthEditWithoutWidthLinesIsRefused) {
    CQiang_YDLGuJin bar = TwoRows();
    EXPECT_TRUE(bar.ApplyListEdit((1 << 8) | 0, L"450"));
    EXPECT_EQ(bar.height, 450);
    EXPECT_TRUE(bar.ApplyListEdit((1 << 8) | 1, L"250"));
    EXPECT_NEAR(bar.widthLines[1].x, 250, 1e-9);
    EXPECT_NEAR(bar.widthLines[3].x, 300, 1e-9) << "only the first width line";
    EXPECT_TRUE(bar.ApplyListEdit(4 << 8, L"C10"));
    EXPECT_EQ(bar.spec.Spec().DiameterInt(), 10);
    EXPECT_EQ(bar.spec.Spacing(), 200) << "the spacing stays";
    EXPECT_TRUE(bar.ApplyListEdit(5 << 8, L" 压顶 "));
    EXPECT_EQ(bar.name, L"压顶");

    CQiang_YDLGuJin bare(7, 200);
    EXPECT_FALSE(bare.ApplyListEdit((1 << 8) | 1, L"250"));
    EXPECT_TRUE(bare.widthLines.empty());
    // One point gives no direction to move along, so the edit must be refused and no second point
    // made up.
    bare.widthLines = {{0, 0, 0}}; // a forged record's lone point
    EXPECT_FALSE(bare.ApplyListEdit((1 << 8) | 1, L"250"));
    EXPECT_EQ(bare.widthLines.size(), 1u);
}

// A record cut anywhere is refused and leaves the bar it was read into as it was.
TEST(CopingStirrup, ACutRecordLeavesTheBarAsItWas) {
    // Starts at n = 0, so an empty record is tried too. The same bar takes all the failed reads,
    // and its saved bytes are compared after each one, so a change left by any cut is caught at
    // that length.
    const std::vector<std::uint8_t> bytes = Saved(TwoRows());
    CQiang_YDLGuJin kept(5, 150);
    kept.name = L"kept";
    const std::vector<std::uint8_t> before = Saved(kept);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Load(cut, kept), const char*) << n;
        ASSERT_EQ(Saved(kept), before) << n;
    }
}

} // namespace
} // namespace durvane
