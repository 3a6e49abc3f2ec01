/*
 * Carries a wall bar's record through reading, cloning, comparing and writing without interpreting
 * its contents, apart from the owner id.
 */
#include "plugins/durvane/bars/pending_wall_bars.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

sys::HandledObject* PendingWallBar::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(*GetClassDesc(), target);
    sys::Entity::Clone(target);
    auto& bar = *static_cast<PendingWallBar*>(target);
    bar.ownerId_ = ownerId_;
    bar.record = record;
    return target;
}

bool PendingWallBar::IsEqual(const sys::HandledObject* other) const {
    if (other == this) return true;
    if (other == nullptr || !other->IsKindOf(GetClassDesc()) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const PendingWallBar*>(other);
    return ownerId_ == o.ownerId_ && record == o.record;
}

// The owner is not written separately: it is already inside the record, so changing ownerId_ alone
// does not reach the stream.
void PendingWallBar::Write(sys::WriteStream* stream) const {
    record.Write(*stream);
}

void PendingWallBar::Read(sys::ReadStream* stream) {
    record.Read(*stream);
    // Must follow the record's Read, since the id is taken out of it.
    ownerId_ = record.OwnerAfterVersion();
}


} // namespace durvane
