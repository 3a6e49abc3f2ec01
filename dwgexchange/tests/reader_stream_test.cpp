// The reader stream's parser takes what another program wrote as hostile: a stream that ends
// early, counts more than it holds, nests blocks or adds bytes after its end gives a reason
// and no drawing; a shape with a number that is not finite is left out and counted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dwgexchange/reader_stream.h"

namespace exchange {
namespace {

// The x goes into both end points, so one NaN or infinity passed in spoils the whole line.
Shape StreamLine(double x) {
    Shape s;
    s.kind = Shape::kLine;
    s.layer = "L";
    s.a = {x, 0};
    s.b = {x, 10};
    return s;
}

// A complete stream, in which order carries meaning: the line written between BeginBlock and
// EndBlock belongs to the block, and the polyline written after EndBlock lands in the model. End
// is written last, before the bytes are taken.
std::string Valid() {
    ReaderStreamWriter w;
    w.Layer({"L", {Colour::kIndex, 3}});
    w.BeginBlock("B", {1, 2});
    w.Shape(StreamLine(1));
    w.EndBlock();
    Shape poly;
    poly.kind = Shape::kPolyline;
    poly.vertices = {{0, 0, 0.5}, {10, 0, 0}};
    w.Shape(poly);
    w.Skipped("HATCH", 2);
    w.Seen(4);
    w.End();
    return w.Data();
}

TEST(ReaderStream, WhatTheWriterWritesReadsBack) {
    const std::string bytes = Valid();
    const StreamResult r = ParseReaderStream(bytes.data(), bytes.size());
    // The ASSERTs stop the test on failure, so no later line indexes into an empty list.
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.drawing.layers.size(), 1u);
    EXPECT_EQ(r.drawing.layers[0].colour, (Colour{Colour::kIndex, 3}));
    ASSERT_EQ(r.drawing.blocks.size(), 1u);
    EXPECT_EQ(r.drawing.blocks[0].base.y, 2.0);
    ASSERT_EQ(r.drawing.blocks[0].shapes.size(), 1u);
    // Only the polyline: the block's line must not turn up here as well.
    ASSERT_EQ(r.drawing.model.size(), 1u);
    ASSERT_EQ(r.drawing.model[0].vertices.size(), 2u);
    EXPECT_EQ(r.drawing.model[0].vertices[0].bulge, 0.5);
    EXPECT_EQ(r.drawing.skipped.at("HATCH"), 2u);
    EXPECT_EQ(r.drawing.seen, 4u);
}

TEST(ReaderStream, EveryCutOfAValidStreamIsRefused) {
    const std::string bytes = Valid();
    // Runs from the empty stream to one byte short of the whole, which would parse.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const StreamResult r = ParseReaderStream(bytes.data(), n);
        EXPECT_FALSE(r.ok) << n;
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.drawing.model.empty());
    }
}

// Puts the items straight after the magic. A plain literal passed here ends at its first zero
// byte; a string built with a length keeps its zeros.
std::string WithTail(const std::string& items) {
    return std::string(kStreamMagic) + items;
}

// The text over the limit brings all 0x100001 bytes its length states, so it is refused for its
// size and not for running short, though the reason is the one a cut stream gets.
TEST(ReaderStream, MalformedStreamsAreRefusedWithAReason) {
    std::string polyline = "E";
    polyline += '\x02';
    polyline += std::string("\0\0\0\0", 4) + std::string(5, '\0') + '\0' + '\0' + std::string(8, '\0');
    // Lowest byte first this is 0x7fffffff, and the input ends right behind it.
    polyline += std::string("\xff\xff\xff\x7f", 4); // two thousand million vertices in no bytes
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"no magic", "XXXXZ", "读取程序的输出有误"},
        {"no end", WithTail("N\1\0\0\0"), "读取程序的输出不完整"},
        {"unknown item", WithTail("Q"), "读取程序的输出有误"},
        {"bytes after the end", WithTail("ZZ"), "读取程序的输出有误"},
        {"block inside a block",
         WithTail(std::string("B\0\0\0\0", 5) + std::string(16, '\0') + std::string("B\0\0\0\0", 5) +
                  std::string(16, '\0') + "bbZ"),
         "读取程序的输出有误"},
        {"block end without a block", WithTail("bZ"), "读取程序的输出有误"},
        {"block left open", WithTail(std::string("B\0\0\0\0", 5) + std::string(16, '\0') + "Z"),
         "读取程序的输出有误"},
        {"a text longer than the stream", WithTail(std::string("Y\xff\xff\x00\x00", 5)),
         "读取程序的输出不完整"},
        {"a text over the limit", WithTail(std::string("Y\x01\x00\x10\x00", 5) + std::string(0x100001, 'a')),
         "读取程序的输出不完整"},
        {"a vertex count beyond the stream", WithTail(polyline), "读取程序的输出有误"},
        {"the reader's own reason", WithTail(std::string("X\x06\0\0\0损坏", 11)), "损坏"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StreamResult r = ParseReaderStream(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.reason);
    }
}

// A bad number costs only its own shape: the parse still succeeds, the line at x = 5 is kept, and
// the NaN and infinity lines add up under one key.
TEST(ReaderStream, AShapeWithANumberThatIsNotFiniteIsCountedNotKept) {
    ReaderStreamWriter w;
    w.Shape(StreamLine(std::numeric_limits<double>::quiet_NaN()));
    w.Shape(StreamLine(std::numeric_limits<double>::infinity()));
    w.Shape(StreamLine(5));
    w.End();
    const StreamResult r = ParseReaderStream(w.Data().data(), w.Data().size());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.drawing.model.size(), 1u);
    EXPECT_EQ(r.drawing.skipped.at(std::string(kSkippedInvalid)), 2u);
}

} // namespace
} // namespace exchange
