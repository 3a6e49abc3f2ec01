/*
 * Writes and reads a door member's record, led by a version byte. Write emits the current version,
 * while Read also takes older ones and replaces the record only after the whole parse has
 * succeeded. Both field lists must keep one order; a new field goes after the stored ones, behind
 * its own version test, with kRecordVersion raised.
 */
#include "plugins/pellimor/renfang/renfang_member_record.h"

#include "plugins/pellimor/detail/item_records.h"

namespace pellimor {
namespace {

constexpr int kOutlineValues = 2; // x and y; the bulge is not stored

} // namespace

void RenFangMemberRecord::Write(sys::WriteStream& s) const {
    s.WriteByte(kRecordVersion);
    WriteIdList(s, straightBarIds);
    WriteIdList(s, stirrupBarIds);
    outline.SaveToStream(s, kOutlineValues);
    WriteItemList(s, stirrups);
    WriteItemList(s, barDots);
    // The cast keeps the bits of a negative offset: -50 is stored as 4294967246 and the cast in
    // ReadFields turns it back.
    s.WriteUInt32(static_cast<std::uint32_t>(elevationOffset));
    s.WriteDouble(start.x);
    s.WriteDouble(start.y);
    s.WriteDouble(end.x);
    s.WriteDouble(end.y);
    s.WriteByte(stirrupSpec.diameterByte);
    s.WriteUInt16(stirrupSpec.word);
    s.WriteUInt16(stirrupSpec.normalSpacing);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteUInt16(diagonalSpec.count);
    s.WriteByte(diagonalSpec.gradeByte);
    s.WriteByte(diagonalSpec.diameterByte);
    s.WriteUInt32(static_cast<std::uint32_t>(diagonalLength));
    WriteItemList(s, annotations);
    s.WriteByte(locked ? 1 : 0);
    s.WriteByte(layer);
    s.WriteWStringN(number.c_str(), static_cast<int>(number.size()));
    s.WriteUInt32(colourWord);
}

void RenFangMemberRecord::Read(sys::ReadStream& stream, bool formworkHost) {
    // Staging starts from a copy, so a field that an older version lacks keeps the value this
    // record had before the read.
    RenFangMemberRecord staged = *this;
    staged.ReadFields(stream, formworkHost);
    *this = std::move(staged);
}

void RenFangMemberRecord::ReadFields(sys::ReadStream& s, bool formworkHost) {
    const int version = ReadVersion(s, kRecordVersion);
    straightBarIds = ReadIdList(s);
    stirrupBarIds = ReadIdList(s);
    BianKuang_Base section;
    section.LoadFromStream(s, kOutlineValues);
    outline = std::move(section);
    stirrups = ReadItemList<GuJin_Base>(s);
    barDots = ReadItemList<DianJin_Base>(s);
    elevationOffset = static_cast<std::int32_t>(s.ReadUInt32());
    start.x = s.ReadDouble();
    start.y = s.ReadDouble();
    end.x = s.ReadDouble();
    end.y = s.ReadDouble();
    // A fresh notation leaves the second diameter, which is not stored, at its default instead of
    // the earlier value.
    sys::RebarAltDenseSpacingSpec spec;
    spec.diameterByte = s.ReadByte();
    spec.word = s.ReadUInt16();
    spec.normalSpacing = s.ReadUInt16();
    stirrupSpec = spec;
    s.ReadWString(name);
    sys::RebarCountSpec diagonals;
    diagonals.count = s.ReadUInt16();
    diagonals.gradeByte = s.ReadByte();
    diagonals.diameterByte = s.ReadByte();
    diagonalSpec = diagonals;
    diagonalLength = static_cast<std::int32_t>(s.ReadUInt32());
    // Version 3 has both these two words and annotations, so the words must be consumed first.
    if (version <= 3) {
        s.ReadUInt32();
        s.ReadUInt32();
    }
    if (version >= 3) annotations = ReadItemList<BiaoZhu_Base>(s);
    if (version >= 5) locked = s.ReadByte() != 0;
    if (version >= 6) layer = s.ReadByte();
    if (version >= 7) s.ReadWString(number);
    if (version >= 8) colourWord = s.ReadUInt32();
    // The mask drops the top byte, so 0xC2000000 counts as no colour. HasRebar looks at the id
    // lists read above, so this has to come after them.
    if ((colourWord & 0xFFFFFFu) == 0) colourWord = HasRebar() || formworkHost ? kColourWithBars : kColourWithoutBars;
}

} // namespace pellimor
