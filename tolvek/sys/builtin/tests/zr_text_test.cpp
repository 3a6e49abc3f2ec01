// The text entities: stored text and its escapes, record, drawing, grip, properties and
// transformation of sys::ZrText, and the line pitch and line drawing of sys::ZrMText.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/builtin/tests/builtin_fixtures.h"
#include "tolvek/sys/builtin/text_escapes.h"
#include "tolvek/sys/builtin/zr_mtext.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace {

using namespace builtintest;
using sys::Color;
using sys::Matrix44;
using sys::Variant;
using sys::ZrMText;
using sys::ZrText;

// Angles are worked out in double and narrowed to float at the point of use, because the text's
// record holds its angle as a float.
constexpr double kPi = 3.14159265358979323846;

// One call of SetText and the text it should leave. A count of -1 reads up to the terminating NUL;
// any other count is an upper limit on the characters read.
struct EscapeCase {
    const char* what;
    const wchar_t* text;
    int count;
    std::wstring stored;
};

class TextEscapes : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(TextEscapes, SetTextStoresTheDecodedText) {
    const EscapeCase& c = GetParam();
    ZrText text;
    // The earlier text makes the null and zero-count cases meaningful: they must empty the text,
    // not leave it as it was.
    text.SetText(L"previous", -1);
    text.SetText(c.text, c.count);
    EXPECT_EQ(text.Text(), c.stored);
}

// A single character with the code 132, which is what the escape %%132 decodes to. It is built
// from its number because that code is a control character in Unicode and has no visible form.
const std::wstring kGrade3 = std::wstring(1, wchar_t(132));

// An escape takes exactly three digits, so %%13225 is character 132 followed by "25". %%140 and
// %%141 enclose a suffix that changes the symbol directly before it: 132 with e or E becomes 134,
// with Rh 137; f gives 135 after 132 but 136 after 133. A group with no symbol directly before it,
// an unknown suffix or a missing close disappears, and the symbol stays as it was. Codes 129, 150
// and 176 stay literal. The count is applied before decoding: four characters of %%13225 leave
// %%13, too short to be an escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEscapes,
    ::testing::Values(EscapeCase{"gradeThenDigits", L"%%13225", -1, kGrade3 + L"25"},
                      EscapeCase{"suffixE", L"%%132%%140e%%141", -1, std::wstring(1, wchar_t(134))},
                      EscapeCase{"suffixUpperCaseThenDigits", L"%%132%%140E%%14125", -1,
                                 std::wstring(1, wchar_t(134)) + L"25"},
                      EscapeCase{"suffixR", L"%%131%%140r%%141", -1, std::wstring(1, wchar_t(138))},
                      EscapeCase{"suffixRH", L"%%132%%140Rh%%141", -1, std::wstring(1, wchar_t(137))},
                      EscapeCase{"suffixFLowGrade", L"%%132%%140f%%141", -1, std::wstring(1, wchar_t(135))},
                      EscapeCase{"suffixFHighGrade", L"%%133%%140f%%141", -1, std::wstring(1, wchar_t(136))},
                      EscapeCase{"groupAfterNoSymbolDropped", L"A%%140e%%141B", -1, L"AB"},
                      EscapeCase{"groupAfterDigitsDropped", L"%%13225%%140e%%141", -1, kGrade3 + L"25"},
                      EscapeCase{"unknownGroupDropped", L"%%132%%140x%%141", -1, kGrade3},
                      EscapeCase{"unclosedGroupDropped", L"%%132%%140e", -1, kGrade3},
                      EscapeCase{"strayCloseDropped", L"a%%141b", -1, L"ab"},
                      EscapeCase{"outsideTheRangeStaysLiteral", L"%%150%%129%%176", -1, L"%%150%%129%%176"},
                      EscapeCase{"shortEscapeAtTheEnd", L"x%%13", -1, L"x%%13"},
                      EscapeCase{"countCutsTheEscape", L"%%13225", 4, L"%%13"},
                      EscapeCase{"countStopsAtNul", L"ab", 10, L"ab"},
                      EscapeCase{"countZero", L"abc", 0, L""}, EscapeCase{"null", nullptr, -1, L""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TextEscapesAnyCode, TurnsEveryThreeDigitCodeIntoItsCharacter) {
    // The last argument widens the accepted codes: with true, 176 is decoded, and with false the
    // same input comes back unchanged.
    EXPECT_EQ(sys::DecodeTextEscapes(L"%%176C", -1, true), std::wstring(1, wchar_t(176)) + L"C");
    EXPECT_EQ(sys::DecodeTextEscapes(L"%%176C", -1, false), L"%%176C");
}

// The text holds what was set, whatever its length; the record carries its first 255
// characters, and a record read back holds what it carried.
TEST(ZrText, ATextOf300CharactersWritesItsFirst255) {
    const std::wstring long300(300, L'字');
    ZrText text(long300.c_str(), {0, 0}, 100);
    EXPECT_EQ(text.Text(), long300);
    // Setting the text through the field function must not shorten it either; the limit of 255
    // belongs to writing the record.
    text.SetTextField(0, long300.c_str(), -1);
    EXPECT_EQ(text.Text(), long300);

    // The record's text block holds 255 characters of three UTF-8 bytes each.
    const auto record = RecordOf(text);
    // The five bytes skipped are the version and the colour with its layer. The length counts
    // bytes, not characters: 255 * 3 = 765. Its low seven bits, 0x7D, go first with the
    // continuation bit set, giving 0xFD, and 765 >> 7 = 5 follows.
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin() + 5, record.begin() + 7),
              (std::vector<std::uint8_t>{0xFD, 0x05})); // var-uint 765
    ZrText written;
    ReadRecord(written, record);
    EXPECT_EQ(written.Text(), long300.substr(0, 255));

    // A record that carries more (written elsewhere) is read back whole.
    const auto longer = Bytes().U8(0).U32(0).Text(long300).F64(0).F64(0).F32(0).F32(1).F32(1).U8(0).data;
    ZrText back;
    ReadRecord(back, longer);
    EXPECT_EQ(back.Text(), long300);
}

TEST(ZrText, RecordLayout) {
    ZrText text(L"A字", {1.5, -2}, 350.0f);
    text.SetAngle(0.25f);
    text.SetWidthFactor(0.75f);
    text.SetAlignment(9);
    text.SetColor(Color::FromRgb(1, 2, 3));
    text.SetLayer(2);
    // The text lies between the colour and the position, and the angle comes before the height.
    // Layer 2 with the colour 1, 2, 3 makes 0x02030201.
    const auto expected =
        Bytes().U8(0).U32(0x02030201).Text(L"A字").F64(1.5).F64(-2).F32(0.25f).F32(350).F32(0.75f).U8(9).data;
    EXPECT_EQ(RecordOf(text), expected);

    ZrMText mtext(L"A字", {1.5, -2}, 350.0f);
    mtext.SetAngle(0.25f);
    mtext.SetWidthFactor(0.75f);
    mtext.SetAlignment(9);
    mtext.SetColor(Color::FromRgb(1, 2, 3));
    mtext.SetLayer(2);
    // The pitch is set to a value that would show if it were written, yet the same expected bytes
    // must match both classes.
    mtext.SetLinePitch(500);
    EXPECT_EQ(RecordOf(mtext), expected);
}

TEST(ZrText, EmptyTextWritesAnEmptyBlock) {
    ZrText text;
    // An empty text is a single zero length byte. The defaults show here as well: every number is
    // zero except the width factor, which is 1.
    EXPECT_EQ(RecordOf(text), Bytes().U8(0).U32(0).U8(0).F64(0).F64(0).F32(0).F32(0).F32(1).U8(0).data);
}

TEST(ZrText, DrawsThroughTheSinksTextOperationInItsOwnFrame) {
    ZrText text(L"KL1", {100, 200}, 300);
    text.SetAngle(static_cast<float>(kPi / 2));
    text.SetAlignment(5);
    text.SetWidthFactor(0.5f);
    RecordingDraw draw;
    text.WorldDraw(&draw, 0);
    const float angle = static_cast<float>(kPi / 2);
    char rotate[80];
    // The expected string is formatted from the float widened to double, as its digits differ from
    // those of kPi / 2: 1.570796371 against 1.570796327.
    std::snprintf(rotate, sizeof rotate, "Rotate %.10g 0 0 1", static_cast<double>(angle));
    // Position and angle go into the matrix, and the text itself is drawn at the origin of that
    // frame. The translation must come before the rotation, or the position would be turned as
    // well. PopMatrix gives the sink its earlier frame back.
    EXPECT_EQ(draw.calls, (std::vector<std::string>{"SetColor 255 255 255", "SetTextKey 0x1", "PushMatrix",
                                                    "Translate 100 200 0", rotate,
                                                    "DrawText 0 0 0 300 0 5 0.5 \"KL1\"", "PopMatrix"}));
}

// The placeholder exists only in the drawing; the stored text stays empty. At angle zero the
// Rotate call is left out entirely, so the list of calls is shorter than for a turned text.
TEST(ZrText, AnEmptyTextDrawsThePlaceholderWithoutARotationAtAngleZero) {
    ZrText text;
    text.SetColor(Color::FromRgb(10, 20, 30));
    RecordingDraw draw;
    text.WorldDraw(&draw, 2);
    EXPECT_EQ(draw.calls, (std::vector<std::string>{"SetColor 10 20 30", "SetTextKey 0x1", "PushMatrix",
                                                    "Translate 0 0 0", "DrawText 0 0 0 0 0 0 1 \"空文本\"",
                                                    "PopMatrix"}));
    RecordingDraw pen;
    text.DrawInPenColor(&pen, nullptr);
    // Drawing in the pen colour leaves out the SetColor call but still draws the placeholder.
    EXPECT_TRUE(pen.Only("SetColor").empty());
    EXPECT_EQ(pen.Only("DrawText").size(), 1u);

    // The grip does not depend on there being any text, so an empty one can still be moved.
    GripList grips;
    text.GetGrips(&grips);
    EXPECT_EQ(grips.entries.size(), 1u);
}

TEST(ZrMText, DrawLinesUsesTheLinePitchAndSetsNoColour) {
    ZrMText text(L"一\n二", {10, 20}, 250);
    text.SetLinePitch(400);
    text.SetAngle(1.0f);
    RecordingDraw lines;
    // Both lines go out in one call with the line break left in the string, and the pitch of 400
    // is its last number. Since no colour is set, the caller's pen applies.
    text.DrawLines(&lines);
    EXPECT_EQ(lines.calls,
              (std::vector<std::string>{"SetTextKey 0x1", "PushMatrix", "Translate 10 20 0", "Rotate 1 0 0 1",
                                        "DrawTextScaled 0 0 0 250 0 0 1 400 \"一\n二\"", "PopMatrix"}));
    // Its WorldDraw is the single-line one.
    RecordingDraw single;
    text.WorldDraw(&single, 0);
    EXPECT_EQ(single.Only("DrawText").size(), 1u);
    EXPECT_TRUE(single.Only("DrawTextScaled").empty());
}

TEST(ZrMText, TheLinePitchIsCopiedAndComparedButNotStored) {
    ZrMText text(L"a", {0, 0}, 100);
    text.SetLinePitch(150);
    // The clone belongs to the caller, hence the unique_ptr. It is returned as the base type and
    // has to be cast back to reach the pitch.
    const auto copy = std::unique_ptr<sys::HandledObject>(text.Clone(nullptr));
    EXPECT_EQ(static_cast<ZrMText&>(*copy).LinePitch(), 150);
    EXPECT_TRUE(copy->IsEqual(&text));
    // A difference of 1 in the pitch alone is enough to make the two texts unequal.
    static_cast<ZrMText&>(*copy).SetLinePitch(151);
    EXPECT_FALSE(copy->IsEqual(&text));

    ZrMText back;
    // The 42 set beforehand shows that reading leaves the pitch alone: it becomes neither the
    // writer's 150 nor the default 0.
    back.SetLinePitch(42);
    ReadRecord(back, RecordOf(text));
    EXPECT_EQ(back.LinePitch(), 42);
    EXPECT_EQ(ZrMText().LinePitch(), 0);
}

TEST(ZrText, TheGripMovesThePosition) {
    ZrText text(L"a", {10, 20}, 100);
    GripList grips;
    text.GetGrips(&grips);
    ASSERT_EQ(grips.entries.size(), 1u);
    EXPECT_TRUE(grips.entries[0].ready);
    EXPECT_EQ(grips.entries[0].grip->Index(), 1);
    Point3d p;
    grips.entries[0].grip->Position(p);
    EXPECT_TRUE(p.IsEqual({10, 20, 0}));

    // Only x and y of the offset count: (10, 20) plus (5, -5) is (15, 15), and the 9 in z is
    // dropped.
    text.MoveGrip(grips.entries[0].grip.get(), {{5, -5, 9}, 1}, false, false);
    EXPECT_TRUE(text.Position().IsEqual({15, 15}));
    // Index 2 belongs to no grip of the text, so the position must stay as the first move left it.
    sys::Grip other(Point3d(), 2);
    text.MoveGrip(&other, {{5, -5, 9}, 1}, false, false);
    EXPECT_TRUE(text.Position().IsEqual({15, 15}));
}

TEST(ZrText, PropertiesFollowTheEntityRows) {
    ZrText text(L"a", {0, 0}, 350);
    text.SetAlignment(5);
    text.SetWidthFactor(0.7f);
    text.SetAngle(static_cast<float>(kPi / 2));
    PropertyRows rows;
    text.GetProperties(&rows);
    ASSERT_EQ(rows.rows.size(), 6u);
    EXPECT_EQ(rows.rows[0].name, L"图层");
    EXPECT_EQ(rows.rows[1].name, L"颜色");
    const std::wstring names[] = {L"字高", L"对齐方式", L"宽度缩放", L"旋转角度"};
    // The alignment is shown as a word and the angle as whole degrees, so a fraction of a degree
    // is not visible in the row.
    const std::uint16_t types[] = {Variant::kFloat, Variant::kString, Variant::kFloat, Variant::kInt32};
    for (int i = 0; i < 4; ++i) {
        const auto& row = rows.rows[2 + i];
        EXPECT_EQ(row.category, L"单行文字");
        EXPECT_EQ(row.name, names[i]);
        EXPECT_EQ(row.value.Type(), types[i]);
        EXPECT_FALSE(row.hasDescription);
        // Only the alignment row offers a list to choose from. Its entries are separated by line
        // breaks, with one after the last entry too.
        EXPECT_EQ(row.hasChoices, i == 1);
    }
    EXPECT_EQ(rows.rows[2].value.ToDouble(), 350.0);
    EXPECT_STREQ(rows.rows[3].value.GetString(), L"中间");
    EXPECT_EQ(rows.rows[3].choices, L"下左\n下中\n下右\n中左\n中间\n中右\n上左\n上中\n上右\n");
    // The value is the float 0.7f widened to double, so comparing it with the literal 0.7 would
    // fail.
    EXPECT_EQ(rows.rows[4].value.ToDouble(), static_cast<double>(0.7f));
    EXPECT_EQ(rows.rows[5].value.ToInt(), 90);
}

TEST(ZrText, AlignmentTexts) {
    // The cases fit a row of alignment / 4 (下, 中, 上) and a column of alignment % 4 (左, 中, 右): 9 is
    // row 2, column 1, so 上中. A column of 3 reads as right and a row of 3 as top, so 15 gives 上右.
    // The centre, 5, has a word of its own, 中间 instead of 中中.
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"下左"}, {1, L"下中"}, {2, L"下右"}, {3, L"下右"},  {4, L"中左"},  {5, L"中间"},
        {6, L"中右"}, {8, L"上左"}, {9, L"上中"}, {10, L"上右"}, {12, L"上左"}, {15, L"上右"}};
    for (const auto& [alignment, shown] : cases)
        EXPECT_EQ(ZrText::AlignmentText(alignment), shown) << alignment;
}

TEST(ZrText, AngleDegreesRoundHalfAwayFromZero) {
    // The sign is kept and a full turn stays 360 instead of wrapping to 0. Rounding works on the
    // size of the angle: -0.6 degrees gives -1 and -89.6 gives -90, where cutting off the fraction
    // would give 0 and -89.
    const std::pair<double, int> cases[] = {{0, 0},
                                            {-kPi / 2, -90},
                                            {kPi / 2, 90},
                                            {kPi, 180},
                                            {-kPi, -180},
                                            {2 * kPi, 360},
                                            {0.4 * kPi / 180, 0},
                                            {-0.6 * kPi / 180, -1},
                                            {89.6 * kPi / 180, 90},
                                            {-89.6 * kPi / 180, -90}};
    for (const auto& [radians, degrees] : cases)
        EXPECT_EQ(ZrText::AngleDegrees(static_cast<float>(radians)), degrees) << radians;
    // NaN and infinity have no whole number of degrees and give 0.
    EXPECT_EQ(ZrText::AngleDegrees(NAN), 0);
    EXPECT_EQ(ZrText::AngleDegrees(INFINITY), 0);
    // The degrees of 3e38 radians are far beyond int, so whole turns are taken off before
    // rounding. The product is formed in double because 3e38 * 180 would overflow a float.
    EXPECT_EQ(ZrText::AngleDegrees(3e38f),
              static_cast<int>(std::lround(std::fmod(double(3e38f) * 180 / kPi, 360.0))));
}

// One SetProperty call on a fresh text. The defaults of the last four fields are the values the
// text starts with, so a refused case need not list them, and an applied case lists those up to
// the one that changes.
struct PropertyCase {
    const char* what;
    const wchar_t* name;
    Variant value;
    bool applied;
    // What the text holds afterwards.
    float height = 350, widthFactor = 1;
    int alignment = 0;
    double degrees = 0;
};

class ZrTextSetProperty : public ::testing::TestWithParam<PropertyCase> {};

// Applied to a text of height 350, width factor 1, alignment 0 and angle 0.
TEST_P(ZrTextSetProperty, AppliesOrRefuses) {
    const PropertyCase& c = GetParam();
    ZrText text(L"a", {0, 0}, 350);
    // SetProperty takes a pointer to a Variant it may write to, while the test parameter is const,
    // so the call gets a copy.
    Variant value = c.value;
    EXPECT_EQ(text.SetProperty(c.name, &value), c.applied);
    EXPECT_EQ(text.Height(), c.height);
    EXPECT_EQ(text.WidthFactor(), c.widthFactor);
    EXPECT_EQ(text.Alignment(), c.alignment);
    // Applied angles end up from 0 to 360, with both limits possible: -90 becomes 270, 361 becomes
    // 1, 720 becomes 360 and -720 becomes 0. The lowest int leaves -128 after whole turns and so
    // gives 232. The typed 99999999999 is first held at the largest int, 2147483647, which leaves
    // 127.
    EXPECT_EQ(text.Angle(), static_cast<float>(c.degrees / 180 * kPi));
}

// A height must be above zero, fit a float and differ from the current one. A width factor must
// lie above 0 and below 11, both limits excluded, and also differ. Alignment and angle are
// different: setting the value already held still counts as applied. An alignment word names the
// vertical part first, so 右下 is refused, while 中中 is accepted for 中间. Typed angles lose their
// fraction, so 45.7 gives 45 and -0.9 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZrTextSetProperty,
    ::testing::Values(
        PropertyCase{"height", L"字高", Variant::FromDouble(2.5), true, 2.5f},
        PropertyCase{"heightUnchanged", L"字高", Variant::FromFloat(350), false},
        PropertyCase{"heightZero", L"字高", Variant::FromDouble(0), false},
        PropertyCase{"heightNegative", L"字高", Variant::FromDouble(-5), false},
        PropertyCase{"heightBeyondFloat", L"字高", Variant::FromDouble(1e300), false},
        PropertyCase{"width", L"宽度缩放", Variant::FromDouble(10.5), true, 350, 10.5f},
        PropertyCase{"widthEleven", L"宽度缩放", Variant::FromDouble(11), false},
        PropertyCase{"widthZero", L"宽度缩放", Variant::FromDouble(0), false},
        PropertyCase{"widthUnchanged", L"宽度缩放", Variant::FromDouble(1), false},
        PropertyCase{"alignMiddle", L"对齐方式", Variant::FromString(L"中间"), true, 350, 1, 5},
        PropertyCase{"alignMiddleCentreWord", L"对齐方式", Variant::FromString(L"中中"), true, 350, 1, 5},
        PropertyCase{"alignTopRight", L"对齐方式", Variant::FromString(L"上右"), true, 350, 1, 10},
        PropertyCase{"alignUnchanged", L"对齐方式", Variant::FromString(L"下左"), true},
        PropertyCase{"alignHorizontalFirst", L"对齐方式", Variant::FromString(L"右下"), false},
        PropertyCase{"alignOneCharacter", L"对齐方式", Variant::FromString(L"中"), false},
        PropertyCase{"alignNotText", L"对齐方式", Variant::FromInt(5), false},
        PropertyCase{"angleMinus90", L"旋转角度", Variant::FromInt(-90), true, 350, 1, 0, 270},
        PropertyCase{"angle720", L"旋转角度", Variant::FromInt(720), true, 350, 1, 0, 360},
        PropertyCase{"angle360", L"旋转角度", Variant::FromInt(360), true, 350, 1, 0, 360},
        PropertyCase{"angle361", L"旋转角度", Variant::FromInt(361), true, 350, 1, 0, 1},
        PropertyCase{"angleMinus720", L"旋转角度", Variant::FromInt(-720), true, 350, 1, 0, 0},
        PropertyCase{"angleLowest", L"旋转角度", Variant::FromInt(INT32_MIN), true, 350, 1, 0, 232},
        // Typed into the pane the row's text is read as the C library reads a number: its
        // leading number, no word said; no number is 0.
        PropertyCase{"heightTypedWithUnit", L"字高", Variant::FromString(L"2.5mm"), true, 2.5f},
        PropertyCase{"heightTypedFineFraction", L"字高", Variant::FromString(L"0.0004"), true, 0.0004f},
        PropertyCase{"heightTypedWord", L"字高", Variant::FromString(L"abc"), false},
        PropertyCase{"heightTypedInfinity", L"字高", Variant::FromString(L"inf"), false},
        PropertyCase{"heightTypedNotANumber", L"字高", Variant::FromString(L"nan"), false},
        PropertyCase{"widthTypedJustBelowEleven", L"宽度缩放", Variant::FromString(L"10.9999"), true, 350, 10.9999f},
        PropertyCase{"widthTypedEleven", L"宽度缩放", Variant::FromString(L"11"), false},
        PropertyCase{"angleTypedFraction", L"旋转角度", Variant::FromString(L"45.7"), true, 350, 1, 0, 45},
        PropertyCase{"angleTypedMinusFraction", L"旋转角度", Variant::FromString(L"-0.9"), true},
        PropertyCase{"angleTypedWithWord", L"旋转角度", Variant::FromString(L" 90度"), true, 350, 1, 0, 90},
        PropertyCase{"angleTypedWord", L"旋转角度", Variant::FromString(L"abc"), true},
        PropertyCase{"angleTypedBeyondInt", L"旋转角度", Variant::FromString(L"99999999999"), true, 350, 1, 0, 127},
        PropertyCase{"unknownName", L"半径", Variant::FromDouble(5), false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ZrText, EntityPropertiesStillApply) {
    ZrText text;
    // A name that is not one of the text's own rows is still handled as an entity property. The
    // layer is given as a word with its number at the end, so 图层3 selects layer 3.
    Variant layer = Variant::FromString(L"图层3");
    EXPECT_TRUE(text.SetProperty(L"图层", &layer));
    EXPECT_EQ(text.Layer(), 3);
}

TEST(ZrText, TransformByRotationKeepsHeightAndTurnsTheAngle) {
    ZrText text(L"a", {100, 0}, 350);
    text.SetWidthFactor(0.7f);
    // The position (100, 0) turns to (0, 100), and the angle grows from 0 by the same quarter
    // turn.
    text.TransformBy(Matrix44::Rotation(0, 0, 1, kPi / 2));
    EXPECT_NEAR(text.Position().x, 0, 1e-9);
    EXPECT_NEAR(text.Position().y, 100, 1e-9);
    EXPECT_FLOAT_EQ(text.Angle(), static_cast<float>(kPi / 2));
    EXPECT_EQ(text.Height(), 350);
    EXPECT_EQ(text.WidthFactor(), 0.7f);

    // A move leaves the angle exactly as it was.
    text.TransformBy(Matrix44::Translation(5, 5, 0));
    EXPECT_NEAR(text.Position().x, 5, 1e-9);
    EXPECT_FLOAT_EQ(text.Angle(), static_cast<float>(kPi / 2));
}

// A text at 90 degrees mirrored about the x axis turns to -90 degrees; the pane shows -90
// (not -89), and applying that value gives 270, the same direction.
TEST(ZrText, MirroredToMinus90ItShowsMinus90) {
    ZrText text(L"a", {100, 50}, 350);
    text.SetAngle(static_cast<float>(kPi / 2));
    // Scaling y by -1 turns the text's direction from (0, 1) to (0, -1), which is -90 degrees, and
    // the position from (100, 50) to (100, -50).
    text.TransformBy(Matrix44::Scaling(1, -1, 1));
    EXPECT_NEAR(text.Position().y, -50, 1e-9);
    EXPECT_FLOAT_EQ(text.Angle(), static_cast<float>(-kPi / 2));

    PropertyRows rows;
    text.GetProperties(&rows);
    const auto* angle = rows.Find(L"旋转角度");
    // This must be an ASSERT, since the row is dereferenced next and Find can give a null pointer.
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->value.ToInt(), -90);

    Variant shown = angle->value;
    ASSERT_TRUE(text.SetProperty(L"旋转角度", &shown));
    // The angle is now 270 degrees and no longer -90, so the direction is compared through cosine
    // and sine, which are the same for both.
    EXPECT_NEAR(std::cos(text.Angle()), 0, 1e-6);
    EXPECT_NEAR(std::sin(text.Angle()), -1, 1e-6);

    // Mirrored about the y axis, a text at 0 degrees reads the other way.
    ZrText flat(L"a", {100, 0}, 350);
    flat.TransformBy(Matrix44::Scaling(-1, 1, 1));
    // The direction (1, 0) becomes (-1, 0), and the half turn is reported as +180 degrees, not
    // -180.
    EXPECT_FLOAT_EQ(flat.Angle(), static_cast<float>(kPi));
}

} // namespace
