#include "plugins/haldric/pilecap/cctsz_gou_jian.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "plugins/haldric/pilecap/ct_fb_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/pilecap/handle_list.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kCctszGouJianVersion = 8;
// Version 2 added the record, 3 its kind, 4 the raft bottom-bar cut, 5 the lock, 6 the layer,
// 7 the raft top-bar cut, 8 the colour.
constexpr PileCap::StreamVersions kCctszGouJianFrom{4, 7, 5, 6, 8};

} // namespace

std::unique_ptr<CT_SZ_Data> NewThreePileRecord(std::int32_t kind) {
    switch (kind) {
    case 0:
        return std::make_unique<CT_SZ_Data>();
    case 1:
        return std::make_unique<CT_FB_Data>();
    case 2:
        return std::make_unique<CT_WYSZ_Data>();
    default:
        return nullptr;
    }
}

const sys::ClassDescriptor CCTSZ_GouJian::ClassDesc{"CCTSZ_GouJian", &sys::ZrRebarOwner::ClassDesc,
                                                    &CCTSZ_GouJian::Create};

sys::HandledObject* CCTSZ_GouJian::Create() {
    return new (std::nothrow) CCTSZ_GouJian();
}

// The factory's cap, which a stream is read into: a three-pile cap stored before the raft
// bottom cut was kept lets the raft's bottom bars run through it (连通); only a cap placed from
// a record stops them (断开).
CCTSZ_GouJian::CCTSZ_GouJian() : params(std::make_unique<CT_SZ_Data>()) { raftBottomCut = 0; }

CCTSZ_GouJian::CCTSZ_GouJian(const CT_SZ_Data& record) : params(record.Clone()) {}

sys::HandledObject* CCTSZ_GouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CCTSZ_GouJian& o) {
        o.CopyCapState(*this);
        o.params = params->Clone();
        o.bottomBarIds = bottomBarIds;
        o.distributionBarIds = distributionBarIds;
        o.angle = angle;
        o.position = position;
    });
}

bool CCTSZ_GouJian::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CCTSZ_GouJian& o) {
        return SameCapState(o) && params->Kind() == o.params->Kind() && params->IsEqual(o.params.get()) &&
               bottomBarIds == o.bottomBarIds && distributionBarIds == o.distributionBarIds &&
               angle == o.angle && position.x == o.position.x && position.y == o.position.y;
    });
}

void CCTSZ_GouJian::Write(sys::WriteStream* s) const {
    s->WriteByte(kCctszGouJianVersion);
    WriteCuts(*s);
    s->WriteInt32(params->Kind());
    params->Write(s);
    s->WriteVarInt(topOffset);
    s->WriteDouble(position.x);
    s->WriteDouble(position.y);
    s->WriteDouble(angle);
    WriteNumberCoverLock(*s);
    WriteHandles(*s, bottomBarIds);
    WriteHandles(*s, distributionBarIds);
    WriteLayerColor(*s);
}

void CCTSZ_GouJian::Read(sys::ReadStream* s) {
    const std::uint8_t v = s->ReadByte();
    // Before version 2 a cap carried no record, and a cap is never left without one.
    if (v > kCctszGouJianVersion || v < 2) throw "err";
    CCTSZ_GouJian read;
    read.CopyCapState(*this);
    read.ReadCuts(*s, v, kCctszGouJianFrom);
    read.params = NewThreePileRecord(v > 2 ? s->ReadInt32() : 0);
    if (read.params == nullptr) throw "err";
    read.params->Read(s);
    read.topOffset = s->ReadVarInt();
    read.position.x = s->ReadDouble();
    read.position.y = s->ReadDouble();
    read.angle = s->ReadDouble();
    read.ReadNumberCoverLock(*s, v, kCctszGouJianFrom);
    read.bottomBarIds = ReadHandles(*s);
    read.distributionBarIds = ReadHandles(*s);
    read.ReadLayerColor(*s, v, kCctszGouJianFrom);
    CopyCapState(read);
    params = std::move(read.params);
    position = read.position;
    angle = read.angle;
    bottomBarIds = std::move(read.bottomBarIds);
    distributionBarIds = std::move(read.distributionBarIds);
    lockHatch.Free(); // rebuilt at the next locked drawing
}

} // namespace haldric
