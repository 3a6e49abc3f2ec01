// The packed vector image: header, every record code byte by byte, the flip, the degrees of
// arcs and the Base64 text around it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "tolvek/sys/quick/tests/quick_test_support.h"
#include "tolvek/sys/quick/vector_image2.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Item = sys::VectorImage::Item;

// Turns Base64 text back into bytes, four characters at a time. A character outside the alphabet,
// '=' included, adds zero bits and is not counted, so a group with n real characters gives n - 1
// bytes: "TWE=" has three and gives two. A length that is no multiple of four fails the test, but
// the whole groups are still decoded.
Bytes Decode(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    Bytes out;
    EXPECT_EQ(text.size() % 4, 0u);
    for (std::size_t i = 0; i + 4 <= text.size(); i += 4) {
        std::uint32_t v = 0;
        int n = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = value(text[i + k]);
            if (d >= 0) ++n;
            v = v << 6 | static_cast<std::uint32_t>(d < 0 ? 0 : d);
        }
        // The group's 24 bits come out from the top: shifts 16, 8 and 0.
        for (int k = 0; k < n - 1; ++k)
            out.push_back(static_cast<std::uint8_t>(v >> (16 - 8 * k)));
    }
    return out;
}

struct Packet {
    Bytes b;
    Packet& u8(int v) {
        b.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // Low byte first, matching the little-endian packet; u32 and f32 are built on this order.
    Packet& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    Packet& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Packet& f32(float f) {
        std::uint32_t v;
        // Copies the bits rather than the value, so -0.0f and 0.0f give different bytes and the
        // comparisons tell them apart.
        std::memcpy(&v, &f, 4);
        return u32(v);
    }
    Packet& rec(int code, std::initializer_list<float> fs) {
        u8(code);
        for (float f : fs)
            f32(f);
        return *this;
    }
};

// Puts the 11 byte header before a body, its length field taken from the body itself, so an
// expected packet always agrees with its own length.
Bytes Header(unsigned width, unsigned height, const Packet& body) {
    Packet p;
    p.u8(0x13).u8(0x50).u8(0x01).u16(width).u16(height).u32(static_cast<std::uint32_t>(body.b.size()));
    p.b.insert(p.b.end(), body.b.begin(), body.b.end());
    return p.b;
}

// Black, width 1: the start of every body.
Packet Body() {
    Packet p;
    // These two records take 5 + 5 = 10 bytes, so the first item's record starts at offset 11 + 10
    // = 21, which the tests below index directly.
    p.u8(1).u32(0xFF000000u).u8(2).f32(1.0f);
    return p;
}

// Takes at most six values, the size of Item::values; those not given stay 0.
Item Make(int kind, int color, float width, std::initializer_list<float> values) {
    Item item;
    item.kind = kind;
    item.color = color;
    item.lineWidth = width;
    int i = 0;
    for (float v : values)
        item.values[i++] = v;
    return item;
}

// The bounds are set by hand because items pushed straight into the vector do not grow them, while
// the flip and the size fields depend on them.
sys::VectorImage2 Image(float minX, float minY, float maxX, float maxY) {
    sys::VectorImage2 image;
    image.minX = minX;
    image.minY = minY;
    image.maxX = maxX;
    image.maxY = maxY;
    return image;
}

Bytes Packed(const sys::VectorImage2& image) {
    std::string text;
    image.WriteBase64(text);
    return Decode(text);
}

TEST(VectorImage2Pack, OneBlackLine) {
    auto image = Image(0, 0, 100, 50);
    // Colour 0 and width 1 equal the packer's starting state, so no state record comes before the
    // line. The third value is a filler: a line's end sits in values 3 and 4.
    image.items.push_back(Make(1, 0, 1, {10, 10, 0, 20, 30}));
    Packet body = Body();
    // Flipped against max y 50: 10 becomes 40 and 30 becomes 20.
    body.rec(5, {10, 40, 20, 20});
    EXPECT_EQ(Packed(image), Header(100, 50, body));
}

TEST(VectorImage2Pack, EveryRecordCode) {
    quicktest::LoadTestFonts();
    auto image = Image(0, 0, 99.6f, 50.2f);
    image.items.push_back(Make(1, 0, 1, {10, 10, 0, 20, 30}));
    image.items.push_back(Make(2, 0xFF0000, 2, {50, 25, 5}));
    image.items.push_back(Make(3, 0xFF0000, 2, {0, 50, 10, 0, static_cast<float>(std::numbers::pi / 2)}));
    Item polyline = Make(4, 0x00FF00, 2, {});
    polyline.points = {0, 0, 10, 0, 10, 10};
    polyline.closed = 1;
    image.items.push_back(polyline);
    Item lonely = Make(4, 0x00FF00, 2, {});
    lonely.points = {5, 5, 6}; // one point and a stray coordinate: no record
    image.items.push_back(lonely);
    image.items.push_back(Make(6, 0x00FF00, 1, {5, 5, 2}));
    Item text = Make(5, 0x0000FF, 1, {20, 10});
    text.textHeight = 10;
    text.text = L"I";
    image.items.push_back(text);
    // Kind 7 has no record. It repeats the colour and width of the text before it, since a change
    // of either would be written even for a kind that is skipped.
    image.items.push_back(Make(7, 0x0000FF, 1, {1, 2, 3}));

    // The same float as max y, so the differences below give the exact bits the packer writes.
    const float top = 50.2f;
    Packet body = Body();
    body.rec(5, {10, top - 10, 20, top - 30});
    // Colour is written before width, and without the opaque top byte of the first record. The arc
    // that follows shares both, so it needs no state record.
    body.u8(1).u32(0x00FF0000).rec(2, {2.0f}).rec(10, {50, top - 25, 5});
    body.rec(12, {0, top - 50, 10, -0.0f, -90.0f});
    body.u8(1).u32(0x0000FF00).u8(6).u16(3).u8(1).f32(0).f32(top).f32(10).f32(top).f32(10).f32(top - 10);
    // The filled circle returns to width 1, which differs from the polyline's 2 and so is written
    // again.
    body.rec(2, {1.0f}).rec(11, {5, top - 5, 2});
    body.u8(1).u32(0x000000FF).rec(3, {20, top - 10}).rec(4, {20, top - 20});
    // The size fields round: 99.6 + 0.5 and 50.2 + 0.5 truncated.
    EXPECT_EQ(Packed(image), Header(100, 50, body));
}

TEST(VectorImage2Pack, ArcAnglesAreNegatedDegrees) {
    auto image = Image(0, 0, 10, 10);
    image.items.push_back(Make(3, 0, 1, {0, 0, 1, 0, static_cast<float>(std::numbers::pi / 2)}));
    const Bytes b = Packed(image);
    // Header, starting state, and one arc record of a code byte and five floats. The check comes
    // first because the reads below use fixed offsets.
    ASSERT_EQ(b.size(), 11u + 10u + 21u);
    float start, sweep;
    // The start angle follows the code byte and three floats, 1 + 12 = 13 bytes into the record.
    std::memcpy(&start, &b[11 + 10 + 13], 4);
    std::memcpy(&sweep, &b[11 + 10 + 17], 4);
    EXPECT_EQ(start, 0.0f);
    // The comparison above holds for either zero; only the sign bit shows that the angle was
    // negated.
    EXPECT_TRUE(std::signbit(start)) << "a negative zero";
    EXPECT_EQ(sweep, -90.0f);
}

TEST(VectorImage2Pack, MiddleAlignedShortTextsMoveRight) {
    quicktest::LoadTestFonts();
    const struct {
        const wchar_t* text;
        int alignment;
        // The shift needs alignment bit 4 and fewer than three characters: 60 + 0.12 * 10 = 61.2.
        // The other cases each miss one condition and stay at 60.
        float firstX;
    } cases[] = {{L"II", 4, 61.2f}, {L"III", 4, 60.0f}, {L"II", 0, 60.0f}, {L"II", 8, 60.0f}};
    for (const auto& c : cases) {
        auto image = Image(0, 0, 100, 100);
        Item text = Make(5, 0, 1, {60, 20});
        text.textHeight = 10;
        text.alignment = c.alignment;
        text.text = c.text;
        image.items.push_back(text);
        const Bytes b = Packed(image);
        ASSERT_GT(b.size(), 11u + 10u + 9u);
        // Code 3 starts a text stroke; its x operand follows at offset 22.
        ASSERT_EQ(b[21], 3);
        float x;
        std::memcpy(&x, &b[22], 4);
        EXPECT_FLOAT_EQ(x, c.firstX) << static_cast<int>(c.alignment);
    }
}

TEST(VectorImage2Pack, Base64TextAroundThePacket) {
    std::string text = "keep:";
    Image(0, 0, 1, 1).WriteBase64(text);
    EXPECT_EQ(text, "keep:") << "no items, nothing appended";

    auto image = Image(0, 0, 10, 10);
    image.items.push_back(Make(2, 0, 1, {1, 1, 1})); // 11 + 10 + 13 = 34 bytes
    image.WriteBase64(text);
    EXPECT_EQ(text.substr(0, 5), "keep:");
    // 34 bytes make 12 groups of four characters, and the last group holds a single byte, hence
    // the two padding signs.
    EXPECT_EQ(text.size(), 5u + 48u);
    EXPECT_EQ(text.substr(text.size() - 2), "==");
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(VectorImage2Pack, OversizedValuesKeepThePacketWellFormed) {
    auto image = Image(0, 0, 1e30f, 70000.0f);
    Item polyline = Make(4, 0, 1, {});
    polyline.points.assign(2 * 70000, 1.0f);
    image.items.push_back(polyline);
    const Bytes b = Packed(image);
    ASSERT_GE(b.size(), 11u);
    // The width is held at 0x7FFFFFFF, whose low 16 bits are 0xFFFF; the height 70000 simply wraps
    // to 4464.
    EXPECT_EQ(b[3] | b[4] << 8, 0xFFFF);
    EXPECT_EQ(b[5] | b[6] << 8, 70000 & 0xFFFF);
    const std::uint32_t length = b[7] | b[8] << 8 | b[9] << 16 | static_cast<std::uint32_t>(b[10]) << 24;
    EXPECT_EQ(length, b.size() - 11);
    // The starting state, then the polyline's code, count and closed flag (1 + 2 + 1), then 65535
    // points of two floats: the points beyond the limit are dropped so that count and data agree.
    EXPECT_EQ(length, 10u + 4u + 65535u * 8u);
    EXPECT_EQ(b[22] | b[23] << 8, 0xFFFF);
}

} // namespace
