// Bars recorded through ShapeDraw2 and compared for the same bent shape.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "host/quantity/added_bar_rows_equal.h"
#include "host/quantity/bars_have_same_shape.h"
#include "host/quantity/shape_draw2.h"
#include "host/quantity/shape_record.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "host/quantity/tests/fake_bar.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebarrows/rebar_row.h"

namespace {

using Vertex = sys::RebarShapeVertex;
using Describe = DescribeShapeFn;

// The value may be a plain length or a range packed into two 32-bit halves; the end codes may be
// negative for a flipped hook.
Describe Straight(std::uint64_t value, int end1, int end2) {
    return [=](sys::ZrRebarBase::Perform* p) { p->StraightBar(value, end1, end2, 90); };
}

// A bar of pieces joined at inner joint points of the given type, with plain ends.
std::vector<Vertex> Pieces(const std::vector<std::int64_t>& lengths, int jointType = 1) {
    // One item more than there are lengths, as the last only closes the bar. Joint type 3 gives an
    // inner item the flags 0x3001: bit 0 for the inner point, the type from bit 12 up.
    std::vector<Vertex> items(lengths.size() + 1);
    for (std::size_t i = 0; i < lengths.size(); ++i)
        items[i].length = lengths[i];
    for (std::size_t i = 1; i < lengths.size(); ++i)
        items[i].flags = static_cast<std::uint16_t>(1 | (jointType << 12));
    return items;
}

// The vector is captured by value, since the bar calls the description long after the argument is
// gone.
Describe Jointed(std::vector<Vertex> items) {
    return [items](sys::ZrRebarBase::Perform* p) { p->Polyline(items.data(), static_cast<int>(items.size()), 0, 0); };
}

// The end kind sits in bits 3 to 6 and the mode in bits 1 and 2. Flags of 17, which is 1 | (2 <<
// 3), give end kind 2 and mode 0.
int EndKind(const Vertex& v) { return (v.flags >> 3) & 15; }
int Mode(const Vertex& v) { return (v.flags >> 1) & 3; }
// Packed fields are read by value; test macros would bind references to them.
std::int64_t Len(const Vertex& v) { return v.length; }
int Flags(const Vertex& v) { return v.flags; }
float X(const Vertex& v) { return v.x; }
char16_t Text0(const Vertex& v) { return v.text[0]; }

} // namespace

struct StraightCase {
    const char* name;
    std::uint64_t value1;
    int first1, last1;
    std::uint64_t value2;
    int first2, last2;
    bool same;
};

// The sign of a hook matters only in relation to the other end: -1, -1 equals 1, 1, but -1, 1 does
// not. The pair -1, 1 and 1, -1 is one bar seen from its two ends.
TEST(BarShapeRecordTest, StraightBarsCompareByValueEndsAndFlips) {
    const StraightCase cases[] = {
        {"both ends negative count as positive", 1000, 1, 1, 1000, -1, -1, true},
        {"hooks 1 and 2 seen from the other end differ", 1000, 1, 2, 1000, 2, 1, false},
        {"a flipped hook at opposite ends pairs up", 1000, -1, 1, 1000, 1, -1, true},
        {"a single flipped hook differs from none", 1000, -1, 1, 1000, 1, 1, false},
        {"short hooks are not recorded", 1000, 14, 15, 1000, 0, 0, true},
        {"other lengths differ", 1000, 1, 1, 1200, 1, 1, false},
        {"coupler ends are not recorded", 1000, 4, 4, 1000, 0, 0, true},
    };
    for (const StraightCase& c : cases) {
        FakeBar bar1(Straight(c.value1, c.first1, c.last1));
        FakeBar bar2(Straight(c.value2, c.first2, c.last2));
        EXPECT_EQ(BarsHaveSameShape(bar1, bar2, 0, false), c.same) << c.name;
        // Both bars take the same default count, so comparing counts must not change the answer.
        EXPECT_EQ(BarsHaveSameShape(bar1, bar2, 0, true), c.same) << c.name;
    }
}

TEST(BarShapeRecordTest, KindSpecificationAndCountMustMatch) {
    FakeBar base(Straight(1000, 1, 1), 1, 20, 4);
    FakeBar otherKind(Straight(1000, 1, 1), 2, 20, 4);
    FakeBar otherDiameter(Straight(1000, 1, 1), 1, 22, 4);
    FakeBar otherCount(Straight(1000, 1, 1), 1, 20, 5);
    EXPECT_FALSE(BarsHaveSameShape(base, otherKind, 0, false));
    EXPECT_FALSE(BarsHaveSameShape(base, otherDiameter, 0, false));
    // The count takes part only when the last argument asks for it; kind and diameter are compared
    // even without it.
    EXPECT_TRUE(BarsHaveSameShape(base, otherCount, 0, false));
    EXPECT_FALSE(BarsHaveSameShape(base, otherCount, 0, true));
}

TEST(BarShapeRecordTest, RangedBarIsMergedOnlyWhenCountsAreCompared) {
    // Upper limit 2000 in the high 32 bits, lower limit 1000 in the low ones.
    const std::uint64_t range = (std::uint64_t{2000} << 32) | 1000;
    FakeBar bar(Straight(range, 1, 1));
    FakeBar twin(Straight(range, 1, 1));
    EXPECT_TRUE(BarHasRange(bar));
    // Even an identical twin is refused here, so a ranged bar is not a case of equal records
    // giving an equal shape.
    EXPECT_FALSE(BarsHaveSameShape(bar, twin, 0, false));
    EXPECT_TRUE(BarsHaveSameShape(bar, twin, 0, true));
    EXPECT_FALSE(BarHasRange(FakeBar(Straight(1000, 1, 1))));
}

TEST(BarShapeRecordTest, JointedBarsInOppositeOrderMatchBackwards) {
    const std::vector<Vertex> forward = Pieces({3000, 2000, 1500});
    const std::vector<Vertex> backward = Pieces({1500, 2000, 3000});
    ShapeDraw2 record1, record2;
    // Three pieces make four items, the closing one included.
    record1.Polyline(forward.data(), 4, 0, 0);
    record2.Polyline(backward.data(), 4, 0, 0);
    // Forward, the first pieces already differ, 3000 against 1500. Only the reversed comparison
    // finds the match, and BarsHaveSameShape has to try both.
    EXPECT_EQ(ShapeRecord::CompareForward(record1.Items(), record2.Items(), 4), -1);
    EXPECT_TRUE(ShapeRecord::CompareReversed(record1.Items(), record2.Items(), 4));
    EXPECT_TRUE(BarsHaveSameShape(FakeBar(Jointed(forward)), FakeBar(Jointed(backward)), 0, false));

    // Neither order matches pieces of other lengths, nor other joint types.
    EXPECT_FALSE(BarsHaveSameShape(FakeBar(Jointed(forward)), FakeBar(Jointed(Pieces({1500, 3000, 2000}))), 0, false));
    EXPECT_FALSE(BarsHaveSameShape(FakeBar(Jointed(forward)), FakeBar(Jointed(Pieces({3000, 2000, 1500}, 3))), 0, false));
    EXPECT_TRUE(BarsHaveSameShape(FakeBar(Jointed(forward)), FakeBar(Jointed(forward)), 0, false));
}

TEST(BarShapeRecordTest, PolylineKeepsValuesAndInnerJointsOnly) {
    // After the insertion below, the items are the hook, the first body point, an inner point and
    // the closing item.
    std::vector<Vertex> items = Pieces({3000, 2000});
    // A hook item in front (end kind 1 takes one item before the body).
    items.insert(items.begin(), Vertex{});
    items[0].length = 150;
    items[0].x = 40.0f;
    // An end kind, the inner bit and a joint type are all set on the hook item, so that the record
    // can be seen to drop each of them.
    items[0].flags = static_cast<std::uint16_t>((1 << 3) | 1 | (5 << 12));
    items[1].x = 77.0f;
    // The first body point gets a joint as well as mode 2; of these only the mode is to survive.
    items[1].flags = static_cast<std::uint16_t>(1 | (2 << 12) | (2 << 1));
    items[1].text[0] = u'a';
    items[2].text[0] = u'b';
    ShapeDraw2 record;
    // Start code 1 makes the first item a hook, so the body begins at index 1. End code 0 takes no
    // item at the back.
    record.Polyline(items.data(), 4, 1, 0);
    ASSERT_EQ(record.Count(), 4);
    const Vertex* r = record.Items();
    EXPECT_EQ(Len(r[0]), 150);
    EXPECT_EQ(Flags(r[0]), 0) << "the hook item keeps no end kind and no joint";
    EXPECT_EQ(X(r[0]), 0.0f);
    EXPECT_EQ(Mode(r[1]), 2);
    EXPECT_EQ(r[1].flags & 1, 0) << "the first body point is no inner point";
    EXPECT_EQ(Text0(r[1]), 0);
    EXPECT_EQ(X(r[1]), 0.0f);
    // Untouched since Pieces set it: inner bit plus joint type 1.
    EXPECT_EQ(Flags(r[2]), 1 | (1 << 12)) << "an inner body point keeps its joint";
    EXPECT_EQ(Text0(r[2]), u'b');
    EXPECT_EQ(Flags(r[3]), 0);
}

TEST(BarShapeRecordTest, PolylineEndCodesOutsideTheTableThrow) {
    const std::vector<Vertex> items = Pieces({3000, 2000});
    ShapeDraw2 record;
    // The edges of the refused codes: just below 0, the value 20, and the last one before 200,
    // from where items are taken as they are. Each is tried at either end of the bar.
    for (int code : {-1, 20, 199}) {
        EXPECT_THROW(record.Polyline(items.data(), 3, code, 0), const char*) << code;
        EXPECT_THROW(record.Polyline(items.data(), 3, 0, code), const char*) << code;
    }
    // 200 and above record the items as they are, positions included.
    std::vector<Vertex> free = items;
    // A position is set because the ordinary codes would record it as 0; the byte comparison shows
    // that it is kept here.
    free[1].x = 12.5f;
    record.Polyline(free.data(), 3, 0, 255);
    ASSERT_EQ(record.Count(), 3);
    EXPECT_EQ(std::memcmp(record.Items(), free.data(), 3 * sizeof(Vertex)), 0);
}

TEST(BarShapeRecordTest, RecordKeepsAtMostItsCapacity) {
    std::vector<Vertex> items(300);
    // Each length equals its index, so a kept item also shows which one it was.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].length = static_cast<std::int64_t>(i);
    ShapeDraw2 record;
    record.FreeShape(items.data(), 300, 0, 0);
    EXPECT_EQ(record.Count(), ShapeDraw2::kMaxItems);
    // Items beyond the capacity are cut off at the back; the ones before it keep their places.
    EXPECT_EQ(Len(record.Items()[255]), 255);
    record.Polyline(items.data(), 300, 0, 0);
    EXPECT_EQ(record.Count(), ShapeDraw2::kMaxItems);
    // A later description replaces everything recorded before.
    record.StraightBar(500, 0, 0, 0);
    EXPECT_EQ(record.Count(), 2);
    // A straight bar fills two items. Index 2 held a length of 2 from the calls before, so the 0
    // shows that items past the count are cleared as well.
    EXPECT_EQ(Len(record.Items()[2]), 0);
}

// Whatever was recorded before, a description leaves the record as it leaves a new one, every
// item of it.
TEST(BarShapeRecordTest, EachDescriptionReplacesAllThatCameBefore) {
    std::vector<Vertex> many(300);
    // Every length is above 0 and the other fields are filled too, so anything left behind by an
    // earlier description would show.
    for (std::size_t i = 0; i < many.size(); ++i) {
        many[i].length = static_cast<std::int64_t>(i + 1);
        many[i].flags = 0xFFFF;
        many[i].text[0] = u'x';
        many[i].x = 1.5f;
    }
    const int values[4] = {100, 200, 300, 40};
    // One entry for each kind of description, with the special forms 1 to 4 apart, since they may
    // fill different items.
    const std::function<void(ShapeDraw2&)> descriptions[] = {
        [&](ShapeDraw2& r) { r.FreeShape(many.data(), 300, 0, 0); },
        [&](ShapeDraw2& r) { r.Polyline(many.data(), 7, 1, 2); },
        [](ShapeDraw2& r) { r.Stirrup(500, 300, 3, 2, 1); },
        [](ShapeDraw2& r) { r.StraightBar(1200, -1, 2, 0); },
        [&](ShapeDraw2& r) { r.Special(values, 1); },
        [&](ShapeDraw2& r) { r.Special(values, 2); },
        [&](ShapeDraw2& r) { r.Special(values, 3); },
        [&](ShapeDraw2& r) { r.Special(values, 4); },
    };
    // All 64 ordered pairs are run, a description after itself included.
    for (std::size_t before = 0; before < std::size(descriptions); ++before)
        for (std::size_t after = 0; after < std::size(descriptions); ++after) {
            ShapeDraw2 reused, fresh;
            descriptions[before](reused);
            descriptions[after](reused);
            descriptions[after](fresh);
            EXPECT_EQ(reused.Count(), fresh.Count());
            EXPECT_EQ(reused.Form(), fresh.Form());
            // The comparison covers the whole capacity and not just Count() items, so a
            // description also has to reset the items it does not use.
            EXPECT_EQ(std::memcmp(reused.Items(), fresh.Items(), sizeof(Vertex) * ShapeDraw2::kMaxItems), 0)
                << before << " then " << after;
        }
}

TEST(BarShapeRecordTest, StirrupRecordsValuesHooksAndRanges) {
    ShapeDraw2 record;
    // The range 500 to 700, the upper limit in the high 32 bits.
    const std::uint64_t range = (std::uint64_t{700} << 32) | 500;
    // Hook code 3 is one that is recorded, 14 one that is not, so both outcomes show up in a
    // single stirrup.
    record.Stirrup(range, 300, 3, 14, 1);
    ASSERT_EQ(record.Count(), 5);
    // The accessor returns the packed range whole, not one of its limits.
    EXPECT_EQ(record.ValueA(), range);
    EXPECT_EQ(record.ValueB(), 300u);
    const Vertex* r = record.Items();
    EXPECT_EQ(EndKind(r[0]), 3);
    EXPECT_EQ(r[0].flags & 0x280, 0x280);
    // The second value, 300, goes to the first item and the first value, the range, to the second.
    EXPECT_EQ(Len(r[0]), 300);
    EXPECT_EQ(Mode(r[0]), 0);
    EXPECT_EQ(Mode(r[1]), 2);
    EXPECT_EQ(static_cast<std::uint64_t>(Len(r[1])), range);
    EXPECT_EQ(Mode(r[2]), 3);
    EXPECT_EQ(Len(r[3]), 1);
    EXPECT_EQ(EndKind(r[4]), 0) << "short hooks are not recorded";
    // One ranged side is enough; the other side here is a plain 300.
    EXPECT_TRUE(ShapeRecord::HasRange(record));

    // Stirrups of equal sides compare by their hooks.
    auto stirrup = [](int hook1, int hook2) {
        return [=](sys::ZrRebarBase::Perform* p) { p->Stirrup(500, 300, hook1, hook2, 1); };
    };
    // With equal sides, the hooks decide: 3, 3 matches itself but not 2, 3.
    EXPECT_TRUE(BarsHaveSameShape(FakeBar(stirrup(3, 3)), FakeBar(stirrup(3, 3)), 0, false));
    EXPECT_FALSE(BarsHaveSameShape(FakeBar(stirrup(3, 3)), FakeBar(stirrup(2, 3)), 0, false));
    EXPECT_FALSE(BarsHaveSameShape(FakeBar(stirrup(3, 3)),
                                   FakeBar([](sys::ZrRebarBase::Perform* p) { p->Stirrup(500, 400, 3, 3, 1); }), 0,
                                   false));
}

TEST(BarShapeRecordTest, SpecialFormsRecordTheirNumbers) {
    auto special = [](int a, int b, int c, int d, int form) {
        return [=](sys::ZrRebarBase::Perform* p) {
            // The array is built inside the lambda, so the pointer handed to Special is valid
            // during the call.
            const int values[4] = {a, b, c, d};
            p->Special(values, form);
        };
    };
    ShapeDraw2 record;
    const int ring[4] = {300, -40, 0, 0};
    record.Special(ring, 3);
    ASSERT_EQ(record.Count(), 1);
    // The second number enters without its sign, above the low 16 bits: 40 * 65536 + 300 =
    // 2621740. Its sign shows only in the end kind, checked next.
    EXPECT_EQ(Len(record.Items()[0]), 40 * 65536 + 300);
    EXPECT_EQ(EndKind(record.Items()[0]), 0) << "a non-positive lap means no lap end";
    const int helix[4] = {300, 5, 80, 0};
    record.Special(helix, 4);
    // Form 4 adds its third number above the low 32 bits; below it stands 5 * 65536 + 300 =
    // 327980.
    EXPECT_EQ(static_cast<std::uint64_t>(Len(record.Items()[0])), (std::uint64_t{80} << 32) + 5 * 65536 + 300);
    EXPECT_EQ(Flags(record.Items()[0]), 1 | (2 << 3));
    // The same numbers as before except for a first value of 0, which is enough to leave the flags
    // at 0 where the helix had 17.
    const int flat[4] = {0, 5, 80, 0};
    record.Special(flat, 4);
    EXPECT_EQ(Flags(record.Items()[0]), 0);

    EXPECT_TRUE(BarsHaveSameShape(FakeBar(special(100, 200, 300, 45, 1)), FakeBar(special(100, 200, 300, 45, 1)), 0,
                                  false));
    EXPECT_FALSE(BarsHaveSameShape(FakeBar(special(100, 200, 300, 45, 1)), FakeBar(special(100, 200, 300, 60, 1)), 0,
                                   false))
        << "the angle of form 1 is part of the shape";
    // The four numbers agree and only the form differs, so the form has to be part of the
    // comparison.
    EXPECT_FALSE(BarsHaveSameShape(FakeBar(special(100, 200, 300, 0, 1)), FakeBar(special(100, 200, 300, 0, 2)), 0,
                                   false));
}

// CompareForward has three answers: 1 when all agrees, 0 when only a position differs, -1 when a
// text or a length differs.
TEST(BarShapeRecordTest, ForwardComparisonSeesPositionsAndTexts) {
    std::vector<Vertex> a = Pieces({1000, 1000});
    std::vector<Vertex> b = a;
    EXPECT_EQ(ShapeRecord::CompareForward(a.data(), b.data(), 3), 1);
    // Set on the last item, whose position counts although its length does not.
    b[2].y = 0.5f;
    EXPECT_EQ(ShapeRecord::CompareForward(a.data(), b.data(), 3), 0);
    // Starts again from a, so that each check sees a single difference.
    b = a;
    b[1].text[0] = u'x';
    EXPECT_EQ(ShapeRecord::CompareForward(a.data(), b.data(), 3), -1);
    // The last item's value belongs to no segment.
    b = a;
    b[2].length = 99;
    EXPECT_EQ(ShapeRecord::CompareForward(a.data(), b.data(), 3), 1);
}

namespace {

// The remark is stored in the row's name. The specification is the same for every row made here; a
// test that needs another one sets it afterwards.
std::unique_ptr<sys::RebarRow> AddedRow(int count, const wchar_t* remark, std::vector<Vertex> shape) {
    auto row = std::make_unique<sys::RebarRow>();
    row->gradeDiameter = sys::GradeDiameter('C', 12);
    row->count = count;
    row->name = remark;
    row->shape = std::move(shape);
    return row;
}

} // namespace

TEST(AddedBarRowsEqualTest, RowsMatchBySpecificationCountRemarkAndShapeEitherWayRound) {
    // A missing list equals only another missing list: null against null is true, empty against
    // null is false.
    const AddedBarRowList none;
    EXPECT_TRUE(AddedBarRowsEqual(nullptr, nullptr));
    EXPECT_TRUE(AddedBarRowsEqual(&none, &none)) << "two empty lists";
    EXPECT_FALSE(AddedBarRowsEqual(&none, nullptr)) << "an empty list is not a missing one";

    AddedBarRowList base;
    // Rows are held by unique_ptr and cannot be copied, so each list below builds its own.
    base.push_back(AddedRow(2, L"a", Pieces({1000, 2000, 3000})));
    struct Case {
        const char* name;
        int count;
        const wchar_t* remark;
        std::vector<std::int64_t> pieces;
        bool equal;
    } const cases[] = {
        {"the same row", 2, L"a", {1000, 2000, 3000}, true},
        {"the pieces run the other way", 2, L"a", {3000, 2000, 1000}, true},
        {"another count", 3, L"a", {1000, 2000, 3000}, false},
        {"another remark", 2, L"b", {1000, 2000, 3000}, false},
        {"another piece", 2, L"a", {1000, 2500, 3000}, false},
        {"one piece fewer", 2, L"a", {1000, 2000}, false},
    };
    // Each case differs from the base row in one thing, so a wrong answer points at the property
    // that was missed.
    for (const Case& c : cases) {
        AddedBarRowList other;
        other.push_back(AddedRow(c.count, c.remark, Pieces(c.pieces)));
        EXPECT_EQ(AddedBarRowsEqual(&base, &other), c.equal) << c.name;
    }
    AddedBarRowList longer;
    // Begins with the same row as base, so only the surplus row can make the lists differ.
    longer.push_back(AddedRow(2, L"a", Pieces({1000, 2000, 3000})));
    longer.push_back(AddedRow(1, L"", Pieces({500})));
    EXPECT_FALSE(AddedBarRowsEqual(&base, &longer)) << "a row more";
    AddedBarRowList thicker;
    thicker.push_back(AddedRow(2, L"a", Pieces({1000, 2000, 3000})));
    thicker.back()->gradeDiameter = sys::GradeDiameter('C', 14);
    EXPECT_FALSE(AddedBarRowsEqual(&base, &thicker)) << "another specification";
}

// Records kept by the caller for comparison after comparison answer as new ones would, whatever
// the comparison before left in them: a bar that describes nothing is compared as an empty
// shape, not as the shape of the bar compared before it.
TEST(BarShapeRecordTest, KeptRecordsAnswerEveryComparisonAsNewRecords) {
    // A description that makes no call cannot clear a record, so the comparison has to do that
    // itself before it asks the bar.
    const Describe nothing = [](sys::ZrRebarBase::Perform*) {};
    const Describe longPieces = Jointed(Pieces({3000, 2000, 1500}));
    const Describe shortPieces = Jointed(Pieces({1500, 2000}));
    struct Case {
        const char* name;
        Describe first, second;
        bool same;
    };
    // In the order run: each case follows one that leaves other shapes in the records.
    const Case cases[] = {
        {"pieces against other pieces", longPieces, shortPieces, false},
        {"nothing against nothing: both empty", nothing, nothing, true},
        {"pieces against the same pieces", longPieces, longPieces, true},
        {"nothing against pieces", nothing, longPieces, false},
        {"a straight bar against itself", Straight(6000, 0, 0), Straight(6000, 0, 0), true},
        {"pieces against nothing", shortPieces, nothing, false},
        {"nothing against nothing after pieces", nothing, nothing, true},
        {"straight bars of other lengths", Straight(6000, 0, 0), Straight(6100, 0, 0), false},
    };
    // Shared by all the cases on purpose. "Nothing against pieces" runs after both records held
    // the long pieces: if the first kept them, it would match the second bar and wrongly answer
    // true.
    ShapeDraw2 record1, record2;
    for (const Case& c : cases) {
        const FakeBar bar1(c.first), bar2(c.second);
        EXPECT_EQ(BarsHaveSameShape(bar1, bar2, nullptr, true, record1, record2), c.same) << c.name;
        // The overload without kept records is the yardstick: it must give the same answer for the
        // same two bars.
        EXPECT_EQ(BarsHaveSameShape(bar1, bar2, nullptr, true), c.same) << c.name;
    }
}
