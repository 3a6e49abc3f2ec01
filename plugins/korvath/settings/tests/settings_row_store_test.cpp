/*
 * Checks how single rows and groups of rows are written into the beam, floor beam, foundation and
 * roof slab settings. Each test builds its rows by hand with the ids the store looks for, passes
 * them to StoreRowToSettings and reads the fields back. The row's id selects the field, and a
 * group passes on its children. Much of the checking is about what must stay: the other half of a
 * shared byte, a refused mode, or the result of a first apply when the rows are applied again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/xml/xml_node.h"
#include "plugins/korvath/settings/common_uint16_node.h"
#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/common_uint8_node.h"
#include "plugins/korvath/settings/node_array.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/settings/settings_row_store.h"

namespace korvath {
namespace {

// Builds a group row that takes over its children, whose order is kept.
std::unique_ptr<NodeArray> Group(int id, std::vector<std::unique_ptr<CommonNode>> children)
{
    auto group = std::make_unique<NodeArray>(id, false);
    for (auto& child : children)
        group->Add(std::move(child));
    return group;
}

// Takes raw pointers from new and owns them at once. A braced list of unique_ptr would not
// compile, because an initializer list copies its elements and a unique_ptr can only be moved.
template <typename... Rows>
std::vector<std::unique_ptr<CommonNode>> Children(Rows... rows)
{
    std::vector<std::unique_ptr<CommonNode>> list;
    (list.push_back(std::unique_ptr<CommonNode>(rows)), ...);
    return list;
}

// Two rows share one byte: row 24 holds the low half and row 30 the high half. Storing 1 and then
// 3 gives 0x31, and storing 0 through row 30 clears the 3 and leaves 0x01.
TEST(SettingsRowStore, LabelByteKeepsTheOtherHalf)
{
    BeamSettings s;
    s.label = 0;
    CommonUINT8Node lapStirrups(1, 24);
    CommonUINT8Node cantilever(3, 30);
    StoreRowToSettings(lapStirrups, &s);
    StoreRowToSettings(cantilever, &s);
    EXPECT_EQ(s.label, 0x31);
    CommonUINT8Node plain(0, 30);
    StoreRowToSettings(plain, &s);
    EXPECT_EQ(s.label, 0x01);
}

// The switch rows of the beam page take the user's "不启用" (0) back off as well as "启用" (1)
// on: a row that could only switch its option on would keep a choice the user took back.
TEST(SettingsRowStore, SwitchRowsTurnTheirOptionOffAsWellAsOn)
{
    struct Case {
        int row;
        bool (*on)(const BeamSettings&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers of Case.
    const Case cases[] = {
        {24, [](const BeamSettings& s) { return (s.label & 0x01) != 0; }},
        {25, [](const BeamSettings& s) { return s.FoundationBeamHook5D() != 0; }},
        {91, [](const BeamSettings& s) { return (s.autoReference & 0x01) != 0; }},
    };
    for (const Case& c : cases) {
        BeamSettings s;
        StoreRowToSettings(*std::make_unique<CommonUINT8Node>(1, c.row), &s);
        EXPECT_TRUE(c.on(s)) << "row " << c.row << " 启用";
        // Uses the settings that were just switched on; on a fresh object an ignored 0 could pass
        // as switched off.
        StoreRowToSettings(*std::make_unique<CommonUINT8Node>(0, c.row), &s);
        EXPECT_FALSE(c.on(s)) << "row " << c.row << " 不启用";
    }
}

TEST(SettingsRowStore, ContinuityAndJointZonesOfTheBeamPage)
{
    BeamSettings s;
    auto cut = Group(66, Children(new CommonUINT8Node(2, 66003), new CommonUINT8Node(2, 66001),
                                  new CommonUINT8Node(2, 66002)));
    StoreRowToSettings(*cut, &s);
    EXPECT_EQ(s.Continuity(BeamSettings::kContinuitySide), 2);
    EXPECT_EQ(s.Continuity(BeamSettings::kContinuityNonLBottom), 2);
    EXPECT_EQ(s.Continuity(BeamSettings::kContinuityLBottom), 2);

    // Different values for the two children, so a mix-up of the top and bottom bars would show.
    auto zones = Group(70, Children(new CommonUINT8Node(0, 70001), new CommonUINT8Node(1, 70002)));
    StoreRowToSettings(*zones, &s);
    EXPECT_FALSE(s.TopBarJointZoned());
    EXPECT_TRUE(s.BottomBarJointZoned());
}

// Storing must set values and not add to them. Fields packed into one byte are the likeliest to
// drift, so the rows here include such pairs.
TEST(SettingsRowStore, ApplyingTheBeamRowsTwiceChangesNothingTheSecondTime)
{
    std::vector<std::unique_ptr<CommonNode>> page;
    page.push_back(std::make_unique<CommonUINT8Node>(0, 12));
    page.push_back(std::make_unique<CommonUINT8Node>(20, 90));
    page.push_back(std::make_unique<CommonTextNode>(L"W<=350 C6", 10));
    page.push_back(std::make_unique<CommonUINT8Node>(1, 24));
    page.push_back(std::make_unique<CommonUINT8Node>(2, 30));
    page.push_back(std::make_unique<CommonUINT8Node>(1, 91));
    page.push_back(Group(7, Children(new CommonUINT16Node(700, 50000001), new CommonUINT16Node(900, 50000002))));
    // The children are out of numeric order, with 59005 before 59003, so the colours come out
    // right only if the store goes by id and not by position.
    page.push_back(Group(59, Children(new CommonUINT32Node(0xFF, 59001), new CommonUINT32Node(0xFF00, 59002),
                                      new CommonUINT32Node(1, 59005), new CommonUINT32Node(2, 59003),
                                      new CommonUINT32Node(3, 59004), new CommonUINT8Node(40, 60))));
    page.push_back(Group(3, Children(new CommonTextNode(L"1.2*lae", 300001), new CommonTextNode(L"1.6*lae", 300003),
                                     new CommonTextNode(L"150", 300002))));
    BeamSettings s;
    for (auto& row : page)
        StoreRowToSettings(*row, &s);
    // A full copy after the first pass; the second pass is compared with it, and the fixed values
    // below make sure that the first pass stored something at all.
    const BeamSettings once = s;
    for (auto& row : page)
        StoreRowToSettings(*row, &s);
    EXPECT_EQ(s.label, once.label);
    // Row 24 gives the low 1 and row 30 the high 2.
    EXPECT_EQ(s.label, 0x21);
    EXPECT_EQ(s.autoReference, once.autoReference);
    EXPECT_EQ(s.barAngle, 20);
    EXPECT_EQ(s.topFloorLLStirrupSpacing, 0);
    EXPECT_EQ(s.tieBar, L"W<=350 C6");
    EXPECT_EQ(s.projectingLength1, 700);
    EXPECT_EQ(s.projectingLength2, 900);
    EXPECT_EQ(s.colorComputed, 0xFF00);
    EXPECT_EQ(s.colorExported, 3);
    EXPECT_EQ(s.transparency, 40);
    EXPECT_EQ(s.throughBarLap, L"1.6*lae");
    EXPECT_EQ(s.erectionBarLap, L"150");
}

TEST(SettingsRowStore, TextsAreCutToTheirField)
{
    BeamSettings s;
    // 25 characters go in and the field keeps the first 19.
    auto laps = Group(3, Children(new CommonTextNode(L"1234567890123456789012345", 300001)));
    StoreRowToSettings(*laps, &s);
    EXPECT_EQ(s.lapLength.size(), 19u);
    CommonTextNode words(L"", 87);
    words.SetValue(L"aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb cccccccccccccccccccc");
    StoreRowToSettings(words, &s);
    EXPECT_EQ(s.variableSectionAnchorage.size(), 59u);
}

TEST(SettingsRowStore, RoofSlabCoverLabelModes)
{
    RoofSlabProjectSettings s;
    s.coverLabelModes = 0;
    // Gives the middle label mode 1 beforehand, so the refusal of the text in the group below can
    // be seen: the mode stays 1 and does not become 2.
    s.SetLabelMode(L"到支座中", true);
    auto cover = Group(48, Children(new CommonTextNode(L"S/2", 50), new CommonTextNode(L"70", 57),
                                    new CommonTextNode(L"15d", 58), new CommonTextNode(L"钢筋长", 78),
                                    new CommonTextNode(L"钢筋长", 79), new CommonUINT16Node(75, 76),
                                    new CommonUINT32Node(0x123456, 65)));
    StoreRowToSettings(*cover, &s);
    EXPECT_EQ(s.LabelMode(false), 2);
    EXPECT_EQ(s.LabelMode(true), 1) << "the middle mode refuses 钢筋长";
    // The group also holds 70 in row 57; the deduction comes from row 76, whose value is 75.
    EXPECT_EQ(s.coverSupportDeduction, 75);
    EXPECT_EQ(s.coverColor, 0x123456);

    CommonUINT16Node ignore(800, 45);
    StoreRowToSettings(ignore, &s);
    EXPECT_EQ(s.ignoreColumnFootLength, 800);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Turns the options into XML bytes (65001 is the UTF-8 code page), so two states can be compared
// over everything WriteXml writes, without naming each field.
std::vector<char> Serialized(const FoundationOptions& options)
{
    sys::XmlNode section(L"基础工程设置");
    options.WriteXml(section);
    std::vector<char> out;
    section.Serialize(out, 0, 65001);
    return out;
}

TEST(SettingsRowStore, ApplyingTheFoundationRowsTwiceChangesNothingTheSecondTime)
{
    std::vector<std::unique_ptr<CommonNode>> page;
    page.push_back(std::make_unique<CommonTextNode>(L"1.2*lae", 43));
    page.push_back(std::make_unique<CommonUINT8Node>(2, 83));
    page.push_back(Group(5, Children(new CommonUINT16Node(600, 50000001), new CommonUINT16Node(1600, 50000002))));
    page.push_back(Group(85, Children(new CommonTextNode(L"5d", 85001), new CommonTextNode(L"12d", 85002))));
    page.push_back(Group(67, Children(new CommonUINT32Node(0xABCDEF, 67001), new CommonUINT8Node(3, 67002),
                                      new CommonUINT8Node(40, 67003))));
    page.push_back(Group(68, Children(new CommonUINT32Node(0x0000FF, 68001), new CommonUINT8Node(0, 68002),
                                      new CommonUINT8Node(70, 68003))));
    // Row 86 sits in this group although its id does not follow the 69001 pattern; its 0 ends up
    // in pileCapStirrup5d.
    page.push_back(Group(69, Children(new CommonUINT32Node(0x00FF00, 69001), new CommonUINT8Node(4, 69002),
                                      new CommonUINT8Node(60, 69003), new CommonUINT8Node(0, 86))));
    page.push_back(Group(84, Children(new CommonUINT8Node(50, 84001), new CommonTextNode(L"S/2", 84002))));
    page.push_back(Group(88, Children(new CommonUINT32Node(0x112233, 88001), new CommonUINT8Node(2, 88002),
                                      new CommonUINT8Node(30, 88003), new CommonUINT8Node(1, 88004))));
    FoundationOptions s;
    for (auto& row : page)
        StoreRowToSettings(*row, &s);
    const std::vector<char> once = Serialized(s);
    for (auto& row : page)
        StoreRowToSettings(*row, &s);
    EXPECT_EQ(Serialized(s), once);

    EXPECT_EQ(std::wstring(s.lapLength.GetString()), L"1.2*lae");
    EXPECT_EQ(s.endJointThread.ToInt(), 2);
    // The field is a variant, so its type is checked besides its number: the value from a 16-bit
    // row must stay a 16-bit value.
    EXPECT_EQ(s.protrudeLength2.Type(), sys::Variant::kUInt16);
    EXPECT_EQ(s.protrudeLength2.ToInt(), 1600);
    EXPECT_EQ(s.modelFillType.ToInt(), 3);
    EXPECT_EQ(s.footingColor, 0xFF);
    EXPECT_EQ(s.footingTransparency, 70);
    EXPECT_EQ(s.pileCapStirrup5d, 0);
    EXPECT_EQ(s.stripEndCover, 50);
    EXPECT_EQ(s.stripStartDistance, L"S/2");
    EXPECT_EQ(s.pierBarMode.ToInt(), 1);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// A text such as 2C10 is split into the count 2 and the bar C10. Two children share the id 18, and
// in both groups their texts agree on the outcome.
TEST(SettingsRowStore, HangerCountAndSpecReadOrClear)
{
    BeamSettings s;
    auto hanger = Group(16, Children(new CommonNode(34), new CommonUINT8Node(1, 17), new CommonTextNode(L"2C10", 18),
                                     new CommonTextNode(L"2C10", 18)));
    StoreRowToSettings(*hanger, &s);
    EXPECT_EQ(s.hangerBars.attr, 1);
    EXPECT_EQ(s.hangerBars.spec.number, 2);
    EXPECT_EQ(s.hangerBars.spec.spec.Format(), L"C10");
    // Stored into the same settings, which still hold 2C10, so the zero count and the empty bar
    // below show that the old value was cleared and not just never set.
    auto none = Group(16, Children(new CommonNode(34), new CommonUINT8Node(1, 17), new CommonTextNode(L"", 18),
                                   new CommonTextNode(L"0A0", 18)));
    StoreRowToSettings(*none, &s);
    EXPECT_EQ(s.hangerBars.spec.number, 0);
    EXPECT_TRUE(s.hangerBars.spec.spec.IsEmpty());
}

TEST(SettingsRowStore, InnerStirrupRoundingListAndFloorRecord)
{
    CommonTextNode rounding(L"", 15);
    // Spaces and semicolons both separate the numbers; the row sorts them upward and joins them
    // with commas, so 80 30;50 becomes 30,50,80. The store then splits that text into one byte per
    // number.
    ASSERT_TRUE(rounding.SetValue(L"80 30;50"));
    EXPECT_STREQ(rounding.text(), L"30,50,80");
    BeamSettings s;
    auto inner = Group(11, Children(new CommonUINT8Node(1, 13), new CommonUINT8Node(20, 14),
                                    new CommonTextNode(rounding.text(), 15)));
    StoreRowToSettings(*inner, &s);
    EXPECT_EQ(s.innerStirrupMode, 1);
    EXPECT_EQ(s.innerStirrupWidening, 20);
    EXPECT_EQ(s.innerStirrupRounding, (std::vector<std::uint8_t>{30, 50, 80}));

    // The floor's record takes rows with ids of its own through the same function. The zone text
    // has 10 characters and loses its last 0, and the choice 按工程 is kept as the text 1.
    FloorBeamSettings floor;
    CommonTextNode zone(L"2.0*H+1000", 29);
    CommonUINT8Node attr(8, 17000);
    CommonTextNode bars(L"", 19000);
    bars.SetValue(L"按工程");
    StoreRowToSettings(zone, &floor);
    StoreRowToSettings(attr, &floor);
    StoreRowToSettings(bars, &floor);
    EXPECT_EQ(floor.denseZone, L"2.0*H+100") << "cut to the record's 9 characters";
    EXPECT_EQ(floor.hangerBars.attr, 8);
    EXPECT_EQ(floor.hangerBars.bars, L"1");
}

} // namespace
} // namespace korvath
