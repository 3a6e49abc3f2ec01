// The pile-cap section pictures: what each kind draws, the edits of their texts with their
// minimums, and the changed note that decides whether the record goes back to the form.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/forms/foot_form/tests/text_monitor.h"
#include "plugins/korvath/forms/pile_form/pile_shape_io.h"

namespace korvath {
namespace {

using picturetest::TextMonitor;

void Edit(PileShapeUntilIO& shape, int tag, const std::wstring& text) {
    shape.OnValueEdited(tag, text.c_str(), static_cast<int>(text.size()));
}

TEST(PileShapePicture, ASteppedCapHasNoTopBarsAndHiddenBarsLeaveTheOutlines) {
    struct Case {
        int kind;
        bool barsHidden;
        bool topBars;
        bool bottomBars;
    };
    const Case cases[] = {
        {FootingBlock::kRectangular, false, true, true},
        {FootingBlock::kSloped, false, true, true},
        {FootingBlock::kStepped, false, false, true},
        {FootingBlock::kRectangular, true, false, false},
    };
    for (const Case& c : cases) {
        PileShapeIO list;
        list.SetCapSettings(PileCapParams::ForKind(c.kind));
        list.barsHidden = c.barsHidden;
        TextMonitor m;
        list.GetAt(0)->Draw(&m);
        EXPECT_EQ(m.texts.count(PileSettingShape::kTopBarsX) != 0, c.topBars) << c.kind;
        EXPECT_EQ(m.texts.count(PileSettingShape::kTopHook) != 0, c.topBars) << c.kind;
        EXPECT_EQ(m.texts.count(PileSettingShape::kBottomBarsX) != 0, c.bottomBars) << c.kind;
        EXPECT_EQ(m.texts.count(PileSettingShape::kBottomHook) != 0, c.bottomBars) << c.kind;
        EXPECT_EQ(m.texts.count(1), 1u); // the height is always there
    }
    // The beam-type picture draws its bars whatever the flag says.
    PileShapeIO list;
    list.kind = PileShapeUntilIO::kBeamKind;
    list.barsHidden = true;
    TextMonitor m;
    list.GetAt(0)->Draw(&m);
    EXPECT_EQ(m.texts.count(BeamPileSettingShape::kFirstBarText), 1u);
}

TEST(PileShapePicture, CapEditsHooksAndBars) {
    PileShapeIO list;
    list.SetCapSettings(PileCapParams::ForKind(FootingBlock::kRectangular));
    PileSettingShape& cap = list.CapShape();
    Edit(cap, PileSettingShape::kTopHook, L"");
    EXPECT_EQ(cap.settings.topHook, L"10d");
    Edit(cap, PileSettingShape::kBottomBarsX, L"C16@150");
    EXPECT_EQ(cap.settings.BottomBarsText(1), L"C16@150");
    Edit(cap, PileSettingShape::kBottomBarsX, L"abc");
    EXPECT_TRUE(cap.settings.bottomBarsX.IsEmpty());
    // The cap's picture shares the footing's: a base height under 200 is refused, not raised.
    const double height = cap.settings.tiers[0].height;
    Edit(cap, 1, L"30");
    EXPECT_EQ(cap.settings.tiers[0].height, height);
    Edit(cap, 1, L"600");
    EXPECT_EQ(cap.settings.tiers[0].height, 600.0);
    EXPECT_TRUE(list.changed);
    // A new set-up clears the note: closing without an edit sends nothing.
    list.SetCapSettings(cap.settings);
    EXPECT_FALSE(list.changed);
}

// The cage's 高 / 长 / 宽 (50 mm and up, what an int holds) and the beam section's 宽 / 高 (50 to
// 65535, what the record keeps) by the rule for typed numbers: a text refused is said on the prompt
// line and the picture keeps its size, instead of "800ab" read as 800, "-800" as 800, "abc" as
// 50, or a side under 50 dropped without a word.
TEST(PileShapePicture, CageAndBeamSizesAreReadByTheRuleForTypedNumbers) {
    struct Case {
        int tag;
        const wchar_t* text;
        double kept; // the cage's size afterwards (1400 before)
        const wchar_t* said;
    } const cage[] = {
        {CagePileSettingShape::kHeight, L"800", 800, L""},
        {CagePileSettingShape::kHeight, L"30", 1400, L"高 30 不在 50～2147483647 之间，请重新输入"},
        {CagePileSettingShape::kLength, L"800ab", 1400, L"长 “800ab” 不是数，请输入 50～2147483647 之间的数"},
        {CagePileSettingShape::kWidth, L"-800", 1400, L"宽 -800 不在 50～2147483647 之间，请重新输入"},
        {CagePileSettingShape::kWidth, L"abc", 1400, L"宽 “abc” 不是数，请输入 50～2147483647 之间的数"},
        {CagePileSettingShape::kWidth, L"900.5", 901, L"宽 900.5 已取整为 901"},
    };
    for (const Case& c : cage) {
        testing::HostFixture host;
        PileShapeIO list;
        list.SetCageSettings(PileCageSettings());
        Edit(list.CageShape(), c.tag, c.text);
        const PileCageSettings& got = list.CageShape().settings;
        const double size = c.tag == CagePileSettingShape::kHeight ? got.height
                            : c.tag == CagePileSettingShape::kLength ? got.length
                                                                     : got.width;
        EXPECT_EQ(size, c.kept) << c.text;
        EXPECT_EQ(host.app.prompts, std::wstring(c.said).empty() ? std::vector<std::wstring>{}
                                                                  : std::vector<std::wstring>{c.said})
            << c.text;
        EXPECT_EQ(list.changed, std::wstring(c.said).find(L"已取整") != std::wstring::npos || c.kept != 1400) << c.text;
    }

    testing::HostFixture host;
    PileShapeIO beams;
    beams.kind = PileShapeUntilIO::kBeamKind;
    BeamPileSettingShape& beam = beams.BeamShape();
    const std::uint16_t before = beam.settings.section.width;
    for (const wchar_t* refused : {L"30", L"400ab", L"70000", L"abc"})
        Edit(beam, BeamPileSettingShape::kSectionWidth, refused);
    EXPECT_EQ(beam.settings.section.width, before);
    EXPECT_FALSE(beams.changed);
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"宽 30 不在 50～65535 之间，请重新输入",
                                                           L"宽 “400ab” 不是数，请输入 50～65535 之间的数",
                                                           L"宽 70000 不在 50～65535 之间，请重新输入",
                                                           L"宽 “abc” 不是数，请输入 50～65535 之间的数"}));
    Edit(beam, BeamPileSettingShape::kSectionWidth, L"600");
    EXPECT_EQ(beam.settings.section.width, 600);
    EXPECT_TRUE(beams.changed);
    EXPECT_EQ(beams.Shown()->Kind(), PileShapeUntilIO::kBeamKind);
}

// A beam cap's hook typed on its picture is read as its row is: 12x is 12 mm, nothing said.
TEST(PileShapePicture, ABeamHookTypedOnThePictureIsItsLeadingNumber) {
    testing::HostFixture host;
    PileShapeIO beams;
    beams.kind = PileShapeUntilIO::kBeamKind;
    BeamPileSettingShape& beam = beams.BeamShape();
    Edit(beam, BeamPileSettingShape::kTopHook, L"12x");
    EXPECT_EQ(beam.settings.topHook, L"12");
    EXPECT_TRUE(beams.changed);
    EXPECT_TRUE(host.app.prompts.empty());
    Edit(beam, BeamPileSettingShape::kBottomHook, L"300");
    EXPECT_EQ(beam.settings.bottomHook, L"300");
    EXPECT_TRUE(beams.changed);
}

} // namespace
} // namespace korvath
