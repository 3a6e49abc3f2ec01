#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"

#include <cstring>
#include <new>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/handle_list.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kVersion = 7;

} // namespace

const sys::ClassDescriptor CCTLBX_GouJian::ClassDesc{"CCTLBX_GouJian", &sys::ZrRebarOwner::ClassDesc,
                                                     &CCTLBX_GouJian::Create};

sys::HandledObject* CCTLBX_GouJian::Create() {
    return new (std::nothrow) CCTLBX_GouJian();
}

CCTLBX_GouJian::CCTLBX_GouJian() {
    SetColor(NewPileCapColor());
}

CCTLBX_GouJian::CCTLBX_GouJian(const CT_LBX_Data& record) : params(record) {
    SetColor(NewPileCapColor());
}

sys::HandledObject* CCTLBX_GouJian::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    if (target == nullptr) return nullptr;
    sys::Entity::Clone(target);
    auto& o = *static_cast<CCTLBX_GouJian*>(target);
    o.params = params;
    o.topOffset = topOffset;
    o.bottomCover = bottomCover;
    o.raftBottomCut = raftBottomCut;
    o.raftTopCut = raftTopCut;
    o.rebarIds = rebarIds;
    o.position = position;
    o.angle = angle;
    o.number = number;
    o.locked = locked;
    return target;
}

bool CCTLBX_GouJian::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CCTLBX_GouJian*>(other);
    return params == o.params && topOffset == o.topOffset && bottomCover == o.bottomCover &&
           raftBottomCut == o.raftBottomCut && raftTopCut == o.raftTopCut && rebarIds == o.rebarIds &&
           position.x == o.position.x && position.y == o.position.y && angle == o.angle && number == o.number &&
           locked == o.locked;
}

void CCTLBX_GouJian::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteByte(raftBottomCut);
    s->WriteByte(raftTopCut);
    params.Write(s);
    s->WriteVarInt(topOffset);
    s->WriteDouble(position.x);
    s->WriteDouble(position.y);
    s->WriteDouble(angle);
    s->WriteWStringN(number.c_str(), static_cast<int>(number.size()));
    s->WriteVarUInt(bottomCover);
    s->WriteByte(locked);
    WriteHandles(*s, rebarIds);
    s->WriteByte(static_cast<std::uint8_t>(layer_));
    s->WriteUInt32(GetColor().Value());
}

void CCTLBX_GouJian::Read(sys::ReadStream* s) {
    const std::uint8_t v = s->ReadByte();
    if (v > kVersion) throw "err";
    std::uint8_t bottomCut = raftBottomCut, topCut = raftTopCut, lock = locked;
    if (v >= 3) bottomCut = s->ReadByte() != 0 ? 1 : 0;
    if (v >= 6) topCut = s->ReadByte() != 0 ? 1 : 0;
    CT_LBX_Data record = params;
    record.Read(s);
    const std::int32_t offset = s->ReadVarInt();
    sys::Point2d at;
    at.x = s->ReadDouble();
    at.y = s->ReadDouble();
    const double turn = s->ReadDouble();
    std::wstring name;
    s->ReadWString(name);
    const std::uint32_t cover = s->ReadVarUInt();
    if (v >= 4) lock = s->ReadByte() != 0 ? 1 : 0;
    std::vector<std::uint64_t> ids = ReadHandles(*s);
    std::uint64_t layer = layer_;
    sys::Color color = GetColor();
    if (v >= 5) layer = s->ReadByte();
    if (v >= 7) color.Set(s->ReadUInt32());
    raftBottomCut = bottomCut;
    raftTopCut = topCut;
    params = std::move(record);
    topOffset = offset;
    position = at;
    angle = turn;
    number = std::move(name);
    bottomCover = cover;
    locked = lock;
    rebarIds = std::move(ids);
    layer_ = layer;
    SetColor(color);
    lockHatch.Free(); // rebuilt at the next locked drawing
}

void CCTLBX_GouJian::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = number;
}

bool CCTLBX_GouJian::SetLocked(bool flag) {
    if ((locked != 0) == flag) return false;
    locked = flag ? 1 : 0;
    return true;
}

} // namespace haldric
