// STUB: see pending_stair_bars.h; replaced class by class as the bars' own work lands.
#include "plugins/mirvale/stair/pending_stair_bars.h"

#include <new>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr int kPiece = 4096;
// Bar records are far smaller; a stream that never ends is not read on for ever.
constexpr std::size_t kMaxRecord = std::size_t{16} << 20;

} // namespace

sys::HandledObject* PendingStairBar::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(*GetClassDesc(), target);
    // Calls Entity's copy directly, not ZrRebar's, and then copies the owner id and the stored
    // bytes here.
    sys::Entity::Clone(target);
    auto& bar = *static_cast<PendingStairBar*>(target);
    bar.ownerId_ = ownerId_;
    bar.record = record;
    return target;
}

bool PendingStairBar::IsEqual(const sys::HandledObject* other) const {
    if (other == this) return true;
    // Matching descriptors make the cast below valid and keep the two registered classes unequal
    // even when their bytes agree.
    if (other == nullptr || other->GetClassDesc() != GetClassDesc() || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const PendingStairBar*>(other);
    return ownerId_ == o.ownerId_ && record == o.record;
}

void PendingStairBar::Write(sys::WriteStream* stream) const {
    if (!record.empty()) stream->Write(record.data(), static_cast<int>(record.size()));
}

// Replaces the old bytes, reading in pieces until one comes back short: 5000 bytes arrive as 4096
// and 904, while a record of exactly 4096 takes a second read that yields nothing. The size is
// tested after appending, so the buffer can pass kMaxRecord by at most one piece.
void PendingStairBar::Read(sys::ReadStream* stream) {
    record.clear();
    std::uint8_t piece[kPiece];
    for (;;) {
        const int n = stream->Read(piece, kPiece);
        if (n <= 0) break;
        record.insert(record.end(), piece, piece + n);
        if (n < kPiece || record.size() > kMaxRecord) break;
    }
}

// The parent descriptor is ZrRebar's, as PendingStairBar declares none of its own. Create returns
// null when memory runs out.
#define MIRVALE_PENDING_STAIR_BAR_BODY(ClassName)                                                               \
    const sys::ClassDescriptor ClassName::ClassDesc{#ClassName, &sys::ZrRebar::ClassDesc, &ClassName::Create}; \
    sys::HandledObject* ClassName::Create() { return new (std::nothrow) ClassName(); }

MIRVALE_PENDING_STAIR_BAR_BODY(CTa_FB_GangJin)
MIRVALE_PENDING_STAIR_BAR_BODY(CTc_FB_GangJin)

#undef MIRVALE_PENDING_STAIR_BAR_BODY

} // namespace mirvale
