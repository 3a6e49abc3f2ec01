/*
 * Holds the stirrups of a door member as section paths with stations along its axis, and copies,
 * compares, stores and merges them. TakeSegmentLengths classifies a sized stirrup and measures its
 * legs, while SetStations lays out where the copies stand. IsSameShape is the test to pass before
 * MergeFrom, which joins stations and paths but keeps this bar's type, kind and lengths. Write and
 * ReadRecord must go through the fields in the same order.
 */
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"

#include <cmath>
#include <new>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail/item_records.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "plugins/pellimor/geometry/stirrup_turn_shape.h"
#include "plugins/pellimor/renfang/men_kan_stations.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/nearly_same_paths.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {
namespace {

double Squared(const std::vector<sys::PolyVertex>& v, std::size_t i, std::size_t j) {
    return v[i].point.Subtract(v[j].point).LengthSquared();
}

SideCovers Sides(const int (&covers)[4]) {
    return SideCovers{covers[0], covers[1], covers[2], covers[3]};
}

} // namespace

const sys::ClassDescriptor CMenKan_GuJin::ClassDesc{"CMenKan_GuJin", &sys::ZrRebar::ClassDesc, &CMenKan_GuJin::Create};

sys::HandledObject* CMenKan_GuJin::Create() {
    return new (std::nothrow) CMenKan_GuJin();
}

const sys::ClassDescriptor* CMenKan_GuJin::GetClassDesc() const {
    return &ClassDesc;
}

// Lists the fields by hand, the inherited owner id and name among them. A new field has to be
// added here, in IsEqual, in Write and in ReadRecord, or it is lost on one of those ways.
sys::HandledObject* CMenKan_GuJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CMenKan_GuJin& b) {
        b.ownerId_ = ownerId_;
        b.kind = kind;
        b.gradeDiameter = gradeDiameter;
        b.startHook = startHook;
        b.endHook = endHook;
        b.segmentLengths = segmentLengths;
        b.name = name;
        b.stationGroups = stationGroups;
        b.paths = paths;
    });
}

bool CMenKan_GuJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CMenKan_GuJin& o) {
        return ownerId_ == o.ownerId_ && gradeDiameter.grade == o.gradeDiameter.grade &&
               gradeDiameter.diameter == o.gradeDiameter.diameter && startHook == o.startHook &&
               endHook == o.endHook && kind == o.kind && segmentLengths == o.segmentLengths &&
               stationGroups == o.stationGroups && name == o.name && sys::NearlySamePaths(paths, o.paths);
    });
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
    s.WriteUInt16(RecordCount16(segmentLengths.size()));
    // A negative length survives the unsigned form: -1 is written as 4294967295 and the cast in
    // ReadRecord turns it back into -1.
    for (const std::int32_t length : segmentLengths) s.WriteVarUInt(static_cast<std::uint32_t>(length));
    s.WriteUInt16(RecordCount16(paths.size()));
    for (const auto& path : paths) {
        s.WriteUInt16(RecordCount16(path.size()));
        for (const sys::PolyVertex& v : path) {
            // Coordinates are narrowed to float, so a path read back can differ slightly from the
            // one written; IsEqual compares paths with a tolerance.
            s.WriteFloat(static_cast<float>(v.point.x));
            s.WriteFloat(static_cast<float>(v.point.y));
        }
    }
    s.WriteUInt16(RecordCount16(stationGroups.size()));
    for (const auto& group : stationGroups) {
        s.WriteUInt16(RecordCount16(group.size()));
        for (const std::int32_t station : group) s.WriteVarInt(station);
    }
}

void CMenKan_GuJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CMenKan_GuJin::ReadRecord);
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
    // The count is read once, in the loop's initialiser. Read in the condition, it would consume
    // stream data on each turn. The list is cleared first because the loop only appends.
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
    // Groups of 6 and 4 stations count as 10 bars; without groups the count is 0.
    for (const auto& group : stationGroups) total += group.size();
    return static_cast<int>(total);
}

void CMenKan_GuJin::SetStations(std::int32_t first, std::int32_t offset, std::int32_t length, std::int32_t spacing) {
    // Replaces whatever groups were there, merged ones included, so it belongs before MergeFrom.
    stationGroups.clear();
    stationGroups.push_back(MenKanStations(first, offset, length, spacing));
}

bool CMenKan_GuJin::IsSameShape(const CMenKan_GuJin& other) const {
    if (gradeDiameter.grade != other.gradeDiameter.grade || gradeDiameter.diameter != other.gradeDiameter.diameter ||
        startHook != other.startHook || endHook != other.endHook || kind != other.kind ||
        segmentLengths.size() != other.segmentLengths.size() || name != other.name)
        return false;
    // A bar without a path matches nothing, not even another bar without one. Past this line
    // front() is valid on both sides.
    if (paths.empty() || other.paths.empty()) return false;
    const std::vector<sys::PolyVertex>& p = paths.front();
    const std::vector<sys::PolyVertex>& q = other.paths.front();
    if (p.size() != q.size()) return false;
    switch (kind) {
    case kStraightTie: {
        if (p.size() < 2) return false;
        const double a = Squared(p, 0, 1), c = Squared(q, 0, 1);
        // These are squared lengths, so 0.1 % here is about 0.05 % of the length. Against a tie of
        // 1000, one of 1000.4 differs by about 800 in the square and passes the limit of 1000; one
        // of 1000.6 differs by about 1200 and does not.
        return std::fabs(a - c) < c * 0.001 && std::fabs(p[0].bulge - q[0].bulge) < 0.001;
    }
    case kRectangularHoop: {
        if (p.size() < 3) return false;
        const double a = Squared(p, 0, 1), b = Squared(p, 1, 2);
        // Two neighbouring sides are enough for a rectangle. A hoop of 200 by 400 against one of
        // 400 by 200 fails the first pairing, but a equals d (40000) and b equals c (160000), so
        // the second accepts it.
        const double c = Squared(q, 0, 1), d = Squared(q, 1, 2);
        // A hoop turned a quarter is the same hoop.
        return (std::fabs(a - c) < a * 0.001 && std::fabs(b - d) < d * 0.001) ||
               (std::fabs(a - d) < d * 0.001 && std::fabs(b - c) < c * 0.001);
    }
    default:
        return SameTurnShape(p, q);
    }
}

void CMenKan_GuJin::MergeFrom(const CMenKan_GuJin& other) {
    // Groups and paths are appended in the same order, so where each bar has one group per path, a
    // path and its group keep a common index. The other bar must not be this one, since a vector
    // cannot insert its own range into itself.
    stationGroups.insert(stationGroups.end(), other.stationGroups.begin(), other.stationGroups.end());
    paths.insert(paths.end(), other.paths.begin(), other.paths.end());
}

void CMenKan_GuJin::TakeSegmentLengths(const BianKuang_Base& outline, const GuJin_Base& stirrup, const int (&covers)[4],
                                       const int (&reduced)[4]) {
    const std::vector<sys::PolyVertex>& path = stirrup.Path();
    // Set before the early return below, so the kind follows the path even when the stirrup brings
    // its own list of lengths.
    kind = static_cast<std::uint8_t>(ClassifyStirrupPath(path));
    segmentLengths.clear();
    if (!stirrup.WrappedBars().empty()) {
        segmentLengths = stirrup.WrappedBars();
        return;
    }
    const std::vector<sys::PolyVertex> vertices = outline.GetPolyVertices();
    const SideCovers sides = Sides(covers);
    const auto side = [&](std::size_t i) {
        // Reads vertex i + 1 as well, so a hoop needs at least three vertices for its two sides.
        return StirrupLegLength(true, vertices, outline.Edges(), path[i], path[i + 1], sides, false);
    };
    if (kind == kStraightTie) {
        segmentLengths = {TieLength(vertices, outline.Edges(), path[0], path[1], sides, Sides(reduced))};
    } else if (kind == kRectangularHoop) {
        segmentLengths = {side(0), side(1)};
    } else {
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number on an empty
        // path.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            // The two level legs of a six-vertex stirrup reaching under the floor line are
            // taken as drawn: they were sized to the anchorage with the section.
            const double extent = std::fabs(path[i + 1].point.x - path[i].point.x);
            // Six vertices make five legs, and 0 and 4 are the first and the last. The extent test
            // keeps upright end legs, which have next to no width, on the measured way.
            if (path.size() == 6 && (i == 0 || i == 4) && path[i].point.y < 0.1 && extent > 10)
                segmentLengths.push_back(static_cast<std::int32_t>(extent + 0.01));
            else
                segmentLengths.push_back(side(i));
        }
    }
}

} // namespace pellimor
