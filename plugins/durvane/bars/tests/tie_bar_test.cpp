// The wall tie entity's mark, record and count.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/tests/bar_record_bytes.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

// Builds ties with no database behind them and checks the name made from the spec, equality of
// rows and the saved record. The constructor uses its spec for the name alone, so a test that
// needs tieSpec sets it afterwards. Saved turns a tie into bytes and Load reads them into another
// tie; the first byte is the version, which the record test overwrites to act as an older or a
// newer record.
TEST(TieBar, TheMarkFollowsTheSpacingsAndPattern) {
    sys::RebarTieSpec spec = sys::RebarTieSpec::FromText(L"C6@600x450矩");
    EXPECT_EQ(CQiang_LaGou(5, spec).name, L"600x450矩");
    spec.pattern = 0;
    const CQiang_LaGou staggered(5, spec);
    EXPECT_EQ(staggered.name, L"600x450梅");
    EXPECT_FALSE(staggered.tieSpec.IsValid()) << "the caller copies the spec in";
    EXPECT_EQ(staggered.OwnerId(), 5u);
    EXPECT_EQ(staggered.Kind(), 2);
}

// Two tie entities alike but for rounding in one row are equal: a position or the origin
// moved by 0.9 (0.81 squared, within 1) or a direction component by 0.009 (within 0.01) keep
// them equal; 1.1 (1.21 squared), 0.011 or one position more do not.
TEST(TieBar, RowsEqualWithinRounding) {
    const QiangTieRow base{{1, 0}, {100, 200}, {{0, 50}, {400, 50}}};
    struct Case {
        QiangTieRow row;
        bool equal;
    } cases[] = {
        {base, true},
        {{{1, 0}, {100, 200}, {{0.9, 50}, {400, 50}}}, true},
        {{{1, 0}, {100, 200}, {{1.1, 50}, {400, 50}}}, false},
        {{{1, 0}, {100, 200.9}, {{0, 50}, {400, 50}}}, true},
        {{{1, 0}, {100, 201.1}, {{0, 50}, {400, 50}}}, false},
        {{{1, 0.009}, {100, 200}, {{0, 50}, {400, 50}}}, true},
        {{{0.989, 0}, {100, 200}, {{0, 50}, {400, 50}}}, false},
        {{{1, 0}, {100, 200}, {{0, 50}, {400, 50}, {800, 50}}}, false},
    };
    CQiang_LaGou a(9, sys::RebarTieSpec::FromText(L"C8@400x400矩"));
    a.rows = {base};
    for (const Case& c : cases) {
        // Starting from a copy of a keeps owner, spec and length equal, so the result depends on
        // the row alone.
        CQiang_LaGou b = a;
        b.rows = {c.row};
        EXPECT_EQ(b.IsEqual(&a), c.equal) << c.row.origin.y << " " << c.row.direction.x << " " << c.row.positions[0].x;
    }
}

TEST(TieBar, RecordsOfEveryVersion) {
    CQiang_LaGou tie(9, sys::RebarTieSpec::FromText(L"C8@400x400矩"));
    tie.tieSpec = sys::RebarTieSpec::FromText(L"C8@400x300矩");
    tie.length = -300;
    tie.isDowel = true;
    // Two positions in the first row and one in the second give the count of 3 below.
    tie.rows = {{{1, 0}, {100, 200}, {{0, 50}, {400, 50}}}, {{0, 1}, {0, 0}, {{10, 90}}}};
    const std::vector<std::uint8_t> bytes = Saved(tie);
    CQiang_LaGou back;
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&tie));
    std::uint16_t groups = 0;
    EXPECT_EQ(back.GetCount(&groups, 0), 3);
    EXPECT_EQ(groups, 1);

    // The dowel flag is the record's last byte. Dropping it and writing 2 in front gives a
    // version-2 record, and older keeps its default false although the saved tie had true.
    std::vector<std::uint8_t> two(bytes.begin(), bytes.end() - 1);
    two[0] = 2;
    CQiang_LaGou older;
    Load(two, older);
    EXPECT_FALSE(older.isDowel) << "a version-2 record leaves the flag as it was";
    EXPECT_EQ(older.rows, tie.rows);
    std::vector<std::uint8_t> four = bytes;
    four[0] = 4;
    EXPECT_THROW(Load(four, older), const char*);
}

} // namespace
} // namespace durvane
