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
    const wchar_t* said;
};

// A number typed alone is the decimal at the start of the text: a diameter by its whole part k
// when 4 < k <= 40, with a half for a fraction above 0.001; another number changes nothing, a text
// that starts with no number is no answer. Nothing is said.
TEST(BarTypeAnswer, NumbersSetTheDiameterByTheirWholePartAndLettersTheGrade) {
    const BarTypeCase cases[] = {
        {L"12.5", true, 3, 12.5f, L""}, {L"12.3", true, 3, 12.5f, L""}, {L" 12.3 ", true, 3, 12.5f, L""},
        {L"12", true, 3, 12.0f, L""},   {L"12mm", true, 3, 12.0f, L""}, {L"12.0005", true, 3, 12.0f, L""},
        {L"45", true, 3, 20.0f, L""},   {L"4", true, 3, 20.0f, L""},    {L"4.9", true, 3, 20.0f, L""},
        {L"-12", true, 3, 20.0f, L""},  {L"40.2", true, 3, 40.5f, L""}, {L"40.7", true, 3, 40.5f, L""},
        {L"5", true, 3, 5.0f, L""},     {L"b", true, 2, 20.0f, L""},    {L"B", true, 2, 20.0f, L""},
        {L"D16", true, 4, 16.0f, L""},  {L"j", false, 3, 20.0f, L""},   {L"12x", true, 3, 12.0f, L""},
        {L"", false, 3, 20.0f, L""},    {L"x12", false, 3, 20.0f, L""},
    };
    for (const BarTypeCase& c : cases) {
        sys::GradeDiameter type(3, 20);
        std::wstring said = L"before";
        EXPECT_EQ(ApplyBarTypeAnswer(type, c.typed, &said), c.read) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(type.grade, c.grade) << ::testing::PrintToString(c.typed);
        EXPECT_FLOAT_EQ(type.Diameter(), c.diameter) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(said, c.said) << ::testing::PrintToString(c.typed);
    }
}

TEST(CountAnswer, ANotationSetsBothALetterTheGradeANumberTheCount) {
    int count = 2;
    sys::GradeDiameter type(3, 20);
    std::wstring said;
    EXPECT_TRUE(ParseCountAnswer(count, type, L"(6B16)", &said));
    EXPECT_EQ(count, 6);
    EXPECT_EQ(type.grade, 2);
    EXPECT_EQ(type.DiameterInt(), 16);
    EXPECT_TRUE(ParseCountAnswer(count, type, L"3.9", &said));
    EXPECT_EQ(count, 3) << "its whole part";
    EXPECT_EQ(said, L"");
    EXPECT_TRUE(ParseCountAnswer(count, type, L"C25", &said));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(type.grade, 3);
    EXPECT_EQ(type.DiameterInt(), 25);
    EXPECT_EQ(said, L"");
    EXPECT_FALSE(ParseCountAnswer(count, type, L"@@", &said));
    EXPECT_TRUE(ParseCountAnswer(count, type, L"12ab", &said));
    EXPECT_EQ(count, 12);
}

// A count typed alone is its whole part. One the count notation would not keep as typed (below
// 1, above 65535) is refused naming 根数, keeping the count, instead of laying no bars, a negative
// number of them or billions.
TEST(CountAnswer, ACountTheNotationCannotKeepIsRefusedAndTheCountKept) {
    const struct {
        const wchar_t* typed;
        int count;
        const wchar_t* said;
    } cases[] = {
        {L"7", 7, L""},
        {L"7.9", 7, L""},
        {L"65535", 65535, L""},
        {L"0", 2, L"根数 0 不在 1～65535 之间，请重新输入"},
        {L"0.5", 2, L"根数 0.5 不在 1～65535 之间，请重新输入"},
        {L"-3", 2, L"根数 -3 不在 1～65535 之间，请重新输入"},
        {L"65536", 2, L"根数 65536 不在 1～65535 之间，请重新输入"},
        {L"2147483648", 2, L"根数 2147483648 不在 1～65535 之间，请重新输入"},
        {L"1e300", 2, L"根数 1e300 不在 1～65535 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        int count = 2;
        sys::GradeDiameter type(3, 20);
        std::wstring said;
        EXPECT_TRUE(ParseCountAnswer(count, type, c.typed, &said)) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(count, c.count) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(said, c.said) << ::testing::PrintToString(c.typed);
        EXPECT_EQ(type.DiameterInt(), 20);
    }
}

TEST(SpacingAnswer, ANotationWithADashSetsBothANumberTheSpacing) {
    int spacing = 0;
    sys::GradeDiameter type(3, 20);
    std::wstring said;
    EXPECT_TRUE(ParseSpacingAnswer(spacing, type, L"A12-150", &said));
    EXPECT_EQ(spacing, 150);
    EXPECT_EQ(type.grade, 1);
    EXPECT_EQ(type.DiameterInt(), 12);
    EXPECT_TRUE(ParseSpacingAnswer(spacing, type, L"175.8", &said));
    EXPECT_EQ(spacing, 175);
    EXPECT_EQ(said, L"");
    EXPECT_EQ(type.grade, 1);
    // 0 or a negative spacing laid no inner bars; one beyond 4095 no notation keeps.
    EXPECT_TRUE(ParseSpacingAnswer(spacing, type, L"0", &said));
    EXPECT_EQ(said, L"间距 0 不在 1～4095 之间，请重新输入");
    EXPECT_TRUE(ParseSpacingAnswer(spacing, type, L"4096", &said));
    EXPECT_EQ(said, L"间距 4096 不在 1～4095 之间，请重新输入");
    EXPECT_EQ(spacing, 175);
    EXPECT_TRUE(ParseSpacingAnswer(spacing, type, L"150x", &said));
    EXPECT_EQ(spacing, 150);
    EXPECT_TRUE(ParseSpacingAnswer(spacing, type, L"200mm", &said));
    EXPECT_EQ(spacing, 200);
    EXPECT_FALSE(ParseSpacingAnswer(spacing, type, L"x200", &said));
    EXPECT_EQ(spacing, 200);
}

TEST(StirrupAnswer, ANotationReplacesAllANumberADiameterOrTheSpacing) {
    sys::RebarAltDenseSpacingSpec n = sys::RebarAltDenseSpacingSpec::FromText(L"C10/8@100/200");
    ASSERT_EQ(n.Spacing(), 100);
    ASSERT_EQ(n.NormalSpacing(), 200);
    std::wstring said;

    EXPECT_TRUE(ParseStirrupAnswer(n, L"12.2", &said));
    EXPECT_FLOAT_EQ(n.Spec().Diameter(), 12.5f);
    EXPECT_EQ(n.Spec().grade, 3);
    EXPECT_EQ(n.secondDiameterByte, 0);
    EXPECT_EQ(n.Spacing(), 100);
    EXPECT_EQ(said, L"");

    EXPECT_TRUE(ParseStirrupAnswer(n, L"150", &said));
    EXPECT_EQ(n.Spacing(), 150);
    EXPECT_EQ(n.NormalSpacing(), 150);
    EXPECT_EQ(said, L"");

    EXPECT_TRUE(ParseStirrupAnswer(n, L"3", &said)) << "a number that changes nothing";
    EXPECT_EQ(said, L"");
    EXPECT_FLOAT_EQ(n.Spec().Diameter(), 12.5f);
    EXPECT_TRUE(ParseStirrupAnswer(n, L"40.7", &said));
    EXPECT_FLOAT_EQ(n.Spec().Diameter(), 40.5f);
    // Beyond the notation's 12-bit spacing: refused, the spacing kept.
    EXPECT_TRUE(ParseStirrupAnswer(n, L"5000", &said));
    EXPECT_EQ(said, L"间距 5000 不在 1～4095 之间，请重新输入");
    EXPECT_EQ(n.Spacing(), 150);
    EXPECT_FALSE(ParseStirrupAnswer(n, L"stirrup", &said));
    EXPECT_TRUE(ParseStirrupAnswer(n, L"180ab", &said));
    EXPECT_EQ(n.Spacing(), 180);

    EXPECT_TRUE(ParseStirrupAnswer(n, L"A8@200", &said));
    EXPECT_EQ(n.Spec().grade, 1);
    EXPECT_EQ(n.Spacing(), 200);
}

} // namespace
} // namespace pellimor
