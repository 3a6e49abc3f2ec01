// The door member's record: version 8 round-trips, version 9 gives "err" and leaves the member
// alone, a version 3 record has no lock, layer, number or colour (the colour then follows the
// bars), and the stirrup notation's second diameter is not kept.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/renfang_member_record.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Saved(const RenFangMemberRecord& r) {
    sys::FileStream s;
    r.Write(s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

void Load(const Bytes& bytes, RenFangMemberRecord& r, bool formworkHost = false) {
    sys::FileStream s;
    // Names the base class's Write so that the bytes go in exactly as given, as a pointer and a
    // count. The position is then at the end, hence the Seek before reading.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    r.Read(s, formworkHost);
}

// A sill with its fields set to recognisable values, so that one lost on the way through the
// record shows as a difference.
RenFangMemberRecord Sill() {
    RenFangMemberRecord r;
    const sys::PolyVertex box[] = {{-200, 0}, {200, 0}, {200, 300}, {-200, 300}};
    r.outline = BianKuang_Base(box, 4);
    r.elevationOffset = -150;
    r.start = {100, 200};
    r.end = {1100, 200};
    r.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10/8@100");
    r.name = L"RF_1";
    r.diagonalSpec.count = 2;
    r.diagonalSpec.gradeByte = 3;
    r.diagonalSpec.diameterByte = 16;
    r.diagonalLength = 1100;
    r.straightBarIds = {7, 8};
    r.stirrupBarIds = {9};
    r.locked = true;
    r.layer = 4;
    r.number = L"门槛1";
    r.colourWord = RenFangMemberRecord::kColourWithBars;
    return r;
}

TEST(RenFangMemberRecord, Version8RoundTripsWithoutTheSecondDiameter) {
    const RenFangMemberRecord sill = Sill();
    // Guards the check for 0 below: if the notation had not produced a second diameter, that check
    // would pass without proving anything.
    ASSERT_NE(sill.stirrupSpec.secondDiameterByte, 0);
    const Bytes bytes = Saved(sill);
    EXPECT_EQ(bytes[0], 8);
    RenFangMemberRecord back;
    Load(bytes, back);
    // The bytes match even though the second diameter is gone after reading, so comparing records
    // alone cannot show that loss; the fields are checked one by one as well.
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.stirrupSpec.secondDiameterByte, 0);
    EXPECT_EQ(back.stirrupSpec.diameterByte, sill.stirrupSpec.diameterByte);
    EXPECT_EQ(back.elevationOffset, -150);
    EXPECT_EQ(back.end.x, 1100);
    EXPECT_EQ(back.number, L"门槛1");
    EXPECT_TRUE(back.locked);
    EXPECT_EQ(back.layer, 4);
    EXPECT_EQ(back.outline.VertexCount(), 4);
    EXPECT_EQ(back.straightBarIds, (std::vector<std::uint64_t>{7, 8}));
}

TEST(RenFangMemberRecord, Version9OrAShortRecordLeavesTheMemberAlone) {
    Bytes bytes = Saved(Sill());
    // The bytes of an untouched member serve as a snapshot, which compares the recorded fields in
    // one go.
    const Bytes before = Saved(RenFangMemberRecord());
    bytes[0] = 9;
    RenFangMemberRecord r;
    // Caught by hand instead of with EXPECT_THROW so that the text can be compared too.
    try {
        Load(bytes, r);
        ADD_FAILURE() << "version 9 read";
    } catch (const char* e) {
        EXPECT_STREQ(e, "err");
    }
    EXPECT_EQ(Saved(r), before);
    Bytes cut = Saved(Sill());
    // Two bytes less cuts into the colour, the last field. Everything before it has been read by
    // then, so Read must not change the member until the whole record is in.
    cut.resize(cut.size() - 2);
    EXPECT_ANY_THROW(Load(cut, r));
    EXPECT_EQ(Saved(r), before);
}

// A version 3 record: fields 2 to 13 as version 8 writes them, the two dropped values, then
// no annotations.
Bytes Version3(RenFangMemberRecord r) {
    // Annotations and number are cleared so that the part after field 13 has a known length. The
    // member is passed by value, so the caller's one keeps both.
    r.annotations.clear();
    r.number.clear();
    sys::FileStream empty;
    empty.WriteWStringN(L"", 0);
    // The string's length is measured by writing one, so this sum does not depend on how strings
    // are stored.
    const std::size_t tail = 2 + 1 + 1 + empty.Size() + 4; // annotations, lock, layer, number, colour
    const Bytes v8 = Saved(r);
    Bytes head(v8.begin(), v8.end() - static_cast<std::ptrdiff_t>(tail));
    head[0] = 3;
    // The two dropped values fill 8 bytes. They are not zero, so a reader that failed to skip them
    // would take 0xABAB for the annotation count.
    for (int i = 0; i < 8; ++i) head.push_back(0xAB);
    head.push_back(0);
    head.push_back(0);
    return head;
}

TEST(RenFangMemberRecord, Version3HasNoLockLayerNumberOrColour) {
    for (const bool withBars : {true, false}) {
        RenFangMemberRecord sill = Sill();
        if (!withBars) sill.straightBarIds.clear(), sill.stirrupBarIds.clear();
        const Bytes bytes = Version3(sill);
        RenFangMemberRecord r;
        Load(bytes, r);
        EXPECT_FALSE(r.locked);
        EXPECT_EQ(r.layer, 0);
        EXPECT_TRUE(r.number.empty());
        EXPECT_EQ(r.name, L"RF_1");
        EXPECT_EQ(r.diagonalLength, 1100);
        // The record ends before any colour, so Read picks it by whether the member has bar ids.
        EXPECT_EQ(r.colourWord, withBars ? RenFangMemberRecord::kColourWithBars
                                         : RenFangMemberRecord::kColourWithoutBars);
        RenFangMemberRecord formwork;
        Load(bytes, formwork, true);
        // With the formwork flag the colour is the one with bars in both passes, even when the id
        // lists are empty.
        EXPECT_EQ(formwork.colourWord, RenFangMemberRecord::kColourWithBars);
    }
}

} // namespace
} // namespace pellimor
