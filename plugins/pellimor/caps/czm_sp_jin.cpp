/*
 * Copies, compares, stores and counts a group of bent bars held as a list of rows plus leg and
 * return lengths that apply to all the rows. Clone, IsEqual, Write and ReadRecord list the fields
 * by hand, so a new field has to go into all four, and Write and ReadRecord must keep one order.
 * Read passes ReadRecord to the staging helper, while counting and list edits go through the row
 * helpers. BarPath3d turns one row line into points in space, and CanMergeWith tells whether two
 * groups can become one.
 */
#include "plugins/pellimor/caps/czm_sp_jin.h"

#include <cmath>
#include <new>

#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {

const sys::ClassDescriptor CZM_SpJin::ClassDesc{"CZM_SpJin", &sys::ZrRebar::ClassDesc, &CZM_SpJin::Create};

sys::HandledObject* CZM_SpJin::Create() {
    // Running out of memory gives null here instead of an exception.
    return new (std::nothrow) CZM_SpJin();
}

const sys::ClassDescriptor* CZM_SpJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CZM_SpJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZM_SpJin& b) {
        b.ownerId_ = ownerId_;
        b.elevation = elevation;
        b.startLeg = startLeg;
        b.startReturn = startReturn;
        b.endLeg = endLeg;
        b.endReturn = endReturn;
        b.barSpec = barSpec;
        b.name = name;
        b.rows = rows;
    });
}

bool CZM_SpJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZM_SpJin& o) {
        return ownerId_ == o.ownerId_ && elevation == o.elevation && startLeg == o.startLeg &&
               startReturn == o.startReturn && endLeg == o.endLeg && endReturn == o.endReturn &&
               barSpec.diameterByte == o.barSpec.diameterByte && barSpec.word == o.barSpec.word &&
               name == o.name && SameRows(rows, o.rows);
    });
}

void CZM_SpJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteVarInt(startLeg);
    s.WriteVarInt(startReturn);
    s.WriteVarInt(endLeg);
    s.WriteVarInt(endReturn);
    s.WriteVarInt(elevation);
    sys::WriteSpacingSpec(s, barSpec);
    WriteRows(s, rows);
}

void CZM_SpJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CZM_SpJin::ReadRecord);
}

void CZM_SpJin::ReadRecord(sys::ReadStream& s) {
    const int version = ReadVersion(s, kRecordVersion);
    ownerId_ = s.ReadUInt64();
    s.ReadWString(name);
    startLeg = s.ReadVarInt();
    startReturn = s.ReadVarInt();
    // Older records go straight from the start return to the elevation. Reading the end fields
    // from them would take the elevation for the end leg and shift all that follows.
    if (version >= 3) {
        endLeg = s.ReadVarInt();
        endReturn = s.ReadVarInt();
    }
    elevation = s.ReadVarInt();
    barSpec = sys::ReadSpacingSpec(s);
    rows = ReadRows(s);
}

sys::GradeDiameter* CZM_SpJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = barSpec.Spec();
    return out;
}

int CZM_SpJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    // BarOffsets counts while it fills the lists; only the count is wanted here.
    std::vector<std::vector<double>> lists;
    return BarOffsets(lists);
}

bool CZM_SpJin::ApplyListEdit(int code, const wchar_t* text) {
    return ApplyRowListEdit(code, text, barSpec, name);
}

int CZM_SpJin::BarOffsets(std::vector<std::vector<double>>& lists) const {
    return RowBarOffsets(barSpec, rows, lists);
}

void CZM_SpJin::BarPath3d(const sys::Point2d& a, const sys::Point2d& b, std::vector<sys::Point3d>& out) const {
    const sys::Point2d u = b.Subtract(a).Normalized();
    const double z = elevation;
    // With a at (0,0), b at (1000,0), elevation 0, start leg 300 and start return 150, the path
    // begins (-150,0,300), (0,0,300), (0,0,0) and then runs to (1000,0,0). Both returns point
    // outwards, away from the run.
    const sys::Point2d back = a.Subtract(u.Multiply(startReturn));
    const sys::Point2d on = b.Add(u.Multiply(endReturn));
    out.emplace_back(back.x, back.y, z + startLeg);
    out.emplace_back(a.x, a.y, z + startLeg);
    out.emplace_back(a.x, a.y, z);
    out.emplace_back(b.x, b.y, z);
    out.emplace_back(b.x, b.y, z + endLeg);
    out.emplace_back(on.x, on.y, z + endLeg);
}

bool CZM_SpJin::CanMergeWith(const CZM_SpJin& o) const {
    // The comparison below takes the first row of both groups, and front() on an empty vector is
    // undefined.
    if (rows.empty() || o.rows.empty()) return false;
    // Squared lengths make the limit tighter for longer rows: 3000 against 3000.01 differs by
    // about 60 and passes, 3000 against 3000.02 by about 120 and does not.
    const auto squared = [](const CZM_BarRow& r) { return r.end.Subtract(r.start).LengthSquared(); };
    return barSpec.diameterByte == o.barSpec.diameterByte && barSpec.word == o.barSpec.word && name == o.name &&
           startLeg == o.startLeg && startReturn == o.startReturn && endLeg == o.endLeg && endReturn == o.endReturn && std::abs(squared(rows.front()) - squared(o.rows.front())) < 100;
}

} // namespace pellimor
