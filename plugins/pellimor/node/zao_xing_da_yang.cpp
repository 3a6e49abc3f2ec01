/*
 * Extends the base drawing with a path offset, carried through cloning and through a versioned
 * record whose Read and Write must keep the same field order.
 */
#include "plugins/pellimor/node/zao_xing_da_yang.h"

#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {

ZaoXingDaYang::ZaoXingDaYang() {
    name = L"ZX1";
    stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
}

ZaoXingDaYang& ZaoXingDaYang::Clone(ZaoXingDaYang& target) const {
    // Cloning onto itself would replace the very items being copied.
    if (&target == this) return target;
    CloneDrawingInto(target);
    target.pathOffset = pathOffset;
    return target;
}

std::unique_ptr<ZaoXingDaYang> ZaoXingDaYang::Clone() const { return NewClone(*this); }

void ZaoXingDaYang::Read(sys::MemoryStream& stream) {
    const int version = stream.ReadByte();
    if (version > kNodeRecordVersion) throw "err";
    // A version 2 record has no offset field, so a new drawing read from it stays at 20.
    if (version == kNodeRecordVersion) pathOffset = stream.ReadVarInt();
    DaYang::Read(stream);
}

void ZaoXingDaYang::Write(sys::MemoryStream& stream) const {
    stream.WriteByte(kNodeRecordVersion);
    stream.WriteVarInt(pathOffset);
    DaYang::Write(stream);
}

void ZaoXingDaYang::PlaceByOutline() {
    PlaceByOutlineBox();
}

bool NotationUsesBarCounts(const sys::RebarAltDenseSpacingSpec& spec) {
    const int normal = spec.NormalSpacing();
    // Both ends count: 2 and 19 are bar counts, 20 and 200 are spacings.
    return normal >= 2 && normal <= 19;
}

bool ZaoXingDaYang::UsesBarCounts() const { return NotationUsesBarCounts(stirrupSpec); }

} // namespace pellimor
