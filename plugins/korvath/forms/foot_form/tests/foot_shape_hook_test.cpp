// The footing section picture's in-place edits: the values each tag changes, the minimums,
// and the step chain's "=" (symmetric in its direction) and "==" (in both directions).
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/forms/foot_form/foot_shape_io.h"
#include "plugins/korvath/forms/foot_form/tests/text_monitor.h"

namespace korvath {
namespace {

using picturetest::TextMonitor;

FootingParams Stepped() {
    FootingParams p = FootingParams::ForKind(FootingBlock::kStepped);
    p.tiers[0].length = 2000;
    p.tiers[0].width = 2000;
    p.tiers[0].height = 300;
    return p;
}

void Edit(FootShapeIO& list, int tag, const std::wstring& text) {
    list.Hook().OnValueEdited(tag, text.c_str(), static_cast<int>(text.size()));
}

TEST(FootShapePicture, TextsShowTheRecordUnderTheirTagsAndTheFormworkEditionNoBars) {
    FootingParams rectangular;
    rectangular.tiers[0].length = 1500;
    rectangular.tiers[0].width = 1200;
    rectangular.tiers[0].height = 400;
    FootShapeIO list;
    list.SetParams(rectangular);
    TextMonitor full;
    list.Hook().Draw(&full);
    EXPECT_EQ(full.texts[FootShapeHook::kLength], L"1500");
    EXPECT_EQ(full.texts[FootShapeHook::kWidth], L"1200");
    EXPECT_EQ(full.texts[FootShapeHook::kBaseHeight], L"400");
    EXPECT_EQ(full.texts[FootShapeHook::kBarsX], rectangular.BarsText(1));
    EXPECT_EQ(full.texts.count(FootShapeHook::kTierHeight), 0u);
    EXPECT_EQ(full.outlines, 2) << "plan and section";

    list.barsHidden = true;
    TextMonitor formwork;
    list.Hook().Draw(&formwork);
    EXPECT_EQ(formwork.texts.count(FootShapeHook::kBarsX), 0u);
    EXPECT_EQ(formwork.texts.count(FootShapeHook::kBarsY), 0u);

    FootShapeIO stepped;
    stepped.SetParams(Stepped());
    Edit(stepped, FootShapeHook::kFirstStepX, L"=400");
    TextMonitor steps;
    stepped.Hook().Draw(&steps);
    EXPECT_EQ(steps.texts[FootShapeHook::kFirstStepX + 1], L"1200");
    EXPECT_EQ(steps.texts[FootShapeHook::kFirstStepY], L"?");
    EXPECT_EQ(steps.texts.count(FootShapeHook::kTierHeight), 1u);
    EXPECT_EQ(steps.outlines, 3) << "plan, section and the upper step";
}

TEST(FootShapeHook, OneEqualsSignSetsBothOffsetsInItsDirectionTwoInBoth) {
    struct Case {
        const wchar_t* text;
        int tag;
        const wchar_t* x[3];
        const wchar_t* y[3];
    } const cases[] = {
        {L"=400", FootShapeHook::kFirstStepX, {L"400", L"1200", L"400"}, {L"?", L"?", L"?"}},
        {L"==400", FootShapeHook::kFirstStepX, {L"400", L"1200", L"400"}, {L"400", L"1200", L"400"}},
        {L"==400", FootShapeHook::kFirstStepY, {L"400", L"1200", L"400"}, {L"400", L"1200", L"400"}},
        {L"=500", FootShapeHook::kFirstStepY, {L"?", L"?", L"?"}, {L"500", L"1000", L"500"}},
    };
    for (const Case& c : cases) {
        FootShapeIO list;
        list.SetParams(Stepped());
        EXPECT_FALSE(list.changed);
        Edit(list, c.tag, c.text);
        EXPECT_TRUE(list.changed);
        FootingParams out;
        list.Hook().CopyParamsTo(&out);
        for (int part = 0; part < 3; ++part) {
            EXPECT_EQ(out.SecondTierText(part, true), c.x[part]) << c.text << " tag " << c.tag << " X part " << part;
            EXPECT_EQ(out.SecondTierText(part, false), c.y[part]) << c.text << " tag " << c.tag << " Y part " << part;
        }
    }
}

TEST(FootShapeHook, SizesOutsideTheirRangeAreRefusedAndBarsThatDoNotReadStay) {
    testing::HostFixture host;
    FootShapeIO list;
    list.SetParams(Stepped());
    Edit(list, FootShapeHook::kTierHeight, L"250");
    Edit(list, FootShapeHook::kWidth, L"1500");
    const std::wstring before = list.Hook().params.BarsText(1);
    Edit(list, FootShapeHook::kBarsX, L"abc");
    Edit(list, FootShapeHook::kBarsY, L"C12@150");
    const FootingParams& p = list.Hook().params;
    EXPECT_EQ(p.tiers[1].height, 250);
    EXPECT_EQ(p.tiers[0].width, 1500);
    EXPECT_EQ(p.BarsText(1), before);
    EXPECT_EQ(p.BarsText(2), L"C12@150");
    EXPECT_TRUE(host.app.prompts.empty());
    // A new record for the next showing keeps the note of the edit.
    list.SetParams(Stepped());
    EXPECT_TRUE(list.changed);
}

// Each size text of the picture is the size of the whole number at its front (0 without one),
// raised to at least 50, a height to at least 200, nothing said (the stepped record: 2000 x 2000,
// base 300, upper tier 300).
TEST(FootShapeHook, APictureSizeIsTheSizeOfItsLeadingWholeNumber) {
    struct Case {
        int tag;
        const wchar_t* text;
        double base, tier, length; // the record afterwards
        const wchar_t* said;       // empty: nothing said
    } const cases[] = {
        {FootShapeHook::kBaseHeight, L"600", 600, 300, 2000, L""},
        {FootShapeHook::kBaseHeight, L"600ab", 600, 300, 2000, L""},
        {FootShapeHook::kBaseHeight, L"-600", 600, 300, 2000, L""},
        {FootShapeHook::kBaseHeight, L"100", 200, 300, 2000, L""},
        {FootShapeHook::kBaseHeight, L"abc", 200, 300, 2000, L""},
        {FootShapeHook::kBaseHeight, L"", 200, 300, 2000, L""},
        {FootShapeHook::kBaseHeight, L"450.9mm", 450, 300, 2000, L""},
        {FootShapeHook::kTierHeight, L"-250", 300, 250, 2000, L""},
        {FootShapeHook::kTierHeight, L"120", 300, 200, 2000, L""},
        {FootShapeHook::kLength, L"30", 300, 300, 50, L""},
        {FootShapeHook::kLength, L"abc", 300, 300, 50, L""},
        {FootShapeHook::kLength, L"2400", 300, 300, 2400, L""},
    };
    for (const Case& c : cases) {
        testing::HostFixture host;
        FootShapeIO list;
        FootingParams stepped = Stepped();
        stepped.tiers[1].height = 300;
        list.SetParams(stepped);
        Edit(list, c.tag, c.text);
        const FootingParams& p = list.Hook().params;
        EXPECT_EQ(p.tiers[0].height, c.base) << c.text;
        EXPECT_EQ(p.tiers[1].height, c.tier) << c.text;
        EXPECT_EQ(p.tiers[0].length, c.length) << c.text;
        EXPECT_EQ(host.app.prompts, std::wstring(c.said).empty() ? std::vector<std::wstring>{}
                                                                  : std::vector<std::wstring>{c.said})
            << c.text;
    }
}

// A step part is the whole number after its equals signs, 0 when no digit follows, without a
// word: on the X chain of 400 / 1200 / 400 (a base of 2000), "abc" is a near part of 0, "=abc"
// takes the X step off as "=0" does (the texts "?"), "==-5" leaves a step that would not fit.
TEST(FootShapeHook, AStepTextIsTheNumberAfterItsEqualsSigns) {
    const struct {
        const wchar_t* typed;
        const wchar_t* nearPart;
        const wchar_t* stepPart;
    } cases[] = {
        {L"abc", L"0", L"1200"},   {L"=abc", L"?", L"?"},   {L"300ab", L"300", L"1200"},
        {L"==-5", L"400", L"1200"}, {L"===400", L"?", L"?"}, {L"", L"0", L"1200"},
        {L" 300", L"0", L"1200"},  {L"=500.9", L"500", L"1000"},
    };
    for (const auto& c : cases) {
        testing::HostFixture host;
        FootShapeIO list;
        list.SetParams(Stepped());
        Edit(list, FootShapeHook::kFirstStepX, L"=400");
        Edit(list, FootShapeHook::kFirstStepX, c.typed);
        FootingParams out;
        list.Hook().CopyParamsTo(&out);
        EXPECT_EQ(out.SecondTierText(0, true), c.nearPart) << c.typed;
        EXPECT_EQ(out.SecondTierText(1, true), c.stepPart) << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
}

} // namespace
} // namespace korvath
