// Typed answers at the bar and stirrup prompts and in the tool bar's bar-type box.
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail_editor/bar_answers.h"
#include "plugins/pellimor/detail_editor/detail_editor_values.h"

namespace pellimor {
namespace {

TEST(BarTypeBox, ACountNotationThenASpacingNotationThenABarType) {
    DetailEditorValues v;
    v.barSpacing = 200;
    EXPECT_EQ(v.ApplyBarTypeBoxText(L"4C20", L"C25"), L"4C20");
    EXPECT_EQ(v.barCount, 4);
    EXPECT_EQ(v.barSpacing, 0);
    EXPECT_EQ(v.barType.grade, 3);
    EXPECT_EQ(v.barType.DiameterInt(), 20);

    EXPECT_EQ(v.ApplyBarTypeBoxText(L"C20@150", L"4C20"), L"C20@150");
    EXPECT_EQ(v.barSpacing, 150);
    EXPECT_EQ(v.barCount, 4);

    EXPECT_EQ(v.ApplyBarTypeBoxText(L"b25", L"C20@150"), L"B25");
    EXPECT_EQ(v.barCount, 2);
    EXPECT_EQ(v.barSpacing, 0);
    EXPECT_EQ(v.barType.grade, 2);
    EXPECT_EQ(v.barType.DiameterInt(), 25);
}

TEST(BarTypeBox, TextThatIsNoNotationGivesThePreviousTextBackAndChangesNothing) {
    DetailEditorValues v;
    v.barCount = 6;
    v.barSpacing = 100;
    EXPECT_EQ(v.ApplyBarTypeBoxText(L"hello", L"C16@100"), L"C16@100");
    EXPECT_EQ(v.barCount, 6);
    EXPECT_EQ(v.barSpacing, 100);
    EXPECT_EQ(v.barType.DiameterInt(), 20);
    // Only the first 29 characters are read: a notation beyond them is not seen.
    EXPECT_EQ(v.ApplyBarTypeBoxText(std::wstring(29, L'x') + L"4C20", L"C16"), L"C16");
    EXPECT_EQ(v.barCount, 6);
}

struct BarTypeCase {
    const wchar_t* typed;
    bool read;
    int grade;
    float diameter;
};

TEST(BarTypeAnswer, NumbersSetTheDiameterWithinItsRangeAndLettersTheGrade) {
    const BarTypeCase cases[] = {
        {L"12.5", true, 3, 12.5f}, {L"12.3", true, 3, 12.5f}, {L"12", true, 3, 12.0f},
        {L"12.0005", true, 3, 12.0f}, {L"45", false, 3, 20.0f}, {L"4", false, 3, 20.0f},
        {L"40.2", true, 3, 40.5f}, {L"5", true, 3, 5.0f}, {L"b", true, 2, 20.0f},
        {L"B", true, 2, 20.0f}, {L"D16", true, 4, 16.0f}, {L"j", false, 3, 20.0f},
        {L"12x", false, 3, 20.0f}, {L"", false, 3, 20.0f},
    };
    for (const BarTypeCase& c : cases) {
        sys::GradeDiameter type(3, 20);
        EXPECT_EQ(ApplyBarTypeAnswer(type, c.typed), c.read) << static_cast<const void*>(c.typed);
        EXPECT_EQ(type.grade, c.grade) << c.diameter;
        EXPECT_FLOAT_EQ(type.Diameter(), c.diameter) << c.grade;
    }
}

TEST(CountAnswer, ANotationSetsBothALetterTheGradeANumberTheCount) {
    int count = 2;
    sys::GradeDiameter type(3, 20);
    EXPECT_TRUE(ParseCountAnswer(count, type, L"(6B16)"));
    EXPECT_EQ(count, 6);
    EXPECT_EQ(type.grade, 2);
    EXPECT_EQ(type.DiameterInt(), 16);
    EXPECT_TRUE(ParseCountAnswer(count, type, L"3.9"));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(ParseCountAnswer(count, type, L"C25"));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(type.grade, 3);
    EXPECT_EQ(type.DiameterInt(), 25);
    EXPECT_FALSE(ParseCountAnswer(count, type, L"@@"));
    EXPECT_FALSE(ParseCountAnswer(count, type, L"1e300"));
    EXPECT_EQ(count, 3);
}

TEST(SpacingAnswer, ANotationWithADashSetsBothANumberTheSpacing) {
    int spacing = 0;
    sys::GradeDiameter type(3, 20);
    EXPECT_TRUE(ParseSpacingAnswer(spacing, type, L"A12-150"));
    EXPECT_EQ(spacing, 150);
    EXPECT_EQ(type.grade, 1);
    EXPECT_EQ(type.DiameterInt(), 12);
    EXPECT_TRUE(ParseSpacingAnswer(spacing, type, L"175.8"));
    EXPECT_EQ(spacing, 175);
    EXPECT_EQ(type.grade, 1);
}

TEST(StirrupAnswer, ANotationReplacesAllANumberADiameterOrTheSpacing) {
    sys::RebarAltDenseSpacingSpec n = sys::RebarAltDenseSpacingSpec::FromText(L"C10/8@100/200");
    ASSERT_EQ(n.Spacing(), 100);
    ASSERT_EQ(n.NormalSpacing(), 200);

    EXPECT_TRUE(ParseStirrupAnswer(n, L"12.2"));
    EXPECT_FLOAT_EQ(n.Spec().Diameter(), 12.5f);
    EXPECT_EQ(n.Spec().grade, 3);
    EXPECT_EQ(n.secondDiameterByte, 0);
    EXPECT_EQ(n.Spacing(), 100);

    EXPECT_TRUE(ParseStirrupAnswer(n, L"150"));
    EXPECT_EQ(n.Spacing(), 150);
    EXPECT_EQ(n.NormalSpacing(), 150);

    EXPECT_FALSE(ParseStirrupAnswer(n, L"3"));
    EXPECT_FALSE(ParseStirrupAnswer(n, L"stirrup"));
    EXPECT_EQ(n.Spacing(), 150);

    EXPECT_TRUE(ParseStirrupAnswer(n, L"A8@200"));
    EXPECT_EQ(n.Spec().grade, 1);
    EXPECT_EQ(n.Spacing(), 200);
}

} // namespace
} // namespace pellimor
