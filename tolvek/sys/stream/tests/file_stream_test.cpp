// The file stream: the binding slot order of both interfaces, every value kind through
// them, and the one position that the two parts share.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tolvek/sys/stream/file_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using sys::FileStream;
using sys::Point2d;
using sys::Point3d;
using sys::ReadStream;
using sys::WriteStream;

// A copy of every byte from offset 0, wherever the position stands, so checking the content does
// not disturb later reads.
Bytes Contents(const sys::MemoryStream& s) {
    return Bytes(s.Data(), s.Data() + s.Size());
}

// The slot a virtual member occupies. Under the Itanium C++ ABI (GCC on x86-64) a pointer to
// a virtual member function holds 1 + its byte offset in the table.
template <typename F> std::size_t SlotOf(F member) {
    // Such a pointer is two words, the table offset or address first and the adjustment of this
    // second. Only the first is copied out below.
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t word;
    std::memcpy(&word, &member, sizeof word);
    // Table offsets are multiples of the pointer size, so a virtual member leaves remainder 1,
    // while the address of an ordinary function is even.
    EXPECT_EQ(word % sizeof(void*), 1u) << "not a virtual member";
    // Takes off the 1 and counts in table entries: a word of 17 gives (17 - 1) / 8 = slot 2.
    return (word - 1) / sizeof(void*);
}

// The place in the list is the slot expected, from Tell at 0 to WriteVarInt at 20. A virtual
// inserted or moved among them shifts those after it and fails here. Each name needs a single
// overload in the interface, or SlotOf could not deduce its type.
TEST(SlotOrder, WriteStreamTableIsInItsBindingOrder) {
    const std::vector<std::size_t> slots{
        SlotOf(&WriteStream::Tell),          SlotOf(&WriteStream::Write),
        SlotOf(&WriteStream::WriteByte),     SlotOf(&WriteStream::WriteInt16),
        SlotOf(&WriteStream::WriteInt32),    SlotOf(&WriteStream::WriteInt64),
        SlotOf(&WriteStream::WriteUInt16),   SlotOf(&WriteStream::WriteUInt32),
        SlotOf(&WriteStream::WriteUInt64),   SlotOf(&WriteStream::WriteFloat),
        SlotOf(&WriteStream::WriteDouble),   SlotOf(&WriteStream::WritePoint2d),
        SlotOf(&WriteStream::WritePoint3d),  SlotOf(&WriteStream::WriteVector2d),
        SlotOf(&WriteStream::WriteVector3d), SlotOf(&WriteStream::WriteBytes),
        SlotOf(&WriteStream::WriteString),   SlotOf(&WriteStream::WriteWStringN),
        SlotOf(&WriteStream::WriteWString),  SlotOf(&WriteStream::WriteVarUInt),
        SlotOf(&WriteStream::WriteVarInt),
    };
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], i);
}

TEST(SlotOrder, ReadStreamTableIsInItsBindingOrder) {
    // Reading has no partner for WriteBytes or WriteWStringN, so the two tables part after slot
    // 14: ReadString is 15 where WriteString is 16, and ReadWString is 16 where WriteWString is
    // 18.
    const std::vector<std::size_t> slots{
        SlotOf(&ReadStream::Tell),         SlotOf(&ReadStream::Read),
        SlotOf(&ReadStream::ReadByte),     SlotOf(&ReadStream::ReadInt16),
        SlotOf(&ReadStream::ReadInt32),    SlotOf(&ReadStream::ReadInt64),
        SlotOf(&ReadStream::ReadUInt16),   SlotOf(&ReadStream::ReadUInt32),
        SlotOf(&ReadStream::ReadUInt64),   SlotOf(&ReadStream::ReadFloat),
        SlotOf(&ReadStream::ReadDouble),   SlotOf(&ReadStream::ReadPoint2d),
        SlotOf(&ReadStream::ReadPoint3d),  SlotOf(&ReadStream::ReadVector2d),
        SlotOf(&ReadStream::ReadVector3d), SlotOf(&ReadStream::ReadString),
        SlotOf(&ReadStream::ReadWString),  SlotOf(&ReadStream::ReadVarUInt),
        SlotOf(&ReadStream::ReadVarInt),
    };
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], i);
}

TEST(SlotOrder, BasesComeInOrderAndNoFieldsAreAdded) {
    FileStream fs;
    const auto* base = reinterpret_cast<const char*>(&fs);
    // The static_cast moves the pointer to the base part inside the object; the reinterpret_cast
    // then only makes the addresses comparable.
    const auto* memory = reinterpret_cast<const char*>(static_cast<sys::MemoryStream*>(&fs));
    const auto* write = reinterpret_cast<const char*>(static_cast<WriteStream*>(&fs));
    const auto* read = reinterpret_cast<const char*>(static_cast<ReadStream*>(&fs));
    EXPECT_EQ(memory, base);
    EXPECT_LT(memory, write);
    EXPECT_LT(write, read);
    // The two extra words are one table pointer for each interface. A data member added to
    // FileStream or to an interface would make the object larger and fail this.
    EXPECT_EQ(sizeof(FileStream), sizeof(sys::MemoryStream) + 2 * sizeof(void*));
}

// ---------------------------------------------------------------------------------------
// Values through the interfaces, as an object's write and read slots see them

void WriteEveryKind(WriteStream& w) {
    // Raw bytes go in without a count, so the reader has to know that there are three.
    w.Write("raw", 3);
    // Wider than a byte on purpose: only the low eight bits are stored, and 0xFE comes back.
    w.WriteByte(0x1FE);
    w.WriteInt16(-32768);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    w.WriteInt32(-2147483647 - 1);
    w.WriteInt64(std::numeric_limits<std::int64_t>::min());
    w.WriteUInt16(65535);
    w.WriteUInt32(0xDEADBEEFu);
    w.WriteUInt64(0xFEDCBA9876543210ull);
    w.WriteFloat(-0.0f);
    w.WriteDouble(std::numeric_limits<double>::quiet_NaN());
    w.WritePoint2d({1.5, -2.5});
    w.WritePoint3d({1e300, -1e-300, 0.0});
    w.WriteVector2d({0.0, 1.0});
    w.WriteVector3d({0.0, 0.0, -1.0});
    // The zero in front shows that the count given decides the length, not a terminator.
    w.WriteBytes("\0\1\2", 3);
    w.WriteString("KL-1");
    // Three characters are passed and two asked for, so the third must not reach the stream.
    w.WriteWStringN(L"\u6881\u67F1\u677F", 2);
    w.WriteWString(L"\u5899 W1\U00020000");
    w.WriteVarUInt(0xFFFFFFFFu);
    w.WriteVarInt(-300);
}

TEST(Interfaces, EveryKindRoundTripsThroughTheTwoParts) {
    FileStream fs;
    WriteEveryKind(fs);
    // Writing left the shared position at the end, so the reader has to be taken back first. From
    // here the reads must follow the order of WriteEveryKind, since one wrong width would misplace
    // all that come after.
    fs.Seek(0);
    ReadStream& r = fs;

    char raw[3];
    EXPECT_EQ(r.Read(raw, 3), 3);
    EXPECT_EQ(std::memcmp(raw, "raw", 3), 0);
    EXPECT_EQ(r.ReadByte(), 0xFE);
    EXPECT_EQ(r.ReadInt16(), -32768);
    EXPECT_EQ(r.ReadInt32(), -2147483647 - 1);
    EXPECT_EQ(r.ReadInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.ReadUInt16(), 65535);
    EXPECT_EQ(r.ReadUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(r.ReadUInt64(), 0xFEDCBA9876543210ull);
    const float negativeZero = r.ReadFloat();
    // -0.0f equals 0.0f, so only the sign bit tells that it survived.
    EXPECT_TRUE(negativeZero == 0.0f && std::signbit(negativeZero));
    EXPECT_TRUE(std::isnan(r.ReadDouble()));
    const Point2d p2 = r.ReadPoint2d();
    EXPECT_EQ(p2.x, 1.5);
    EXPECT_EQ(p2.y, -2.5);
    const Point3d p3 = r.ReadPoint3d();
    EXPECT_EQ(p3.x, 1e300);
    EXPECT_EQ(p3.y, -1e-300);
    EXPECT_EQ(p3.z, 0.0);
    const Point2d v2 = r.ReadVector2d();
    EXPECT_EQ(v2.y, 1.0);
    const Point3d v3 = r.ReadVector3d();
    EXPECT_EQ(v3.z, -1.0);
    // One byte more than the content, for the terminator that ReadString adds; the comparison over
    // four bytes checks it too.
    char block[4];
    EXPECT_EQ(r.ReadString(block), 3);
    EXPECT_EQ(std::memcmp(block, "\0\1\2", 4), 0);
    // A null buffer asks for the length alone and leaves the position in place, which is why the
    // next call still reads the same text.
    EXPECT_EQ(r.ReadString(nullptr), 4);
    char text[5];
    EXPECT_EQ(r.ReadString(text), 4);
    EXPECT_STREQ(text, "KL-1");
    std::wstring wide;
    EXPECT_EQ(r.ReadWString(wide), 2);
    EXPECT_EQ(wide, L"\u6881\u67F1");
    // The result counts wide characters, not stored bytes: the last one takes four bytes in UTF-8
    // but counts as one here.
    EXPECT_EQ(r.ReadWString(wide), 5);
    EXPECT_EQ(wide, L"\u5899 W1\U00020000");
    EXPECT_EQ(r.ReadVarUInt(), 0xFFFFFFFFu);
    EXPECT_EQ(r.ReadVarInt(), -300);
    EXPECT_EQ(r.Tell(), fs.Size());
}

TEST(Interfaces, SignedAndUnsignedWritersGiveTheSameBytes) {
    FileStream a, b;
    WriteStream& wa = a;
    WriteStream& wb = b;
    wa.WriteInt16(-1);
    wb.WriteUInt16(0xFFFF);
    wa.WriteInt32(-2);
    wb.WriteUInt32(0xFFFFFFFEu);
    wa.WriteInt64(-3);
    wb.WriteUInt64(0xFFFFFFFFFFFFFFFDull);
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(Bytes(a.Data(), a.Data() + 2), (Bytes{0xFF, 0xFF}));

    a.Seek(0);
    ReadStream& r = a;
    EXPECT_EQ(r.ReadInt16(), -1);
    a.Seek(0);
    EXPECT_EQ(r.ReadUInt16(), 65535);
}

TEST(Interfaces, PointsAndVectorsShareTheirBytes) {
    FileStream points, vectors;
    static_cast<WriteStream&>(points).WritePoint2d({3.0, 4.0});
    static_cast<WriteStream&>(points).WritePoint3d({5.0, 6.0, 7.0});
    static_cast<WriteStream&>(vectors).WriteVector2d({3.0, 4.0});
    static_cast<WriteStream&>(vectors).WriteVector3d({5.0, 6.0, 7.0});
    EXPECT_TRUE(points.Equals(&vectors));
    // 2 * 8 bytes for the flat point and 3 * 8 for the other, with no padding or count, so the
    // second begins at byte 16.
    EXPECT_EQ(points.Size(), 40u);
    double first;
    std::memcpy(&first, points.Data() + 16, 8);
    EXPECT_EQ(first, 5.0);
}

TEST(Interfaces, ShortPointThrowsErr) {
    FileStream fs;
    // One byte short of the 16 that a 2d point needs.
    const Bytes fifteen(15, 0);
    fs.MemoryStream::Write(fifteen.data(), 15);
    fs.Seek(0);
    ReadStream& r = fs;
    EXPECT_THROW(r.ReadPoint2d(), const char*);
    // The failed read has used up the bytes, so the second try starts over.
    fs.Seek(0);
    try {
        r.ReadPoint3d();
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
    }
}

// A point cut short anywhere inside it reads as the whole value would: whatever remains is
// consumed, and "err" is thrown.
TEST(Interfaces, PointCutShortConsumesWhatRemains) {
    struct Cut {
        bool threeD;
        std::uint32_t bytes; // what the stream holds past its position
    };
    // The cuts fall before the first coordinate, inside one, exactly between two (8, 16) and one
    // byte short of the whole (15 of 16, 23 of 24).
    const std::vector<Cut> cuts{{false, 0}, {false, 7},  {false, 8},  {false, 9},  {false, 15},
                                {true, 0},  {true, 8},   {true, 15},  {true, 16},  {true, 23}};
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(testing::Message() << (cut.threeD ? "3d, " : "2d, ") << cut.bytes << " bytes");
        FileStream fs;
        // One extra byte goes in front and is skipped by the Seek, so the read starts away from 0.
        // With a cut of 7, eight bytes are written and the position must go from 1 to 8.
        const Bytes bytes(cut.bytes + 1, 0x3F);
        fs.MemoryStream::Write(bytes.data(), cut.bytes + 1);
        fs.Seek(1);
        ReadStream& r = fs;
        try {
            if (cut.threeD)
                r.ReadPoint3d();
            else
                r.ReadPoint2d();
            ADD_FAILURE() << "no throw";
        } catch (const char* text) {
            EXPECT_STREQ(text, "err");
        }
        EXPECT_EQ(fs.Tell(), fs.Size());
    }
}

TEST(Interfaces, CjkTextIsStoredAsCountedUtf8) {
    FileStream fs;
    static_cast<WriteStream&>(fs).WriteWString(L"\u4E00\u9F8D");
    // The leading 6 counts UTF-8 bytes, three for each character, while reading returns 2
    // characters.
    EXPECT_EQ(Contents(fs), (Bytes{6, 0xE4, 0xB8, 0x80, 0xE9, 0xBE, 0x8D}));
    fs.Seek(0);
    std::wstring back;
    EXPECT_EQ(static_cast<ReadStream&>(fs).ReadWString(back), 2);
    EXPECT_EQ(back, L"\u4E00\u9F8D");
}

TEST(Interfaces, TellIsTheSameOnBothPartsAfterEveryOperation) {
    FileStream fs;
    WriteStream& w = fs;
    ReadStream& r = fs;
    // The stream's own Tell is the reference; both interface parts are held against it, whichever
    // of them moved last.
    auto same = [&](const char* step) {
        EXPECT_EQ(w.Tell(), fs.MemoryStream::Tell()) << step;
        EXPECT_EQ(r.Tell(), fs.MemoryStream::Tell()) << step;
    };
    same("empty");
    w.WriteInt32(5);
    same("after a write");
    w.WriteWString(L"abc");
    same("after a text");
    fs.Seek(2);
    same("after a seek");
    r.ReadInt16();
    same("after a read");
    // Two from the seek and two from the 16-bit read.
    EXPECT_EQ(r.Tell(), 4u);
}

TEST(Interfaces, NegativeCountsMoveNothing) {
    FileStream fs;
    WriteStream& w = fs;
    w.Write("abc", -1);
    EXPECT_EQ(fs.Size(), 0u);
    // Puts a byte within reach, so that the read below returns 0 because of its count and not
    // because the stream is empty.
    w.WriteByte(1);
    fs.Seek(0);
    char out[4];
    EXPECT_EQ(static_cast<ReadStream&>(fs).Read(out, -5), 0);
    EXPECT_EQ(fs.Tell(), 0u);
}

TEST(Interfaces, ARecordReadThroughASubStreamView) {
    // Length-prefixed records, the way record sets are framed: each is handed to its
    // reader as a view, and an unreadable one is stepped over.
    FileStream all;
    for (int i = 0; i < 3; ++i) {
        FileStream record;
        static_cast<WriteStream&>(record).WritePoint2d({double(i), double(-i)});
        // The prefix says 3 as well, so the framing stays right and only the point inside is too
        // short.
        const std::uint32_t n = i == 1 ? 3 : record.Size(); // record 1 is cut short
        all.WriteVarUInt(n);
        all.MemoryStream::Write(record.Data(), n);
    }
    all.Seek(0);
    std::vector<double> xs;
    int failures = 0;
    for (int i = 0; i < 3; ++i) {
        FileStream view;
        // This moves the outer stream past the record before the view is read, so a throw from the
        // view leaves the next length prefix in place.
        all.ReadSubStream(view, all.ReadVarUInt());
        try {
            xs.push_back(static_cast<ReadStream&>(view).ReadPoint2d().x);
        } catch (const char*) {
            ++failures;
        }
    }
    EXPECT_EQ(failures, 1);
    // ReadPoint2d throws before push_back runs, so record 1 adds no value.
    EXPECT_EQ(xs, (std::vector<double>{0.0, 2.0}));
}

TEST(Interfaces, CapacityConstructorAndCodePageFormsStayReachable) {
    FileStream fs(2560);
    EXPECT_EQ(fs.Capacity(), 2560u);
    // These forms share their names with interface methods, and C++ looks up the name before it
    // picks an overload, so the calls compile only while FileStream keeps both visible.
    fs.WriteWString(L"\u4E2D", 936);
    fs.Seek(0);
    std::wstring back;
    EXPECT_EQ(fs.ReadWString(back, 936), 1);
    EXPECT_EQ(back, L"\u4E2D");
}

} // namespace
