/*
 * Checks the bar ends that RebarShapeCode::BuildEnd derives from an end index, beam height,
 * diameter, length and row number. The result lands in a header and a few packed words, while the
 * return value is the horizontal reach of the sloped ends. The cantilever run comes from a
 * module-wide setting and not from an argument, so the tests set it first through the fixture.
 * They cover the full table of ends, the slope arithmetic, the fallback for a short run, and
 * inputs that write nothing or exceed the int range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/bars/rebar_shape_code.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

// Packs a segment word: the length from bit 9 up, 256 for a positive turn, the turn's magnitude
// below. W(300, 90) is 153600 + 256 + 90 = 153946.
std::int32_t W(int length, int turn) { return length * 512 + (turn > 0 ? 256 : 0) + (turn < 0 ? -turn : turn); }

// Runs each test with the module's cantilever run setting as given, and puts it back.
class StandardEndTest : public ::testing::Test {
protected:
    // The setting is shared by the whole test program, so a value left behind would change later
    // tests. TearDown runs even when an assertion ends the test early.
    void SetUp() override { saved_ = ModuleBeamSettings().cantileverLength; }
    void TearDown() override { ModuleBeamSettings().cantileverLength = saved_; }
    static void SetCantileverRun(const wchar_t* text) { ModuleBeamSettings().cantileverLength = text; }

private:
    std::wstring saved_;
};

// Copies the first n words into a vector, so that a mismatch prints the whole sequence.
std::vector<std::int32_t> Words(const RebarShapeCode& c, int n) { return {c.words, c.words + n}; }

TEST_F(StandardEndTest, EveryEndWithTheDefaultRun)
{
    SetCantileverRun(L"200");
    // Height 600: F = 520; 45 degrees; P = trunc(520 / sin 45) = 735; Q = trunc(470 / sin 45) = 664.
    struct Case {
        int index;
        int length;
        std::int16_t header;
        std::vector<std::int32_t> words;
        int result;
    } cases[] = {
        {0, 300, 9, {W(300, 90)}, 0},
        {0, -300, 9, {W(300, -90)}, 0},
        {1, 300, 90, {W(520, 90), W(200, 90)}, 0},
        {1, -300, 90, {W(520, -90), W(200, 90)}, 0},
        {2, 0, 75, {W(520, 90), W(200, 90), W(470, 90)}, 0},
        {3, 0, 140, {W(520, 90), W(200, 90), W(470, 90), W(400, -90)}, 0},
        {4, 0, 84, {W(520, 90), W(200, 90), W(664, 45), W(400, -45)}, 0},
        {5, 0, 42, {W(735, 45), W(200, -45)}, 719},
        {6, 250, 145, {W(250, 135)}, 0},
        {6, -250, 145, {W(250, 135)}, 0},
        {7, 0, 33, {0}, 0},
        {8, 0, 41, {0}, 0},
        {9, 0, 49, {0}, 0},
        {10, 0, 57, {0}, 0},
        {11, 0, 73, {0}, 0},
        {12, 0, 58, {W(520, 90), W(200, -90)}, 0},
        {13, 0, 25, {W(735, 45)}, 519},
    };
    for (const Case& c : cases) {
        RebarShapeCode code;
        // The filler reveals which words BuildEnd writes and which it leaves alone.
        for (std::int32_t& w : code.words) w = 0x7777;
        const int result = RebarShapeCode::BuildEnd(&code, static_cast<std::uint8_t>(c.index), 600, 20, c.length, 0);
        EXPECT_EQ(code.header, c.header) << "end " << c.index;
        const int n = static_cast<int>(c.words.size());
        EXPECT_EQ(Words(code, n), c.words) << "end " << c.index;
        // Words beyond the new count keep what they held.
        for (int i = n; i < RebarShapeCode::kMaxSegments; ++i) EXPECT_EQ(code.words[i], 0x7777) << "end " << c.index;
        EXPECT_EQ(result, c.result) << "end " << c.index;
    }
}

TEST_F(StandardEndTest, SlopedLegOfTheFirstRow)
{
    SetCantileverRun(L"200");
    RebarShapeCode code;
    // The climb is 800 - 80 = 720, the slope trunc(720 / sin 45) = 1018 and its reach trunc(1018 ×
    // cos 45) = 719. The run of 200 makes 919. Height 800 is still bent at 45 degrees; 801 is not.
    EXPECT_EQ(RebarShapeCode::BuildEnd(&code, 5, 800, 20, 0, 0), 919);
    EXPECT_EQ(code.header, 42);
    EXPECT_EQ(code.SegmentTurn(0), 45);
    EXPECT_EQ(code.SegmentTurn(1), -45);
    int length = 0;
    code.SegmentLength(0, &length);
    EXPECT_EQ(length, 1018);
    code.SegmentLength(1, &length);
    EXPECT_EQ(length, 200);
}

TEST_F(StandardEndTest, TallerBeamsSlopeAtSixtyAndLowerRowsClimbLess)
{
    SetCantileverRun(L"200");
    RebarShapeCode code;
    // Height 801: G = 721, P = trunc(721 / sin 60) = 832. The single-precision angle lies
    // just above 60 degrees, so 832 × cos stays below 416: the reach is 615.
    EXPECT_EQ(RebarShapeCode::BuildEnd(&code, 5, 801, 20, 0, 0), 615);
    EXPECT_EQ(code.SegmentTurn(0), 60);
    EXPECT_EQ(code.SegmentTurn(1), -60);
    // Row 2 at height 800: G = 620, P = trunc(620 / sin 45) = 876.
    EXPECT_EQ(RebarShapeCode::BuildEnd(&code, 13, 800, 20, 0, 2), 619);
    int length = 0;
    code.SegmentLength(0, &length);
    EXPECT_EQ(length, 876);
}

TEST_F(StandardEndTest, ShortCantileverRunFallsBackToAPlainBend)
{
    SetCantileverRun(L"40");
    RebarShapeCode code;
    // With a run of 40 these ends shrink to the header and word of end 0, but with the leg of 520
    // taken from the height. The sign of the length argument then decides just the sense of the
    // bend.
    for (int index : {1, 2, 3, 4, 12}) {
        code.Clear();
        EXPECT_EQ(RebarShapeCode::BuildEnd(&code, static_cast<std::uint8_t>(index), 600, 20, 300, 0), 0);
        EXPECT_EQ(code.header, 9) << index;
        EXPECT_EQ(code.words[0], W(520, 90)) << index;
        RebarShapeCode::BuildEnd(&code, static_cast<std::uint8_t>(index), 600, 20, -300, 0);
        EXPECT_EQ(code.words[0], W(520, -90)) << index;
    }
    // A beam lower than its covers gives a negative F: the sense still follows the length.
    code.Clear();
    RebarShapeCode::BuildEnd(&code, 1, 60, 20, 300, 0);
    EXPECT_EQ(code.words[0], W(20, 90));
    RebarShapeCode::BuildEnd(&code, 1, 60, 20, -300, 0);
    EXPECT_EQ(code.words[0], W(20, -90));
    code.Clear();
    // The sloped end loses its run as well: the header becomes 25, as for end 13, and the reach
    // stays at 719 without the 200.
    EXPECT_EQ(RebarShapeCode::BuildEnd(&code, 5, 800, 20, 0, 0), 719);
    EXPECT_EQ(code.header, 25);
    EXPECT_EQ(code.words[0], W(1018, 45));
}

TEST_F(StandardEndTest, RunGrowsWithTheDiameter)
{
    SetCantileverRun(L"10d");
    RebarShapeCode code;
    // "10d" means ten diameters, so a 25 bar gets a run of 250.
    RebarShapeCode::BuildEnd(&code, 12, 600, 25, 0, 0);
    EXPECT_EQ(code.words[1], W(250, -90));
}

TEST_F(StandardEndTest, NothingIsWrittenForZeroLengthsOrUnknownEnds)
{
    SetCantileverRun(L"40");
    struct Case {
        int index;
        int height;
        int length;
    } cases[] = {
        {0, 600, 0},
        {6, 600, 0},
        {2, 80, 300}, // falls back to a bend of F = 0
        {14, 600, 300},
        {255, 600, 300},
    };
    for (const Case& c : cases) {
        RebarShapeCode code;
        // Arbitrary values that must survive the call, since a refused end leaves the code as it
        // was.
        code.header = 123;
        code.words[0] = 456;
        EXPECT_EQ(RebarShapeCode::BuildEnd(&code, static_cast<std::uint8_t>(c.index), c.height, 20, c.length, 0), 0);
        EXPECT_EQ(code.header, 123) << c.index;
        EXPECT_EQ(code.words[0], 456) << c.index;
    }
}

TEST_F(StandardEndTest, AbsurdHeightsStayDefined)
{
    SetCantileverRun(L"200");
    RebarShapeCode code;
    // A row number far below zero leaves a climb beyond the int range: the reach is held.
    EXPECT_EQ(RebarShapeCode::BuildEnd(&code, 5, 600, 20, 0, -50000000), 2147483647);
    EXPECT_EQ(RebarShapeCode::BuildEnd(&code, 13, 600, 20, 0, -50000000), 2147483647);
    // The opposite case: the climb falls below the int range and the reach is held at the minimum.
    // The code itself is still written, as the header shows.
    EXPECT_EQ(RebarShapeCode::BuildEnd(&code, 13, -2147483647, 20, 0, 50000000), -2147483647 - 1);
    EXPECT_EQ(code.header, 25);
}

} // namespace
} // namespace korvath
