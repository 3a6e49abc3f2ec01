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
    Edit(cap, 1, L"30");
    EXPECT_EQ(cap.settings.tiers[0].height, 200.0);
    EXPECT_TRUE(list.changed);
    // A new set-up clears the note: closing without an edit sends nothing.
    list.SetCapSettings(cap.settings);
    EXPECT_FALSE(list.changed);
}

TEST(PileShapePicture, ACageHeightIsHeldTo50AndABeamSideBelow50IsDropped) {
    PileShapeIO list;
    list.SetCageSettings(PileCageSettings());
    Edit(list.CageShape(), CagePileSettingShape::kHeight, L"30");
    EXPECT_EQ(list.CageShape().settings.height, 50.0);
    EXPECT_TRUE(list.changed);

    PileShapeIO beams;
    beams.kind = PileShapeUntilIO::kBeamKind;
    BeamPileSettingShape& beam = beams.BeamShape();
    const std::uint16_t before = beam.settings.section.width;
    Edit(beam, BeamPileSettingShape::kSectionWidth, L"30");
    EXPECT_EQ(beam.settings.section.width, before);
    EXPECT_FALSE(beams.changed);
    Edit(beam, BeamPileSettingShape::kSectionWidth, L"600");
    EXPECT_EQ(beam.settings.section.width, 600);
    EXPECT_TRUE(beams.changed);
    EXPECT_EQ(beams.Shown()->Kind(), PileShapeUntilIO::kBeamKind);
}

// A beam cap's hook typed on its picture is read as its row is: 12x is no length, said on the
// prompt line, and the picture keeps its hook unchanged and unmarked.
TEST(PileShapePicture, ABeamHookThatIsNoLengthLeavesThePictureUnchanged) {
    testing::HostFixture host;
    PileShapeIO beams;
    beams.kind = PileShapeUntilIO::kBeamKind;
    BeamPileSettingShape& beam = beams.BeamShape();
    const std::wstring before = beam.settings.topHook;
    Edit(beam, BeamPileSettingShape::kTopHook, L"12x");
    EXPECT_EQ(beam.settings.topHook, before);
    EXPECT_FALSE(beams.changed);
    EXPECT_EQ(host.app.prompts, std::vector<std::wstring>{L"面筋弯钩 “12x” 不是数，请输入 0～2147483647 之间的数"});
    Edit(beam, BeamPileSettingShape::kBottomHook, L"300");
    EXPECT_EQ(beam.settings.bottomHook, L"300");
    EXPECT_TRUE(beams.changed);
}

} // namespace
} // namespace korvath
