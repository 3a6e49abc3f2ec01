/*
 * Keeps a group of straight bars as one flat list of points, two to a bar, and gives it copying,
 * comparing, storing and counting. Write and ReadRecord mirror each other field by field, so a
 * change in one needs the same change in the other. IsSameBar and AppendBars serve to join groups:
 * the first compares what the bars have in common, the second takes over the points without asking
 * the first.
 */
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"

#include <cmath>
#include <new>

#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {
namespace {

// The length of the first bar; 0 without one.
double FirstBarLength(const std::vector<sys::Point3d>& points) {
    // Two groups without a whole bar both measure 0 here and so agree in length in IsSameBar.
    if (points.size() < 2) return 0.0;
    const double dx = points[1].x - points[0].x, dy = points[1].y - points[0].y, dz = points[1].z - points[0].z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

const sys::ClassDescriptor CMenKan_SpGJ::ClassDesc{"CMenKan_SpGJ", &sys::ZrRebar::ClassDesc, &CMenKan_SpGJ::Create};

sys::HandledObject* CMenKan_SpGJ::Create() {
    return new (std::nothrow) CMenKan_SpGJ();
}

const sys::ClassDescriptor* CMenKan_SpGJ::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CMenKan_SpGJ::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CMenKan_SpGJ& b) {
        b.ownerId_ = ownerId_;
        b.points = points;
        b.gradeDiameter = gradeDiameter;
        b.endLeg = endLeg;
        b.startLeg = startLeg;
        b.name = name;
    });
}

bool CMenKan_SpGJ::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CMenKan_SpGJ& o) {
        // The sizes are compared first, so that the loop below can index both lists with the same
        // i.
        if (ownerId_ != o.ownerId_ || points.size() != o.points.size()) return false;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].x != o.points[i].x || points[i].y != o.points[i].y || points[i].z != o.points[i].z)
                return false;
        return gradeDiameter.grade == o.gradeDiameter.grade &&
               gradeDiameter.diameter == o.gradeDiameter.diameter && endLeg == o.endLeg &&
               startLeg == o.startLeg && name == o.name;
    });
}

void CMenKan_SpGJ::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    // The count is stored in 16 bits and a larger one would wrap. The check stands before the
    // first WriteByte, so a refused group leaves nothing in the stream.
    if (points.size() > 0xFFFF) throw "err";
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.Write(&gradeDiameter.grade, 1);
    s.Write(&gradeDiameter.diameter, 1);
    s.WriteInt32(endLeg);
    s.WriteInt32(startLeg);
    s.WriteUInt16(static_cast<std::uint16_t>(points.size()));
    for (const sys::Point3d& p : points) {
        s.WriteDouble(p.x);
        s.WriteDouble(p.y);
        s.WriteDouble(p.z);
    }
}

void CMenKan_SpGJ::Read(sys::ReadStream* stream) {
    // ReadRecord fills its object field by field and may fail halfway; going through ReadStaged is
    // what keeps a half-read record out of this group.
    sys::ReadStaged(*this, *stream, &CMenKan_SpGJ::ReadRecord);
}

void CMenKan_SpGJ::ReadRecord(sys::ReadStream& s) {
    ReadVersion(s, kRecordVersion);
    ownerId_ = s.ReadUInt64();
    s.ReadWString(name);
    ReadRaw(s, &gradeDiameter.grade, 1);
    ReadRaw(s, &gradeDiameter.diameter, 1);
    endLeg = s.ReadInt32();
    startLeg = s.ReadInt32();
    // The points are appended one at a time below, so those already held must go first.
    points.clear();
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
        sys::Point3d p;
        p.x = s.ReadDouble();
        p.y = s.ReadDouble();
        p.z = s.ReadDouble();
        points.push_back(p);
    }
}

sys::GradeDiameter* CMenKan_SpGJ::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = gradeDiameter;
    return out;
}

int CMenKan_SpGJ::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return static_cast<int>(points.size() / 2);
}

bool CMenKan_SpGJ::IsSameBar(const CMenKan_SpGJ& other) const {
    // Only the first bar of each group is measured, and neither the owner nor the position counts.
    // Lengths 3000 and 3010 agree, 3000 and 3011 do not. The tolerance does not carry on: 3000
    // agrees with 3010 and 3010 with 3020, yet 3000 and 3020 differ.
    return std::fabs(FirstBarLength(points) - FirstBarLength(other.points)) <= 10.0 &&
           gradeDiameter.grade == other.gradeDiameter.grade && gradeDiameter.diameter == other.gradeDiameter.diameter &&
           endLeg == other.endLeg && startLeg == other.startLeg && name == other.name;
}

// The legs, bar type and name stay those of this group, so the caller compares with IsSameBar
// beforehand if they matter. Start and end points stay paired as long as this group holds an even
// number of points.
void CMenKan_SpGJ::AppendBars(const CMenKan_SpGJ& other) {
    const std::vector<sys::Point3d> more = other.points; // other may be this group itself
    points.insert(points.end(), more.begin(), more.end());
}

} // namespace pellimor
