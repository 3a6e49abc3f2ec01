#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"

#include <cmath>
#include <new>

#include "plugins/pellimor/detail/item_records.h"
#include "plugins/pellimor/renfang/men_kan_stations.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {
namespace {

bool SamePaths(const std::vector<std::vector<sys::PolyVertex>>& a, const std::vector<std::vector<sys::PolyVertex>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t k = 0; k < a[i].size(); ++k)
            if (!(std::fabs(a[i][k].point.x - b[i][k].point.x) <= 0.1 &&
                  std::fabs(a[i][k].point.y - b[i][k].point.y) <= 0.1 &&
                  std::fabs(a[i][k].bulge - b[i][k].bulge) <= 0.01))
                return false;
    }
    return true;
}

std::uint16_t Count16(std::size_t n) {
    if (n > 0xFFFF) throw "err";
    return static_cast<std::uint16_t>(n);
}

} // namespace

const sys::ClassDescriptor CMenKan_GuJin::ClassDesc{"CMenKan_GuJin", &sys::ZrRebar::ClassDesc, &CMenKan_GuJin::Create};

sys::HandledObject* CMenKan_GuJin::Create() {
    return new (std::nothrow) CMenKan_GuJin();
}

const sys::ClassDescriptor* CMenKan_GuJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CMenKan_GuJin::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    sys::Entity::Clone(target);
    auto& b = *static_cast<CMenKan_GuJin*>(target);
    b.ownerId_ = ownerId_;
    b.kind = kind;
    b.gradeDiameter = gradeDiameter;
    b.startHook = startHook;
    b.endHook = endHook;
    b.segmentLengths = segmentLengths;
    b.name = name;
    b.stationGroups = stationGroups;
    b.paths = paths;
    return target;
}

bool CMenKan_GuJin::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CMenKan_GuJin*>(other);
    return ownerId_ == o.ownerId_ && gradeDiameter.grade == o.gradeDiameter.grade &&
           gradeDiameter.diameter == o.gradeDiameter.diameter && startHook == o.startHook && endHook == o.endHook &&
           kind == o.kind && segmentLengths == o.segmentLengths && stationGroups == o.stationGroups &&
           name == o.name && SamePaths(paths, o.paths);
}

void CMenKan_GuJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteByte(kind);
    s.Write(&gradeDiameter.grade, 1);
    s.Write(&gradeDiameter.diameter, 1);
    s.WriteByte(startHook);
    s.WriteByte(endHook);
    s.WriteUInt16(Count16(segmentLengths.size()));
    for (const std::int32_t length : segmentLengths) s.WriteVarUInt(static_cast<std::uint32_t>(length));
    s.WriteUInt16(Count16(paths.size()));
    for (const auto& path : paths) {
        s.WriteUInt16(Count16(path.size()));
        for (const sys::PolyVertex& v : path) {
            s.WriteFloat(static_cast<float>(v.point.x));
            s.WriteFloat(static_cast<float>(v.point.y));
        }
    }
    s.WriteUInt16(Count16(stationGroups.size()));
    for (const auto& group : stationGroups) {
        s.WriteUInt16(Count16(group.size()));
        for (const std::int32_t station : group) s.WriteVarInt(station);
    }
}

void CMenKan_GuJin::Read(sys::ReadStream* stream) {
    CMenKan_GuJin staged;
    Clone(&staged);
    staged.ReadRecord(*stream);
    staged.Clone(this);
}

void CMenKan_GuJin::ReadRecord(sys::ReadStream& s) {
    ReadVersion(s, kRecordVersion);
    ownerId_ = s.ReadUInt64();
    s.ReadWString(name);
    kind = s.ReadByte();
    ReadRaw(s, &gradeDiameter.grade, 1);
    ReadRaw(s, &gradeDiameter.diameter, 1);
    startHook = s.ReadByte();
    endHook = s.ReadByte();
    segmentLengths.clear();
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) segmentLengths.push_back(static_cast<std::int32_t>(s.ReadVarUInt()));
    paths.clear();
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
        std::vector<sys::PolyVertex> path;
        for (int k = 0, m = s.ReadUInt16(); k < m; ++k) {
            const float x = s.ReadFloat();
            const float y = s.ReadFloat();
            path.emplace_back(x, y);
        }
        paths.push_back(std::move(path));
    }
    stationGroups.clear();
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
        std::vector<std::int32_t> group;
        for (int k = 0, m = s.ReadUInt16(); k < m; ++k) group.push_back(s.ReadVarInt());
        stationGroups.push_back(std::move(group));
    }
}

sys::GradeDiameter* CMenKan_GuJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = gradeDiameter;
    return out;
}

int CMenKan_GuJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    std::size_t total = 0;
    for (const auto& group : stationGroups) total += group.size();
    return static_cast<int>(total);
}

void CMenKan_GuJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

void CMenKan_GuJin::SetStations(std::int32_t first, std::int32_t offset, std::int32_t length, std::int32_t spacing) {
    stationGroups.clear();
    stationGroups.push_back(MenKanStations(first, offset, length, spacing));
}

} // namespace pellimor
