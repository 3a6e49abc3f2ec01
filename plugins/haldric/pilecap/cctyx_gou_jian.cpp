#include "plugins/haldric/pilecap/cctyx_gou_jian.h"

#include <cstring>
#include <new>

#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/pilecap/handle_list.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kVersion = 8;

} // namespace

const sys::ClassDescriptor CCTYX_GouJian::ClassDesc{"CCTYX_GouJian", &sys::ZrRebarOwner::ClassDesc,
                                                    &CCTYX_GouJian::Create};

sys::HandledObject* CCTYX_GouJian::Create() {
    return new (std::nothrow) CCTYX_GouJian();
}

CCTYX_GouJian::CCTYX_GouJian() {
    SetColor(NewPileCapColor());
}

CCTYX_GouJian::CCTYX_GouJian(const CT_YX_Data& record) : data(record) {
    SetColor(NewPileCapColor());
}

sys::HandledObject* CCTYX_GouJian::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    if (target == nullptr) return nullptr;
    sys::Entity::Clone(target);
    auto& o = *static_cast<CCTYX_GouJian*>(target);
    o.data = data;
    o.topOffset = topOffset;
    o.bottomCover = bottomCover;
    o.raftBottomCut = raftBottomCut;
    o.raftTopCut = raftTopCut;
    o.rebarIds = rebarIds;
    o.number = number;
    o.locked = locked;
    return target;
}

bool CCTYX_GouJian::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CCTYX_GouJian*>(other);
    return data == o.data && topOffset == o.topOffset && bottomCover == o.bottomCover &&
           raftBottomCut == o.raftBottomCut && raftTopCut == o.raftTopCut && rebarIds == o.rebarIds &&
           number == o.number && locked == o.locked;
}

void CCTYX_GouJian::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteByte(raftBottomCut);
    s->WriteByte(raftTopCut);
    data.Write(s);
    s->WriteVarInt(topOffset);
    s->WriteWStringN(number.c_str(), static_cast<int>(number.size()));
    s->WriteVarUInt(bottomCover);
    s->WriteByte(locked);
    WriteHandles(*s, rebarIds);
    s->WriteByte(static_cast<std::uint8_t>(layer_));
    s->WriteUInt32(GetColor().Value());
}

void CCTYX_GouJian::Read(sys::ReadStream* s) {
    const std::uint8_t v = s->ReadByte();
    if (v > kVersion) throw "err";
    std::uint8_t bottomCut = raftBottomCut, topCut = raftTopCut, lock = locked;
    if (v >= 3) bottomCut = s->ReadByte() != 0 ? 1 : 0;
    if (v >= 7) topCut = s->ReadByte() != 0 ? 1 : 0;
    CT_YX_Data record = data;
    record.Read(s);
    const std::int32_t offset = s->ReadVarInt();
    std::wstring name;
    s->ReadWString(name);
    const std::uint32_t cover = s->ReadVarUInt();
    if (v >= 5) lock = s->ReadByte() != 0 ? 1 : 0;
    if (v <= 3) OrientOldOutline(record.outline);
    std::vector<std::uint64_t> ids = ReadHandles(*s);
    std::uint64_t layer = layer_;
    sys::Color color = GetColor();
    if (v >= 6) layer = s->ReadByte();
    if (v >= 8) color.Set(s->ReadUInt32());
    raftBottomCut = bottomCut;
    raftTopCut = topCut;
    data = std::move(record);
    topOffset = offset;
    number = std::move(name);
    bottomCover = cover;
    locked = lock;
    rebarIds = std::move(ids);
    layer_ = layer;
    SetColor(color);
    lockHatch.Free(); // rebuilt at the next locked drawing
}

void CCTYX_GouJian::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = number;
}

bool CCTYX_GouJian::SetLocked(bool flag) {
    if ((locked != 0) == flag) return false;
    locked = flag ? 1 : 0;
    return true;
}

} // namespace haldric
