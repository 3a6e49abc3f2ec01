/*
 * Builds, copies and stores the door detail by adding a kind and diagonal bars to what the base
 * drawing handles. Write puts these fields ahead of the base record and Read takes them in the
 * same order, so a change to one needs the same change in the other.
 */
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"

#include <algorithm>
#include <vector>

#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {

RenFangDaYang::RenFangDaYang() {
    name = L"RF_1";
    stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C12@150");
    diagonalSpec = sys::RebarCountSpec::FromText(L"2C16");
}

RenFangDaYang& RenFangDaYang::Clone(RenFangDaYang& target) const {
    if (&target == this) return target;
    CloneDrawingInto(target);
    target.kind = kind;
    return target;
}

std::unique_ptr<RenFangDaYang> RenFangDaYang::Clone() const { return NewClone(*this); }

void RenFangDaYang::Read(sys::MemoryStream& stream) {
    if (stream.ReadByte() > kDoorRecordVersion) throw "err";
    const std::uint16_t readKind = stream.ReadUInt16();
    sys::RebarCountSpec readSpec;
    readSpec.count = stream.ReadUInt16();
    readSpec.gradeByte = stream.ReadByte();
    readSpec.diameterByte = stream.ReadByte();
    const std::int32_t readLength = stream.ReadInt32();
    // The base read can throw on cut data, so the three values wait in locals until it is done;
    // kind and the diagonals change together or not at all.
    DaYang::Read(stream);
    kind = readKind;
    diagonalSpec = readSpec;
    diagonalLength = readLength;
}

void RenFangDaYang::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kDoorRecordVersion);
    stream.WriteInt16(kind);
    stream.WriteInt16(diagonalSpec.count);
    stream.WriteByte(diagonalSpec.gradeByte);
    stream.WriteByte(diagonalSpec.diameterByte);
    stream.WriteInt32(diagonalLength);
    DaYang::Write(stream);
}

void RenFangDaYang::PlaceByOutline() {
    PlaceByOutlineBox();
}

} // namespace pellimor
