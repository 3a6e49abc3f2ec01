/*
 * Creates, copies, compares and streams the irregular cap, whose state is the shared cap state,
 * one data record and one list of bar handles. Clone, IsEqual, Write and Read each go through
 * these same parts, so a new field has to be added to all four. Read fills a temporary cap and
 * hands its contents over only after the last field has arrived, so a throw on the way leaves this
 * cap as it was.
 */
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"

#include <new>

#include "plugins/haldric/pilecap/handle_list.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

// Write stamps this number and Read refuses a higher one, so a change to the stored fields needs
// it raised together with a version test in Read.
constexpr std::uint8_t kCctyxGouJianVersion = 8;
// Version 3 added the raft bottom-bar cut, 4 the counter-clockwise outline, 5 the lock, 6 the
// layer, 7 the raft top-bar cut, 8 the colour.
constexpr PileCap::StreamVersions kCctyxGouJianFrom{3, 7, 5, 6, 8};

} // namespace

const sys::ClassDescriptor CCTYX_GouJian::ClassDesc{"CCTYX_GouJian", &sys::ZrRebarOwner::ClassDesc,
                                                    &CCTYX_GouJian::Create};

sys::HandledObject* CCTYX_GouJian::Create() {
    // Gives null instead of throwing when there is no memory for the cap.
    return new (std::nothrow) CCTYX_GouJian();
}

CCTYX_GouJian::CCTYX_GouJian() = default;

CCTYX_GouJian::CCTYX_GouJian(const CT_YX_Data& record) : data(record) {}

sys::HandledObject* CCTYX_GouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CCTYX_GouJian& o) {
        o.CopyCapState(*this);
        o.data = data;
        o.rebarIds = rebarIds;
    });
}

bool CCTYX_GouJian::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CCTYX_GouJian& o) {
        // The bar handles count too: two caps of the same shape with different bar sets are not
        // equal.
        return SameCapState(o) && data == o.data && rebarIds == o.rebarIds;
    });
}

void CCTYX_GouJian::Write(sys::WriteStream* s) const {
    s->WriteByte(kCctyxGouJianVersion);
    // The order of the fields from here on is the order in which Read takes them, since nothing in
    // the stream names a field.
    WriteCuts(*s);
    data.Write(s);
    s->WriteVarInt(topOffset);
    WriteNumberCoverLock(*s);
    WriteHandles(*s, rebarIds);
    WriteLayerColor(*s);
}

void CCTYX_GouJian::Read(sys::ReadStream* s) {
    const std::uint8_t v = s->ReadByte();
    if (v > kCctyxGouJianVersion) throw "err";
    CCTYX_GouJian read(data);
    read.CopyCapState(*this);
    read.ReadCuts(*s, v, kCctyxGouJianFrom);
    read.data.Read(s);
    read.topOffset = s->ReadVarInt();
    read.ReadNumberCoverLock(*s, v, kCctyxGouJianFrom);
    // A version 3 outline is passed through OrientOldOutline and a version 4 one is taken as
    // stored. The next Write stamps the current version, so the turned outline is not treated
    // again.
    if (v <= 3) OrientOldOutline(read.data.outline);
    read.rebarIds = ReadHandles(*s);
    read.ReadLayerColor(*s, v, kCctyxGouJianFrom);
    CopyCapState(read);
    data = std::move(read.data);
    rebarIds = std::move(read.rebarIds);
    lockHatch.Free(); // rebuilt at the next locked drawing
}

} // namespace haldric
