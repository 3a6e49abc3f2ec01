// The raft rebar object: its copy, comparison and stored record.
#include "plugins/nostrel/raft/zrd_add_rebar.h"

#include <climits>
#include <cmath>
#include <new>

#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/plugin/staged_read.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {
// Older records of added bars kept no trustworthy direction bit; bars this far off the x
// axis count as Y-direction bars.
constexpr double kYDirectionLimit = 0.7076;
} // namespace

const sys::ClassDescriptor ZrdAddRebar::ClassDesc{"ZrdAddRebar", &sys::ZrRebarOwner::ClassDesc, &ZrdAddRebar::Create};

// Answers null instead of throwing when memory runs out.
sys::HandledObject* ZrdAddRebar::Create() { return new (std::nothrow) ZrdAddRebar(); }

ZrdAddRebar::ZrdAddRebar() { defaultGroup.owner = this; }

// Copying a group copies its raw owner pointer too, so after groups are copied between objects
// they must be pointed back at the object that now holds them.
void ZrdAddRebar::LinkGroups() {
    defaultGroup.owner = this;
    for (ChildRebar& group : groups) group.owner = this;
}

sys::HandledObject* ZrdAddRebar::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdAddRebar err !", [this](ZrdAddRebar& t) {
        t.memberLabel = memberLabel;
        t.label = label;
        t.spec = spec;
        t.kindFlags = kindFlags;
        t.firstStart = firstStart;
        t.lastStart = lastStart;
        t.firstLength = firstLength;
        t.lastLength = lastLength;
        t.barDir = barDir;
        t.spreadDir = spreadDir;
        t.groups = groups;
        t.defaultGroup = defaultGroup;
        // Has to follow both group assignments; until then the copies still name the source object
        // as their owner, and would be left with a dangling pointer once it is deleted.
        t.LinkGroups();
    });
}

bool ZrdAddRebar::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdAddRebar& o) {
        // kindFlags is compared whole, so a locked object differs from an otherwise identical
        // unlocked one.
        if (memberLabel != o.memberLabel || label != o.label || kindFlags != o.kindFlags) return false;
        if (spec.diameterByte != o.spec.diameterByte ||
            spec.secondDiameterByte != o.spec.secondDiameterByte || spec.word != o.spec.word)
            return false;
        // The counts must agree before the loop, which indexes both lists with this object's
        // count. Groups are compared by position, so the same groups in another order are unequal.
        if (groups.size() != o.groups.size()) return false;
        for (std::size_t k = 0; k < groups.size(); ++k)
            if (groups[k].Differs(o.groups[k])) return false;
        return firstStart == o.firstStart && lastStart == o.lastStart && firstLength == o.firstLength &&
               lastLength == o.lastLength && barDir == o.barDir && spreadDir == o.spreadDir &&
               defaultGroup.Equals(o.defaultGroup);
    });
}

// The fields carry no tags, so their order and widths must match ReadRecord exactly; a change of
// layout needs a higher kRecordVersion and a branch for the older records there.
void ZrdAddRebar::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    // Going through 32 bits keeps a negative layer from being sign-extended: -1 is stored as
    // 4294967295, which ReadRecord then limits to INT_MAX.
    s.WriteUInt64(static_cast<std::uint64_t>(static_cast<std::uint32_t>(Layer())));
    s.WriteByte(kindFlags);
    s.WriteWString(label.c_str());
    s.WriteWString(memberLabel.c_str());
    s.WritePoint3d(firstStart);
    s.WritePoint3d(lastStart);
    s.WriteUInt32(firstLength);
    s.WriteUInt32(lastLength);
    s.WriteVector3d(barDir);
    s.WriteVector3d(spreadDir);
    sys::WriteAltSpacingSpec(s, spec);
    defaultGroup.Write(s);
    s.WriteVarUInt(static_cast<std::uint32_t>(groups.size()));
    for (const ChildRebar& group : groups) group.Write(s);
}

void ZrdAddRebar::Read(sys::ReadStream* stream) {
    // ReadRecord overwrites members as it goes and may throw midway, so it is run through
    // ReadStaged to keep the old contents on failure.
    sys::ReadStaged(*this, *stream, &ZrdAddRebar::ReadRecord);
}

void ZrdAddRebar::ReadRecord(sys::ReadStream& s) {
    const int version = s.ReadByte();
    // A newer record has fields this reader does not know; read as the current layout it
    // would come out garbled, so it is refused like a damaged one.
    if (version > kRecordVersion) throw "err";
    const std::uint64_t layer = s.ReadUInt64();
    // The base class setter is named explicitly because this class's own SetLayer ignores its
    // argument and derives the layer from the kind, which would lose the stored value.
    sys::Entity::SetLayer(layer > INT_MAX ? INT_MAX : static_cast<int>(layer));
    kindFlags = s.ReadByte();
    s.ReadWString(label);
    // Version 1 records hold no member label; clearing it keeps an earlier value from surviving
    // the read.
    if (version >= 2)
        s.ReadWString(memberLabel);
    else
        memberLabel.clear();
    firstStart = s.ReadPoint3d();
    lastStart = s.ReadPoint3d();
    firstLength = s.ReadUInt32();
    lastLength = s.ReadUInt32();
    barDir = s.ReadVector3d();
    spreadDir = s.ReadVector3d();
    spec = sys::ReadAltSpacingSpec(s);
    // The group's Read needs its owner, as a range is stored for radial bars only, so kindFlags
    // must also have been read by now.
    defaultGroup.owner = this;
    defaultGroup.Read(s, version);
    groups.clear();
    // Grown one group at a time: a forged count ends at the end of the data, not in memory.
    const std::uint32_t count = s.ReadVarUInt();
    for (std::uint32_t k = 0; k < count; ++k) {
        ChildRebar group;
        group.owner = this;
        group.Read(s, version);
        groups.push_back(std::move(group));
    }
    LinkGroups();
    // Needs barDir, so it comes after the fields are read. For a unit direction, a bar at 45
    // degrees has x = 0.7071, just under the limit, and counts as Y; one at 30 degrees has 0.866
    // and counts as X. The kind, lock and other bits stay as stored.
    if (version <= 2 && RebarKind() >= kAddedTopBars) {
        kindFlags = static_cast<std::uint8_t>(kindFlags & ~kYDirection);
        if (std::fabs(barDir.x) < kYDirectionLimit) kindFlags |= kYDirection;
    }
}

void ZrdAddRebar::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = label;
}

bool ZrdAddRebar::SetLocked(bool locked) {
    // Only the top bit changes, so RebarKind and the direction are unaffected.
    kindFlags = static_cast<std::uint8_t>(locked ? kindFlags | kLockedBit : kindFlags & ~kLockedBit);
    return true;
}

void ZrdAddRebar::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                               sys::PartitionObj* partitions, int startTick) {
    // The layout itself is done by LayOutAddedBars, once the hook has handed the calculation over.
    sys::ComputeThroughHook(*this, transaction, edges, partitions, startTick);
}

} // namespace nostrel
