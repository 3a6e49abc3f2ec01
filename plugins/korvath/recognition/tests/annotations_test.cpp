// The texts beside a drawn span sorted into its six in-situ annotation places.
#include <gtest/gtest.h>

#include <deque>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "plugins/korvath/recognition/tests/drawn_beam_fixture.h"

namespace korvath {
namespace {

using namespace korvath::testing;
using Emitted = std::vector<std::pair<int, std::wstring>>;

// An interval 6000..11000 of a 300 wide beam and the texts beside it; start, end and offset
// as AssignTexts leaves them.
struct Beside {
    EdgeInterval interval;
    // A deque, because the interval keeps pointers to these texts and adding at its end leaves
    // earlier elements where they are.
    std::deque<CadTextPick> texts;

    Beside() {
        interval.from = 6000;
        interval.to = 11000;
        interval.width = 300;
    }
    // start and end lie along the beam in the interval's own range; offset is the distance from
    // its axis, positive above and negative below.
    CadTextPick& Add(const std::wstring& text, int start, int end, double offset, double height = 250) {
        CadTextPick& t = texts.emplace_back();
        t.text = text;
        t.start = start;
        t.end = end;
        t.width = end - start;
        t.offset = offset;
        t.height = height;
        // Set by hand, as the text does not pass through a recogniser here.
        t.ignored = HasBeamNameLetter(text);
        interval.texts.push_back(&t);
        return t;
    }
};

// The interval is 5000 long, so the end windows are 1250 each. The middle one is 1600 wide about
// the centre at 8500, which leaves a strip of 450 on either side that belongs to no window.
TEST(AnnotationWindows, QuarterThirdsAndQuarter) {
    Beside b;
    const std::vector<AnnotationWindow> w = b.interval.AnnotationWindows();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_DOUBLE_EQ(w[0].from, 6000);
    EXPECT_DOUBLE_EQ(w[0].to, 7250);
    EXPECT_DOUBLE_EQ(w[1].from, 7700);
    EXPECT_DOUBLE_EQ(w[1].to, 9300);
    EXPECT_DOUBLE_EQ(w[2].from, 9750);
    EXPECT_DOUBLE_EQ(w[2].to, 11000);
}

// The texts are added out of order to show that the result follows the places: left, middle, right
// above the beam, then the same below. Only the two middle places end their text with a line
// break.
TEST(AssignAnnotations, EachPlaceGetsItsText) {
    Beside b;
    b.Add(L"4C25", 6100, 6900, 300);
    b.Add(L"2C25", 8000, 8800, 300);
    b.Add(L"6C25", 10000, 10800, 300);
    b.Add(L"4C22", 8000, 8800, -300);
    b.Add(L"3C20", 6100, 6900, -300);
    b.Add(L"5C20", 10000, 10800, -300);
    EXPECT_EQ(b.interval.SortAnnotations(), (Emitted{{768, L"4C25"},
                                                     {256, L"2C25\n"},
                                                     {1024, L"6C25"},
                                                     {1280, L"3C20"},
                                                     {512, L"4C22\n"},
                                                     {1536, L"5C20"}}));
    for (const CadTextPick& t : b.texts)
        EXPECT_TRUE(t.assigned);
}

TEST(AssignAnnotations, NamesAndFarTextsReachNoPlace) {
    Beside b;
    // This one lies well inside the band and over the middle window, so only its beam name keeps
    // it out.
    b.Add(L"KL1(2)", 8000, 8800, 300);
    // band 151 + 1.5 x 250 = 526.
    b.Add(L"2C25", 8000, 8800, 527);
    b.Add(L"2C22", 8000, 8800, -527);
    EXPECT_TRUE(b.interval.SortAnnotations().empty());
}

// A side place takes a single text, the one with the smaller distance from the axis. The nearer
// text is added second above the beam and first below it, so the order of adding cannot be what
// decides.
TEST(AssignAnnotations, SideTextsNearerTheBeamWin) {
    Beside b;
    b.Add(L"4C25", 6100, 6900, 500);
    b.Add(L"2C25", 6100, 6900, 300);
    b.Add(L"3C20", 6100, 6900, -300);
    b.Add(L"5C20", 6100, 6900, -500);
    EXPECT_EQ(b.interval.SortAnnotations(), (Emitted{{768, L"2C25"}, {1280, L"3C20"}}));
}

struct ShareCase {
    const char* name;
    int start;
    int end;
    int code;
};

// Each text reaches into two windows, and exactly one of them may emit it.
class SharedTextTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(SharedTextTest, GoesToTheNearerWindow) {
    const ShareCase& c = GetParam();
    Beside b;
    // The positive offset puts the text above the beam, so each expected code is one of a top
    // place.
    b.Add(L"4C25", c.start, c.end, 300);
    const Emitted emitted = b.interval.SortAnnotations();
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].first, c.code);
}

// Middle centre 8500. [6800, 8200]: 1000 from it, 800 into the left window: left keeps it.
// [7200, 8600]: 600 from the middle, 1200 into the left: the middle takes it. On the right
// the distance is to the window end: [9200, 10200] lies 1200 from the middle, 800 from the
// end; [8800, 10000] 900 from the middle, 1000 from the end.
INSTANTIATE_TEST_SUITE_P(Places, SharedTextTest,
                         ::testing::Values(ShareCase{"NearerLeft", 6800, 8200, 768},
                                           ShareCase{"NearerMiddle", 7200, 8600, 256},
                                           ShareCase{"RightKeeps", 9200, 10200, 1024},
                                           ShareCase{"MiddleTakesFromRight", 8800, 10000, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

// `first` and `second` are the offsets of the two texts; `joined` is the whole text expected at
// the place.
struct StackCase {
    const char* name;
    double first;
    double second;
    const wchar_t* joined;
    int code;
};

class StackedLinesTest : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackedLinesTest, FurtherLinesAwayFromTheBeam) {
    const StackCase& c = GetParam();
    Beside b;
    b.Add(L"2C25", 8000, 8800, c.first);
    b.Add(L"G4C12", 8000, 8800, c.second);
    const Emitted emitted = b.interval.SortAnnotations();
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (std::pair<int, std::wstring>{c.code, c.joined}));
}

INSTANTIATE_TEST_SUITE_P(Lines, StackedLinesTest,
                         ::testing::Values(StackCase{"TopClose", 300, 600, L"2C25\n", 256},
                                           StackCase{"TopApart", 300, 700, L"2C25\nG4C12\n", 256},
                                           StackCase{"BottomClose", -300, -600, L"2C25\nG4C12\n", 512},
                                           StackCase{"BottomApart", -300, -700, L"2C25\n", 512}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two texts of 200 characters with a line break after each would make 402; the result stops at
// 255, which still reaches into the second text.
TEST(AssignAnnotations, JoinedTextIsCut) {
    Beside b;
    b.Add(std::wstring(200, L'C'), 8000, 8800, 300);
    b.Add(std::wstring(200, L'D'), 8000, 8800, 800);
    const Emitted emitted = b.interval.SortAnnotations();
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0].second.size(), 255u);
}

// The line break that a middle text carries is gone once the note is read back. Code 999 matches
// no item, so its text must turn up nowhere, and the notes that were not addressed stay empty.
TEST(SetAnnotationText, CodesReachTheirItems) {
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    SetAnnotationText(span, kAnnotationTopLeft, L"4C25", nullptr);
    SetAnnotationText(span, kAnnotationTopRight, L"6C25", nullptr);
    SetAnnotationText(span, kAnnotationBottomMiddle, L"4C22\n", nullptr);
    SetAnnotationText(span, 999, L"2C12", nullptr);
    EXPECT_EQ(span.supportNotes[0].Text(), L"4C25");
    EXPECT_EQ(span.supportNotes[2].Text(), L"6C25");
    EXPECT_EQ(span.bottomNote.Text(), L"4C22");
    EXPECT_TRUE(span.supportNotes[1].IsEmpty());
    EXPECT_TRUE(span.topNote.IsEmpty());
}

} // namespace
} // namespace korvath
