/*
 * Covers what a span works out from its place in a beam: its display name, its end kind, the
 * heights it adds to a running range and the reinforcement text that applies to it. The span's
 * flags tell a left cantilever (1), a right cantilever (2) and an ordinary span (3) apart, with 0
 * for a span not yet classified. ResolveAnnotationText walks from the span's own notes to its
 * neighbours and the beam's notation, in an order that depends on a one-character code.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/span_annotation_lookup.h"
#include "plugins/korvath/beam/tests/query_beam_fixture.h"

namespace korvath {
namespace {

using testing::QueryBeamFixture;

// Passing -1 as index makes each span find its own place in the beam. The returned length must
// match the text without a terminator.
std::vector<std::wstring> Names(const ZrdFoucs& beam)
{
    std::vector<std::wstring> names;
    for (const BeamSpanModel& span : beam.spans) {
        std::wstring name;
        const int length = span.SpanName(name, &beam, -1);
        EXPECT_EQ(length, static_cast<int>(name.size()));
        names.push_back(name);
    }
    return names;
}

TEST(SpanNames, OrdinarySpansCountFromTheFirstOneAfterALeftCantilever)
{
    QueryBeamFixture f;
    // The left cantilever takes no number, so the span behind it is counted as the first.
    f.AddSpan().flags = 1;
    f.AddSpan().flags = 3;
    f.AddSpan().flags = 3;
    EXPECT_EQ(Names(*f.beam), (std::vector<std::wstring>{L"左悬挑", L"第1跨", L"第2跨"}));
    // Not yet classified spans keep their plain position.
    f.beam->spans[1].flags = 0;
    f.beam->spans[2].flags = 0;
    EXPECT_EQ(Names(*f.beam), (std::vector<std::wstring>{L"左悬挑", L"第2跨", L"第3跨"}));
    f.beam->spans[0].flags = 3;
    f.beam->spans[2].flags = 2;
    // With no left cantilever in front, the number is the position plus one, whether the span is
    // classified or not.
    EXPECT_EQ(Names(*f.beam), (std::vector<std::wstring>{L"第1跨", L"第2跨", L"右悬挑"}));

    // An explicit index is taken as given.
    std::wstring name;
    f.beam->spans[1].flags = 3;
    f.beam->spans[0].flags = 1;
    // Index 11 would be number 12, but the left cantilever at the front of the beam takes one off.
    // The loose span below has no beam, so its index 123456 gives 123457.
    EXPECT_EQ(f.beam->spans[1].SpanName(name, f.beam.get(), 11), 4);
    EXPECT_EQ(name, L"第11跨");
    BeamSpanModel loose;
    EXPECT_EQ(loose.SpanName(name, nullptr, 123456), 8);
    EXPECT_EQ(name, L"第123457跨");
    // INT_MAX + 1 would overflow an int, and its ten digits with the two signs around them would
    // make 12 characters.
    EXPECT_EQ(loose.SpanName(name, nullptr, INT_MAX), 9) << "a huge index neither overflows nor overruns";
}

TEST(SpanNames, EndKindFromThePlaceInTheBeam)
{
    QueryBeamFixture f;
    f.AddSpan();
    // A lone span is both first and last, and being first wins. Otherwise 1 stands for the first
    // place, 2 for the last and 3 for the rest.
    EXPECT_EQ(f.beam->spans[0].EndKind(f.beam.get()), 1) << "the only span";
    f.AddSpan();
    f.AddSpan();
    EXPECT_EQ(f.beam->spans[0].EndKind(f.beam.get()), 1);
    EXPECT_EQ(f.beam->spans[1].EndKind(f.beam.get()), 3);
    EXPECT_EQ(f.beam->spans[2].EndKind(f.beam.get()), 2);
    f.beam->spans[0].flags = 1;
    EXPECT_EQ(f.beam->spans[0].EndKind(f.beam.get()), 3) << "a classified span";
    BeamSpanModel stranger;
    EXPECT_EQ(stranger.EndKind(f.beam.get()), 3) << "not one of the beam's spans";
}

TEST(SpanNames, TopRangeTakesOwnElevationsOnTheFloorTop)
{
    QueryBeamFixture f;
    f.AddSpan().topNote.SetElevation(-200);
    f.AddSpan().bottomNote.Section.Set(300, 900);
    // Slot 0 collects the highest top and slot 1 the lowest bottom, so they start at opposite
    // extremes and the first span replaces both.
    int range[2] = {-2147483647, 2147483647};
    const int defaultTop = 5000;
    f.beam->spans[0].AccumulateTopRange(range, defaultTop, f.beam.get());
    EXPECT_EQ(range[0], QueryBeamFixture::kFloorTop - 200);
    // The bottom is the span's own top, 200 below the floor, less the beam's section height of
    // 600. The second span has no elevation and takes the default top, but uses its own height of
    // 900.
    EXPECT_EQ(range[1], QueryBeamFixture::kFloorTop - 800);
    f.beam->spans[1].AccumulateTopRange(range, defaultTop, f.beam.get());
    EXPECT_EQ(range[0], QueryBeamFixture::kFloorTop - 200) << "5000 is below";
    EXPECT_EQ(range[1], 5000 - 900);
    // A hostile elevation saturates instead of wrapping.
    BeamSpanModel high;
    high.topNote.SetElevation(INT_MAX - 1);
    high.AccumulateTopRange(range, defaultTop, f.beam.get());
    EXPECT_EQ(range[0], QueryBeamFixture::kFloorTop - 200) << "a wrapped top would lower the bottom";
    EXPECT_EQ(range[1], 5000 - 900);
}

// Beam with three spans whose slots are filled per test; the beam's notation holds "2C25"
// on top and "4C25" at the bottom.
class Lookup : public ::testing::Test {
protected:
    QueryBeamFixture f;
    void SetUp() override
    {
        f.AddSpan();
        f.AddSpan();
        // Three spans give the middle one a neighbour on both sides, while the outer ones show
        // what happens where a neighbour is lacking.
        f.AddSpan();
    }
    BeamSpanModel& Span(int i) { return f.beam->spans[static_cast<std::size_t>(i)]; }
    std::wstring Resolve(int i, wchar_t code, bool neighbours)
    {
        // A text that no note holds makes it visible when a code leaves the output alone. The
        // length must fit even then.
        std::wstring out = L"untouched";
        const int length = ResolveAnnotationText(Span(i), out, f.beam.get(), i, code, neighbours);
        EXPECT_EQ(length, static_cast<int>(out.size()));
        return out;
    }
};

TEST_F(Lookup, SupportTextsFallBackToTheNeighbourThenTheMiddleThenTheBeam)
{
    Span(0).supportNotes[2].SetText(L"6C25 4/2"); // end support of span 0
    Span(2).supportNotes[0].SetText(L"5C22");     // start support of span 2
    Span(1).topNote.SetText(L"3C20");
    // Codes n and o read the start and end support. Span 1 has no start text, so it takes the end
    // text of span 0, or its own middle text when neighbours are not allowed. Codes w and x stop
    // at the span's own middle text and give an empty result where the others go on to the beam.
    const struct {
        int span;
        wchar_t code;
        bool neighbours;
        const wchar_t* text;
    } cases[] = {
        {1, L'n', true, L"6C25 4/2"}, {1, L'n', false, L"3C20"}, {1, L'o', true, L"5C22"},
        {1, L'o', false, L"3C20"},    {0, L'n', true, L"2C25"},  {2, L'o', true, L"2C25"},
        {1, L'l', true, L"3C20"},     {0, L'l', true, L"2C25"},  {0, L'm', true, L"4C25"},
        {0, L'w', true, L""},         {1, L'w', true, L"3C20"},  {1, L'x', true, L""},
        // The combined codes put the span's own middle text before the neighbour's.
        {1, L'{', true, L"3C20"},     {2, L'{', true, L"5C22"},  {0, L'|', true, L"6C25 4/2"},
        {1, L'|', true, L"3C20"},
    };
    for (const auto& c : cases) {
        // The codes used here are plain ASCII, so the cast prints the character itself in a
        // failure message.
        EXPECT_EQ(Resolve(c.span, c.code, c.neighbours), c.text)
            << c.span << " " << static_cast<char>(c.code) << " " << c.neighbours;
    }
    Span(1).topNote.SetText(L"");
    EXPECT_EQ(Resolve(1, L'{', false), L"2C25");
    EXPECT_EQ(Resolve(1, L'{', true), L"6C25 4/2") << "no own texts: the neighbour's before the beam's";
}

TEST_F(Lookup, SecondRowsAreSharedOnlyByFoundationBeams)
{
    Span(0).supportNotes[3].SetText(L"8C25");    // second row at the end of span 0
    Span(2).supportNotes[1].SetText(L"7C22");    // second row at the start of span 2
    Span(1).bottomNote.SetText(L"3C18");
    EXPECT_EQ(Resolve(1, L'p', true), L"3C18") << "a KL does not share its second rows";
    EXPECT_EQ(Resolve(1, L'q', true), L"3C18");
    EXPECT_EQ(Resolve(1, L'}', true), L"3C18");
    // The kind alone switches sharing on, with the notes unchanged. Passing false for neighbours
    // still keeps the search within the span and the beam.
    f.beam->notation.Kind = kBeamKindJL;
    EXPECT_EQ(Resolve(1, L'p', true), L"8C25");
    EXPECT_EQ(Resolve(1, L'q', true), L"7C22");
    EXPECT_EQ(Resolve(1, L'p', false), L"3C18");
    // The combined codes prefer the span's own middle text, so it has to be emptied before they
    // reach the neighbours.
    Span(1).bottomNote.SetText(L"");
    EXPECT_EQ(Resolve(1, L'}', true), L"8C25");
    EXPECT_EQ(Resolve(1, L'~', true), L"7C22");
    EXPECT_EQ(Resolve(0, L'}', true), L"4C25") << "no span before the first";
}

TEST_F(Lookup, UnknownCodesLeaveTheTextAlone)
{
    for (wchar_t code : {L'a', L'k', L'r', L'z', L'\0'}) EXPECT_EQ(Resolve(1, code, true), L"untouched");
}

} // namespace
} // namespace korvath
