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
    // The cap's picture shares the footing's: a base height under 200 is raised to 200, a side
    // under 50 to 50, both taken as the size of the leading whole number.
    Edit(cap, 1, L"30");
    EXPECT_EQ(cap.settings.tiers[0].height, 200.0);
    Edit(cap, 2, L"-30ab");
    EXPECT_EQ(cap.settings.tiers[0].length, 50.0);
    Edit(cap, 3, L"1800.9");
    EXPECT_EQ(cap.settings.tiers[0].width, 1800.0);
    Edit(cap, 1, L"600");
    EXPECT_EQ(cap.settings.tiers[0].height, 600.0);
    EXPECT_TRUE(list.changed);
    // A new set-up clears the note: closing without an edit sends nothing.
    list.SetCapSettings(cap.settings);
    EXPECT_FALSE(list.changed);
}

// The cage's 高 / 长 / 宽 are the size of the whole number at the front of the text (0 without
// one) raised to at least 50, not to 200; the beam section's 宽 / 高 that size, an edit below 50
// dropped (the picture unchanged and unmarked), as is one past the section's 16-bit field.
// Nothing is said.
TEST(PileShapePicture, CageAndBeamSizesAreTheSizeOfTheirLeadingWholeNumber) {
    struct Case {
        int tag;
        const wchar_t* text;
        double size; // the cage's size afterwards (1400 before)
    } const cage[] = {
        {CagePileSettingShape::kHeight, L"800", 800},
        {CagePileSettingShape::kHeight, L"30", 50},
        {CagePileSettingShape::kLength, L"800ab", 800},
        {CagePileSettingShape::kWidth, L"-800", 800},
        {CagePileSettingShape::kWidth, L"abc", 50},
        {CagePileSettingShape::kWidth, L"900.9", 900},
        {CagePileSettingShape::kLength, L"99999999999", 2147483647},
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
        EXPECT_EQ(size, c.size) << c.text;
        EXPECT_TRUE(host.app.prompts.empty()) << c.text;
        EXPECT_TRUE(list.changed) << c.text;
    }

    testing::HostFixture host;
    PileShapeIO beams;
    beams.kind = PileShapeUntilIO::kBeamKind;
    BeamPileSettingShape& beam = beams.BeamShape();
    const std::uint16_t before = beam.settings.section.width;
    for (const wchar_t* dropped : {L"30", L"-49", L"70000", L"abc"})
        Edit(beam, BeamPileSettingShape::kSectionWidth, dropped);
    EXPECT_EQ(beam.settings.section.width, before);
    EXPECT_FALSE(beams.changed);
    EXPECT_TRUE(host.app.prompts.empty());
    const struct {
        const wchar_t* text;
        int width;
    } taken[] = {{L"400ab", 400}, {L"-500", 500}, {L"550.9", 550}, {L"65535", 65535}};
    for (const auto& c : taken) {
        Edit(beam, BeamPileSettingShape::kSectionWidth, c.text);
        EXPECT_EQ(beam.settings.section.width, c.width) << c.text;
    }
    EXPECT_TRUE(beams.changed);
    EXPECT_TRUE(host.app.prompts.empty());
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
