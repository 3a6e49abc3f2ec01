#include "plugins/haldric/pilecap/cctsz_gou_jian.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/ct_fb_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/pilecap/handle_list.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kVersion = 8;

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

CCTSZ_GouJian::CCTSZ_GouJian() : params(std::make_unique<CT_SZ_Data>()) {
    SetColor(NewPileCapColor());
}

CCTSZ_GouJian::CCTSZ_GouJian(const CT_SZ_Data& record) : params(record.Clone()) {
    SetColor(NewPileCapColor());
}

sys::HandledObject* CCTSZ_GouJian::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    if (target == nullptr) return nullptr;
    sys::Entity::Clone(target);
    auto& o = *static_cast<CCTSZ_GouJian*>(target);
    o.params = params->Clone();
    o.topOffset = topOffset;
    o.bottomCover = bottomCover;
    o.raftBottomCut = raftBottomCut;
    o.raftTopCut = raftTopCut;
    o.bottomBarIds = bottomBarIds;
    o.distributionBarIds = distributionBarIds;
    o.angle = angle;
    o.position = position;
    o.number = number;
    o.locked = locked;
    return target;
}

bool CCTSZ_GouJian::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CCTSZ_GouJian*>(other);
    return params->Kind() == o.params->Kind() && params->IsEqual(o.params.get()) && topOffset == o.topOffset &&
           bottomCover == o.bottomCover && raftBottomCut == o.raftBottomCut && raftTopCut == o.raftTopCut &&
           bottomBarIds == o.bottomBarIds && distributionBarIds == o.distributionBarIds && angle == o.angle &&
           position.x == o.position.x && position.y == o.position.y && number == o.number && locked == o.locked;
}

void CCTSZ_GouJian::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteByte(raftBottomCut);
    s->WriteByte(raftTopCut);
    s->WriteInt32(params->Kind());
    params->Write(s);
    s->WriteVarInt(topOffset);
    s->WriteDouble(position.x);
    s->WriteDouble(position.y);
    s->WriteDouble(angle);
    s->WriteWStringN(number.c_str(), static_cast<int>(number.size()));
    s->WriteVarUInt(bottomCover);
    s->WriteByte(locked);
    WriteHandles(*s, bottomBarIds);
    WriteHandles(*s, distributionBarIds);
    s->WriteByte(static_cast<std::uint8_t>(layer_));
    s->WriteUInt32(GetColor().Value());
}

void CCTSZ_GouJian::Read(sys::ReadStream* s) {
    const std::uint8_t v = s->ReadByte();
    // Before version 2 a cap carried no record, and a cap is never left without one.
    if (v > kVersion || v < 2) throw "err";
    CCTSZ_GouJian read;
    read.raftBottomCut = raftBottomCut;
    read.raftTopCut = raftTopCut;
    read.locked = locked;
    if (v > 3) read.raftBottomCut = s->ReadByte() != 0 ? 1 : 0;
    if (v > 6) read.raftTopCut = s->ReadByte() != 0 ? 1 : 0;
    read.params = NewThreePileRecord(v > 2 ? s->ReadInt32() : 0);
    if (read.params == nullptr) throw "err";
    read.params->Read(s);
    read.topOffset = s->ReadVarInt();
    read.position.x = s->ReadDouble();
    read.position.y = s->ReadDouble();
    read.angle = s->ReadDouble();
    s->ReadWString(read.number);
    read.bottomCover = s->ReadVarUInt();
    if (v > 4) read.locked = s->ReadByte();
    read.bottomBarIds = ReadHandles(*s);
    read.distributionBarIds = ReadHandles(*s);
    std::uint64_t layer = layer_;
    sys::Color color = GetColor();
    if (v > 5) layer = s->ReadByte();
    if (v >= 8) color.Set(s->ReadUInt32());
    params = std::move(read.params);
    raftBottomCut = read.raftBottomCut;
    raftTopCut = read.raftTopCut;
    topOffset = read.topOffset;
    position = read.position;
    angle = read.angle;
    number = std::move(read.number);
    bottomCover = read.bottomCover;
    locked = read.locked;
    bottomBarIds = std::move(read.bottomBarIds);
    distributionBarIds = std::move(read.distributionBarIds);
    layer_ = layer;
    SetColor(color);
    lockHatch.Free(); // rebuilt at the next locked drawing
}

void CCTSZ_GouJian::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = number;
}

bool CCTSZ_GouJian::SetLocked(bool flag) {
    if ((locked != 0) == flag) return false;
    locked = flag ? 1 : 0;
    return true;
}

} // namespace haldric
