/*
 * Carries out the bar id, locking, copying and reading steps that foundation members share,
 * leaving record fields and bar listing to the derived classes.
 */
#include "plugins/korvath/foundation/foundation_member.h"

#include "plugins/korvath/foundation/lock_and_grade.h"
#include "plugins/korvath/foundation/member_bar_ids.h"

namespace korvath {

int FoundationMember::CollectRebar(sys::HandledTableOnlyAdd* list, int /*option*/, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

void FoundationMember::ClearRebar(std::vector<std::uint64_t>* handles) {
    HandOverBarIds(rebarIds, handles);
}

bool FoundationMember::SetLocked(bool locked) {
    SetLockBit(&lockAndGrade, locked, &lockHatch);
    return true;
}

int FoundationMember::ConcreteGrade() const {
    return LockAndGradeConcreteGrade(lockAndGrade, BlockId());
}

void FoundationMember::ReadThroughCopy(FoundationMember& work, sys::ReadStream& stream) {
    // Starting from a copy keeps current values in whatever fields ReadRecord does not set.
    Clone(&work);
    work.ReadRecord(stream);
    work.Clone(this);
    // Both were built from the fields as they were before the read.
    solid.Clear();
    lockHatch.Free();
}

void FoundationMember::CopyMemberPart(FoundationMember& to) const {
    to.rebarIds = rebarIds;
    to.solidDirty = solidDirty;
    to.lockAndGrade = lockAndGrade;
    to.solid.Clear();
}

// The dirty mark counts too, so members with equal data differ while only one awaits a rebuild.
bool FoundationMember::SameMemberPart(const FoundationMember& other) const {
    return rebarIds == other.rebarIds && solidDirty == other.solidDirty && lockAndGrade == other.lockAndGrade;
}

} // namespace korvath
