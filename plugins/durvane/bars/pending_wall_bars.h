// A wall bar that keeps the record it read byte for byte and interprets nothing of it: the base
// of bar classes whose own reading is still to come (every wall bar class reads its own record
// now; the module's tests count bars through it).
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"
#include "plugins/durvane/common/opaque_record.h"

namespace durvane {

class PendingWallBar : public WallBar {
public:
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    bool IsDowel() const override { return false; }

    // The record as read, version byte included.
    OpaqueRecord record;
};

} // namespace durvane
