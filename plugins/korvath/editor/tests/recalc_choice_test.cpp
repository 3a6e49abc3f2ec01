// A recalculation's flags, what of the canvas survives it, and its status text.
#include "plugins/korvath/editor/recalc_choice.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(RecalcChoice, FlagsAndSurvivors) {
    EXPECT_EQ(RecalcFlags(false, false, false, false), kRecalcAll);
    EXPECT_EQ(RecalcFlags(true, true, true, true), kRecalcAll);
    const int topOnly = RecalcFlags(true, false, false, false);
    EXPECT_EQ(topOnly, kRecalcTop);
    const struct {
        int kind;
        int category;
        bool keptTopOnly;
        bool keptAll;
    } cases[] = {
        {4, 0, true, true},              // span
        {kShapeBarRow, 1, false, false}, // top row: recomputed
        {kShapeBarRow, 2, true, false},  // the edited bottom stays
        {kShapeBarRow, 3, true, false},  // side
        {kShapeBarRow, 7, false, false}, // haunch bars
        {kShapeStirrups, 0, true, false},
        {kShapePlanView, 1, false, false},
        {kShapeRuler, 0, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeepOnRecalc(c.kind, c.category, topOnly), c.keptTopOnly) << c.kind << "/" << c.category;
        EXPECT_EQ(KeepOnRecalc(c.kind, c.category, kRecalcAll), c.keptAll) << c.kind << "/" << c.category;
    }
    EXPECT_FALSE(KeepOnRecalc(kShapeStirrups, 0, RecalcFlags(false, false, false, true)));
}

TEST(RecalcChoice, DoneText) {
    EXPECT_EQ(RecalcDoneText(1500), L"重算完成！耗时1.50秒。");
    EXPECT_EQ(RecalcDoneText(400), L"重算完成！耗时0.40秒。");
}

} // namespace
} // namespace korvath
