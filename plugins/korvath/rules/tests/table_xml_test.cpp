/*
 * Checks that the beam tables and the floor record survive being written to XML and read back, and
 * what reading does with absent attributes, unreadable cells and very long texts. RoundTrip writes
 * a table under a temporary root and reads the first child into a new table, so equality covers
 * both directions. Hand-written elements cover input that the writers would not produce. In the
 * stirrup and side bar tables the first R child is the header and the later ones are rows.
 */
#include <gtest/gtest.h>

#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/rules/ll_table.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/twist_table.h"
#include "plugins/korvath/rules/yc_table.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

// The element a text holds, as the settings file would give it.
std::unique_ptr<sys::XmlNode> Element(const wchar_t* text)
{
    // The caller owns the node. Where the result is dereferenced inside a call, the temporary
    // lives until that statement ends, so the node must not be kept beyond it.
    auto node = std::make_unique<sys::XmlNode>();
    node->Parse(text);
    return node;
}

// Table needs a default constructor, WriteXml and ReadXml. The root must outlive the read, since
// it owns the element.
template <typename Table>
Table RoundTrip(const Table& table)
{
    sys::XmlNode root(L"root");
    table.WriteXml(&root);
    Table read;
    read.ReadXml(*root.Child(0));
    return read;
}

TEST(RingTableXml, DefaultRowTextAndRoundTripOfEveryLayout)
{
    Ring_Table table;
    table.ResetDefaults(kRingKindWidthHeight);
    table.enabled = true;
    sys::XmlNode root(L"root");
    table.WriteXml(&root);
    const sys::XmlNode& element = *root.Child(0);
    EXPECT_STREQ(element.Name(), L"箍筋表");
    EXPECT_STREQ(element.GetAttribute(L"类型", L""), L"梁类型/梁宽高");
    // One header and five rows. A row's text holds the kinds, the width condition and five specs,
    // separated by bars.
    ASSERT_EQ(element.ChildCount(), 6);
    EXPECT_STREQ(element.Child(1)->Text(),
                 L"KL,LL,L|≤300|C8@100/200(2)|C8@100/200(2)|C10@100/200(2)|C10@100/200(2)|C12@100/200(2)");

    // Layout 2 keeps width conditions it does not use; they must not turn into a column.
    for (RingLayout layout : {kRingKindWidthHeight, kRingWidthHeight, kRingKindWidth, kRingKindHeight, kRingKind}) {
        Ring_Table original;
        original.ResetDefaults(layout);
        original.enabled = true;
        EXPECT_EQ(RoundTrip(original), original) << int(layout);
    }
}

TEST(RingTableXml, MissingAttributesAndUnknownLayout)
{
    Ring_Table table;
    table.ReadXml(*Element(L"<箍筋表 类型=\"未知\"><R>梁类型|≤300</R><R>KL|C8@100(2)</R></箍筋表>"));
    EXPECT_FALSE(table.enabled);
    EXPECT_EQ(table.layout, kRingUnknown);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].kinds, (std::vector<BeamKind>{kBeamKindKL}));
    ASSERT_EQ(table.rows[0].specs.size(), 1u);
    EXPECT_EQ(table.rows[0].specs[0].denseSpacing, 100);
    // The row has no condition cell, yet conditions must keep one entry per row because the two
    // lists are matched by index.
    EXPECT_EQ(table.conditions.size(), table.rows.size());

    // A cell that holds no stirrups still keeps its column.
    table.ReadXml(*Element(L"<箍筋表 启用=\"是\" 类型=\"梁宽/梁高\"><R>a|b</R><R>|≤300|bad|C8@100/200(4)</R></箍筋表>"));
    EXPECT_TRUE(table.enabled);
    // Reading into a used table replaces the earlier row instead of adding to it.
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.conditions, (std::vector<std::wstring>{L"≤300"}));
    ASSERT_EQ(table.rows[0].specs.size(), 2u);
    // Dropping the unreadable cell would shift C8@100/200(4) into the wrong height column, so an
    // empty spec holds its place.
    EXPECT_TRUE(table.rows[0].specs[0].IsEmpty());
    EXPECT_EQ(table.rows[0].specs[1].legs, 4);
}

TEST(TwistTableXml, DefaultRowTextRoundTripAndReadingDefaults)
{
    Twist_Table table;
    table.ResetDefaults();
    sys::XmlNode root(L"root");
    table.WriteXml(&root);
    EXPECT_STREQ(root.Child(0)->Child(1)->Text(), L"全部梁|≤200|G2C10|G4C10|G6C10|G8C10|GC10@200");
    table.enabled = true;
    // The flags and the beam type are moved off their defaults, so a value lost on the way would
    // make the comparison fail.
    table.SetSingleSide(true);
    table.rows[1].beamType = TwistRow::kFrameBeams;
    EXPECT_EQ(RoundTrip(table), table);

    Twist_Table read;
    read.ReadXml(*Element(L"<腰筋表><R>梁宽/腹板高|≤500</R><R>≤300|N4C12+2C12|x</R></腰筋表>"));
    EXPECT_FALSE(read.enabled);
    EXPECT_TRUE(read.UseBeamHeight()) << "a table without 梁高 reads with it set";
    EXPECT_FALSE(Twist_Table().UseBeamHeight());
    // The stored header lacks 梁类型, so that cell is put in front and two cells become three. The
    // row has no beam type either, and its first cell is taken as the condition.
    EXPECT_EQ(read.header, (std::vector<std::wstring>{L"梁类型", L"梁宽/腹板高", L"≤500"}));
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.conditions, (std::vector<std::wstring>{L"≤300"}));
    ASSERT_EQ(read.rows[0].specs.size(), 2u);
    // 4 + 2 bars of the same diameter are stored as 6.
    EXPECT_EQ(read.rows[0].specs[0].number, 6);
    EXPECT_EQ(read.rows[0].specs[0].flags, SideBarSpec::kTorsion);
    EXPECT_TRUE(read.rows[0].specs[1].IsEmpty());
}

TEST(TableXml, TextsBeyondTheScanLimitsReadBackAsWritten)
{
    // A header of 400 characters without 梁类型 gets the cell put in front; a row of 600
    // unreadable cells becomes 600 empty specs, whose written forms are longer than the row.
    std::wstring header(400, L'h');
    std::wstring row = L"全部梁|≤200";
    for (int i = 0; i < 600; ++i) row += L"|x";
    const std::wstring text = L"<腰筋表><R>" + header + L"</R><R>" + row + L"</R></腰筋表>";
    Twist_Table first;
    first.ReadXml(*Element(text.c_str()));
    ASSERT_EQ(first.header.size(), 2u);
    // The first trip may shorten the table, since the written text can exceed what is scanned. The
    // check is therefore that the result is stable: another trip must change nothing, and specs
    // may be lost but not gained.
    const Twist_Table second = RoundTrip(first);
    EXPECT_EQ(RoundTrip(second), second);
    EXPECT_LE(second.rows[0].specs.size(), first.rows[0].specs.size());

    Ring_Table ring;
    ring.ResetDefaults(kRingKindHeight);
    ring.header[0] = L"";
    ring.header.resize(1);
    const Ring_Table emptyHeader = RoundTrip(ring);
    EXPECT_TRUE(emptyHeader.header.empty()) << "no header cell, no rows written";
    ring.header = {std::wstring(1000, L'c')};
    ring.rows.assign(1, RingRow{std::vector<StirrupSpec>(200), {kBeamKindKL}});
    // As above, the table is compared after one trip, when any cutting has already happened.
    const Ring_Table once = RoundTrip(ring);
    EXPECT_EQ(RoundTrip(once), once);
}

TEST(YCTableXml, VersionOneGetsALeadingDefaultRow)
{
    const YC_Table table;
    sys::XmlNode root(L"root");
    table.WriteXml(&root);
    YC_Table read;
    // A new YC_Table already has rows; they are cleared so that the ones compared must come from
    // the element.
    read.rows.clear();
    read.ReadXml(*root.Child(0), 4);
    EXPECT_EQ(read.rows, table.rows);
    EXPECT_TRUE(read.enabled);

    // The second argument is the version of the stored data. The same element read as version 1
    // gets one more row in front, 3 + 1 = 4, while version 4 takes the rows as they are.
    read.ReadXml(*root.Child(0), 1);
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(read.rows[0].FormatCell(0), L"默认");
    EXPECT_EQ(read.rows[0].topJoint, kJointSleeve);
    EXPECT_EQ(read.rows[0].sideJoint, kJointLap);
    EXPECT_TRUE(read.rows[0].stockLengths.empty());

    read.ReadXml(*Element(L"<原材表 启用=\"否\"><行 规格=\"C22\"/></原材表>"), 4);
    EXPECT_FALSE(read.enabled);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].diameter, 22);
    EXPECT_EQ(read.rows[0].topJoint, kJointNone) << "a missing joint reads as the text 0";
}

TEST(FloorBeamSettingsXml, RoundTripAndReadingDefaults)
{
    // The fields below get values other than the defaults, so one that is not written or not read
    // shows up as a difference.
    FloorBeamSettings record;
    record.denseZone = L"2*H";
    record.useTieBars = true;
    record.useProject = false;
    record.beamEndCover = 250;
    record.coverSmall = L"20 25 30";
    record.hangerBars = JunctionHangerSettings{1, RebarSpecSpacing{RebarSpec{3, 16}, 2}, L"<=200 2"};
    record.stirrupTable.ResetDefaults(kRingKindHeight);
    record.sideBarTable.ResetDefaults();
    record.llTable.enabled = true;
    sys::XmlNode root(L"梁设置");
    record.Write(&root, 1234567890123ULL, L"三层");
    const sys::XmlNode& element = *root.Child(0);
    EXPECT_STREQ(element.GetAttribute(L"ID", L""), L"1234567890123");
    // The hanger record is written as the first child, with count, grade and diameter joined into
    // one text.
    EXPECT_STREQ(element.Child(0)->GetAttribute(L"规格", L""), L"2C16");
    FloorBeamSettings read;
    // Read fills the record and returns the floor id, which the record itself does not hold.
    EXPECT_EQ(read.Read(element), 1234567890123ULL);
    EXPECT_EQ(read, record);

    FloorBeamSettings bare;
    // An element without an ID gives floor id 0.
    EXPECT_EQ(bare.Read(*Element(L"<楼层 加密区=\"0123456789abc\"/>")), 0u);
    EXPECT_EQ(bare.beamEndCover, 25) << "a stored floor without the value meant 25";
    EXPECT_EQ(FloorBeamSettings().beamEndCover, 300);
    // Of the 13 characters, the first 9 are kept.
    EXPECT_EQ(bare.denseZone, L"012345678") << "cut to its capacity";
    EXPECT_TRUE(bare.useProject);
}

TEST(FloorBeamSettingsXml, HangerRecordReadOnlyFromItsOwnElement)
{
    JunctionHangerSettings record;
    record.Read(*Element(L"<吊筋 Attr=\"2\"/>"));
    // The element's name is checked first: under another name Attr 2 is ignored and the record
    // keeps its defaults.
    EXPECT_EQ(record, JunctionHangerSettings{});
    record.Read(*Element(L"<梁口吊筋 规格=\"x\" 配筋=\"&lt;=100 1\"/>"));
    // In the right element a missing Attr reads as 0, not as the 8 of a new record.
    EXPECT_EQ(record.attr, 0);
    EXPECT_EQ(record.spec.spec.DiameterMm(), 0) << "an unreadable spec leaves it";
    EXPECT_EQ(record.bars, L"<=100 1");
}

TEST(LLTableXml, EnabledFlagTravels)
{
    LL_Table table;
    table.enabled = true;
    EXPECT_TRUE(RoundTrip(table).enabled);
    LL_Table read;
    // Set beforehand, so that false can only come from reading an element without the attribute.
    read.enabled = true;
    read.ReadXml(*Element(L"<LL表/>"));
    EXPECT_FALSE(read.enabled);
}

} // namespace
} // namespace korvath
