// The memory stream: exact bytes of every codec, growth, views, sub-streams and the
// "err" / "Write" failures.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using sys::MemoryStream;

Bytes Contents(const MemoryStream& s) {
    return Bytes(s.Data(), s.Data() + s.Size());
}

// Runs f and answers the text it threw, or "" when it threw nothing.
std::string Thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const char* text) {
        return text;
    }
    return "";
}

// ---------------------------------------------------------------------------------------
// Var-uint and var-int bytes

struct VarUIntCase {
    std::uint32_t value;
    Bytes bytes;
};

void PrintTo(const VarUIntCase& c, std::ostream* os) {
    *os << c.value;
}

class VarUIntBytes : public testing::TestWithParam<VarUIntCase> {};

TEST_P(VarUIntBytes, WritesTheseBytesAndReadsThemBack) {
    MemoryStream s;
    s.WriteVarUInt(GetParam().value);
    EXPECT_EQ(Contents(s), GetParam().bytes);
    s.Seek(0);
    EXPECT_EQ(s.ReadVarUInt(), GetParam().value);
    EXPECT_EQ(s.Tell(), s.Size());
}

INSTANTIATE_TEST_SUITE_P(Table, VarUIntBytes,
                         testing::Values(VarUIntCase{0, {0x00}}, VarUIntCase{127, {0x7F}},
                                         VarUIntCase{128, {0x80, 0x01}}, VarUIntCase{300, {0xAC, 0x02}},
                                         VarUIntCase{16383, {0xFF, 0x7F}},
                                         VarUIntCase{16384, {0x80, 0x80, 0x01}},
                                         VarUIntCase{0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}));

TEST(VarUInt, NegativeIntTakesFiveBytes) {
    MemoryStream s;
    s.WriteVarUInt(static_cast<std::uint32_t>(-2));
    EXPECT_EQ(Contents(s), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x0F}));
}

TEST(VarUInt, BitsBeyond32InTheFifthGroupAreDropped) {
    const Bytes data{0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    MemoryStream s(data.data(), static_cast<std::uint32_t>(data.size()));
    EXPECT_EQ(s.ReadVarUInt(), 0xFFFFFFFFu);
}

TEST(VarUInt, MalformedInputThrowsErr) {
    const std::vector<Bytes> cases{
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, // five bytes all with bit 7 set
        {0x80},                               // ends inside the number
        {},                                   // no data at all
    };
    for (const Bytes& data : cases) {
        MemoryStream s(data.data(), static_cast<std::uint32_t>(data.size()));
        EXPECT_EQ(Thrown([&] { s.ReadVarUInt(); }), "err") << data.size() << " bytes";
    }
}

struct VarIntCase {
    std::int32_t value;
    Bytes bytes;
};

void PrintTo(const VarIntCase& c, std::ostream* os) {
    *os << c.value;
}

class VarIntBytes : public testing::TestWithParam<VarIntCase> {};

TEST_P(VarIntBytes, WritesTheseBytesAndReadsThemBack) {
    MemoryStream s;
    s.WriteVarInt(GetParam().value);
    EXPECT_EQ(Contents(s), GetParam().bytes);
    s.Seek(0);
    EXPECT_EQ(s.ReadVarInt(), GetParam().value);
    EXPECT_EQ(s.Tell(), s.Size());
}

INSTANTIATE_TEST_SUITE_P(Table, VarIntBytes,
                         testing::Values(VarIntCase{0, {0x00}}, VarIntCase{5, {0x05}}, VarIntCase{-5, {0x85}},
                                         VarIntCase{-1, {0x81}}, VarIntCase{15, {0x0F}},
                                         VarIntCase{16, {0x10, 0x01}}, VarIntCase{100, {0x14, 0x06}},
                                         VarIntCase{-300, {0x9C, 0x12}},
                                         VarIntCase{INT_MAX, {0x4F, 0xFF, 0xFF, 0xFF, 0x07}},
                                         VarIntCase{INT_MIN, {0xC0, 0x00, 0x00, 0x00, 0x08}}));

TEST(VarInt, MalformedInputThrowsErr) {
    const std::vector<Bytes> cases{
        {0x50, 1, 2, 3, 4, 5, 6, 7}, // head count 5
        {0x60, 1, 2, 3, 4, 5, 6, 7}, // head count 6
        {0xF0, 1, 2, 3, 4, 5, 6, 7}, // head count 7, negative
        {0x20, 0x01},                // two bytes announced, one there
        {},
    };
    for (const Bytes& data : cases) {
        MemoryStream s(data.data(), static_cast<std::uint32_t>(data.size()));
        EXPECT_EQ(Thrown([&] { s.ReadVarInt(); }), "err") << data.size() << " bytes";
    }
}

// ---------------------------------------------------------------------------------------
// Fixed-width values

TEST(FixedWidth, WritesLittleEndianBytes) {
    struct Case {
        std::function<void(MemoryStream&)> write;
        Bytes bytes;
    };
    const std::vector<Case> cases{
        {[](MemoryStream& s) { s.WriteByte(0x1AB); }, {0xAB}},
        {[](MemoryStream& s) { s.WriteInt16(-1); }, {0xFF, 0xFF}},
        {[](MemoryStream& s) { s.WriteInt16(0x12345); }, {0x45, 0x23}},
        {[](MemoryStream& s) { s.WriteInt32(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
        {[](MemoryStream& s) { s.WriteInt64(-2); }, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {[](MemoryStream& s) { s.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {[](MemoryStream& s) { s.WriteDouble(-2.0); }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        MemoryStream s;
        cases[i].write(s);
        EXPECT_EQ(Contents(s), cases[i].bytes) << "case " << i;
    }
}

TEST(FixedWidth, ReadersReturnWhatWasWritten) {
    MemoryStream s;
    s.WriteByte(200);
    s.WriteInt16(-12345);
    s.WriteInt16(0xFFFF);
    s.WriteInt32(INT_MIN);
    s.WriteInt32(-1);
    s.WriteInt64(LLONG_MIN);
    s.WriteInt64(-1);
    s.WriteFloat(-0.5f);
    s.WriteDouble(3.141592653589793);
    s.Seek(0);
    EXPECT_EQ(s.ReadByte(), 200);
    EXPECT_EQ(s.ReadInt16(), -12345);
    EXPECT_EQ(s.ReadUInt16(), 0xFFFF);
    EXPECT_EQ(s.ReadInt32(), INT_MIN);
    EXPECT_EQ(s.ReadUInt32(), 0xFFFFFFFFu);
    EXPECT_EQ(s.ReadInt64(), LLONG_MIN);
    EXPECT_EQ(s.ReadUInt64(), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(s.ReadFloat(), -0.5f);
    EXPECT_EQ(s.ReadDouble(), 3.141592653589793);
    EXPECT_EQ(s.Tell(), s.Size());
}

TEST(FixedWidth, ShortDataThrowsErrAndConsumesWhatWasThere) {
    struct Reader {
        const char* name;
        std::uint32_t width;
        std::function<void(MemoryStream&)> read;
    };
    const std::vector<Reader> readers{
        {"ReadByte", 1, [](MemoryStream& s) { s.ReadByte(); }},
        {"ReadInt16", 2, [](MemoryStream& s) { s.ReadInt16(); }},
        {"ReadUInt16", 2, [](MemoryStream& s) { s.ReadUInt16(); }},
        {"ReadInt32", 4, [](MemoryStream& s) { s.ReadInt32(); }},
        {"ReadUInt32", 4, [](MemoryStream& s) { s.ReadUInt32(); }},
        {"ReadInt64", 8, [](MemoryStream& s) { s.ReadInt64(); }},
        {"ReadUInt64", 8, [](MemoryStream& s) { s.ReadUInt64(); }},
        {"ReadFloat", 4, [](MemoryStream& s) { s.ReadFloat(); }},
        {"ReadDouble", 8, [](MemoryStream& s) { s.ReadDouble(); }},
    };
    const Bytes data{9, 8, 7, 6, 5, 4, 3, 2, 1};
    for (const Reader& r : readers) {
        for (std::uint32_t have = 0; have < r.width; ++have) {
            // A view of exactly `have` bytes, after one byte already read.
            MemoryStream s(data.data(), 1 + have);
            s.Seek(1);
            EXPECT_EQ(Thrown([&] { r.read(s); }), "err") << r.name << " with " << have;
            EXPECT_EQ(s.Tell(), s.Size()) << r.name << " with " << have;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Position, growth, views

TEST(Position, SeekToTheSizeSucceedsOneBeyondThrowsWrite) {
    MemoryStream s;
    s.WriteInt32(7);
    s.Seek(4);
    EXPECT_EQ(s.Tell(), 4u);
    EXPECT_EQ(Thrown([&] { s.Seek(5); }), "Write");
    EXPECT_EQ(s.Tell(), 4u);
}

TEST(Position, WritingInsideOverwritesAndKeepsTheSize) {
    MemoryStream s;
    s.WriteInt32(0x11111111);
    s.WriteInt32(0x22222222);
    s.Seek(2);
    s.WriteInt16(0);
    EXPECT_EQ(s.Size(), 8u);
    EXPECT_EQ(s.Tell(), 4u);
    EXPECT_EQ(Contents(s), (Bytes{0x11, 0x11, 0, 0, 0x22, 0x22, 0x22, 0x22}));
}

TEST(Position, ReadCopiesWhatRemains) {
    const Bytes data{1, 2, 3, 4, 5};
    MemoryStream s(data.data(), 5);
    std::uint8_t out[8] = {};
    EXPECT_EQ(s.Read(out, 0), 0u);
    EXPECT_EQ(s.Read(out, 3), 3u);
    EXPECT_EQ(s.Read(out, 8), 2u);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(s.Read(out, 8), 0u);
}

TEST(Position, TruncateCutsTheSizeAndPullsBackOnlyAPositionBeyondIt) {
    struct Case {
        std::uint32_t position;
        std::uint32_t cutTo;
        std::uint32_t size;
        std::uint32_t tell;
    };
    const Case cases[] = {
        {8, 3, 3, 3}, // position at the end: follows the cut
        {2, 5, 5, 2}, // position before the cut: stays
        {6, 8, 8, 6}, // cut at the size: nothing changes
        {6, 20, 8, 6}, // beyond the size: nothing changes
        {4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MemoryStream s;
        s.WriteInt64(0x0807060504030201);
        s.Seek(c.position);
        s.Truncate(c.cutTo);
        EXPECT_EQ(s.Size(), c.size) << c.position << " " << c.cutTo;
        EXPECT_EQ(s.Tell(), c.tell) << c.position << " " << c.cutTo;
        s.Seek(s.Size());
        s.WriteByte(0xEE); // writes after the cut, as into a stream that was never longer
        EXPECT_EQ(s.Size(), c.size + 1);
        EXPECT_EQ(s.Data()[c.size], 0xEE);
    }
    const Bytes data{1, 2, 3};
    MemoryStream view(data.data(), 3);
    EXPECT_EQ(Thrown([&] { view.Truncate(1); }), "Write");
    EXPECT_EQ(view.Size(), 3u);
}

TEST(Position, ClearKeepsTheBuffer) {
    MemoryStream s;
    s.WriteInt64(1);
    const std::uint32_t capacity = s.Capacity();
    s.Clear();
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_EQ(s.Tell(), 0u);
    EXPECT_EQ(s.Capacity(), capacity);
}

TEST(Growth, SizesFollowTheDoublingRule) {
    struct Case {
        std::uint32_t initial;
        std::uint32_t needed;
        std::uint32_t expected;
    };
    const std::vector<Case> cases{
        {0, 1, 256},                        // first write into an empty stream
        {100, 101, 256},                    // anything below 256 gets 256
        {300, 301, 600},                    // twice the old capacity
        {300, 1000, 1000}, {300, 300, 300}, // already large enough
    };
    for (const Case& c : cases) {
        MemoryStream s(c.initial);
        EXPECT_EQ(s.Capacity(), c.initial);
        const Bytes fill(c.needed, 0xA5);
        s.Write(fill.data(), c.needed);
        EXPECT_EQ(s.Capacity(), c.expected) << c.initial << " -> " << c.needed;
        EXPECT_EQ(Contents(s), fill);
    }
}

TEST(Growth, GrowthKeepsTheBytesAndThePosition) {
    MemoryStream s;
    for (int i = 0; i < 1000; ++i)
        s.WriteInt32(i);
    s.Seek(400);
    s.Reserve(100000);
    EXPECT_EQ(s.Capacity(), 100000u);
    EXPECT_EQ(s.Tell(), 400u);
    EXPECT_EQ(s.ReadInt32(), 100);
    s.Seek(3996);
    EXPECT_EQ(s.ReadInt32(), 999);
}

TEST(Growth, AWriteWhoseEndWouldWrapThrowsErrAndChangesNothing) {
    MemoryStream s;
    s.WriteByte(1);
    std::uint8_t byte = 0;
    EXPECT_EQ(Thrown([&] { s.Write(&byte, 0xFFFFFFFFu); }), "err");
    EXPECT_EQ(Contents(s), Bytes{1});
    EXPECT_EQ(s.Tell(), 1u);
}

TEST(Growth, WritingFromItsOwnBytesSurvivesGrowth) {
    MemoryStream s;
    const Bytes fill(256, 7);
    s.Write(fill.data(), 256); // capacity exactly full
    s.Write(s.Data(), 256);    // must grow while copying its own bytes
    EXPECT_EQ(Contents(s), Bytes(512, 7));
}

TEST(View, IsReadOnlyAndCannotGrow) {
    const Bytes data{1, 2, 3};
    MemoryStream v(data.data(), 3);
    EXPECT_FALSE(v.IsOwned());
    EXPECT_FALSE(v.IsWritable());
    EXPECT_EQ(v.Size(), 3u);
    EXPECT_EQ(v.Capacity(), 3u);
    EXPECT_EQ(v.Data(), data.data());
    EXPECT_EQ(Thrown([&] { v.Reserve(10); }), "err");
    EXPECT_EQ(v.Data(), data.data());
    EXPECT_EQ(v.ReadByte(), 1);
}

TEST(ReadOnly, EveryWriterThrowsWriteBeforeAnythingChanges) {
    const wchar_t* text = L"abc";
    const std::vector<std::pair<const char*, std::function<void(MemoryStream&)>>> writers{
        {"Write", [](MemoryStream& s) { s.Write("x", 1); }},
        {"Clear", [](MemoryStream& s) { s.Clear(); }},
        {"WriteByte", [](MemoryStream& s) { s.WriteByte(1); }},
        {"WriteInt16", [](MemoryStream& s) { s.WriteInt16(1); }},
        {"WriteInt32", [](MemoryStream& s) { s.WriteInt32(1); }},
        {"WriteInt64", [](MemoryStream& s) { s.WriteInt64(1); }},
        {"WriteFloat", [](MemoryStream& s) { s.WriteFloat(1); }},
        {"WriteDouble", [](MemoryStream& s) { s.WriteDouble(1); }},
        {"WriteVarUInt", [](MemoryStream& s) { s.WriteVarUInt(1); }},
        {"WriteVarInt", [](MemoryStream& s) { s.WriteVarInt(1); }},
        {"WriteBytes", [](MemoryStream& s) { s.WriteBytes("ab", 2); }},
        {"WriteBytes empty", [](MemoryStream& s) { s.WriteBytes(nullptr, 0); }},
        {"WriteString", [](MemoryStream& s) { s.WriteString("ab"); }},
        {"WriteWString", [&](MemoryStream& s) { s.WriteWString(text, CP_UTF8); }},
        {"WriteWStringN", [&](MemoryStream& s) { s.WriteWStringN(text, 2, CP_UTF8); }},
        {"WriteWString empty", [](MemoryStream& s) { s.WriteWString(nullptr, CP_UTF8); }},
        {"Append",
         [](MemoryStream& s) {
             MemoryStream other;
             other.WriteByte(1);
             s.Append(other);
         }},
    };
    const Bytes data{1, 2, 3, 4};
    for (const auto& [name, write] : writers) {
        MemoryStream v(data.data(), 4);
        v.Seek(1);
        EXPECT_EQ(Thrown([&] { write(v); }), "Write") << name;
        EXPECT_EQ(v.Size(), 4u) << name;
        EXPECT_EQ(v.Tell(), 1u) << name;
        EXPECT_EQ(data, (Bytes{1, 2, 3, 4})) << name;
    }
}

TEST(ReadOnly, WritingNothingIsNoWrite) {
    const Bytes data{1};
    MemoryStream v(data.data(), 1);
    EXPECT_EQ(Thrown([&] { v.Write(nullptr, 5); }), "");
    EXPECT_EQ(Thrown([&] { v.Write(data.data(), 0); }), "");
}

TEST(SubStream, BecomesAViewOfTheNextBytes) {
    MemoryStream s;
    for (int i = 0; i < 10; ++i)
        s.WriteByte(i);
    s.Seek(2);
    MemoryStream t;
    t.WriteInt64(5); // an owned buffer that the view replaces
    EXPECT_EQ(s.ReadSubStream(t, 5), 5u);
    EXPECT_EQ(s.Tell(), 7u);
    EXPECT_EQ(t.Data(), s.Data() + 2);
    EXPECT_EQ(t.Size(), 5u);
    EXPECT_EQ(t.Capacity(), 5u);
    EXPECT_EQ(t.Tell(), 0u);
    EXPECT_FALSE(t.IsOwned());
    EXPECT_FALSE(t.IsWritable());
    EXPECT_EQ(t.ReadByte(), 2);
    EXPECT_EQ(Thrown([&] { t.WriteByte(0); }), "Write");
}

TEST(SubStream, CountIsCutToWhatRemains) {
    struct Case {
        std::uint32_t position;
        std::uint32_t asked;
        std::uint32_t expected;
    };
    const std::vector<Case> cases{{0, 10, 10}, {4, 100, 6}, {10, 3, 0}, {3, 0, 0}, {0, 0xFFFFFFFFu, 10}};
    const Bytes data(10, 1);
    for (const Case& c : cases) {
        MemoryStream s(data.data(), 10);
        s.Seek(c.position);
        MemoryStream t;
        EXPECT_EQ(s.ReadSubStream(t, c.asked), c.expected);
        EXPECT_EQ(t.Size(), c.expected);
        EXPECT_EQ(s.Tell(), c.position + c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(t.Data(), nullptr);
        }
    }
}

TEST(SubStream, OfItselfThrowsErr) {
    MemoryStream s;
    s.WriteInt32(1);
    s.Seek(0);
    EXPECT_EQ(Thrown([&] { s.ReadSubStream(s, 2); }), "err");
    EXPECT_EQ(s.ReadInt32(), 1);
}

TEST(Append, WritesTheOtherStreamsBytesWhateverItsPosition) {
    MemoryStream a;
    a.WriteByte(1);
    MemoryStream b;
    b.WriteInt16(0x0302);
    b.Seek(1);
    a.Append(b);
    EXPECT_EQ(Contents(a), (Bytes{1, 2, 3}));
    MemoryStream empty;
    a.Append(empty);
    EXPECT_EQ(Contents(a), (Bytes{1, 2, 3}));
    EXPECT_EQ(Thrown([&] { a.Append(a); }), "Write");
    EXPECT_EQ(Contents(a), (Bytes{1, 2, 3}));
}

TEST(Equals, ComparesSizeAndBytesOnly) {
    MemoryStream a, b(1000), c;
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_TRUE(a.Equals(&b));
    a.WriteInt32(5);
    b.WriteInt32(5);
    b.Seek(2);
    EXPECT_TRUE(a.Equals(&b));
    c.WriteInt32(6);
    EXPECT_FALSE(a.Equals(&c));
    c.Clear();
    c.WriteInt16(5);
    EXPECT_FALSE(a.Equals(&c));
}

// ---------------------------------------------------------------------------------------
// Counted blocks and strings

TEST(Blocks, EmptyBlocksAreTheSingleByteZero) {
    MemoryStream s;
    s.WriteBytes(nullptr, 5);
    s.WriteBytes("abc", 0);
    s.WriteBytes("abc", -3);
    s.WriteString("");
    s.WriteString(nullptr);
    s.WriteWString(L"", CP_UTF8);
    s.WriteWStringN(L"abc", 0, CP_UTF8);
    s.WriteWString(nullptr, CP_UTF8);
    EXPECT_EQ(Contents(s), Bytes(8, 0));

    s.Seek(0);
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(s.ReadString(buffer), 0);
    EXPECT_EQ(buffer[0], '\0');
    std::wstring text = L"old";
    EXPECT_EQ(s.ReadWString(text, CP_UTF8), 0);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(s.ReadString(nullptr), 0); // measuring an empty block writes nothing
    EXPECT_EQ(s.Tell(), 3u);
}

TEST(Blocks, StringRoundTripAndMeasuring) {
    MemoryStream s;
    s.WriteString("hello");
    s.WriteBytes("\x01\x00\x02", 3);
    EXPECT_EQ(Contents(s), (Bytes{5, 'h', 'e', 'l', 'l', 'o', 3, 1, 0, 2}));
    s.Seek(0);
    EXPECT_EQ(s.ReadString(nullptr), 5);
    EXPECT_EQ(s.Tell(), 0u);
    char buffer[6];
    EXPECT_EQ(s.ReadString(buffer), 5);
    EXPECT_STREQ(buffer, "hello");
    char raw[4];
    EXPECT_EQ(s.ReadString(raw), 3);
    EXPECT_EQ(std::memcmp(raw, "\x01\x00\x02\x00", 4), 0);
}

TEST(Blocks, BoundedReadRefusesATextThatDoesNotFit) {
    MemoryStream s;
    s.WriteString("0123456789");
    s.Seek(0);
    char small[10];
    EXPECT_EQ(Thrown([&] { s.ReadString(small, sizeof small); }), "err");
    EXPECT_EQ(s.Tell(), 0u);
    EXPECT_EQ(s.ReadString(nullptr, 0), 10);
    char fits[11];
    EXPECT_EQ(s.ReadString(fits, sizeof fits), 10);
    EXPECT_STREQ(fits, "0123456789");
}

TEST(WideStrings, TextIsCutAtAStoredNulButCountsTheWholeConversion) {
    MemoryStream s;
    s.WriteBytes("ab\0c", 4);
    s.Seek(0);
    std::wstring text;
    EXPECT_EQ(s.ReadWString(text, CP_UTF8), 4);
    EXPECT_EQ(text, L"ab");
    EXPECT_EQ(s.Tell(), 5u);
}

TEST(WideStrings, EncodedBytesPerCodePage) {
    struct Case {
        std::wstring text;
        UINT codePage;
        Bytes bytes;
    };
    const std::vector<Case> cases{
        {L"A", CP_UTF8, {1, 'A'}},
        {L"\u00E9", CP_UTF8, {2, 0xC3, 0xA9}},
        {L"\u4E2D\u6587", CP_UTF8, {6, 0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}},
        {L"\U0001F600", CP_UTF8, {4, 0xF0, 0x9F, 0x98, 0x80}},
        {L"\u4E2D", 936, {2, 0xD6, 0xD0}},
        {L"a\u6587", 936, {3, 'a', 0xCE, 0xC4}},
    };
    for (const Case& c : cases) {
        MemoryStream s;
        s.WriteWString(c.text.c_str(), c.codePage);
        EXPECT_EQ(Contents(s), c.bytes) << c.codePage;
        s.Seek(0);
        std::wstring back;
        EXPECT_EQ(s.ReadWString(back, c.codePage), static_cast<int>(c.text.size()));
        EXPECT_EQ(back, c.text);
    }
}

TEST(WideStrings, WriteWStringNTakesOnlyNUnitsAndALongTextGrowsTheBuffer) {
    MemoryStream s;
    s.WriteWStringN(L"abcdef", 3, CP_UTF8);
    EXPECT_EQ(Contents(s), (Bytes{3, 'a', 'b', 'c'}));

    const std::wstring longText(1000, L'\u6C34'); // 3000 bytes of UTF-8, count of two bytes
    s.WriteWString(longText.c_str(), CP_UTF8);
    EXPECT_EQ(s.Size(), 4u + 2u + 3000u);
    s.Seek(4);
    EXPECT_EQ(s.ReadVarUInt(), 3000u);
    s.Seek(4);
    std::wstring back;
    EXPECT_EQ(s.ReadWString(back, CP_UTF8), 1000);
    EXPECT_EQ(back, longText);
}

// Texts written where the buffer has room (converted straight into it when short) and
// where it has none (measured first, then grown into) take the same bytes.
TEST(WideStrings, ATextTakesTheSameBytesWithOrWithoutRoomInTheBuffer) {
    struct Case {
        const char* name;
        std::wstring text;
        int units; // -1: the whole text
        UINT codePage;
    };
    const std::vector<Case> cases{
        {"ascii", L"KL1(2)", -1, CP_UTF8},
        {"empty", L"", -1, CP_UTF8},
        {"no units", L"abc", 0, CP_UTF8},
        {"first units", L"abcdef", 2, CP_UTF8},
        {"31 four-byte characters", std::wstring(31, L'\U0001F600'), -1, CP_UTF8},
        {"32 four-byte characters", std::wstring(32, L'\U0001F600'), -1, CP_UTF8},
        {"42 Chinese characters", std::wstring(42, L'\u6C34'), -1, CP_UTF8},
        {"43 Chinese characters", std::wstring(43, L'\u6C34'), -1, CP_UTF8},
        {"127 ascii", std::wstring(127, L'x'), -1, CP_UTF8},
        {"128 ascii", std::wstring(128, L'x'), -1, CP_UTF8},
        {"GBK", L"a\u6587\u4E2D", -1, 936},
        {"GBK without a mapping", L"a\U0001F600", -1, 936},
        {"lone surrogate", std::wstring(1, static_cast<wchar_t>(0xD800)), -1, CP_UTF8},
        {"beyond Unicode", L"a" + std::wstring(1, static_cast<wchar_t>(0x110000)), -1, CP_UTF8},
        {"last scalar values of each length", L"\u007F\u07FF\uFFFF\U0010FFFF", -1, CP_UTF8},
        {"first scalar values of each length", L"\u0080\u0800\U00010000", -1, CP_UTF8},
        {"127 bytes exactly", std::wstring(42, L'\u6C34') + L"a", -1, CP_UTF8},
        {"128 bytes from 43 units", std::wstring(42, L'\u6C34') + L"ab", -1, CP_UTF8},
        {"GBK of 31 units", std::wstring(31, L'\u6587'), -1, 936},
        {"GBK of 32 units", std::wstring(32, L'\u6587'), -1, 936},
    };
    for (const Case& c : cases) {
        const int units = c.units < 0 ? static_cast<int>(c.text.size()) : c.units;
        MemoryStream none; // no buffer at all yet
        none.WriteWStringN(c.text.c_str(), units, c.codePage);
        MemoryStream room(4096);
        room.WriteByte(0x55);
        room.WriteWStringN(c.text.c_str(), units, c.codePage);
        Bytes expected{0x55};
        const Bytes text = Contents(none);
        expected.insert(expected.end(), text.begin(), text.end());
        EXPECT_EQ(Contents(room), expected) << c.name;
        EXPECT_EQ(room.Tell(), room.Size()) << c.name;
        room.WriteByte(0x66); // what follows comes after the text
        EXPECT_EQ(room.Data()[room.Size() - 1], 0x66) << c.name;
        EXPECT_EQ(room.Size(), expected.size() + 1) << c.name;
    }
}

TEST(WideStrings, WritingInsideTheDataKeepsTheSize) {
    MemoryStream s;
    s.WriteInt64(0);
    s.WriteInt64(0);
    s.Seek(0);
    s.WriteWString(L"ab", CP_UTF8);
    EXPECT_EQ(s.Tell(), 3u);
    EXPECT_EQ(s.Size(), 16u);
}

} // namespace
