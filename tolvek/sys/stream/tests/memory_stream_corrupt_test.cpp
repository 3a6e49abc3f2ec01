// Hostile input to every reader of the memory stream: counts that wrap, truncated records
// and flipped bytes give "err", never a read outside the data.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using sys::MemoryStream;

// A heap copy of exactly the bytes, so that AddressSanitizer sees any read past them.
struct Exact {
    explicit Exact(const Bytes& b) : data(new std::uint8_t[b.empty() ? 1 : b.size()]), size(b.size()) {
        // The copy is skipped for an empty vector: its data() may be null, and memcpy must not be
        // given null even for zero bytes.
        if (!b.empty()) std::memcpy(data.get(), b.data(), b.size());
    }
    MemoryStream View() const { return MemoryStream(data.get(), static_cast<std::uint32_t>(size)); }
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size;
};

// Once the count is read the position is 15 in 18 bytes. In 32 bits 15 + 0xFFFFFFFF wraps to 14,
// so a check that position plus count lies within the size would pass and the copy would run far
// past the data.
TEST(HostileCounts, ACountThatWouldWrapThePositionThrowsErr) {
    // Ten bytes of other data, then a block whose count is the largest uint32.
    Bytes data(10, 0x41);
    // Seven bits to a byte, lowest group first: the four 0xFF bytes give 28 set bits and 0x0F the
    // top four, together 0xFFFFFFFF.
    for (std::uint8_t b : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F})
        data.push_back(b);
    data.insert(data.end(), {'a', 'b', 'c'});
    const Exact bytes(data);

    char buffer[64];
    std::wstring text;
    const std::vector<std::pair<const char*, std::function<void(MemoryStream&)>>> readers{
        {"ReadString", [&](MemoryStream& s) { s.ReadString(buffer); }},
        {"ReadString measuring", [&](MemoryStream& s) { s.ReadString(nullptr); }},
        {"ReadString bounded", [&](MemoryStream& s) { s.ReadString(buffer, sizeof buffer); }},
        {"ReadWString", [&](MemoryStream& s) { s.ReadWString(text, CP_UTF8); }},
    };
    for (const auto& [name, read] : readers) {
        MemoryStream s = MemoryStream(bytes.data.get(), static_cast<std::uint32_t>(bytes.size));
        s.Seek(10);
        const char* thrown = nullptr;
        try {
            read(s);
        } catch (const char* t) {
            thrown = t;
        }
        ASSERT_NE(thrown, nullptr) << name;
        EXPECT_STREQ(thrown, "err") << name;
    }
}

TEST(HostileCounts, ACountOneBeyondTheDataThrowsErr) {
    // Three bytes follow the count, so 4 is the smallest that must fail. 0x7FFFFFFF and 0x80000000
    // lie on either side of the signed 32-bit limit, where a count held as an int would turn
    // negative.
    for (std::uint32_t count : {4u, 5u, 100u, 0x7FFFFFFFu, 0x80000000u}) {
        MemoryStream w;
        w.WriteVarUInt(count);
        w.Write("abc", 3);
        const Exact bytes(Bytes(w.Data(), w.Data() + w.Size()));
        char buffer[8];
        std::wstring text;
        MemoryStream a(bytes.data.get(), static_cast<std::uint32_t>(bytes.size));
        EXPECT_THROW(a.ReadString(buffer), const char*) << count;
        MemoryStream b(bytes.data.get(), static_cast<std::uint32_t>(bytes.size));
        EXPECT_THROW(b.ReadWString(text, CP_UTF8), const char*) << count;
    }
}

// One record with every kind of value, and the reader for it.
Bytes SampleRecord() {
    MemoryStream s;
    // The order must match ReadSampleRecord call for call: a value added here needs its reader
    // there, or the uncut record no longer reads exactly to its last byte.
    s.WriteByte(7);
    s.WriteInt16(-2);
    s.WriteInt32(123456);
    s.WriteInt64(-9876543210LL);
    s.WriteFloat(1.5f);
    s.WriteDouble(-2.25);
    s.WriteVarUInt(300);
    s.WriteVarInt(-300);
    s.WriteVarInt(INT32_MIN);
    s.WriteBytes("\x01\x02\x03", 3);
    s.WriteString("beam");
    s.WriteWString(L"\u6881 B1", CP_UTF8);
    s.WriteWString(L"\u67F1", 936);
    s.WriteVarUInt(0xFFFFFFFFu);
    return Bytes(s.Data(), s.Data() + s.Size());
}

void ReadSampleRecord(MemoryStream& s) {
    s.ReadByte();
    s.ReadInt16();
    s.ReadInt32();
    s.ReadInt64();
    s.ReadFloat();
    s.ReadDouble();
    s.ReadVarUInt();
    s.ReadVarInt();
    s.ReadVarInt();
    char buffer[16];
    // The bound matters for damaged records, whose count may exceed these 16 bytes and still lie
    // inside the data.
    s.ReadString(buffer, sizeof buffer);
    s.ReadString(buffer, sizeof buffer);
    std::wstring text;
    s.ReadWString(text, CP_UTF8);
    s.ReadWString(text, 936);
    s.ReadVarUInt();
}

// Also where the data ends inside a counted block.
TEST(Truncated, EveryCutOfARecordThrowsErr) {
    const Bytes whole = SampleRecord();
    {
        const Exact bytes(whole);
        MemoryStream s = bytes.View();
        // The uncut record has to read through first; otherwise a throw at a cut could come from a
        // writer and reader that disagree.
        ASSERT_NO_THROW(ReadSampleRecord(s));
        EXPECT_EQ(s.Tell(), s.Size());
    }
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const Exact bytes(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        MemoryStream s = bytes.View();
        const char* thrown = nullptr;
        try {
            ReadSampleRecord(s);
        } catch (const char* t) {
            thrown = t;
        }
        ASSERT_NE(thrown, nullptr) << "cut at " << cut;
        EXPECT_STREQ(thrown, "err") << "cut at " << cut;
        // A value cut in the middle also uses up what is left of it. With cut 2 the byte is read,
        // one byte of the int16 remains, and the position ends at 2, not at 1.
        EXPECT_EQ(s.Tell(), s.Size()) << "the reads stand at the end of what was cut: cut at " << cut;
    }
}

TEST(Corrupt, FlippedBytesNeverReadOutsideTheData) {
    const Bytes whole = SampleRecord();
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = whole;
        const int flips = 1 + round % 4;
        for (int i = 0; i < flips; ++i)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        const Exact bytes(damaged);
        MemoryStream s = bytes.View();
        // Either outcome passes: a changed byte in a double still reads, a changed count may
        // throw. Reads outside the data show up through the exact-size heap copy and the position
        // check below.
        try {
            ReadSampleRecord(s);
        } catch (const char* t) {
            EXPECT_STREQ(t, "err");
        }
        EXPECT_LE(s.Tell(), s.Size());
    }
}

TEST(Corrupt, InvalidUtf8IsReadWithoutFault) {
    const std::vector<Bytes> blocks{
        {3, 0xE4, 0xB8, 0x41}, // a three-byte form cut short
        {2, 0xC0, 0x80},       // an overlong NUL
        {1, 0xFF},
        {4, 0xED, 0xA0, 0x80, 0x41}, // a surrogate in UTF-8
    };
    // The first byte of each block is its count, and it alone decides how far the position moves:
    // 3 and three bad bytes end at 4. The decoded text is left unchecked.
    for (const Bytes& block : blocks) {
        const Exact bytes(block);
        MemoryStream s = bytes.View();
        std::wstring text;
        EXPECT_NO_THROW(s.ReadWString(text, CP_UTF8));
        EXPECT_EQ(s.Tell(), s.Size());
    }
}

} // namespace
