#include "plugins/korvath/roof/cover_rebar_entity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/bar_tube.h"
#include "plugins/korvath/common/coordinate_clusters.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Lengths within this count as equal; steps within it as the same step.
constexpr int kLengthTolerance = 5;

bool SameBars(const std::vector<std::vector<sys::Point3d>>& a,
              const std::vector<std::vector<sys::Point3d>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t k = 0; k < a[i].size(); ++k) {
            const sys::Point3d& p = a[i][k];
            const sys::Point3d& q = b[i][k];
            if (p.x != q.x || p.y != q.y || p.z != q.z) return false;
        }
    }
    return true;
}

} // namespace

std::vector<int> CoverBarSegmentLengths(const std::vector<sys::Point3d>& bar) {
    std::vector<int> lengths;
    for (std::size_t k = 1; k < bar.size(); ++k)
        lengths.push_back(static_cast<int>(std::trunc(bar[k].Subtract(bar[k - 1]).Length())));
    return lengths;
}

void CoverRebarEntity::CopyInto(CoverRebarEntity& target) const {
    target.ownerId_ = ownerId_;
    target.bars = bars;
    target.spec = spec;
    target.leftHook = leftHook;
    target.rightHook = rightHook;
    if (const std::int32_t* mine = StoredLength()) {
        if (std::int32_t* theirs = target.StoredLength()) *theirs = *mine;
    }
}

bool CoverRebarEntity::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(GetClassDesc()) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CoverRebarEntity*>(other);
    const std::int32_t* a = StoredLength();
    const std::int32_t* b = o.StoredLength();
    if ((a == nullptr) != (b == nullptr) || (a != nullptr && *a != *b)) return false;
    return ownerId_ == o.ownerId_ && SameBars(bars, o.bars) && spec == o.spec && leftHook == o.leftHook &&
           rightHook == o.rightHook;
}

void CoverRebarEntity::Write(sys::WriteStream* stream) const {
    stream->WriteByte(0);
    spec.Write(*stream);
    stream->WriteInt64(static_cast<std::int64_t>(ownerId_));
    stream->WriteUInt16(leftHook);
    stream->WriteUInt16(rightHook);
    if (const std::int32_t* length = StoredLength()) stream->WriteUInt32(static_cast<std::uint32_t>(*length));
    stream->WriteVarUInt(static_cast<std::uint32_t>(bars.size()));
    for (const std::vector<sys::Point3d>& bar : bars) {
        stream->WriteVarUInt(static_cast<std::uint32_t>(bar.size()));
        for (const sys::Point3d& p : bar)
            stream->WritePoint3d(p);
    }
}

void CoverRebarEntity::Read(sys::ReadStream* stream) {
    stream->ReadByte(); // every version reads alike
    RebarSpecN readSpec;
    readSpec.Read(*stream);
    const std::uint64_t owner = static_cast<std::uint64_t>(stream->ReadInt64());
    const std::uint16_t left = stream->ReadUInt16();
    const std::uint16_t right = stream->ReadUInt16();
    std::int32_t length = 0;
    if (StoredLength() != nullptr) length = static_cast<std::int32_t>(stream->ReadUInt32());
    // Counts as read: every point is read before it is kept, so a forged count fails at the
    // stream's end rather than allocating what it claims.
    const std::uint32_t count = stream->ReadVarUInt();
    std::vector<std::vector<sys::Point3d>> readBars;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t points = stream->ReadVarUInt();
        std::vector<sys::Point3d> bar;
        for (std::uint32_t k = 0; k < points; ++k)
            bar.push_back(stream->ReadPoint3d());
        readBars.push_back(std::move(bar));
    }
    spec = readSpec;
    ownerId_ = owner;
    leftHook = left;
    rightHook = right;
    if (std::int32_t* stored = StoredLength()) *stored = length;
    bars = std::move(readBars);
}

void CoverRebarEntity::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    for (const std::vector<sys::Point3d>& bar : bars) {
        if (bar.empty()) continue;
        std::vector<sys::Point3d> points;
        points.push_back(bar.front().Subtract(sys::Point3d(0, 0, leftHook)));
        points.insert(points.end(), bar.begin(), bar.end());
        points.push_back(bar.back().Subtract(sys::Point3d(0, 0, rightHook)));
        DrawBarTube(*draw, points);
    }
}

void CoverRebarEntity::DrawPlanLines(sys::WorldDraw* draw) const {
    if (draw == nullptr) return;
    for (const std::vector<sys::Point3d>& bar : bars) {
        if (bar.empty()) continue;
        draw->DrawLine2d(sys::Point2d(bar.front().x, bar.front().y),
                         sys::Point2d(bar.back().x, bar.back().y));
    }
}

sys::GradeDiameter* CoverRebarEntity::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out == nullptr) return out;
    *out = bars.empty()
               ? sys::GradeDiameter()
               : sys::GradeDiameter(spec.spec.grade == 0 ? 1 : spec.spec.grade, spec.spec.diameter);
    return out;
}

int CoverRebarEntity::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return static_cast<int>(bars.size());
}

void CoverRebarEntity::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += L"@" + std::to_wstring(spec.number);
}

const sys::ClassDescriptor ZrdCoverRebarNew::ClassDesc{"ZrdCoverRebarNew", &sys::ZrRebar::ClassDesc,
                                                       &ZrdCoverRebarNew::Create};
const sys::ClassDescriptor ZrdCoverRebar::ClassDesc{"ZrdCoverRebar", &sys::ZrRebar::ClassDesc,
                                                    &ZrdCoverRebar::Create};

ZrdCoverRebarNew::ZrdCoverRebarNew(std::uint64_t owner, const RebarSpecN& specification,
                                   std::vector<sys::Point3d> firstBar, int left, int right)
    : CoverRebarEntity(owner, specification) {
    bars.push_back(std::move(firstBar));
    leftHook = static_cast<std::uint16_t>(std::clamp(left, 0, 65535));
    rightHook = static_cast<std::uint16_t>(std::clamp(right, 0, 65535));
}

sys::HandledObject* ZrdCoverRebarNew::Create() {
    return new (std::nothrow) ZrdCoverRebarNew;
}

sys::HandledObject* ZrdCoverRebar::Create() {
    return new (std::nothrow) ZrdCoverRebar;
}

const sys::ClassDescriptor* ZrdCoverRebarNew::GetClassDesc() const {
    return &ClassDesc;
}

const sys::ClassDescriptor* ZrdCoverRebar::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* ZrdCoverRebarNew::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdCoverRebarNew Error !",
                          [this](ZrdCoverRebarNew& t) { CopyInto(t); });
}

sys::HandledObject* ZrdCoverRebar::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdCoverRebar Error !", [this](ZrdCoverRebar& t) { CopyInto(t); });
}

namespace {

sys::RebarShapeVertex LengthRecord(std::int64_t value) {
    sys::RebarShapeVertex record;
    record.length = value;
    return record;
}

} // namespace

void ZrdCoverRebarNew::DescribeShape(Perform* visitor, int width, int height) const {
    if (visitor == nullptr || bars.empty() || bars.front().size() < 2) return;
    if (bars.front().size() == 2) {
        const std::vector<int> lengths = CoverBarSegmentLengths(bars.front());
        const sys::RebarShapeVertex records[4] = {LengthRecord(leftHook), LengthRecord(lengths.front()),
                                                  LengthRecord(rightHook), sys::RebarShapeVertex{}};
        visitor->Polyline(records, 4, 1, 1);
        return;
    }
    // The profile of the middle bar along its plan direction, with the hooks as legs down.
    const std::vector<sys::Point3d>& middle = bars[bars.size() / 2];
    const sys::Point2d origin(middle.front().x, middle.front().y);
    const sys::Point2d dir = sys::Point2d(middle.back().x, middle.back().y).Subtract(origin).Normalized();
    std::vector<sys::Point2d> profile;
    for (const sys::Point3d& p : middle)
        profile.emplace_back(sys::Point2d(p.x, p.y).Subtract(origin).Dot(dir), p.z);
    if (leftHook != 0)
        profile.insert(profile.begin(), sys::Point2d(profile.front().x, profile.front().y - leftHook));
    if (rightHook != 0) profile.emplace_back(profile.back().x, profile.back().y - rightHook);
    QuantizePoints(&profile, width - 60, height - 30, -1);
    const std::vector<int> f = CoverBarSegmentLengths(bars.front());
    const std::vector<int> g = CoverBarSegmentLengths(bars.back());
    const std::size_t m = profile.size();
    const std::size_t hasLeft = leftHook != 0 ? 1 : 0;
    std::vector<sys::RebarShapeVertex> records(m);
    for (std::size_t i = 0; i < m; ++i) {
        if (i > 0) {
            sys::RebarShapeVertex& r = records[i - 1];
            if (leftHook != 0 && i == 1) {
                r.length = leftHook;
            } else if (rightHook != 0 && i == m - 1) {
                r.length = rightHook;
                r.flags = static_cast<std::uint16_t>(r.flags | 0x100);
            } else if (i >= hasLeft + 1 && i - hasLeft - 1 < f.size() && i - hasLeft - 1 < g.size()) {
                const std::int64_t a = f[i - hasLeft - 1];
                const std::int64_t b = g[i - hasLeft - 1];
                if (a != b) {
                    r.length = static_cast<std::int64_t>((static_cast<std::uint64_t>(a) << 32) |
                                                         static_cast<std::uint32_t>(b));
                    r.flags = static_cast<std::uint16_t>(r.flags | (2 << 1));
                } else {
                    r.length = a;
                }
            }
            if (f.size() > 2 && i > 1 && i % 2 == 1) r.flags = static_cast<std::uint16_t>(r.flags | 0x100);
        }
        records[i].x = static_cast<float>(profile[i].x + 30);
        records[i].y = static_cast<float>(profile[i].y + 15);
    }
    records[m - 1].flags = static_cast<std::uint16_t>(records[m - 1].flags | 0x100);
    visitor->FreeShape(records.data(), static_cast<int>(m), 0, 2);
}

void ZrdCoverRebar::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    std::vector<sys::RebarShapeVertex> records;
    if (leftHook != 0) records.push_back(LengthRecord(leftHook));
    int rounded = length;
    RoundBarLength(&rounded);
    records.push_back(LengthRecord(rounded));
    if (rightHook != 0) records.push_back(LengthRecord(rightHook));
    records.emplace_back();
    visitor->Polyline(records.data(), static_cast<int>(records.size()), leftHook != 0 ? 1 : 0,
                      rightHook != 0 ? 1 : 0);
}

int ZrdCoverRebarNew::TryAppendBar(std::vector<sys::Point3d> bar) {
    if (bars.empty()) {
        bars.push_back(std::move(bar));
        return 2;
    }
    const std::vector<sys::Point3d>& last = bars.back();
    if (bar.size() != last.size()) return 0;
    const std::vector<int> n = CoverBarSegmentLengths(bar);
    const std::vector<int> t = CoverBarSegmentLengths(last);
    if (bar.size() == 2) {
        if (std::abs(n[0] - t[0]) > kLengthTolerance) return 0;
    } else if (bars.size() >= 2) {
        const std::vector<int> u = CoverBarSegmentLengths(bars[bars.size() - 2]);
        bool f1 = false;
        bool f2 = false;
        for (std::size_t k = 0; k < n.size(); ++k) {
            f1 = f1 || std::abs(n[k] - t[k]) > kLengthTolerance;
            f2 = f2 || std::abs(t[k] - u[k]) > kLengthTolerance;
        }
        if (f1 != f2) return 0;
        if (f1) {
            for (std::size_t k = 0; k < n.size(); ++k) {
                if (std::abs((n[k] - t[k]) - (t[k] - u[k])) > kLengthTolerance) return 0;
            }
        }
    }
    bars.push_back(std::move(bar));
    return 2;
}

} // namespace korvath
