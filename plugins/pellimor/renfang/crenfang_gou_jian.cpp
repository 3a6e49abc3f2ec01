/*
 * Implements the body shared by the door members: copying, comparing and storing their record,
 * measuring the section, and placing it in plan and height. The stored fields lie in one record,
 * but the entity holds the live layer and colour, so these are put into a copy of the record
 * before it is written or compared, and handed back to the entity after a read. Plan answers build
 * on PlanPolygon, which takes its width from the outline. Heights depend on whether the display
 * name is that of a sill or a lintel, and on what FindSupport of the kind reports.
 */
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "plugins/pellimor/renfang/door_member_drawing.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/rules/project_grades.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

namespace {

// The concrete-grade family the door members take their grade from.
constexpr int kConcreteFamilyDoorMember = 1;

} // namespace

const sys::ClassDescriptor CRenFangGouJian::ClassDesc{"CRenFangGouJian", &sys::ZrRebarOwner::ClassDesc,
                                                      &CRenFangGouJian::Create};

CRenFangGouJian::CRenFangGouJian() { SetColor(sys::Color(0)); }

CRenFangGouJian::~CRenFangGouJian() = default;

sys::HandledObject* CRenFangGouJian::Create() { return new CRenFangGouJian(); }

const sys::ClassDescriptor* CRenFangGouJian::GetClassDesc() const { return &ClassDesc; }

void CRenFangGouJian::CloneFields(CRenFangGouJian& target) const {
    target.fields = fields;
    // The colour word in the fields may lag behind the entity's colour, so the copy gets the live
    // one.
    target.fields.colourWord = GetColor().Value();
    target.lockedHatch.Free();
}

sys::HandledObject* CRenFangGouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CRenFangGouJian& copy) { CloneFields(copy); });
}

namespace {

// Comparing the written bytes makes equality follow the record's own Write: a field added there is
// compared without a change here.
std::vector<std::uint8_t> RecordBytes(const RenFangMemberRecord& fields) {
    sys::FileStream stream;
    fields.Write(stream);
    return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
}

int Truncated(double v) {
    if (!std::isfinite(v)) return 0;
    // Converting a double outside the range of int is undefined, so the value is clamped first.
    // The cast then drops the fraction towards zero: 199.9 gives 199 and -0.7 gives 0.
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return static_cast<int>(v);
}

} // namespace

bool CRenFangGouJian::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    const auto* member = dynamic_cast<const CRenFangGouJian*>(other);
    // The cast lets both kinds of door member through; the descriptors tell a sill from a lintel
    // with the same fields.
    if (member == nullptr || member->GetClassDesc() != GetClassDesc() || !sys::Entity::IsEqual(other)) return false;
    RenFangMemberRecord mine = fields, theirs = member->fields;
    mine.colourWord = GetColor().Value();
    theirs.colourWord = member->GetColor().Value();
    mine.layer = static_cast<std::uint8_t>(Layer());
    theirs.layer = static_cast<std::uint8_t>(member->Layer());
    return RecordBytes(mine) == RecordBytes(theirs);
}

void CRenFangGouJian::Write(sys::WriteStream* stream) const {
    RenFangMemberRecord record = fields;
    record.layer = static_cast<std::uint8_t>(Layer());
    record.colourWord = GetColor().Value();
    record.Write(*stream);
}

void CRenFangGouJian::Read(sys::ReadStream* stream) {
    // The record is read into a copy, so a throw leaves the fields, layer and colour as they were.
    // The copy starts from the live layer and colour.
    RenFangMemberRecord record = fields;
    record.layer = static_cast<std::uint8_t>(Layer());
    record.colourWord = GetColor().Value();
    record.Read(*stream, IsFormworkHost());
    fields = std::move(record);
    // The hatch belongs to the plan before the read and must be built again.
    lockedHatch.Free();
    SetLayer(fields.layer);
    SetColor(sys::Color(fields.colourWord));
}

// The kind is taken from the virtual display name, so a changed name in a derived class also
// changes its elevations and placement.
bool CRenFangGouJian::IsSill() const {
    const wchar_t* name = DisplayName();
    return name != nullptr && std::wcscmp(name, kSillName) == 0;
}

bool CRenFangGouJian::IsLintel() const {
    const wchar_t* name = DisplayName();
    return name != nullptr && std::wcscmp(name, kLintelName) == 0;
}

int CRenFangGouJian::SectionWidth() const {
    const std::vector<sys::PolyVertex> vertices = fields.outline.GetPolyVertices();
    // Without this, the starting values of lo and hi would be subtracted from each other and
    // overflow.
    if (vertices.empty()) return 0;
    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
    for (const sys::PolyVertex& v : vertices) {
        // Each vertex is truncated before the subtraction: from -150.6 to 150.6 the width is 300,
        // not 301.
        lo = std::min(lo, Truncated(v.point.x));
        hi = std::max(hi, Truncated(v.point.x));
    }
    return hi - lo;
}

int CRenFangGouJian::SectionHeight() const {
    const std::vector<sys::PolyVertex> vertices = fields.outline.GetPolyVertices();
    if (vertices.empty()) return 0;
    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
    for (const sys::PolyVertex& v : vertices) {
        lo = std::min(lo, Truncated(v.point.y));
        hi = std::max(hi, Truncated(v.point.y));
    }
    return hi - lo;
}

std::vector<sys::PolyVertex> CRenFangGouJian::PlanPolygon() const {
    const sys::Point2d axis = fields.end - fields.start;
    const double length = std::hypot(axis.x, axis.y);
    // A member without length has no direction to put its width across.
    if (!(length > 0.0)) return {};
    // The axis direction turned a quarter counter-clockwise. For an axis from (0,0) to (1000,0)
    // and a width of 300, n is (0,1) and the corners are (0,-150), (1000,-150), (1000,150) and
    // (0,150).
    const sys::Point2d n(-axis.y / length, axis.x / length);
    const sys::Point2d half = n * (SectionWidth() / 2.0);
    return {sys::PolyVertex(fields.start - half), sys::PolyVertex(fields.end - half),
            sys::PolyVertex(fields.end + half), sys::PolyVertex(fields.start + half)};
}

// The key alone decides what out points to, and the casts cannot check it, so the caller must pass
// the type that belongs to the key.
bool CRenFangGouJian::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    if (key == 4) {
        auto& polygons = *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        polygons.clear();
        polygons.push_back(PlanPolygon());
        return true;
    }
    if (key == 2) {
        auto& box = *static_cast<sys::Bound2d*>(out);
        // The caller's old box is dropped first; a member without length then leaves it as newly
        // constructed.
        box = sys::Bound2d();
        for (const sys::PolyVertex& v : PlanPolygon()) box.Extend(v.point);
        return true;
    }
    if (key == 1 || key == 3) return AnswerElevations(key, out);
    if (key == 1007) {
        // Here out carries the question as well: the line is read from it and the crossings go to
        // the list it points to.
        const auto& query = *static_cast<const DoorLineQuery*>(out);
        if (query.points != nullptr) LineCrossings(query.line, *query.points);
        return true;
    }
    if (key == 1001) {
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    }
    if (key == 1002) {
        *static_cast<std::int32_t*>(out) = ConcreteGrade();
        return true;
    }
    return false;
}

bool CRenFangGouJian::AnswerElevations(int key, void* out) const {
    const bool sill = IsSill(), lintel = IsLintel();
    int depth = 0;
    // The sill's offset follows the support under it; the query answers with it as the next
    // calculation will store it, without changing the member.
    int offset = fields.elevationOffset;
    if (sill) FindSupport(&offset, &depth);
    // A lintel asks only for the depth; its elevation offset stays the stored one.
    if (lintel) FindSupport(nullptr, &depth);
    int storey = 0, floorBottom = 0;
    if (!GetFloorInfo(BlockId(), nullptr, &storey, &floorBottom)) storey = floorBottom = 0;
    // A sill with offset -50 on a floor at 3000 has its reference at 2950; with a height of 200
    // and a depth of 300 it reaches from 2650 to 3150. A lintel's reference is one storey higher,
    // its section hanging below and the slab's depth lying above.
    const int reference = offset + floorBottom + (lintel ? storey : 0);
    const int height = SectionHeight();
    int top = 0, bottom = 0;
    if (sill) {
        top = reference + height;
        bottom = reference - depth;
    } else if (lintel) {
        top = reference + depth;
        bottom = reference - height;
    }
    if (key == 1) {
        // For another name the answer is still true though the range is not written, so a caller
        // must set it beforehand.
        if (sill || lintel) {
            auto* range = static_cast<std::int32_t*>(out);
            range[0] = top;
            range[1] = bottom;
        }
        return true;
    }
    sys::Bound2d plan;
    GetProperty(2, &plan);
    const bool known = sill || lintel;
    auto& box = *static_cast<sys::Bound3d*>(out);
    // The range is absolute, so the floor's bottom comes off to give floor coordinates.
    box = sys::Bound3d({plan.min.x, plan.min.y, known ? bottom - floorBottom : 0.0},
                       {plan.max.x, plan.max.y, known ? top - floorBottom : 0.0});
    return true;
}

int CRenFangGouJian::ConcreteGrade() const { return FloorConcreteGrade(BlockId(), kConcreteFamilyDoorMember); }

// Leaves both values untouched, so a caller sets them before asking.
void CRenFangGouJian::FindSupport(int*, int*) const {}

sys::Matrix44 CRenFangGouJian::PlacementMatrix() const {
    constexpr double kQuarter = 1.5707963267948966;
    const sys::Point2d axis = fields.end - fields.start;
    const double length = std::hypot(axis.x, axis.y);
    // A member without length has no direction; it stands along x rather than at NaN.
    const sys::Point2d d = length > 0 ? sys::Point2d(axis.x / length, axis.y / length) : sys::Point2d(1, 0);
    const sys::Point2d n(-d.y, d.x);
    const double w = SectionWidth();
    // Section x 0 lies on one long edge of the plan and x = w on the other. For a width of 300 and
    // an axis along x from (0,0), p0 is (0,-150).
    const sys::Point2d p0 = fields.start - n * (w / 2);
    // The two quarter turns take section x to y, section y up to z and section z to x, the axis
    // direction before the turn by its heading. The order matters, since rotations do not commute.
    sys::Matrix44 m = sys::Matrix44::Multiply(sys::Matrix44::Rotation(1, 0, 0, kQuarter),
                                              sys::Matrix44::Rotation(0, 0, 1, kQuarter));
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Rotation(0, 0, 1, std::atan2(d.y, d.x)));
    m = sys::Matrix44::Multiply(m, sys::Matrix44::Translation(p0.x, p0.y, 0));
    int storey = 0;
    if (IsLintel() && !GetFloorInfo(BlockId(), nullptr, &storey, nullptr)) storey = 0;
    // The height is set relative to the floor; ReferenceElevation adds the floor's bottom to the
    // same sum.
    m.m[3][2] = fields.elevationOffset + (IsLintel() ? storey : 0);
    return m;
}

int CRenFangGouJian::ReferenceElevation() const {
    int storey = 0, bottom = 0;
    if (!GetFloorInfo(BlockId(), nullptr, &storey, &bottom)) storey = bottom = 0;
    // With an offset of -100, a floor bottom of 3000 and a storey of 3000, a lintel gives 5900 and
    // a sill 2900.
    return fields.elevationOffset + bottom + (IsLintel() ? storey : 0);
}

void CRenFangGouJian::WorldDraw(sys::WorldDraw* draw, int) { DrawDoorMember(*this, draw); }

void CRenFangGouJian::DrawInPenColor(sys::WorldDraw* draw, void* options) { DrawDoorMemberInPen(*this, draw, options); }

void CRenFangGouJian::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = fields.number + L" " + fields.name;
}

bool CRenFangGouJian::SetLocked(bool locked) {
    // Compared before the assignment, so that setting the state it already has reports no change.
    const bool changed = fields.locked != locked;
    fields.locked = locked;
    return changed;
}

void CRenFangGouJian::OpenEditor() {
    sys::OpenThroughHook(*this);
}

} // namespace pellimor
