/*
 * Keeps a set of plan outlines and a set of levels, and treats the stirrups as every outline on
 * every level. Write and ReadRecord mirror each other field by field, and Read stages the result
 * so that a failed record changes nothing. Equality and merging use different tests: IsEqual
 * compares outlines vertex by vertex in place, while CanMergeWith ignores position and compares
 * only the shape of the first outlines. The shape helpers work on squared lengths and corner
 * cosines, which stay the same when an outline is moved or turned.
 */
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "plugins/pellimor/caps/cap_bar_list_edit.h"
#include "plugins/pellimor/caps/cap_outline_records.h"
#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {

namespace {

// Vertices are paired by index, so the same hoop started from another vertex counts as different.
// The limit of 10 is on the squared distance: a shift of (3,1) gives 10 and passes, (3,2) gives 13
// and fails. The negated test also makes a NaN coordinate or bulge compare as different.
bool SameOutlines(const std::vector<std::vector<sys::PolyVertex>>& a,
                  const std::vector<std::vector<sys::PolyVertex>>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t k = 0; k < a[i].size(); ++k)
            if (!(a[i][k].point.Subtract(b[i][k].point).LengthSquared() <= 10 &&
                  std::fabs(a[i][k].bulge - b[i][k].bulge) <= 0.001))
                return false;
    }
    return true;
}

} // namespace

const sys::ClassDescriptor CZM_TBGuJin::ClassDesc{"CZM_TBGuJin", &sys::ZrRebar::ClassDesc, &CZM_TBGuJin::Create};

sys::HandledObject* CZM_TBGuJin::Create() {
    return new (std::nothrow) CZM_TBGuJin();
}

const sys::ClassDescriptor* CZM_TBGuJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CZM_TBGuJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZM_TBGuJin& b) {
        b.ownerId_ = ownerId_;
        b.name = name;
        b.gradeDiameter = gradeDiameter;
        b.startHook = startHook;
        b.endHook = endHook;
        b.layers = layers;
        b.outlines = outlines;
    });
}

bool CZM_TBGuJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZM_TBGuJin& o) {
        return ownerId_ == o.ownerId_ && startHook == o.startHook && endHook == o.endHook &&
               gradeDiameter.grade == o.gradeDiameter.grade &&
               gradeDiameter.diameter == o.gradeDiameter.diameter && layers == o.layers && name == o.name &&
               SameOutlines(outlines, o.outlines);
    });
}

void CZM_TBGuJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteByte(static_cast<std::uint8_t>(startHook));
    s.WriteByte(static_cast<std::uint8_t>(endHook));
    s.Write(&gradeDiameter.grade, 1);
    s.Write(&gradeDiameter.diameter, 1);
    // The counts are stored in 16 bits; without this check 65536 layers would be written as 0 and
    // the reader would take the levels for outlines. The fields before it are already in the
    // stream when it throws.
    if (layers.size() > 0xFFFF || outlines.size() > 0xFFFF) throw "err";
    s.WriteUInt16(static_cast<std::uint16_t>(layers.size()));
    for (const std::int32_t z : layers) s.WriteVarInt(z);
    s.WriteUInt16(static_cast<std::uint16_t>(outlines.size()));
    for (const auto& outline : outlines) WriteCapOutline(s, outline);
}

void CZM_TBGuJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CZM_TBGuJin::ReadRecord);
}

void CZM_TBGuJin::ReadRecord(sys::ReadStream& s) {
    ReadVersion(s, kRecordVersion);
    ownerId_ = s.ReadUInt64();
    s.ReadWString(name);
    // The hooks are signed but travel as plain bytes, so the cast back is what restores a negative
    // value: -1 is written as 255 and read as -1 again.
    startHook = static_cast<std::int8_t>(s.ReadByte());
    endHook = static_cast<std::int8_t>(s.ReadByte());
    ReadRaw(s, &gradeDiameter.grade, 1);
    ReadRaw(s, &gradeDiameter.diameter, 1);
    std::vector<std::int32_t> levels;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) levels.push_back(s.ReadVarInt());
    // The vectors are replaced whole instead of appended to, so levels already in the object do
    // not survive beside those read.
    layers = std::move(levels);
    std::vector<std::vector<sys::PolyVertex>> read;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) read.push_back(ReadCapOutline(s));
    outlines = std::move(read);
}

sys::GradeDiameter* CZM_TBGuJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = gradeDiameter;
    return out;
}

int CZM_TBGuJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    // Three layers and two outlines give 6; without layers or without outlines the count is 0.
    return static_cast<int>(layers.size() * outlines.size());
}

bool CZM_TBGuJin::ApplyListEdit(int code, const wchar_t* text) {
    return ApplyCapBarListEdit(code, text, gradeDiameter, name);
}

namespace {

double Squared(const sys::PolyVertex& a, const sys::PolyVertex& b) { return b.point.Subtract(a.point).LengthSquared(); }

// The same three squared sides, each sorted, within 1e-6.
bool SameTriangle(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    // The third side closes the figure from the last point back to the first. Sorting makes the
    // test independent of the starting vertex and the direction: sides 300, 400, 500 and 500, 300,
    // 400 both become 90000, 160000, 250000. Bulges play no part.
    std::array<double, 3> x{Squared(a[0], a[1]), Squared(a[1], a[2]), Squared(a[2], a[0])};
    std::array<double, 3> y{Squared(b[0], b[1]), Squared(b[1], b[2]), Squared(b[2], b[0])};
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    for (std::size_t i = 0; i < 3; ++i)
        if (std::abs(x[i] - y[i]) > 1e-6) return false;
    return true;
}

// Both vectors point away from the corner c, so a right angle gives 0 and a straight run gives -1.
// The cosine is the same for a left and a right turn.
double CornerCosine(const sys::PolyVertex& a, const sys::PolyVertex& c, const sys::PolyVertex& b) {
    const sys::Point2d u = a.point.Subtract(c.point).Normalized();
    const sys::Point2d v = b.point.Subtract(c.point).Normalized();
    return u.Dot(v);
}

// Four points, three sides: equal middle sides, equal outer sides in the same or reversed
// order, and equal corner cosines, each within 1e-6.
bool SameThreeSidePath(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    const auto near = [](double x, double y) { return std::abs(x - y) <= 1e-6; };
    if (!near(Squared(a[1], a[2]), Squared(b[1], b[2]))) return false;
    // The outer sides and their corners are kept as pairs, a1 with ca1 and a3 with ca2, because
    // reversing a path swaps both together.
    const double a1 = Squared(a[0], a[1]), a3 = Squared(a[2], a[3]);
    const double b1 = Squared(b[0], b[1]), b3 = Squared(b[2], b[3]);
    const double ca1 = CornerCosine(a[0], a[1], a[2]), ca2 = CornerCosine(a[1], a[2], a[3]);
    const double cb1 = CornerCosine(b[0], b[1], b[2]), cb2 = CornerCosine(b[1], b[2], b[3]);
    if (near(a1, b1) && near(a3, b3) && near(ca1, cb1) && near(ca2, cb2)) return true;
    // Reversed order: outer sides 200 and 500 match 500 and 200, provided the corner beside the
    // 200 side is the same in both.
    return near(a1, b3) && near(a3, b1) && near(ca1, cb2) && near(ca2, cb1);
}

} // namespace

bool CZM_TBGuJin::CanMergeWith(const CZM_TBGuJin* other) const {
    return sys::EqualAs(this, other, [this](const CZM_TBGuJin& o) -> bool {
        if (gradeDiameter.grade != o.gradeDiameter.grade || gradeDiameter.diameter != o.gradeDiameter.diameter ||
            startHook != o.startHook || endHook != o.endHook || layers != o.layers || name != o.name)
            return false;
        // Two sets without outlines can merge, one with and one without cannot. This also has to
        // come before the calls to front().
        if (outlines.empty() || o.outlines.empty()) return outlines.empty() == o.outlines.empty();
        const auto& mine = outlines.front();
        const auto& theirs = o.outlines.front();
        if (mine.size() != theirs.size()) return false;
        // Three points are compared as a closed triangle. A triangular hoop that repeats its first
        // vertex has four points and takes the path test below.
        if (mine.size() == 3) return SameTriangle(theirs, mine);
        if (mine.size() == 4) return SameThreeSidePath(theirs, mine);
        return true;
    });
}

} // namespace pellimor
