// Numbering beams from a pattern: the pattern's modes, rows and columns by start point, one
// number per selection or per name, the type filter and the found labels' order.
#include "plugins/korvath/numbering/beam_numbering.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/numbering/number_pattern.h"
#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {
namespace {

// Direction is a unit vector along one axis. The sort code matters only for numbering by name, so
// the other tests leave it at 0.
NumberingEntry Beam(double x, double y, bool alongY = false, int sortCode = 0) {
    NumberingEntry e;
    e.startPoint = {x, y};
    e.direction = alongY ? sys::Point2d(0, 1) : sys::Point2d(1, 0);
    e.sortCode = sortCode;
    return e;
}

// Keeps the order of the entries. The expected lists thus also show that NumberSelection writes
// into the entries where they stand and does not rearrange them.
std::vector<std::wstring> Numbers(const std::vector<NumberingEntry>& entries) {
    std::vector<std::wstring> out;
    for (const NumberingEntry& e : entries)
        out.push_back(e.number);
    return out;
}

// One plus sign counts per member, two per selection, "+?" per name, and none leaves the text
// fixed. In "A1-9+" the digits are gathered into one number at the place of the last: 1 and 9 make
// 19, giving "A-19", and the next pattern carries 20.
TEST(NumberPattern, ModesNumbersAndTheNextPattern) {
    const struct {
        const wchar_t* pattern;
        int mode;
        const wchar_t* number;
        const wchar_t* next;
    } cases[] = {
        {L"<1+#>", kPatternPerMember, L"<1#>", L"<2+#>"},
        {L"KL1++", kPatternPerSelection, L"KL1", L"KL2++"},
        {L"1+?#", kPatternPerName, L"1#", L"2+?#"},
        {L"A1-9+", kPatternPerMember, L"A-19", L"A-20+"},
        {L"KL-X", kPatternFixed, L"KL-X", L"KL-X"},
    };
    for (const auto& c : cases) {
        // A copy, because AdvanceNumberPattern rewrites its argument into the pattern for the next
        // number.
        std::wstring pattern = c.pattern;
        std::wstring number;
        EXPECT_EQ(AdvanceNumberPattern(pattern, &number), c.mode) << c.pattern;
        EXPECT_EQ(number, c.number) << c.pattern;
        EXPECT_EQ(pattern, c.next) << c.pattern;
    }
}

// The y values 0, 100 and -50 span 150, so the beams form one row and are counted by x: 0, 4000,
// 8000. In the order given that reads 3, 1, 2.
TEST(BeamNumbering, ThreeBeamsInARowTakeTheirNumbersFromLeftToRight) {
    std::vector<NumberingEntry> beams = {Beam(8000, 0), Beam(0, 100), Beam(4000, -50)};
    std::wstring pattern = L"<1+#>";
    NumberSelection(beams, kOrderXY, pattern);
    EXPECT_EQ(Numbers(beams), (std::vector<std::wstring>{L"<3#>", L"<1#>", L"<2#>"}));
    EXPECT_EQ(pattern, L"<4+#>");
}

// At 150 apart the beams share a row and the left one comes first. At 250 they are two rows, and
// the lower row is numbered first, so the beam at y 0 takes 1 although it lies further right.
TEST(BeamNumbering, StartPointsWithin200InYAreOneRow) {
    const struct {
        double dy;
        std::vector<std::wstring> numbers;
    } cases[] = {{150, {L"1", L"2"}}, {250, {L"2", L"1"}}};
    for (const auto& c : cases) {
        // The first beam lies left of the second and higher by dy: one row by x, or a row
        // above the second's.
        std::vector<NumberingEntry> beams = {Beam(0, c.dy), Beam(5000, 0)};
        std::wstring pattern = L"1+";
        NumberSelection(beams, kOrderX, pattern);
        EXPECT_EQ(Numbers(beams), c.numbers) << c.dy;
    }
}

// With kOrderXY the beams along x come first and those along y go on with the count, here 2 and 3
// by rising x. With kOrderY a beam along x gets no number and uses none up, so the beam along y
// starts at 1.
TEST(BeamNumbering, XThenYContinuesYAloneStartsFromTheCurrentNumber) {
    std::vector<NumberingEntry> both = {Beam(0, 0), Beam(0, 0, true), Beam(3000, 0, true)};
    std::wstring pattern = L"1+";
    NumberSelection(both, kOrderXY, pattern);
    EXPECT_EQ(Numbers(both), (std::vector<std::wstring>{L"1", L"2", L"3"}));
    std::vector<NumberingEntry> yOnly = {Beam(0, 0), Beam(0, 0, true)};
    pattern = L"1+";
    NumberSelection(yOnly, kOrderY, pattern);
    EXPECT_EQ(Numbers(yOnly), (std::vector<std::wstring>{L"", L"1"}));
}

TEST(BeamNumbering, OneNumberPerSelectionOrPerName) {
    std::wstring pattern = L"KL1++";
    std::vector<NumberingEntry> first = {Beam(0, 0), Beam(5000, 0)};
    std::vector<NumberingEntry> second = {Beam(0, 3000), Beam(5000, 3000)};
    NumberSelection(first, kOrderX, pattern);
    // The same pattern string is passed on: the first call left it at "KL2++".
    NumberSelection(second, kOrderX, pattern);
    EXPECT_EQ(Numbers(first), (std::vector<std::wstring>{L"KL1", L"KL1"}));
    EXPECT_EQ(Numbers(second), (std::vector<std::wstring>{L"KL2", L"KL2"}));

    const int kl1 = BeamSortCode(kBeamKindKL, L"KL1");
    const int kl2 = BeamSortCode(kBeamKindKL, L"KL2");
    // All three start at the same point, so only the sort codes tell them apart; equal codes count
    // as one name and share a number.
    std::vector<NumberingEntry> named = {Beam(0, 0, false, kl1), Beam(0, 0, false, kl2), Beam(0, 0, false, kl1)};
    pattern = L"1+?#";
    NumberSelection(named, kOrderByName, pattern);
    EXPECT_EQ(Numbers(named), (std::vector<std::wstring>{L"1#", L"2#", L"1#"}));

    // A fixed text reaches beams of both directions and repeats without end.
    std::vector<NumberingEntry> fixed = {Beam(0, 0), Beam(0, 0, true)};
    pattern = L"KL-X";
    NumberSelection(fixed, kOrderXY, pattern);
    EXPECT_EQ(Numbers(fixed), (std::vector<std::wstring>{L"KL-X", L"KL-X"}));
}

// Index 3 keeps the six kinds of the first list and index 5 takes LLK in.
TEST(BeamNumbering, TheTypeFilterKeepsItsKinds) {
    const int kept[] = {kBeamKindKL, kBeamKindBKL, kBeamKindKBL, kBeamKindXTL, kBeamKindWKL, kBeamKindKZL};
    const int dropped[] = {kBeamKindJL, kBeamKindJCL, kBeamKindLL, kBeamKindLLK, kBeamKindL,
                           kBeamKindJZL, kBeamKindAL, kBeamKindTL, kBeamKindQL};
    for (int kind : kept)
        EXPECT_TRUE(PassesBeamTypeFilter(3, kind)) << kind;
    for (int kind : dropped)
        EXPECT_FALSE(PassesBeamTypeFilter(3, kind)) << kind;
    EXPECT_TRUE(PassesBeamTypeFilter(5, kBeamKindLLK));
    EXPECT_FALSE(PassesBeamTypeFilter(5, kBeamKindKL));
    // The name's number sits in the low digits: L12 gives 12 on top of 140000, so codes sort by
    // kind first and by number within it.
    EXPECT_EQ(BeamSortCode(kBeamKindL, L"L12"), 140012);
}

// The result holds indices into `labels`. "kl" is found anywhere in a label and in either case, so
// WKL3 matches, and 2 sorts before 10 by value. With an empty search every label is returned and
// capitals come before small letters, which puts "kl2" last.
TEST(BeamNumbering, FoundLabelsContainTheSearchInNaturalOrder) {
    const std::vector<std::wstring> labels = {L"KL10 300x600", L"L1", L"kl2", L"WKL3"};
    EXPECT_EQ(FindBeamLabels(labels, L"kl"), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(FindBeamLabels(labels, L""), (std::vector<int>{0, 1, 3, 2})) << "without a search, case counts";
}

} // namespace
} // namespace korvath
