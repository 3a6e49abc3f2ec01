#include "plugins/haldric/pilecap/cct_gang_jin.h"

#include <algorithm>
#include <new>

#include "plugins/haldric/pilecap/spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kVersion = 3;
constexpr std::size_t kMostPoints = 32767;

} // namespace

const sys::ClassDescriptor CCT_GangJin::ClassDesc{"CCT_GangJin", &sys::ZrRebar::ClassDesc, &CCT_GangJin::Create};

sys::HandledObject* CCT_GangJin::Create() {
    return new (std::nothrow) CCT_GangJin();
}

sys::HandledObject* CCT_GangJin::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    if (target == nullptr) return nullptr;
    sys::Entity::Clone(target);
    auto& o = *static_cast<CCT_GangJin*>(target);
    o.spec = spec;
    o.name = name;
    o.points = points;
    o.elevation = elevation;
    o.startLeg = startLeg;
    o.endLeg = endLeg;
    o.ownerId_ = ownerId_;
    return target;
}

bool CCT_GangJin::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CCT_GangJin*>(other);
    return ownerId_ == o.ownerId_ && spec.diameterByte == o.spec.diameterByte && spec.word == o.spec.word &&
           points.size() == o.points.size() &&
           std::equal(points.begin(), points.end(), o.points.begin(),
                      [](const sys::Point2d& a, const sys::Point2d& b) { return a.x == b.x && a.y == b.y; }) &&
           elevation == o.elevation && startLeg == o.startLeg && endLeg == o.endLeg;
}

void CCT_GangJin::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteUInt64(ownerId_);
    WriteSpec(*s, spec);
    s->WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    const std::size_t count = std::min(points.size(), kMostPoints);
    s->WriteInt16(static_cast<std::int16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        s->WriteDouble(points[i].x);
        s->WriteDouble(points[i].y);
    }
    s->WriteVarInt(elevation);
    s->WriteVarInt(startLeg);
    s->WriteVarInt(endLeg);
}

void CCT_GangJin::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    if (version > kVersion) throw "err";
    const std::uint64_t owner = s->ReadUInt64();
    const sys::RebarSpacingSpec readSpec = ReadSpec(*s);
    std::wstring readName;
    s->ReadWString(readName);
    const std::int16_t count = s->ReadInt16();
    if (count < 0) throw "err";
    std::vector<sys::Point2d> readPoints;
    readPoints.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = s->ReadDouble();
        const double y = s->ReadDouble();
        readPoints.push_back({x, y});
    }
    const std::int32_t readElevation = s->ReadVarInt();
    const std::int32_t readStart = s->ReadVarInt();
    const std::int32_t readEnd = version >= 3 ? s->ReadVarInt() : readStart;
    ownerId_ = owner;
    spec = readSpec;
    name = std::move(readName);
    points = std::move(readPoints);
    elevation = readElevation;
    startLeg = readStart;
    endLeg = readEnd;
}

sys::GradeDiameter* CCT_GangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

void CCT_GangJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) text->append(name);
}

} // namespace haldric
