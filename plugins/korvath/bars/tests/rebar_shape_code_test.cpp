/*
 * Covers RebarShapeCode itself: a 16-bit header with kind and segment count, followed by words
 * that pack a length and a signed turn. The tests decode and edit words, compare codes under
 * several tolerances, and total lengths with bend adjustments from an open project. They also
 * cover the listing of segments for a sketch and the stream form. Two rules recur throughout: a
 * symbol end counts as having no segments although its count field says 1, and words beyond the
 * count are ignored but not cleared.
 */
#include "plugins/korvath/bars/rebar_shape_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plugins/korvath/bars/tests/bend_adjustment_host.h"
#include "plugins/korvath/specs/tests/byte_streams.h"

namespace korvath {
namespace {

// A segment word: length × 512, 256 for a positive turn, the turn's magnitude.
std::int32_t RebarShapeCodeW(int length, int turn) { return length * 512 + (turn > 0 ? 256 : 0) + (turn < 0 ? -turn : turn); }

// Builds a header as kind × 8 + count, so kind 7 with two segments gives 58. The words array
// bounds how many segments may be passed; the loop does not check.
RebarShapeCode RebarShapeCodeCode(int kind, std::initializer_list<std::pair<int, int>> segments)
{
    RebarShapeCode c;
    c.header = static_cast<std::int16_t>(kind << 3 | static_cast<int>(segments.size()));
    int i = 0;
    for (const auto& [length, turn] : segments) c.words[i++] = RebarShapeCodeW(length, turn);
    return c;
}

// The packed record's field, read by value (a reference to it would be misaligned).
std::int64_t LengthOf(const RebarSketchVertex& v) { return v.length; }

// Takes the header as it is stored, which lets a test combine symbol headers with a word that
// should be ignored.
RebarShapeCode Symbol(std::int16_t header, std::int32_t word0)
{
    RebarShapeCode c;
    c.header = header;
    c.words[0] = word0;
    return c;
}

TEST(RebarShapeCodeTest, WordsDecodeLengthAndSignedTurn)
{
    // The negative row needs a division that rounds down: -153299 / 512 is about -299.4 and must
    // give -300, not -299. The last row is the longest length that fits a signed 32-bit word.
    struct Case {
        std::int32_t word;
        int length;
        int turn;
    } cases[] = {
        {300 * 512 + 256 + 90, 300, 90},
        {300 * 512 + 90, 300, -90},
        {-300 * 512 + 256 + 45, -300, 45},
        {0, 0, 0},
        {4194303 * 512 + 256 + 180, 4194303, 180},
    };
    for (const Case& c : cases) {
        int length = -1, turn = -1;
        RebarShapeCode::WordLength(c.word, &length);
        RebarShapeCode::WordTurn(c.word, &turn);
        EXPECT_EQ(length, c.length) << c.word;
        EXPECT_EQ(turn, c.turn) << c.word;
    }
}

TEST(RebarShapeCodeTest, SymbolEndsHookAndCounts)
{
    // A hook takes kind 18 with +135 or kind 3 with 180; its one segment is drawn as two, a tick
    // and a stroke. Kind 18 with -135 stays an ordinary segment.
    struct Case {
        RebarShapeCode code;
        int count;
        int drawn;
        bool symbol;
        bool hook;
    } cases[] = {
        {RebarShapeCode{}, 0, 0, false, false},
        {Symbol(33, 12345), 0, 0, true, false},  // kind 4
        {Symbol(73, 0), 0, 0, true, false},      // kind 9
        {Symbol(65, RebarShapeCodeW(100, 90)), 1, 1, false, false}, // kind 8, count 1: not a symbol
        {RebarShapeCodeCode(18, {{120, 135}}), 1, 2, false, true},
        {RebarShapeCodeCode(18, {{120, -135}}), 1, 1, false, false},
        {RebarShapeCodeCode(3, {{500, 180}}), 1, 2, false, true},
        {RebarShapeCodeCode(3, {{500, 45}}), 1, 1, false, false},
        {RebarShapeCodeCode(9, {{1, 90}, {2, 90}, {3, 90}}), 3, 3, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.code.SegmentCount(), c.count) << c.code.header;
        EXPECT_EQ(c.code.DrawnSegmentCount(), c.drawn) << c.code.header;
        EXPECT_EQ(c.code.IsSymbolEnd(), c.symbol) << c.code.header;
        EXPECT_EQ(c.code.IsHook(), c.hook) << c.code.header;
    }
}

TEST(RebarShapeCodeTest, CountFieldBeyondTheWordsStaysInsideThem)
{
    RebarShapeCode c;
    // The three count bits can say 7, but there are five words, so the count is held at 5 and
    // nothing is read past the array.
    c.header = 7;
    EXPECT_EQ(c.SegmentCount(), 5);
    EXPECT_EQ(c.SegmentTurn(5), 0);
    std::vector<int> lengths;
    EXPECT_TRUE(c.Lengths(lengths));
    EXPECT_EQ(lengths.size(), 5u);
}

TEST(RebarShapeCodeTest, SegmentAccessOutsideTheCountAnswersZero)
{
    RebarShapeCode c = RebarShapeCodeCode(7, {{200, 90}, {300, -90}});
    // A plausible value in an uncounted word shows that access is limited by the count, not by the
    // array.
    c.words[2] = RebarShapeCodeW(999, 45); // not counted
    int length = -1;
    c.SegmentLength(1, &length);
    EXPECT_EQ(length, 300);
    c.SegmentLength(2, &length);
    EXPECT_EQ(length, 0);
    c.SegmentLength(-1, &length);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(c.SegmentTurn(1), -90);
    EXPECT_EQ(c.SegmentTurn(2), 0);

    // Lengths appends to the vector, so the 7 already there stays in front. For a symbol end it
    // returns false and adds nothing.
    std::vector<int> lengths{7};
    EXPECT_TRUE(c.Lengths(lengths));
    EXPECT_EQ(lengths, (std::vector<int>{7, 200, 300}));
    lengths.clear();
    EXPECT_FALSE(Symbol(33, RebarShapeCodeW(5, 5)).Lengths(lengths));
    EXPECT_TRUE(lengths.empty());
}

TEST(RebarShapeCodeTest, SetSegmentKeepsOrReversesTheSense)
{
    // A length of 0 keeps the old one. The sign of the turn is relative to the stored sense: on a
    // word with -90, a turn of -45 reverses it and stores +45.
    struct Case {
        std::int32_t old;
        int length;
        int turn;
        std::int32_t expected;
    } cases[] = {
        {RebarShapeCodeW(100, 0) & ~0x100, 0, 90, RebarShapeCodeW(100, -90)},      // negative zero keeps its sense
        {RebarShapeCodeW(100, 0) & ~0x100, 0, -90, RebarShapeCodeW(100, 90)},      // a negative turn reverses it
        {RebarShapeCodeW(100, 90), 0, 45, RebarShapeCodeW(100, 45)},
        {RebarShapeCodeW(100, 90), 0, -45, RebarShapeCodeW(100, -45)},
        {RebarShapeCodeW(100, -90), 0, -45, RebarShapeCodeW(100, 45)},
        {RebarShapeCodeW(100, 90), 250, 360, RebarShapeCodeW(250, 90)},            // 360 keeps the turn
        {RebarShapeCodeW(100, 90), -250, -180, RebarShapeCodeW(250, -90)},         // -180 with a negative length reverses
        {RebarShapeCodeW(100, 90), 250, -180, RebarShapeCodeW(250, 90)},           // ... and otherwise keeps it
        {RebarShapeCodeW(100, 90), -40, 30, RebarShapeCodeW(40, 30)},              // a negative length is stored positive
    };
    for (const Case& c : cases) {
        // Two segments are set up and the second is edited, so an unchanged header of 2 proves
        // that the count is left alone.
        RebarShapeCode code = RebarShapeCodeCode(0, {{1, 1}, {1, 1}});
        code.words[1] = c.old;
        code.SetSegment(1, c.length, c.turn);
        EXPECT_EQ(code.words[1], c.expected) << c.length << " " << c.turn;
        EXPECT_EQ(code.header, 2);
    }
}

TEST(RebarShapeCodeTest, SingleSegmentAndBends)
{
    RebarShapeCode c;
    // The sign of the turn is dropped: -90 is stored as 90. Header 1 is kind 0 with one segment.
    c.SetSingleSegment(300, -90);
    EXPECT_EQ(c.header, 1);
    EXPECT_EQ(c.words[0], RebarShapeCodeW(300, 90));
    c.SetSingleSegment(300, 0);
    EXPECT_EQ(c.SegmentTurn(0), 0);

    const int lengths[2] = {400, 150};
    RebarShapeCode bend;
    bend.words[1] = 77;
    // One length makes a single 90 degree bend of kind 1. Two lengths make kind 7, whose second
    // turn is -90, so the bar ends parallel to where it began. A count of 3 is refused and changes
    // nothing.
    bend.SetBend(lengths, 1);
    EXPECT_EQ(bend.header, 9);
    EXPECT_EQ(bend.words[0], RebarShapeCodeW(400, 90));
    EXPECT_EQ(bend.words[1], 77); // not cleared
    bend.SetBend(lengths, 2);
    EXPECT_EQ(bend.header, 58);
    EXPECT_EQ(bend.words[1], RebarShapeCodeW(150, -90));
    const RebarShapeCode before = bend;
    bend.SetBend(lengths, 3);
    EXPECT_FALSE(bend.NotEqual(before));
}

TEST(RebarShapeCodeTest, CompareSingle)
{
    const RebarShapeCode base = RebarShapeCodeCode(0, {{300, 90}});
    // The result is 1 for the same end, 2 for the opposite sense, -1 for a difference and 0 when
    // the segment counts do not suit. Turns may differ by 2 degrees, but lengths must be equal. An
    // empty code and a symbol end compare as the same.
    struct Case {
        RebarShapeCode a;
        RebarShapeCode b;
        int expected;
    } cases[] = {
        {base, RebarShapeCodeCode(0, {{300, -90}}), 2},
        {base, RebarShapeCodeCode(0, {{300, 92}}), 1},
        {base, RebarShapeCodeCode(0, {{300, 88}}), 1},
        {base, RebarShapeCodeCode(0, {{300, 93}}), -1},
        {base, RebarShapeCodeCode(0, {{301, 90}}), -1},
        {base, base, 1},
        {RebarShapeCode{}, RebarShapeCode{}, 1},
        {RebarShapeCode{}, Symbol(33, 0), 1},
        {base, RebarShapeCode{}, 0},
        {base, RebarShapeCodeCode(7, {{300, 90}, {300, -90}}), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RebarShapeCode::CompareSingle(c.a, c.b), c.expected) << c.a.words[0] << " " << c.b.words[0];
}

TEST(RebarShapeCodeTest, Matches)
{
    const RebarShapeCode base = RebarShapeCodeCode(0, {{300, 90}});
    // More lenient on length than CompareSingle: 1 of length and 2 degrees are allowed, while the
    // sense must agree. Two symbol ends are told apart by their headers, but a symbol end matches
    // an empty code. A difference in the second segment is enough to fail.
    struct Case {
        RebarShapeCode a;
        RebarShapeCode b;
        bool expected;
    } cases[] = {
        {base, RebarShapeCodeCode(0, {{301, 92}}), true},
        {base, RebarShapeCodeCode(0, {{302, 90}}), false},
        {base, RebarShapeCodeCode(0, {{300, 93}}), false},
        {base, RebarShapeCodeCode(0, {{300, -90}}), false},
        {base, RebarShapeCodeCode(2, {{299, 88}}), true}, // kinds are not compared
        {base, RebarShapeCodeCode(7, {{300, 90}, {100, -90}}), false},
        {RebarShapeCodeCode(7, {{300, 90}, {100, -90}}), RebarShapeCodeCode(7, {{300, 90}, {102, -90}}), false},
        {Symbol(33, 0), Symbol(33, 999), true},
        {Symbol(33, 0), Symbol(41, 0), false},
        {RebarShapeCode{}, Symbol(33, 0), true},
        {RebarShapeCode{}, RebarShapeCode{}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RebarShapeCode::Matches(c.a, c.b), c.expected) << c.a.header << " " << c.b.header;
}

TEST(RebarShapeCodeTest, NotEqualComparesOnlyCountedWords)
{
    // Symbol ends have no counted words, so 1 against 2 makes no difference until the headers
    // differ.
    RebarShapeCode a = Symbol(33, 1);
    RebarShapeCode b = Symbol(33, 2);
    EXPECT_FALSE(a.NotEqual(b));
    b.header = 41;
    EXPECT_TRUE(a.NotEqual(b));

    RebarShapeCode c = RebarShapeCodeCode(0, {{300, 90}});
    RebarShapeCode d = c;
    // The fourth word is beyond the count of 1, so leftovers there must not make two codes
    // unequal.
    d.words[3] = 12;
    EXPECT_FALSE(c.NotEqual(d));
    d.words[0] = RebarShapeCodeW(300, -90);
    EXPECT_TRUE(c.NotEqual(d));
}

TEST(RebarShapeCodeTest, LengthAddsTheProjectsBendAdjustments)
{
    testing::BendAdjustmentHost host;
    // These pairs give a turn and a factor of the diameter. For a bend of 90 on a 20 bar, 300 +
    // 2.0 × 20 = 340; a straight segment still gains 0.5 × 20 = 10.
    host.document.adjustments = {{90, 2.0f}, {0, 0.5f}, {135, 1.9f}};

    struct Case {
        RebarShapeCode code;
        int diameter;
        int expected;
    } cases[] = {
        {RebarShapeCodeCode(0, {{300, 90}}), 20, 340},
        {RebarShapeCodeCode(7, {{300, 90}, {0, -90}}), 20, 340}, // a zero segment adds no adjustment
        {RebarShapeCodeCode(0, {{300, 0}}), 20, 310},
        {RebarShapeCodeCode(18, {{120, 135}}), 25, 120 + 47},    // 1.9 × 25 truncated
        {RebarShapeCodeCode(7, {{300, 90}, {200, -90}}), 10, 540},
        {RebarShapeCode{}, 20, 0},
        {Symbol(33, RebarShapeCodeW(999, 90)), 20, 0},
    };
    for (const Case& c : cases) {
        int out = -1;
        c.code.Length(c.diameter, &out);
        EXPECT_EQ(out, c.expected) << c.code.header;
    }
}

TEST(RebarShapeCodeTest, LengthAsksForTheTurnsMagnitude)
{
    testing::BendAdjustmentHost host;
    int out = 0;
    RebarShapeCodeCode(7, {{300, -90}, {0, 45}, {10, -135}}).Length(20, &out);
    // The turn of -90 is asked for as 90, and 45 is missing from the list because its segment has
    // no length.
    EXPECT_EQ(host.document.askedAngles, (std::vector<int>{90, 135}));
}

TEST(RebarShapeCodeTest, LengthWithoutAnOpenProjectIsTheSegmentsAlone)
{
    testing::BendAdjustmentHost host;
    // Without a document there are no factors to ask for, and the length is 300 + 200.
    host.app.document = nullptr;
    int out = 0;
    RebarShapeCodeCode(7, {{300, 90}, {200, -90}}).Length(20, &out);
    EXPECT_EQ(out, 500);
}

TEST(RebarShapeCodeTest, SketchListsSegmentsAndChoosesTheSymbol)
{
    // Four slots are exactly enough: the first call fills two and the second adds two, dropping
    // the zero length. The index carries over between the calls, and a value of 0 is what
    // identifies the opening end.
    RebarSketchVertex v[4] = {};
    int index = 0;
    int symbol = -1;
    // The opening end lists its far segment first.
    RebarShapeCodeCode(7, {{200, 90}, {300, -90}}).AppendSketch(false, v, &index, &symbol);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(LengthOf(v[0]), 300);
    EXPECT_EQ(LengthOf(v[1]), 200);
    EXPECT_EQ(symbol, 7);
    // Any later end lists them in order, skipping zero lengths.
    RebarShapeCodeCode(10, {{200, 90}, {0, 90}, {-50, 45}}).AppendSketch(false, v, &index, &symbol);
    EXPECT_EQ(index, 4);
    // The negative length of -50 is listed by its magnitude.
    EXPECT_EQ(LengthOf(v[2]), 200);
    EXPECT_EQ(LengthOf(v[3]), 50);

    // For a single bend the sense picks symbol 1 or 2, and mirroring swaps them. Kinds 5 and 11
    // move up by one when mirrored, while 7 and 18 stay. A symbol end gives its kind: 33 / 8 = 4.
    struct Case {
        RebarShapeCode code;
        bool mirrored;
        int expected;
    } cases[] = {
        {RebarShapeCodeCode(1, {{300, -90}}), false, 2},
        {RebarShapeCodeCode(1, {{300, -90}}), true, 1},
        {RebarShapeCodeCode(1, {{300, 90}}), false, 1},
        {RebarShapeCodeCode(1, {{300, 90}}), true, 2},
        {RebarShapeCodeCode(0, {{300, 90}}), false, 1},
        {RebarShapeCodeCode(5, {{300, 45}, {200, -45}}), true, 6},
        {RebarShapeCodeCode(5, {{300, 45}, {200, -45}}), false, 5},
        {RebarShapeCodeCode(7, {{300, -90}, {200, 90}}), true, 7},
        {RebarShapeCodeCode(11, {{300, 90}, {200, 90}}), true, 12},
        {RebarShapeCodeCode(18, {{300, 135}}), true, 18},
        {Symbol(33, 0), true, 4},
    };
    for (const Case& c : cases) {
        RebarSketchVertex w[5] = {};
        // Starting at 1 avoids the reversed order of the opening end.
        int i = 1;
        int s = -1;
        c.code.AppendSketch(c.mirrored, w, &i, &s);
        EXPECT_EQ(s, c.expected) << c.code.header << " " << c.mirrored;
    }
}

TEST(RebarShapeCodeTest, StreamFormRoundTrips)
{
    // The form takes 2 bytes for the header and 4 for each counted word. A symbol end is just its
    // header, and the reader has to stop there too, or it would consume bytes of whatever follows.
    struct Case {
        RebarShapeCode code;
        std::size_t bytes;
    } cases[] = {
        {RebarShapeCode{}, 2},
        {Symbol(33, 0), 2},
        {RebarShapeCodeCode(0, {{300, 90}}), 6},
        {RebarShapeCodeCode(17, {{520, 90}, {200, 90}, {470, 90}, {400, -90}}), 18},
        {RebarShapeCodeCode(0, {{1, 1}, {2, -2}, {3, 3}, {4, -4}, {5, 5}}), 22},
    };
    for (const Case& c : cases) {
        testing::ByteWriter out;
        c.code.Write(&out);
        ASSERT_EQ(out.bytes.size(), c.bytes) << c.code.header;
        testing::ByteReader in(out.bytes);
        RebarShapeCode back;
        back.Read(&in);
        // NotEqual skips uncounted words, which the stream does not carry.
        EXPECT_FALSE(back.NotEqual(c.code)) << c.code.header;
        EXPECT_EQ(in.Tell(), c.bytes);
    }
    testing::ByteWriter out;
    RebarShapeCodeCode(0, {{300, 90}}).Write(&out);
    // The word is 300 × 512 + 256 + 90 = 0x2595A, stored low byte first as 5A 59 02 00.
    EXPECT_EQ(out.bytes, (std::vector<std::uint8_t>{1, 0, 90, 0x59, 2, 0}));
}

TEST(RebarShapeCodeTest, ReadingKeepsWordsBeyondTheCount)
{
    testing::ByteWriter out;
    RebarShapeCodeCode(0, {{300, 90}}).Write(&out);
    RebarShapeCode back = RebarShapeCodeCode(0, {{1, 1}, {2, 2}, {3, 3}});
    testing::ByteReader in(out.bytes);
    back.Read(&in);
    // Reading replaces the header and the counted words without clearing first. Code that compares
    // whole arrays after a read would see these leftovers.
    EXPECT_EQ(back.words[1], RebarShapeCodeW(2, 2));
    EXPECT_EQ(back.words[2], RebarShapeCodeW(3, 3));
}

TEST(RebarShapeCodeTest, ReadingRefusesACountOfSixOrSeven)
{
    for (std::uint8_t count : {6, 7}) {
        std::vector<std::uint8_t> bytes = {count, 0};
        // Enough bytes for seven words are supplied, so the exception comes from the count and not
        // from running out of data. The old header of 1 is gone afterwards, leaving an empty code.
        bytes.resize(2 + 7 * 4, 0x11);
        testing::ByteReader in(bytes);
        RebarShapeCode back = RebarShapeCodeCode(0, {{300, 90}});
        EXPECT_THROW(back.Read(&in), const char*);
        EXPECT_EQ(back.header, 0);
        EXPECT_EQ(back.SegmentCount(), 0);
    }
}

TEST(RebarShapeCodeTest, ReadingAShortRecordThrows)
{
    // The header promises two words, but just one and a single byte follow.
    const std::vector<std::uint8_t> bytes = {2, 0, 90, 0x59, 2, 0, 1};
    testing::ByteReader in(bytes);
    RebarShapeCode back;
    try {
        back.Read(&in);
        FAIL() << "a short record was read";
    } catch (const char* e) {
        // The thrown value is a plain C string, so its text is compared, not its address.
        EXPECT_STREQ(e, "err");
    }
}

TEST(RebarShapeCodeTest, ClearZeroesEverything)
{
    RebarShapeCode c = RebarShapeCodeCode(0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    c.Clear();
    EXPECT_EQ(c.header, 0);
    // Clear also resets the words, unlike Read and SetBend, which leave those beyond the new
    // count.
    for (std::int32_t w : c.words) EXPECT_EQ(w, 0);
}

} // namespace
} // namespace korvath
