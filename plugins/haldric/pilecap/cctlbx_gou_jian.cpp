/*
 * Creates, copies, compares and stores the hexagonal cap. The state shared by pile caps goes
 * through the base's helpers, while the hexagon's parameters, position, angle and bar handles are
 * handled here. Write and Read must keep the same field order, with the version byte first,
 * because the helpers read some fields only from a given version on.
 */
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"

#include <new>

#include "plugins/haldric/pilecap/handle_list.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

// A new field needs a higher number here and its first version in kFrom, so that older records are
// still read correctly.
constexpr std::uint8_t kCctlbxGouJianVersion = 7;
// Version 3 added the raft bottom-bar cut, 4 the lock, 5 the layer, 6 the raft top-bar cut, 7 the
// colour.
constexpr PileCap::StreamVersions kFrom{3, 6, 4, 5, 7};

} // namespace

const sys::ClassDescriptor CCTLBX_GouJian::ClassDesc{"CCTLBX_GouJian", &sys::ZrRebarOwner::ClassDesc,
                                                     &CCTLBX_GouJian::Create};

sys::HandledObject* CCTLBX_GouJian::Create() {
    return new (std::nothrow) CCTLBX_GouJian();
}

CCTLBX_GouJian::CCTLBX_GouJian() = default;

CCTLBX_GouJian::CCTLBX_GouJian(const CT_LBX_Data& record) : params(record) {}

sys::HandledObject* CCTLBX_GouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CCTLBX_GouJian& o) {
        o.CopyCapState(*this);
        o.params = params;
        // Only the handles are copied, so the copy refers to the same bar sets as this cap.
        o.rebarIds = rebarIds;
        o.position = position;
        o.angle = angle;
    });
}

bool CCTLBX_GouJian::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CCTLBX_GouJian& o) {
        return SameCapState(o) && params == o.params && rebarIds == o.rebarIds &&
               position.x == o.position.x && position.y == o.position.y && angle == o.angle;
    });
}

void CCTLBX_GouJian::Write(sys::WriteStream* s) const {
    s->WriteByte(kCctlbxGouJianVersion);
    WriteCuts(*s);
    params.Write(s);
    s->WriteVarInt(topOffset);
    s->WriteDouble(position.x);
    s->WriteDouble(position.y);
    s->WriteDouble(angle);
    WriteNumberCoverLock(*s);
    WriteHandles(*s, rebarIds);
    WriteLayerColor(*s);
}

void CCTLBX_GouJian::Read(sys::ReadStream* s) {
    const std::uint8_t v = s->ReadByte();
    if (v > kCctlbxGouJianVersion) throw "err";
    // The scratch cap starts with this cap's values, so whatever an older record lacks comes back
    // unchanged.
    CCTLBX_GouJian read(params);
    read.CopyCapState(*this);
    read.ReadCuts(*s, v, kFrom);
    read.params.Read(s);
    read.topOffset = s->ReadVarInt();
    read.position.x = s->ReadDouble();
    read.position.y = s->ReadDouble();
    read.angle = s->ReadDouble();
    read.ReadNumberCoverLock(*s, v, kFrom);
    read.rebarIds = ReadHandles(*s);
    read.ReadLayerColor(*s, v, kFrom);
    // The first change to this cap comes after the last read, so a throw above cannot leave it
    // half loaded.
    CopyCapState(read);
    params = std::move(read.params);
    position = read.position;
    angle = read.angle;
    rebarIds = std::move(read.rebarIds);
    // The hatch was built from the old outline.
    lockHatch.Free(); // rebuilt at the next locked drawing
}

} // namespace haldric
