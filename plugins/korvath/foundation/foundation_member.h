// FoundationMember: what the isolated footing and the three pile caps (ZrdFoot, ZrdPile,
// ZrdPileCage, ZrdPileBeam) hold and do alike: the ids of the bar entities their last
// calculation made and the hand-over of those ids, the lock and concrete-grade byte with the
// lock hatch, the cached solid, and the reading of a record into a copy first. It writes and
// reads no bytes of its own: each member keeps its own record and its own field order.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/common/solid_model.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class HandledTableOnlyAdd;
class PartitionObj;
class ReadStream;
} // namespace sys

namespace korvath {

class FoundationMember : public sys::ZrRebarOwner {
public:
    // Set when the solid must be rebuilt before it is drawn again.
    bool solidDirty = false;
    std::vector<std::uint64_t> rebarIds;
    // Bit 0 locked; bits 1-7 the concrete grade (0: the floor's foundation grade).
    std::uint8_t lockAndGrade = 0;
    // The 3D model, rebuilt when drawn while empty or dirty.
    SolidModel solid;
    // The hatch of a locked member in plan, built on its first drawing and dropped when the
    // member is unlocked or read.
    sys::PatternFill lockHatch;

    // The library's listing passes an option number and no partition, so it lists every bar.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The bars the partition places in its own part, or every bar without a partition.
    virtual int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const = 0;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return (lockAndGrade & 0x01) != 0; }
    int ConcreteGrade() const override;
    int IsCalcExcluded() const override { return 0; }
    // Shown on every layer.
    int Layer() const override { return 0; }
    bool OnEditEvent(int, std::uint32_t) override { return false; }

protected:
    FoundationMember() = default;

    // The member's own record, read field by field into this object.
    virtual void ReadRecord(sys::ReadStream& stream) = 0;
    // Reads the record into `work` (a new member of the same class) after a copy of this one,
    // and takes it over only once the whole record is read: a record that ends early leaves
    // this member as it was. The solid and the lock hatch are rebuilt afterwards.
    void ReadThroughCopy(FoundationMember& work, sys::ReadStream& stream);

    // The shared fields into `to`; its solid is emptied, to be rebuilt from its own fields.
    void CopyMemberPart(FoundationMember& to) const;
    bool SameMemberPart(const FoundationMember& other) const;
};

} // namespace korvath
