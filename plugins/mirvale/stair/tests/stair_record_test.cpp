// The stairs' stored records: both stairs round-trip with their assemblies, older base
// versions read in their own layout, newer ones and unknown flight types are refused.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/record_round_trip.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/stream/file_stream.h"

namespace mirvale {
namespace {

// The bytes are copied out because the stream and its buffer end with this function.
std::vector<std::uint8_t> StairRecordSaved(const sys::HandledObject& object) {
    sys::FileStream s;
    object.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Writing leaves the stream at its end, so it is wound back before the read. A refused record
// leaves here as the exception that Read throws.
void StairRecordLoad(const std::vector<std::uint8_t>& bytes, sys::HandledObject& object) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    object.Read(&s);
}

// Gives both stair classes the same content, with values chosen to expose a field that is dropped
// or swapped: width1 and width2 differ, the gap is not the default 100, and the two assemblies are
// not alike.
template <class Stair> void Fill(Stair& stair) {
    stair.basePoint = {1234.5, -678.25};
    stair.angle = -1.5;
    stair.directionFlag = false;
    stair.bottomOffset = -200;
    stair.topOffset = 150;
    stair.name = L"楼梯LT2";
    stair.locked = true;
    // An empty group between two filled ones must keep its place, and the last id needs 40 bits,
    // so storing ids in 32 would cut it.
    stair.rebarIds = {{7, 8, 9}, {}, {0xFFFFFFFFFFull}};
    stair.SetColor(sys::Color(0x00112233));
    stair.assemblies.resize(2);
    stair.assemblies[0].flight = std::make_unique<MirvaleData_AT>();
    stair.assemblies[1].flight = std::make_unique<MirvaleData_AT>();
    stair.assemblies[1].flight->name = L"TD2";
    stair.assemblies[1].flight->firstRiser = 150;
    stair.assemblies[1].flight->fullLengthTop = true;
    GuJin_Base figure;
    // A negative value, so a reader that lost the sign would be noticed.
    figure.startHook = -3;
    figure.path = {{25, 15}, {1275, 15}};
    stair.assemblies[1].flight->section.figures.push_back(figure);
    stair.assemblies[1].beams[2].width = 0;
    stair.assemblies[1].platform.width = 1500;
    stair.width1 = 1300;
    stair.gap = 120;
    stair.width2 = 1280;
    stair.stairLength = 6000;
}

TEST(StairRecord, BothStairsRoundTripWithTheirAssemblies) {
    CMirvale_SP sp;
    Fill(sp);
    const std::vector<std::uint8_t> bytes = StairRecordSaved(sp);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 2) << "the stair's own version";
    EXPECT_EQ(bytes[1], 4) << "then the base part's";
    CMirvale_SP back;
    StairRecordLoad(bytes, back);
    EXPECT_TRUE(back.IsEqual(&sp));
    EXPECT_EQ(back.GetColor().Value(), 0x00112233u);
    EXPECT_EQ(back.assemblies[1].flight->section.figures.at(0).startHook, -3);
    // Saving again and comparing bytes also covers anything stored that IsEqual might not look at.
    EXPECT_EQ(StairRecordSaved(back), bytes);

    CMirvale_JD jd;
    Fill(jd);
    CMirvale_JD jdBack;
    StairRecordLoad(StairRecordSaved(jd), jdBack);
    EXPECT_TRUE(jdBack.IsEqual(&jd));
    // Fill gave both stairs the same content, so the class alone makes them unequal.
    EXPECT_FALSE(jdBack.IsEqual(&sp)) << "another class";
}

TEST(StairRecord, DefaultsAndNames) {
    CMirvale_SP sp;
    CMirvale_JD jd;
    EXPECT_EQ(sp.name, L"SP_LT1");
    EXPECT_EQ(jd.name, L"JD_LT1");
    EXPECT_EQ(sp.gap, 100);
    EXPECT_EQ(sp.GetColor().Value(), sys::Color::FromRgb(255, 255, 255).Value());
    EXPECT_EQ(sp.StairKind(), 1);
    EXPECT_EQ(jd.StairKind(), 2);
    EXPECT_STREQ(sp.DisplayName(), L"楼梯");
}

// A stair record of version 2 around a base part of the given version, with no assemblies.
std::vector<std::uint8_t> Record(std::uint8_t stairVersion, std::uint8_t baseVersion, bool lockByte,
                                 bool colour) {
    // Written field by field instead of through a stair, since saving a stair produces the current
    // version and could not give the older layouts.
    sys::FileStream s;
    s.WriteByte(stairVersion);
    s.WriteByte(baseVersion);
    s.WritePoint2d({10, 20});
    s.WriteDouble(0.5);
    s.WriteByte(1);
    // Base parts from version 3 on carry the lock, right after the direction byte; version 2 goes
    // straight on to the offsets.
    if (lockByte) s.WriteByte(1);
    s.WriteInt32(-300);
    s.WriteInt32(0);
    s.WriteWStringN(L"LT9", 3);
    // One group, holding one id.
    s.WriteUInt16(1);
    s.WriteUInt16(1);
    s.WriteUInt64(42);
    // Present from base version 4 on, between the bar groups and the widths.
    if (colour) s.WriteUInt32(0x00FF0000);
    for (int v : {1000, 100, 1000, 5000}) s.WriteInt32(v);
    // The count of assemblies, 0. It is the record's last two bytes, which the test of unknown
    // flight types cuts off and replaces.
    s.WriteUInt16(0);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

TEST(StairRecord, OlderBasePartsReadInTheirOwnLayout) {
    // lockByte and colour say what the record contains, lockedAfter and colourAfter what the stair
    // must hold once it is read. A field the version lacks falls back to unlocked or white.
    struct Case {
        std::uint8_t base;
        bool lockByte, colour, lockedAfter;
        std::uint32_t colourAfter;
    };
    const std::uint32_t white = sys::Color::FromRgb(255, 255, 255).Value();
    const Case cases[] = {
        {2, false, false, false, white},
        {3, true, false, true, white},
        {4, true, true, true, 0x00FF0000},
    };
    for (const Case& c : cases) {
        // A new stair for each case, so a lock or colour read in one cannot pass for the default
        // in the next.
        CMirvale_SP stair;
        StairRecordLoad(Record(2, c.base, c.lockByte, c.colour), stair);
        EXPECT_EQ(stair.locked, c.lockedAfter) << int(c.base);
        EXPECT_EQ(stair.GetColor().Value(), c.colourAfter) << int(c.base);
        // The fields behind the optional ones prove the reader stayed in step: taking a lock byte
        // that is not there would shift this offset and all that follows by one byte.
        EXPECT_EQ(stair.bottomOffset, -300) << int(c.base);
        EXPECT_EQ(stair.name, L"LT9");
        EXPECT_EQ(stair.rebarIds, (std::vector<std::vector<std::uint64_t>>{{42}}));
        EXPECT_EQ(stair.stairLength, 5000);
    }
}

TEST(StairRecord, NewerVersionsAndUnknownFlightTypesAreRefused) {
    CMirvale_SP stair;
    // One past the highest version known, 2 for the stair here and 4 for the base part below. The
    // error is thrown as a plain const char*, which a handler for std::exception would not catch.
    EXPECT_THROW(StairRecordLoad(Record(3, 4, true, true), stair), const char*);
    EXPECT_THROW(StairRecordLoad(Record(2, 5, true, true), stair), const char*);
    std::vector<std::uint8_t> bytes = Record(2, 4, true, true);
    // Drops the assembly count of 0 so that a count of 1 and the start of an assembly can follow.
    // Everything before it is valid, so the flight code is what gets refused.
    bytes.pop_back();
    bytes.pop_back();
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.WriteUInt16(1);
    s.WriteByte(2);
    s.WriteUInt16(6); // no flight type has the code 6
    EXPECT_THROW(StairRecordLoad(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size()), stair), const char*);
    // Both versions are acceptable, but the data stops two bytes into the base point.
    EXPECT_THROW(StairRecordLoad(std::vector<std::uint8_t>{2, 4, 1, 2}, stair), const char*) << "cut short";
}

TEST(StairRecord, ALongNameIsShortenedToTheField) {
    CMirvale_SP stair;
    // Of these 25 characters the setter keeps the first 19.
    stair.SetName(L"0123456789012345678901234");
    EXPECT_EQ(stair.name, L"0123456789012345678");
    CMirvale_SP back;
    // Assigning the field directly goes around SetName, so the limit has to be applied again on
    // the way through the record.
    stair.name = L"0123456789012345678901234";
    StairRecordLoad(StairRecordSaved(stair), back);
    EXPECT_EQ(back.name.size(), CMirvale::kNameCapacity);
}

TEST(StairRecord, CloneCopiesEverythingIntoAnIndependentStair) {
    CMirvale_JD jd;
    Fill(jd);
    // Clone hands over a raw pointer that the caller owns.
    std::unique_ptr<sys::HandledObject> copy(jd.Clone(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetClassDesc(), &CMirvale_JD::ClassDesc);
    EXPECT_TRUE(copy->IsEqual(&jd));
    // Changing the copy's flight must leave the original at 1600. A copy that shared its flights
    // would turn both to 1 and the two stairs would still compare equal.
    static_cast<CMirvale_JD*>(copy.get())->assemblies[0].flight->height = 1;
    EXPECT_EQ(jd.assemblies[0].flight->height, 1600) << "every copy owns its flights";
    EXPECT_FALSE(copy->IsEqual(&jd));
}

} // namespace
} // namespace mirvale

namespace mirvale {
namespace {

// Every prefix of a full record, and the record with each byte flipped in turn, through the
// stored-record fuzzer's own check: a record that reads saves back to itself, one that does
// not read leaves the stair as it was.
TEST(StairRecord, EveryCutAndFlippedRecordKeepsTheRoundTripProperty) {
    CMirvale_SP sp;
    Fill(sp);
    const std::vector<std::uint8_t> bytes = StairRecordSaved(sp);
    // Runs from the empty record up to and including the whole one, so the uncut record is checked
    // as well.
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        fuzz::CheckRecordRoundTrip<CMirvale_SP>("stair_record_test", bytes.data(), n);
        // The same bytes, saved by the other class, are put through this one too.
        fuzz::CheckRecordRoundTrip<CMirvale_JD>("stair_record_test", bytes.data(), n);
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<std::uint8_t> flipped = bytes;
        // The pattern is not zero, so the byte always changes: the leading version 2, for example,
        // becomes 0x58, or 88, which is newer than the reader knows.
        flipped[i] ^= 0x5A;
        fuzz::CheckRecordRoundTrip<CMirvale_SP>("stair_record_test", flipped.data(), flipped.size());
    }
}

TEST(StairRecord, ARecordCutShortLeavesTheStairAsItWas) {
    CMirvale_SP stair;
    Fill(stair);
    const std::vector<std::uint8_t> before = StairRecordSaved(stair);
    CMirvale_SP other;
    // Marks the record's content: a reader that filled the stair as it went along would leave 999
    // here, where Fill put 1300.
    other.width1 = 999;
    std::vector<std::uint8_t> cut = StairRecordSaved(other);
    // With just the last byte missing, the read fails as late as it can, after width1 has been
    // read. Values must therefore be held back until the whole record is in.
    cut.resize(cut.size() - 1);
    EXPECT_THROW(StairRecordLoad(cut, stair), const char*);
    EXPECT_EQ(StairRecordSaved(stair), before);
}

} // namespace
} // namespace mirvale

namespace mirvale {
namespace {

// A stair holding a flight of each of the other eight types, cut at every byte and with each
// byte flipped, through the stored-record fuzzer's check.
TEST(StairRecord, EveryFlightTypeKeepsTheRoundTripPropertyCutOrFlipped) {
    // Together with type 1, which the first assembly uses, these are the nine codes tried here.
    for (int code : {2, 3, 4, 5, 21, 22, 23, 24}) {
        CMirvale_SP sp;
        sp.assemblies.resize(2);
        // Two types in one record: if the first flight were read a byte too long or too short, the
        // second would start in the wrong place.
        sp.assemblies[0].flight = MakeFlight(1);
        sp.assemblies[1].flight = MakeFlight(code);
        sp.assemblies[1].flight->SetTotalLength(3333);
        const std::vector<std::uint8_t> bytes = StairRecordSaved(sp);
        CMirvale_SP back;
        StairRecordLoad(bytes, back);
        ASSERT_EQ(back.assemblies.size(), 2u);
        // The code read back shows that a flight of the same type was built; an equal length alone
        // would not tell the types apart.
        EXPECT_EQ(back.assemblies[1].flight->TypeCode(), code);
        EXPECT_TRUE(back.IsEqual(&sp)) << code;
        // Cutting at each byte also lands inside the fields that belong to this flight type.
        for (std::size_t n = 0; n <= bytes.size(); ++n)
            fuzz::CheckRecordRoundTrip<CMirvale_SP>("stair_record_test", bytes.data(), n);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            std::vector<std::uint8_t> flipped = bytes;
            flipped[i] ^= 0x5A;
            fuzz::CheckRecordRoundTrip<CMirvale_SP>("stair_record_test", flipped.data(), flipped.size());
        }
    }
}

} // namespace
} // namespace mirvale
