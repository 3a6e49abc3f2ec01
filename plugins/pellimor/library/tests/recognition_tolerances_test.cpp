// The recognition distances sized from the selection's text height, and the text kinds.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {
namespace {

// Position and the remaining constructor arguments are fixed, so string, height and rotation are
// the only properties by which two test texts differ.
std::unique_ptr<sys::CadText> Text(const wchar_t* s, double height, double rotation = 0.0) {
    return std::make_unique<sys::CadText>(s, -1, sys::Point2d(0.0, 0.0), height, rotation, 1.0, 0);
}

class RecognitionTolerancesTest : public ::testing::Test {
protected:
    // The tolerances are shared state outside the fixture. Resetting before and after keeps a set
    // sized by one test from leaking into the next, or into tests of other suites in the same
    // binary.
    void SetUp() override { ResetRecognitionTolerancesToInitial(); }
    void TearDown() override { ResetRecognitionTolerancesToInitial(); }
};

// An empty list is not a no-op: it sizes the set as if the reference height were 300, for example
// 0.267 * 300 = 80.1 and 0.61 * 300 = 183.
TEST_F(RecognitionTolerancesTest, NoTextsSizeTheSetFromHeight300) {
    SetRecognitionTolerances({});
    const RecognitionTolerances& t = CurrentRecognitionTolerances();
    EXPECT_DOUBLE_EQ(t.BarSizeLimit, 80.1);
    EXPECT_DOUBLE_EQ(t.StirrupGapLimit, 24.0);
    EXPECT_DOUBLE_EQ(t.LeaderReach, 183.0);
    EXPECT_DOUBLE_EQ(t.StirrupMinLength, 219.0);
    EXPECT_DOUBLE_EQ(t.DetailMargin, 279.0);
    EXPECT_DOUBLE_EQ(t.StirrupBarSnap, 201.0);
    EXPECT_DOUBLE_EQ(t.BarClusterDistance, 1500.0);
    EXPECT_DOUBLE_EQ(t.PointTolerance, 3.0);
}

// The initial values are not those of any single height: a cluster distance of 400 would need h =
// 80, a leader reach of 160 about h = 262. A set that was never sized can therefore be told from
// one sized with 300.
TEST_F(RecognitionTolerancesTest, InitialValuesHoldUntilTheFirstReset) {
    const RecognitionTolerances& t = CurrentRecognitionTolerances();
    EXPECT_DOUBLE_EQ(t.BarSizeLimit, 80.0);
    EXPECT_DOUBLE_EQ(t.LeaderReach, 160.0);
    EXPECT_DOUBLE_EQ(t.BarClusterDistance, 400.0);
    EXPECT_DOUBLE_EQ(t.PointTolerance, 1.0);
}

struct HeightCase {
    const char* what;
    std::vector<std::pair<const wchar_t*, double>> texts;
    double expectedH;  // 0: the set stays as it was
};

TEST_F(RecognitionTolerancesTest, ReferenceHeight) {
    const std::vector<HeightCase> cases = {
        {"a stirrup notation's height wins over the first text's",
         {{L"KZ1", 5.0}, {L"4C25", 5.0}, {L"C10@100", 2.5}, {L"X@", 7.0}},
         2.5},
        {"a stirrup text below 1 lets the first text decide",
         {{L"KZ1", 6.0}, {L"C8@200", 0.5}},
         6.0},
        {"the first text decides even when it is that stirrup text",
         {{L"C8@200", 0.5}, {L"KZ1", 6.0}},
         0.5},
        {"without a stirrup text the first text decides, whatever its size",
         {{L"KZ1", 350.0}, {L"4C25", 5.0}},
         350.0},
        {"a first text of height 0 leaves the set as it was", {{L"KZ1", 0.0}, {L"4C25", 5.0}}, 0.0},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same known set. A set left as it was then shows multiples of
        // 300, not whatever the case before it produced.
        SetRecognitionTolerances({});  // h = 300 as the previous run
        // The vector passed on holds raw pointers, so the texts are kept alive here until the
        // tolerances have been set.
        std::vector<std::unique_ptr<sys::CadText>> owned;
        std::vector<const sys::CadText*> texts;
        for (const auto& [s, height] : c.texts) {
            owned.push_back(Text(s, height));
            texts.push_back(owned.back().get());
        }
        SetRecognitionTolerances(texts);
        // Turns the 0 marker into the height of the set already in force. The case with a first
        // text of height 0 must still show LeaderReach 183, while the 2.5 case must show 0.61 *
        // 2.5 = 1.525.
        const double h = c.expectedH == 0.0 ? 300.0 : c.expectedH;
        const RecognitionTolerances& t = CurrentRecognitionTolerances();
        // Each distance is a plain multiple of h with no lower or upper bound: h = 0.5 gives a
        // PointTolerance of 0.005 and h = 350 a BarClusterDistance of 1750.
        EXPECT_DOUBLE_EQ(t.BarSizeLimit, 0.267 * h);
        EXPECT_DOUBLE_EQ(t.StirrupGapLimit, 0.08 * h);
        EXPECT_DOUBLE_EQ(t.LeaderReach, 0.61 * h);
        EXPECT_DOUBLE_EQ(t.StirrupMinLength, 0.73 * h);
        EXPECT_DOUBLE_EQ(t.DetailMargin, 0.93 * h);
        EXPECT_DOUBLE_EQ(t.StirrupBarSnap, 0.67 * h);
        EXPECT_DOUBLE_EQ(t.BarClusterDistance, 5.0 * h);
        EXPECT_DOUBLE_EQ(t.PointTolerance, 0.01 * h);
    }
}

// The cases sit close to the borders between kinds. A hyphen alone does not make a range, since
// KZ-1 is a name while 3.600-7.200 is a range, and the rotation limit is inclusive: 0.001 still
// gives a name, 0.0011 gives none.
TEST(ClassifyDetailTextTest, Kinds) {
    struct Case {
        const wchar_t* text;
        double rotation;
        int kind;
    } const cases[] = {
        {L"KZ1", 0.0, kDetailTextName},
        {L"KZ-1", 0.0, kDetailTextName},  // a name before a range
        {L"z1", 0.0, kDetailTextName},
        {L"-0.050~3.600", 0.0, kDetailTextElevationRange},
        {L"基础顶~3.600", 0.0, kDetailTextElevationRange},
        {L"3.600\xFF5E" L"7.200", 0.0, kDetailTextElevationRange},
        {L"3.600-7.200", 0.0, kDetailTextElevationRange},
        {L"%%13210@100", 0.0, kDetailTextStirrup},
        {L"12C25", 0.0, kDetailTextNone},
        {L"", 0.0, kDetailTextNone},
        {L"KZ1", 1.5708, kDetailTextNone},  // a vertical text, whatever it says
        {L"KZ1", 0.0011, kDetailTextNone},
        {L"KZ1", 0.001, kDetailTextName},
        {L"KZ1", -1.5708, kDetailTextName},  // only positive angles are turned away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation);
        auto text = Text(c.text, 5.0, c.rotation);
        EXPECT_EQ(ClassifyDetailText(*text), c.kind);
    }
}

} // namespace
} // namespace pellimor
