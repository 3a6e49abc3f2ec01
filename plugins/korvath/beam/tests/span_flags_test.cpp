/*
 * Checks the small state changes of a span: the bits packed into its flags byte, the run-on at
 * each end, the top elevation and the note texts. The byte holds three fields, with the kind in
 * the low two bits, the end conditions in the next three and the chain flags in the top three. The
 * flag tests write the raw byte first with neighbouring bits set, so a setter that strays into
 * another field is caught.
 */
#include <climits>
#include <cstdint>
#include <cwchar>
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"

namespace korvath {
namespace {

TEST(SpanFlags, EndConditionReplacesOnlyItsThreeBits)
{
    BeamSpanModel span;
    span.flags = 0xEF; // every bit but 4: kind 3, both haunch bits, chain bits
    // The three bits have the mask 0x1C: 0xEF without them is 0xE3, and adding 16 gives 0xF3.
    span.SetEndCondition(16);
    EXPECT_EQ(span.flags, 0xF3);
    EXPECT_FALSE(span.StartCondition());
    EXPECT_FALSE(span.EndCondition());
    span.SetEndCondition(12);
    EXPECT_EQ(span.flags, 0xEF);
    EXPECT_TRUE(span.StartCondition());
    EXPECT_TRUE(span.EndCondition());
    // 4 is the start's bit and 8 the end's, which is why 12 set both.
    span.SetEndCondition(4);
    EXPECT_TRUE(span.StartCondition());
    EXPECT_FALSE(span.EndCondition());
}

TEST(SpanFlags, ChainStartAndEnd)
{
    // 32 says chained, 64 marks the first span and 128 the last, so 96 is 32 + 64 and 160 is 32 +
    // 128.
    const struct {
        int bits;
        bool chained, start, end;
    } cases[] = {
        {96, true, true, false},  // first span of a chain
        {32, true, false, false}, // inner span
        {160, true, false, true}, // last span
        {0, false, true, true},   // never chained: both ends of its own chain
    };
    for (const auto& c : cases) {
        BeamSpanModel span;
        span.flags = 0x1D; // kind 1 and end condition bits, which the chain flags keep
        span.SetChainFlags(c.bits);
        EXPECT_EQ(span.flags & 0x1F, 0x1D) << c.bits;
        EXPECT_EQ(span.IsChained(), c.chained) << c.bits;
        EXPECT_EQ(span.IsChainStart(), c.start) << c.bits;
        EXPECT_EQ(span.IsChainEnd(), c.end) << c.bits;
    }
}

TEST(SpanFlags, CantileverKindKeepsOtherBitsAndEmptiesCaches)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    span.flags = 0xE3;
    // Filled by hand so that there is something to drop; a new kind changes the shape that cached
    // geometry describes.
    span.outlineCache = {sys::Point2d(0, -150), sys::Point2d(6000, -150)};
    span.labelAnchors.resize(3);
    span.SetCantileverKind(1);
    EXPECT_EQ(span.flags, 0xE1);
    EXPECT_EQ(span.GetSpanKind(), SpanKind::LeftCantilever);
    EXPECT_TRUE(span.outlineCache.empty());
    EXPECT_TRUE(span.labelAnchors.empty());
}

TEST(SpanFlags, CountKinds)
{
    unsigned ordinary = 0;
    int cantilevers = 0;
    // Kinds 1 and 2 are cantilevers, while 0 and 3 count as ordinary. CountKinds adds to the
    // caller's counters, so they have to start at 0.
    for (int kind : {0, 1, 2, 3, 3}) {
        BeamSpanModel span;
        span.flags = static_cast<std::uint8_t>(0xE0 | kind);
        span.CountKinds(ordinary, cantilevers);
    }
    EXPECT_EQ(ordinary, 3u);
    EXPECT_EQ(cantilevers, 2);
}

TEST(SpanFlags, ExtensionsOnlyGrowUntilCleared)
{
    BeamSpanModel span;
    span.startExtension = 400;
    span.SetExtension(300, 0, 1);
    EXPECT_EQ(span.startExtension, 400) << "a shorter run-on keeps the longer one";
    span.SetExtension(500, 900, 1);
    EXPECT_EQ(span.startExtension, 500);
    EXPECT_EQ(span.endExtension, 0) << "mode 1 touches only the start";
    span.SetExtension(0, 250, 2);
    EXPECT_EQ(span.endExtension, 250);
    // Mode 2 ignores the start's -5. The end stops at 65535, where cutting 100000 to 16 bits would
    // have left 34464.
    span.SetExtension(-5, 100000, 2);
    EXPECT_EQ(span.endExtension, 0xFFFF) << "held to what the record stores";
    // Mode 0 clears both ends and ignores the lengths passed with it.
    span.SetExtension(700, 700, 0);
    EXPECT_EQ(span.startExtension, 0);
    EXPECT_EQ(span.endExtension, 0);
}

TEST(SpanFlags, TopElevationSetOnlyWhenUnset)
{
    BeamSpanModel span;
    // INT_MAX stands for no elevation, which leaves 0 free to be a real value.
    ASSERT_EQ(span.topNote.GetElevation(), INT_MAX);
    span.SetTopElevationIfUnset(-300);
    EXPECT_EQ(span.topNote.GetElevation(), -300);
    span.SetTopElevationIfUnset(200);
    EXPECT_EQ(span.topNote.GetElevation(), -300);
}

TEST(SpanFlags, AnnotationTextBySlotCode)
{
    BeamSpanModel span;
    span.topNote.SetText(L"2C20");
    span.bottomNote.SetText(L"4C25");
    const wchar_t* supports[] = {L"6C22 4/2", L"5C20", L"4C22", L"3C18"};
    for (int i = 0; i < 4; ++i) span.supportNotes[i].SetText(supports[i]);
    // The support codes do not run in alphabetical order: n, p, o and q read supports 0, 1, 2 and
    // 3.
    const struct {
        wchar_t code;
        const wchar_t* text;
    } cases[] = {{L'l', L"2C20"}, {L'm', L"4C25"}, {L'n', L"6C22 4/2"},
                 {L'p', L"5C20"}, {L'o', L"4C22"}, {L'q', L"3C18"}};
    for (const auto& c : cases) {
        std::wstring out = L"old";
        EXPECT_EQ(span.AnnotationText(out, c.code), static_cast<int>(std::wcslen(c.text))) << static_cast<int>(c.code);
        EXPECT_EQ(out, c.text) << static_cast<int>(c.code);
    }
    // An unknown code leaves the text as it was, while a known code with an empty note clears it.
    // Both return 0, so the result alone does not tell them apart.
    std::wstring out = L"old";
    EXPECT_EQ(span.AnnotationText(out, L'z'), 0);
    EXPECT_EQ(out, L"old");
    BeamSpanModel empty;
    EXPECT_EQ(empty.AnnotationText(out, L'n'), 0);
    EXPECT_EQ(out, L"");
}

} // namespace
} // namespace korvath
