// The sections of the foundation settings file as hand-made files hold them: missing
// attributes, out-of-range numbers and texts that do not parse, read by each record.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plugins/korvath/foundation/foundation_settings.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

// Parses short pieces of markup, hands them to ReadSection and checks what the model holds
// afterwards. Numbers may be replaced, raised, lowered or cut to the width of their field, and
// texts that are not understood mostly leave the field as it was. ReadInt starts from a fresh
// model for each number, while the text tests reuse one model, so there the order of the reads is
// part of the check.
std::unique_ptr<sys::XmlNode> Element(const wchar_t* markup) {
    auto node = std::make_unique<sys::XmlNode>();
    node->Parse(markup);
    return node;
}

// A fresh model read one section element; the value the case looks at.
int ReadInt(FoundationSection section, const wchar_t* markup,
            const std::function<int(const FoundationSettings&)>& value) {
    FoundationSettings model;
    // The element is a temporary that lives to the end of this statement, long enough for the
    // read; value then looks at the model alone.
    model.ReadSection(section, *Element(markup));
    return value(model);
}

TEST(FoundationSectionReading, NumbersAsTheFileHoldsThem) {
    using S = FoundationSection;
    // The braces in int{...} refuse a narrowing conversion, so they compile only while the field
    // fits an int; the footing length is a double and needs the cast.
    const auto thickness = [](const FoundationSettings& m) { return int{m.raft.thickness}; };
    const auto slopeWidth = [](const FoundationSettings& m) { return int{m.raft.slopeWidth}; };
    const auto angle = [](const FoundationSettings& m) { return int{m.sumpPit.angle}; };
    const auto depth = [](const FoundationSettings& m) { return int{m.sumpPit.depth}; };
    const auto deduction = [](const FoundationSettings& m) { return int{m.raftTieBars.deduction}; };
    const auto footingLength = [](const FoundationSettings& m) {
        return static_cast<int>(m.rectangularFooting.tiers[0].length);
    };
    const auto w1 = [](const FoundationSettings& m) { return int{m.stripFooting.W1}; };
    const auto w3 = [](const FoundationSettings& m) { return int{m.stripFooting.W3}; };
    const auto meshAngle = [](const FoundationSettings& m) { return int{m.raftMesh.angle}; };
    // A missing attribute has a reading default that can differ from a new record's: a raft
    // without 板厚 gets 700, a new one holds 500. Numbers are cut to the field's width before the
    // range is applied: an angle of 300 becomes 300 - 256 = 44 and passes, a depth of 70000
    // becomes 70000 - 65536 = 4464, and a mesh angle of -90 becomes 166. A pit angle of 0 gives
    // 90, but 10 is raised to 20. W1 of -1 gives 600, W3 of -1 gives 0.
    const struct {
        S section;
        const wchar_t* markup;
        std::function<int(const FoundationSettings&)> value;
        int expected;
    } cases[] = {
        {S::kRaft, L"<筏板/>", thickness, 700},
        {S::kRaft, L"<筏板 板厚=\"20\"/>", thickness, 50},
        {S::kRaft, L"<筏板/>", slopeWidth, 300},
        {S::kSumpPit, L"<集水坑 角度=\"0\"/>", angle, 90},
        {S::kSumpPit, L"<集水坑 角度=\"10\"/>", angle, 20},
        {S::kSumpPit, L"<集水坑 角度=\"100\"/>", angle, 90},
        {S::kSumpPit, L"<集水坑 角度=\"300\"/>", angle, 44},
        {S::kSumpPit, L"<集水坑/>", angle, 45},
        {S::kSumpPit, L"<集水坑 坑深=\"50\"/>", depth, 100},
        {S::kSumpPit, L"<集水坑 坑深=\"70000\"/>", depth, 4464},
        {S::kSumpPit, L"<集水坑/>", depth, 1000},
        {S::kRaftTieBars, L"<筏板拉钩/>", deduction, 40},
        {S::kRectangularFooting, L"<矩形独立 长=\"200\"/>", footingLength, 300},
        {S::kStripFooting, L"<条形基础 W1=\"500\"/>", w1, 600},
        {S::kStripFooting, L"<条形基础 W3=\"500\"/>", w3, 500},
        {S::kStripFooting, L"<条形基础 W1=\"-1\"/>", w1, 600},
        {S::kStripFooting, L"<条形基础 W3=\"-1\"/>", w3, 0},
        {S::kRaftMesh, L"<钢筋网 角度=\"300\"/>", meshAngle, 44},
        {S::kRaftMesh, L"<钢筋网 角度=\"-90\"/>", meshAngle, 166},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInt(c.section, c.markup, c.value), c.expected) << c.markup;
}

TEST(FoundationSectionReading, TextsAndTheirMissingDefaults) {
    // This model is kept through all the reads below, because several checks are about what an
    // earlier read left behind.
    FoundationSettings model;
    model.ReadSection(FoundationSection::kFreeRebar, *Element(L"<自由画 名称=\"J%d2\"/>"));
    EXPECT_EQ(model.freeRebar.spec, L"C8@100") << "a new model holds C8@200, a file without 规格 C8@100";
    EXPECT_EQ(model.freeRebar.name, L"J%d2");
    EXPECT_EQ(FoundationSettings().freeRebar.spec, L"C8@200");

    // The reading default for the name is not the SPY1+ that a new model holds.
    model.ReadSection(FoundationSection::kHaunch, *Element(L"<水平加腋/>"));
    EXPECT_EQ(model.haunch.name, L"SPJ1+");

    model.ReadSection(FoundationSection::kRaftMesh, *Element(L"<钢筋网 类型=\"底加筋\"/>"));
    EXPECT_EQ(model.raftMesh.layer, 4);
    model.ReadSection(FoundationSection::kRaftMesh, *Element(L"<钢筋网 类型=\"顶筋\"/>"));
    EXPECT_EQ(model.raftMesh.layer, 4) << "an unknown layer text leaves the layer";

    model.ReadSection(FoundationSection::kRaftTieBars, *Element(L"<筏板拉钩 类型=\"S钩\"/>"));
    EXPECT_EQ(model.raftTieBars.kind, 2);
    // Unlike the unknown layer text above, this text does not leave the earlier value: the kind
    // goes from 2 to 1.
    model.ReadSection(FoundationSection::kRaftTieBars, *Element(L"<筏板拉钩 类型=\"拉筋\"/>"));
    EXPECT_EQ(model.raftTieBars.kind, 1);

    model.ReadSection(FoundationSection::kRaft, *Element(L"<筏板 封边类型=\"U型封边\" 混凝土强度=\"C35\"/>"));
    EXPECT_TRUE(model.raft.IsUEdgeClosure());
    EXPECT_EQ(model.raft.concreteGrade, 35);
    // A grade in brackets after 按工程 only shows what the project uses. It is not taken over: the
    // raft's own grade goes from 35 to 0, which stands for following the project.
    model.ReadSection(FoundationSection::kRaft, *Element(L"<筏板 混凝土强度=\"按工程(C35)\"/>"));
    EXPECT_EQ(model.raft.concreteGrade, 0);
    EXPECT_TRUE(model.raft.IsUEdgeClosure()) << "a missing closure type leaves the bit";

    // The text 同主筋 is stored as empty horizontal bars, and the single 坡宽 fills every entry of
    // slopeWidths.
    model.ReadSection(FoundationSection::kColumnPier, *Element(L"<下柱墩 水平筋=\"同主筋\" 坡宽=\"450\"/>"));
    EXPECT_TRUE(model.columnPier.barsH.IsEmpty());
    for (auto width : model.columnPier.slopeWidths)
        EXPECT_EQ(width, 450);

    // A stepped pile cap holds no top bars: those of the record stay.
    model.ReadSection(FoundationSection::kSteppedPileCap, *Element(L"<阶形承台 筏板底筋=\"是\"/>"));
    EXPECT_EQ(model.steppedPileCap.topBarsX.Format(), L"C8@150");
    EXPECT_TRUE(model.steppedPileCap.RaftBottomBarsBroken());
    EXPECT_EQ(model.steppedPileCap.tiers[1].length, 0.0) << "a cap's missing 二层长 reads 0";
    // A hook text missing from the section reads as none, and such a hook has length 0 whatever
    // the bar's diameter.
    EXPECT_EQ(model.steppedPileCap.HookText(1), L"无");
    EXPECT_EQ(model.steppedPileCap.HookLength(3, RebarSpec{3, 20}), 0);
    model.ReadSection(FoundationSection::kSteppedFooting, *Element(L"<阶形独立/>"));
    EXPECT_EQ(model.steppedFooting.tiers[1].length, 300.0) << "a footing's missing 二层长 reads 300";
}

TEST(FoundationSectionReading, BarsThatDoNotParseLeaveTheBars) {
    FoundationSettings model;
    // One bad attribute does not stop the section: the U bars keep their default while the side
    // bars beside them are read.
    model.ReadSection(FoundationSection::kRaft, *Element(L"<筏板 U形筋=\"xyz\" 侧面纵筋=\"4C10\"/>"));
    EXPECT_EQ(model.raft.uBars.FormatSpacing(), L"C6@300");
    EXPECT_EQ(model.raft.sideBars.FormatCount(), L"4C10");
    // For the mouth bars the word for none does not count as bars, so the default stays and is not
    // emptied.
    model.ReadSection(FoundationSection::kSumpPit, *Element(L"<集水坑 坑口筋=\"无\"/>"));
    EXPECT_EQ(model.sumpPit.mouthBars.FormatSpacing(), L"C16@200");
    model.ReadSection(FoundationSection::kStripFooting, *Element(L"<条形基础/>"));
    EXPECT_EQ(model.stripFooting.longitudinalBars.FormatSpacing(), L"A10@200");
}

// A text field holds 255 characters whatever the file holds.
TEST(FoundationSectionReading, LongTextsAreCut) {
    // A character outside ASCII, so the limit is seen to count characters and not encoded bytes.
    const std::wstring longName(400, L'甲');
    const std::wstring markup = L"<下柱墩 名称=\"" + longName + L"\"/>";
    FoundationSettings model;
    model.ReadSection(FoundationSection::kColumnPier, *Element(markup.c_str()));
    EXPECT_EQ(model.columnPier.name.size(), 255u);
}

} // namespace
} // namespace korvath
