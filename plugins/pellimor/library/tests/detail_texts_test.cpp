// A detail's mark, elevation range and stirrup notation read from the texts around it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/detail_texts.h"

namespace pellimor {
namespace {

// Feeds small sets of drawing texts to AssignDetailTexts and checks the name, elevation range and
// stirrup it fills in, with direct checks of ParseStirrupNotation and DetailTextReference beside
// them. Detail owns the texts and keeps a second list of pointers to them. Assign hands over that
// list, and texts that have been used up are gone from it afterwards, so its size and content are
// part of each expected result. Stirrup specs are compared through their formatted strings.
std::wstring Notation(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

// The texts stay alive in owned even after their pointers leave texts, so what Add returned can
// still be compared after Assign. The name starts as GBZ1, so any other name was read from a text.
struct Detail {
    std::vector<std::unique_ptr<sys::CadText>> owned;
    std::vector<const sys::CadText*> texts;
    std::wstring name = L"GBZ1";
    ColumnDetailFields fields;
    sys::RebarAltDenseSpacingSpec stirrup;

    const sys::CadText* Add(const wchar_t* s, double x, double y) {
        owned.push_back(std::make_unique<sys::CadText>(s, -1, sys::Point2d(x, y), 5.0, 0.0, 1.0, 0));
        texts.push_back(owned.back().get());
        return owned.back().get();
    }
    void Assign(const sys::Point2d& reference = {0, 0}, const sys::Matrix44& offset = {}) {
        AssignDetailTexts(texts, {&name, &fields, &stirrup}, reference, offset);
    }
};

TEST(ParseStirrupNotationTest, StoresOnlyOnSuccess) {
    sys::RebarAltDenseSpacingSpec spec;
    ASSERT_TRUE(ParseStirrupNotation(L"箍筋 C10@100/200", spec));
    EXPECT_EQ(spec.Spacing(), 100);
    EXPECT_EQ(spec.NormalSpacing(), 200);
    const std::wstring before = Notation(spec);
    EXPECT_FALSE(ParseStirrupNotation(L"KZ1", spec));
    EXPECT_FALSE(ParseStirrupNotation(L"", spec));
    EXPECT_EQ(Notation(spec), before);
    // The 10 after the slash is not taken for a spacing here; the spacing is the 150 behind the
    // hyphen.
    ASSERT_TRUE(ParseStirrupNotation(L"C8/10-150", spec));
    EXPECT_EQ(spec.Spacing(), 150);
}

TEST(AssignDetailTextsTest, MarkRangeAndStirrup) {
    Detail d;
    const sys::CadText* mark = d.Add(L"KZ1", 0, -100);
    d.Add(L"-0.050~3.600", 0, -200);
    d.Add(L"C10@100/200", 0, -300);
    d.Assign();
    EXPECT_EQ(d.name, L"KZ1");
    // Elevations are written in metres and stored in millimetres: -0.050 becomes -50 and 3.600
    // becomes 3600.
    EXPECT_EQ(d.fields.bottomElevation, -50);
    EXPECT_EQ(d.fields.topElevation, 3600);
    EXPECT_EQ(d.stirrup.Spacing(), 100);
    EXPECT_EQ(d.stirrup.NormalSpacing(), 200);
    // The range and stirrup texts are taken off the list, while a text that is only the mark stays
    // on it.
    ASSERT_EQ(d.texts.size(), 1U);
    EXPECT_EQ(d.texts[0], mark);
}

TEST(AssignDetailTextsTest, MarkAfterAPrefixWordTakesTheRangeFromTheRest) {
    Detail d;
    d.Add(L"柱 KZ3 基础～7.200", 0, 0);
    d.Assign();
    EXPECT_EQ(d.name, L"KZ3");
    // The word before the full-width tilde gives the foundation constant instead of a number.
    EXPECT_EQ(d.fields.bottomElevation, ColumnDetailFields::kFoundation);
    EXPECT_EQ(d.fields.topElevation, 7200);
    EXPECT_TRUE(d.texts.empty());
}

// Unlike a mark behind a prefix word, a mark at the start is cut at the space and the range after
// it is not read, so the fields keep their initial 0 and 3000 and the text stays on the list.
TEST(AssignDetailTextsTest, NameCutAtItsSpaceAndTheRestIgnored) {
    Detail d;
    d.Add(L"KZ2 3.600~7.200", 0, 0);
    d.Assign();
    EXPECT_EQ(d.name, L"KZ2");
    EXPECT_EQ(d.fields.bottomElevation, 0);  // untouched
    EXPECT_EQ(d.fields.topElevation, 3000);
    EXPECT_EQ(d.texts.size(), 1U);
}

TEST(AssignDetailTextsTest, NearerMarkWinsInEitherOrder) {
    for (bool nearFirst : {true, false}) {
        Detail d;
        if (nearFirst) d.Add(L"KZ-near", 10, 10);
        d.Add(L"KZ-far", 500, 500);
        if (!nearFirst) d.Add(L"KZ-near", 10, 10);
        d.Assign();
        EXPECT_EQ(d.name, L"KZ-near") << nearFirst;
        EXPECT_EQ(d.texts.size(), 2U);
    }
}

TEST(AssignDetailTextsTest, MarkAsFarAsTheChosenOneIsSkippedWhole) {
    Detail d;
    d.Add(L"KZ-first", 0, 100);
    // As far as the first: neither its name nor its range is read.
    const sys::CadText* tie = d.Add(L"柱 KZ-second 0.000~3.000", 0, -100);
    d.Assign();
    EXPECT_EQ(d.name, L"KZ-first");
    EXPECT_EQ(d.fields.topElevation, 3000);
    EXPECT_EQ(d.fields.bottomElevation, 0);
    // Reading the range would have taken the second text off the list, as it does for a mark
    // behind a prefix word.
    ASSERT_EQ(d.texts.size(), 2U);
    EXPECT_EQ(d.texts[1], tie);
}

TEST(AssignDetailTextsTest, DistanceIsMeasuredThroughTheDrawingOffset) {
    Detail d;
    d.Add(L"KZ-a", 1000, 1000);
    d.Add(L"KZ-b", 0, 0);
    // The offset brings KZ-a to the reference point and KZ-b to (-1000, -1000), about 1414 away;
    // without it KZ-b would be the nearer.
    d.Assign({0, 0}, sys::Matrix44::Translation(-1000, -1000, 0));
    EXPECT_EQ(d.name, L"KZ-a");
}

TEST(AssignDetailTextsTest, HyphenNotationBeforeAnyRangeIsTakenAsTheRange) {
    Detail d;
    d.Add(L"C8-200", 0, 0);
    d.Assign();
    EXPECT_TRUE(d.texts.empty());
    // The text was used up as a range, so the stirrup falls back to the default that C1@200
    // describes.
    EXPECT_EQ(Notation(d.stirrup), Notation(sys::RebarAltDenseSpacingSpec::FromText(L"C1@200")));
}

// Lower means the smaller y, -50 against 50. If the higher text comes first it is taken and then
// replaced, so both leave the list.
TEST(AssignDetailTextsTest, LowerOfTwoStirrupNotationsWins) {
    for (bool lowFirst : {true, false}) {
        Detail d;
        d.Add(L"0.000~3.000", 0, 0);
        if (lowFirst) d.Add(L"C12@100", 0, -50);
        const sys::CadText* high = d.Add(L"C8@200", 0, 50);
        if (!lowFirst) d.Add(L"C12@100", 0, -50);
        d.Assign();
        EXPECT_EQ(d.stirrup.Spacing(), 100) << lowFirst;
        if (lowFirst) {
            // The higher one came second and is not taken, so it stays.
            ASSERT_EQ(d.texts.size(), 1U);
            EXPECT_EQ(d.texts[0], high);
        } else {
            EXPECT_TRUE(d.texts.empty());
        }
    }
}

TEST(AssignDetailTextsTest, NoStirrupTextGivesTheDefault) {
    Detail d;
    d.Add(L"KZ1", 0, 0);
    d.Assign();
    EXPECT_EQ(d.stirrup.Spacing(), 200);
    EXPECT_EQ(Notation(d.stirrup), Notation(sys::RebarAltDenseSpacingSpec::FromText(L"C1@200")));
    // Without this check, two empty strings would pass the comparison above.
    EXPECT_NE(Notation(d.stirrup), L"");
}

TEST(DetailTextReferenceTest, BoxCentreInDrawingUnits) {
    // The centre (300, 200) is divided by the scale 0.25.
    const sys::Point2d r = DetailTextReference({0, 0}, {600, 400}, 0.25);
    EXPECT_DOUBLE_EQ(r.x, 1200);
    EXPECT_DOUBLE_EQ(r.y, 800);
}

} // namespace
} // namespace pellimor
