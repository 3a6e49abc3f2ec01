// The free ruler: which dimension its placement point chooses, a typed length moving one of
// its ends (or removing it) in one undo step, and the beam's rulers brought onto the canvas
// and written back only by 确定保存.
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/quick_biao_chi_shape.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

// Draws the ruler into an in-memory image and keeps the text items in drawing order, so a test can
// read the measured length as the user would see it.
std::vector<std::wstring> DrawnTexts(QuickBiaoChiShape& ruler) {
    sys::VectorImage image;
    LayoutImageRender render(image);
    ruler.Draw(&render, false);
    std::vector<std::wstring> texts;
    for (const sys::VectorImage::Item& item : image.items)
        if (item.kind == sys::VectorImage::kText) texts.push_back(item.text);
    return texts;
}

// Finds the first ruler still on the canvas. A removed shape keeps its entry, marked kRemoved, so
// without the flag test a deleted ruler would still be found. Tests call this again after an edit,
// undo or redo instead of holding on to an earlier pointer.
QuickBiaoChiShape* Live(BeamEditCanvas& canvas) {
    for (const auto& entry : canvas.shapes)
        if (entry != nullptr && (entry->flags & sys::QuickDraw::kRemoved) == 0)
            if (auto* ruler = dynamic_cast<QuickBiaoChiShape*>(entry->shape)) return ruler;
    return nullptr;
}

// A point above or below the measured box, with x between 0 and 2500, gives the horizontal
// distance; a point to its left or right, with y between 0 and 1000, gives the vertical one. So
// (1000, 1500) shows 2500 and (3000, 500) shows 1000.
TEST(QuickBiaoChiShapeTest, ThePlacementPointChoosesWhatIsMeasured) {
    struct Case {
        sys::Point2d place;
        const wchar_t* measured;
    };
    // 2500 across and 1000 up between the measured points.
    for (const Case& c : {Case{{1000, -500}, L"2500"}, Case{{1000, 1500}, L"2500"}, Case{{3000, 500}, L"1000"},
                          Case{{-300, 500}, L"1000"}}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.measured)));
        QuickBiaoChiShape ruler({0, 0}, {2500, 1000}, c.place);
        EXPECT_EQ(DrawnTexts(ruler), std::vector<std::wstring>{c.measured});
    }
    // Placed on the first measured point, the ruler has no side to measure and draws nothing. The
    // export still succeeds and still sets the layer, but adds no items.
    QuickBiaoChiShape ruler({0, 0}, {2500, 1000}, {0, 0});
    // Both strings start filled so that the checks prove Describe overwrites them, the prompt with
    // an empty text.
    std::wstring title = L"x", prompt = L"y";
    ruler.Describe(title, prompt);
    EXPECT_EQ(title, L"【标尺】");
    EXPECT_EQ(prompt, L"");
    sys::VectorImage image;
    EXPECT_TRUE(ruler.ExportImage(image));
    EXPECT_TRUE(image.items.empty());
    EXPECT_EQ(image.layer, L"标尺");
}

// The sign picks the end that moves. 2000 keeps the start and puts the end at 0 + 2000; -2000
// keeps the end and puts the start at 2500 - 2000 = 500. A length that differs from the present
// 2500 by only 1, such as 2501 or -2499, changes nothing.
TEST(QuickBiaoChiShapeTest, ATypedLengthMovesOneEndInOneUndoStepAndZeroRemovesTheRuler) {
    struct Case {
        const wchar_t* typed;
        bool changes;
        double startX, endX;
    };
    // The leading number cut to whole millimetres, as typed, without a word.
    for (const Case& c : {Case{L"-2000", true, 500, 2500}, Case{L"2000", true, 0, 2000},
                          Case{L"2000x", true, 0, 2000}, Case{L"2000.9", true, 0, 2000},
                          Case{L"-2000.9", true, 500, 2500}, Case{L" 1500mm", true, 0, 1500},
                          Case{L"2501", false, 0, 2500}, Case{L"-2499", false, 0, 2500},
                          Case{L"2501.9", false, 0, 2500}}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        BeamEditCanvas canvas;
        // Adding a shape this way records no undo step, so any step found below comes from
        // SetText.
        canvas.AddShape(new QuickBiaoChiShape({0, 0}, {2500, 0}, {1000, -400}));
        const std::wstring typed = c.typed;
        Live(canvas)->SetText(1, typed.c_str(), static_cast<unsigned>(typed.size()), &canvas);
        ASSERT_NE(Live(canvas), nullptr);
        EXPECT_DOUBLE_EQ(Live(canvas)->start.x, c.startX);
        EXPECT_DOUBLE_EQ(Live(canvas)->end.x, c.endX);
        // Undo answers false when there is no step to take back, which shows that an ignored
        // length left no empty step behind.
        EXPECT_EQ(canvas.Undo(), c.changes);
        EXPECT_DOUBLE_EQ(Live(canvas)->start.x, 0);
        EXPECT_DOUBLE_EQ(Live(canvas)->end.x, 2500);
    }
    // A length of 0 takes the ruler away, undoably: 0.9 cut to it, and a text without a number.
    for (const wchar_t* typed : {L"0", L"0.4", L"0.9", L"-0.9", L"abc", L"", L"x2000"}) {
        BeamEditCanvas canvas;
        canvas.AddShape(new QuickBiaoChiShape({0, 0}, {2500, 0}, {1000, -400}));
        Live(canvas)->SetText(1, typed, static_cast<unsigned>(std::wcslen(typed)), &canvas);
        // The ruler is gone only in the sense of Live: the single undo below brings it back at its
        // old length.
        EXPECT_EQ(Live(canvas), nullptr);
        ASSERT_TRUE(canvas.Undo());
        ASSERT_NE(Live(canvas), nullptr);
        EXPECT_DOUBLE_EQ(Live(canvas)->end.x, 2500);
    }
}

// A length past what an int holds could not be measured: refused on the prompt line with the
// field and the range, and the ruler stays as it was, with nothing to undo.
TEST(QuickBiaoChiShapeTest, ALengthPastAnIntKeepsTheRulerAndIsSaid) {
    // Stands in for the host application and collects the prompt lines in host.app.prompts.
    korvath::testing::HostFixture host;
    const struct {
        const wchar_t* typed;
        const wchar_t* prompt;
    } cases[] = {
        {L"3e9", L"标尺长度 3000000000 不在 -2147483647～2147483647 之间，请重新输入"},
        {L"3000000000", L"标尺长度 3000000000 不在 -2147483647～2147483647 之间，请重新输入"},
        {L"-2147483648", L"标尺长度 -2147483648 不在 -2147483647～2147483647 之间，请重新输入"},
    };
    // The last case is itself a valid int, but its length without the sign, 2147483648, is not, so
    // the accepted range is symmetric.
    for (const auto& c : cases) {
        // Cleared for each case, because the last check expects exactly one message.
        host.app.prompts.clear();
        BeamEditCanvas canvas;
        canvas.AddShape(new QuickBiaoChiShape({0, 0}, {2500, 0}, {1000, -400}));
        Live(canvas)->SetText(1, c.typed, static_cast<unsigned>(std::wcslen(c.typed)), &canvas);
        ASSERT_NE(Live(canvas), nullptr) << c.typed;
        EXPECT_DOUBLE_EQ(Live(canvas)->start.x, 0) << c.typed;
        EXPECT_DOUBLE_EQ(Live(canvas)->end.x, 2500) << c.typed;
        EXPECT_FALSE(canvas.Undo()) << c.typed;
        EXPECT_EQ(host.app.prompts, std::vector<std::wstring>{c.prompt}) << c.typed;
    }
}

// Inside korvath the plain name testing means korvath::testing, where the beam fixture lives;
// GoogleTest's own namespace therefore needs the leading colons.
class RulersOnTheCanvas : public ::testing::Test, public testing::TwoSpanBeam {};

TEST_F(RulersOnTheCanvas, TheBeamsRulersAreShownAndChangedOnlyBySaving) {
    stored.dimensionLines.push_back({{0, -3000}, {2500, -3000}, {1000, -3400}});
    stored.dimensionLines.push_back({{0, -3000}, {0, -2000}, {300, -2500}});
    {
        // The inner block destroys this form without saving, so the check after it sees what a
        // plain close leaves in the stored beam.
        auto form = Open();
        ASSERT_NE(Live(form->helpDraw), nullptr);
        Live(form->helpDraw)->SetText(1, L"-2000", 5, &form->helpDraw);
    }
    ASSERT_EQ(stored.dimensionLines.size(), 2u);
    EXPECT_DOUBLE_EQ(stored.dimensionLines[0].a.x, 0) << "closed without 确定保存";

    auto form = Open();
    // Counts rulers over all entries: the two stored ones must each appear once in a newly opened
    // form.
    int rulers = 0;
    for (const auto& entry : form->helpDraw.shapes)
        if (dynamic_cast<QuickBiaoChiShape*>(entry->shape) != nullptr) ++rulers;
    EXPECT_EQ(rulers, 2);
    // The first ruler's start moves to 2500 - 2000 = 500. Its y values and placement point must
    // survive the save, and the second ruler must come back unchanged and in second place.
    Live(form->helpDraw)->SetText(1, L"-2000", 5, &form->helpDraw);
    form->OnSaveAndClose();
    ASSERT_EQ(stored.dimensionLines.size(), 2u);
    EXPECT_EQ(stored.dimensionLines[0], (ZrdFoucs::DimensionLine{{500, -3000}, {2500, -3000}, {1000, -3400}}));
    EXPECT_EQ(stored.dimensionLines[1], (ZrdFoucs::DimensionLine{{0, -3000}, {0, -2000}, {300, -2500}}));
}

TEST_F(RulersOnTheCanvas, ARemovedRulerIsGoneFromTheSavedBeam) {
    stored.dimensionLines.push_back({{0, -3000}, {2500, -3000}, {1000, -3400}});
    auto form = Open();
    Live(form->helpDraw)->SetText(1, L"0", 1, &form->helpDraw);
    // Saving must leave out the ruler that the canvas holds only for undo.
    form->OnSaveAndClose();
    EXPECT_TRUE(stored.dimensionLines.empty());
}

// 标尺's operation: a ruler added in one undo step, undone and redone, and stored by 确定保存
// with its three points in order.
TEST_F(RulersOnTheCanvas, AnAddedRulerIsOneUndoStepAndIsSavedWithItsThreePoints) {
    auto form = Open();
    ASSERT_EQ(Live(form->helpDraw), nullptr);
    QuickBiaoChiShape* added = BeamEditAddRuler(form->helpDraw, {0, -3000}, {2500, -3000}, {1000, -3400});
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Live(form->helpDraw), added);
    // Opening the beam leaves no steps on the stack, so the one counted here is the added ruler.
    EXPECT_EQ(form->helpDraw.undoStack.Size(), 1u);
    EXPECT_EQ(DrawnTexts(*added), std::vector<std::wstring>{L"2500"});
    ASSERT_TRUE(form->helpDraw.Undo());
    EXPECT_EQ(Live(form->helpDraw), nullptr);
    // Redo comes before the save so that the ruler is live again when the canvas is written back.
    ASSERT_TRUE(form->helpDraw.Redo());
    ASSERT_NE(Live(form->helpDraw), nullptr);
    form->OnSaveAndClose();
    ASSERT_EQ(stored.dimensionLines.size(), 1u);
    EXPECT_EQ(stored.dimensionLines[0], (ZrdFoucs::DimensionLine{{0, -3000}, {2500, -3000}, {1000, -3400}}));
}

} // namespace
} // namespace korvath
