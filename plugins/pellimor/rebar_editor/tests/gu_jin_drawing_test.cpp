// The stirrup view's drawing: the dimension chain and its tags, the check box "伸至上层" as the
// pick drawing's part, the joint zones' notation, the stirrups inside the foundation and the
// water-stop mark.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/zhu_section.h"
#include "plugins/pellimor/rebar_editor/tests/recording_render.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

using testing::Recorder;

// A 3000 column standing at 0, top joint 500, zones of 500.
View_GuJin ThreeThousand() {
    View_GuJin view;
    view.canvasBottom = 0;
    view.canvasTop = 3000;
    view.topJointHeight = 500;
    view.lowerDenseLength = 500;
    view.upperDenseLength = 500;
    view.zones = {{0, 500}, {2000, 2500}, {2500, 3000}};
    view.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
    return view;
}

int FoundationStirrups(const Recorder& r) {
    int n = 0;
    for (const auto& s : r.strokes)
        if (s.points.size() == 4 && s.colour == 0x800080) ++n;
    return n;
}

TEST(GuJinDrawing, TheDimensionChainReadsFromTheTopAndOnlyTheMiddleCannotBeEdited) {
    View_GuJin view = ThreeThousand();
    Recorder r;
    view.Draw(&r, false);
    const std::pair<std::intptr_t, const wchar_t*> tagged[] = {
        {kGuJinTopJoint, L"500"}, {kGuJinUpperDense, L"500"}, {kGuJinLowerDense, L"500"}};
    for (const auto& [tag, text] : tagged) {
        const Recorder::Text* t = r.Tagged(tag);
        ASSERT_NE(t, nullptr) << tag;
        EXPECT_EQ(t->text, text);
    }
    const Recorder::Text* middle = r.Find(L"1500");
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->tag, 0);
    EXPECT_EQ(middle->at.y, 1250);
    const Recorder::Text* spec = r.Tagged(kGuJinStirrups);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->text, L"C10@100/200");
    // The top joint zone carries the joint notation: the main stirrups at their densified
    // spacing when it is not set.
    const Recorder::Text* joint = r.Tagged(kGuJinJointStirrups);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->text, L"C10@100");
    EXPECT_EQ(joint->at.y, 2750);
}

// The chain's four dimensions are the library's dimensions: a tick of width 5 at both ends of
// each, on the dimension line 200 left of x 200.
TEST(GuJinDrawing, TheChainIsDrawnAsDimensionsOfTheLibrary) {
    View_GuJin view = ThreeThousand();
    Recorder r;
    view.Draw(&r, false);
    EXPECT_EQ(r.StrokesIn(0x800080, 5), 8);
    for (const auto& s : r.strokes)
        if (s.colour == 0x800080 && s.width == 5) {
            ASSERT_EQ(s.points.size(), 2u);
            EXPECT_NEAR((s.points[0].x + s.points[1].x) / 2, 0, 1e-9);
        }
}

// The strokes a pick drawing puts down as the check box's part, by their first points.
std::vector<sys::Point2d> CheckBoxStrokes(const Recorder& r, const View_GuJin& view) {
    std::vector<sys::Point2d> out;
    const auto item = reinterpret_cast<std::intptr_t>(&view.extensionHeight);
    for (std::size_t i = 0; i < r.strokes.size(); ++i)
        if (r.strokeItems[i] == item) out.push_back(r.strokes[i].points.front());
    return out;
}

TEST(GuJinDrawing, TheCheckBoxIsOfferedOnlyWithALikeColumnAboveAndTicksWithTheExtension) {
    View_GuJin view = ThreeThousand();
    Recorder r;
    view.PickDraw(&r);
    EXPECT_EQ(r.Find(L"伸至上层"), nullptr);
    EXPECT_TRUE(CheckBoxStrokes(r, view).empty());

    view.offersExtension = true;
    r = Recorder();
    view.PickDraw(&r);
    ASSERT_NE(r.Find(L"伸至上层"), nullptr);
    // The box alone is the pick's part 1; what follows it is no part.
    EXPECT_EQ(CheckBoxStrokes(r, view), (std::vector<sys::Point2d>{{480, 3000}}));
    EXPECT_EQ(r.item, 0) << "the part ends after the box";
    int ticks = 0;
    for (const auto& s : r.strokes) ticks += s.points.size() == 3 && s.width == 3;
    EXPECT_EQ(ticks, 0);

    // Running on into a column of 3600 above: the box stands at that column's top, ticked.
    view.extensionHeight = 3600;
    r = Recorder();
    view.PickDraw(&r);
    EXPECT_EQ(CheckBoxStrokes(r, view), (std::vector<sys::Point2d>{{480, 6600}, {430, 6625}}));
    ticks = 0;
    for (const auto& s : r.strokes) ticks += s.points.size() == 3 && s.width == 3;
    EXPECT_EQ(ticks, 1);

    // Drawn for the screen, nothing is a part.
    r = Recorder();
    view.Draw(&r, false);
    EXPECT_TRUE(CheckBoxStrokes(r, view).empty());
}

TEST(GuJinDrawing, AWaterStopIsMarkedAtItsLevel) {
    View_GuJin view = ThreeThousand();
    Recorder r;
    view.Draw(&r, false);
    for (const auto& s : r.strokes) EXPECT_NE(s.points.front().x, 320) << "no plate, no mark";
    view.waterStopLevel = 1200;
    r = Recorder();
    view.Draw(&r, false);
    std::vector<std::vector<sys::Point2d>> mark;
    for (const auto& s : r.strokes)
        if (s.colour == 0xFFFFFF && (s.points.front().x == 320 || s.points.front().x == 295)) mark.push_back(s.points);
    EXPECT_EQ(mark, (std::vector<std::vector<sys::Point2d>>{
                        {{320, 1120}, {320, 1280}}, {{320, 1120}, {295, 1095}}, {{295, 1305}, {320, 1280}}}));
}

TEST(GuJinDrawing, FoundationStirrupsStandInTheFoundationUnderTheColumn) {
    struct Case {
        std::int32_t thickness;
        const wchar_t* stirrups;
        std::vector<double> levels; // below the column bottom
    };
    const Case cases[] = {
        {1000, L"3C10", {-100, -750, -425}},
        {1000, L"C10@800", {-100, -750}},
        {350, L"3C10", {}},
    };
    CurrentColumnSettings().foundationBottomCover = 150;
    for (const Case& c : cases) {
        View_GuJin view = ThreeThousand();
        view.foundationThickness = c.thickness;
        ZhuSection section;
        section.SetFoundationStirrupText(c.stirrups);
        view.foundationStirrupSpec = section.footingStirrupSpec;
        Recorder r;
        view.Draw(&r, false);
        std::vector<double> levels;
        for (const auto& s : r.strokes)
            if (s.points.size() == 4 && s.colour == 0x800080) levels.push_back(s.points[0].y);
        EXPECT_EQ(levels, c.levels) << c.thickness << " " << FoundationStirrups(r);
        const Recorder::Text* thickness = r.Tagged(kGuJinFoundationThickness);
        if (c.levels.empty()) {
            EXPECT_EQ(thickness, nullptr);
        } else {
            ASSERT_NE(thickness, nullptr);
            EXPECT_EQ(thickness->text, std::to_wstring(c.thickness));
        }
    }
}

} // namespace
} // namespace pellimor
