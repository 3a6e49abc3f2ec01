// The column's descriptor, construction, copy, comparison, derived values and lean.
#include "plugins/pellimor/column/czhu_gou_jian.h"

#include <array>
#include <cmath>
#include <new>

#include "plugins/pellimor/column/column_display.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/jv_xing_base.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/rules/project_grades.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/truncated_int32.h"

namespace pellimor {

namespace {

// GetGrips hands out this index and MoveGrip tests for it, so both must use the same value.
constexpr int kLabelGrip = 1;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;
// The points of a circular outline, and the angle between the points of an arc edge.
constexpr int kCirclePoints = 16;
constexpr double kArcStep = kPi / 8;

// Entries are compared exactly. Written as a negated equality, the test also makes a NaN entry
// count as different.
bool SamePlacement(const sys::Matrix44& a, const sys::Matrix44& b) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(a.m[r][c] == b.m[r][c])) return false;
    return true;
}

// Items are compared in order, so equal items in another sequence count as different. The size
// test first keeps the index valid in both lists.
template <typename T, typename Same> bool SameItems(const std::vector<T>& a, const std::vector<T>& b, Same same) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

bool SameOutlines(const std::vector<BianKuang_Base>& a, const std::vector<BianKuang_Base>& b) {
    return SameItems(a, b, [](const BianKuang_Base& x, const BianKuang_Base& y) { return x.SameVertices(y); });
}
bool SameStirrups(const std::vector<GuJin_Base>& a, const std::vector<GuJin_Base>& b) {
    return SameItems(a, b, [](const GuJin_Base& x, const GuJin_Base& y) { return x.IsSame(y); });
}
bool SameDots(const std::vector<DianJin_Base>& a, const std::vector<DianJin_Base>& b) {
    return SameItems(a, b, [](const DianJin_Base& x, const DianJin_Base& y) { return x.IsSame(y); });
}
bool SameAnnotations(const std::vector<BiaoZhu_Base>& a, const std::vector<BiaoZhu_Base>& b) {
    return SameItems(a, b, [](const BiaoZhu_Base& x, const BiaoZhu_Base& y) { return x.IsSame(y); });
}
bool SameRectangles(const std::vector<JvXing_Base>& a, const std::vector<JvXing_Base>& b) {
    return SameItems(a, b, &JvXing_Base::SameCorners);
}
bool SameNotation(const sys::RebarAltDenseSpacingSpec& a, const sys::RebarAltDenseSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte && a.word == b.word &&
           a.normalSpacing == b.normalSpacing;
}

// Callers compare this with a squared limit: a limit of 10 allows a distance of about 3.16.
double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

const sys::ClassDescriptor CZhuGouJian::ClassDesc{"CZhuGouJian", &sys::ZrRebarOwner::ClassDesc, &CZhuGouJian::Create};

CZhuGouJian::CZhuGouJian() {
    color_ = sys::Color(0);
}

// Builds a column from a section detail. The detail's items are copied into the column's own
// lists, and the dense zone lengths are worked out for the current floor, since the new column has
// not been put on one here.
CZhuGouJian::CZhuGouJian(const ZhuDaYang& detail) : CZhuGouJian() {
    sys::Database* database = OpenDatabase();
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    const ColumnFloorSettings& floorSettings = GetFloorSettings(floor);
    section.topDeduction = 0;
    double longest = 0;
    for (const auto& outline : detail.outlines) {
        const int n = outline->VertexCount();
        for (int i = 0; i < n; ++i) {
            const sys::Point2d& p = outline->Vertex(i).vertex.point;
            const sys::Point2d& q = outline->Vertex((i + 1) % n).vertex.point;
            // Edges are measured along the chord, so for a round section drawn as two half circles
            // this is the diameter.
            longest = std::fmax(longest, std::sqrt(Squared(p, q)));
        }
    }
    // The fraction is dropped, not rounded: 600.7 gives 600. Without an outline the value is 0.
    const std::int32_t Hc = sys::TruncatedInt32(longest);
    const std::int32_t Hn = section.Height(floor) - section.topDeduction;
    section.bottomDenseLength = EvalBottomDenseZone(floorSettings, Hn, Hc);
    section.topDenseLength = EvalTopDenseZone(floorSettings, Hn, Hc);
    section.stirrupSpec = detail.stirrupSpec;
    section.stirrupSuffix = detail.stirrupSuffix;
    section.coreStirrupSpec = detail.coreStirrup;
    section.name = detail.name;
    section.stirrupCover = 0;
    for (const auto& outline : detail.outlines) {
        BianKuang_Base copy;
        for (const OutlineVertex& v : outline->Vertices())
            copy.Vertices().push_back(OutlineVertex{v.vertex, 0});
        sectionOutlines.push_back(std::move(copy));
    }
    for (const auto& stirrup : detail.stirrups) {
        GuJin_Base copy;
        copy.Assign(*stirrup);
        // Round stirrups take the section's notation, so a later SetStirrupSpec finds them
        // matching and changes them too. Other stirrups keep the notation they had in the detail.
        if (copy.IsCircle()) copy.SetSpec(section.stirrupSpec);
        sectionStirrups.push_back(std::move(copy));
    }
    for (const auto& dot : detail.barDots)
        sectionBarDots.push_back(*dot);
    for (const auto& annotation : detail.annotations) {
        BiaoZhu_Base copy;
        copy.Assign(*annotation);
        sectionAnnotations.push_back(std::move(copy));
    }
    for (const auto& item : detail.otherItems) {
        // Only rectangle items may go on, because the clone target below is a rectangle object.
        if (item->TypeCode() != kRectangleItem) continue;
        JvXing_Base copy;
        item->CloneInto(copy);
        sectionRectangles.push_back(copy);
    }
    sectionPolylines = detail.steelSections;
    columnType = detail.columnType;
}

CZhuGouJian::~CZhuGouJian() = default;

sys::HandledObject* CZhuGouJian::Create() {
    // Returns null when memory runs out instead of throwing, so the result has to be checked.
    return new (std::nothrow) CZhuGouJian();
}

const sys::ClassDescriptor* CZhuGouJian::GetClassDesc() const {
    return &ClassDesc;
}

// Fields are copied one by one, so a newly added field reaches the copy only if it gets a line
// here.
sys::HandledObject* CZhuGouJian::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZhuGouJian& c) {
        c.placement = placement;
        c.sectionOutlines = sectionOutlines;
        c.sectionStirrups = sectionStirrups;
        c.section = section;
        c.labelOffset = labelOffset;
        c.sectionBarDots = sectionBarDots;
        c.stirrupRebarIds = stirrupRebarIds;
        c.barRebarIds = barRebarIds;
        c.sectionAnnotations = sectionAnnotations;
        c.markerFlags = markerFlags;
        c.locked = locked;
        c.number = number;
        c.sectionPolylines = sectionPolylines;
        c.sectionRectangles = sectionRectangles;
        c.upperFloorFlag = upperFloorFlag;
        c.tiltDirection = tiltDirection;
        c.tiltOffset = tiltOffset;
        c.concreteGrade = concreteGrade;
        c.seismicGrade = seismicGrade;
        c.topByRoofLine = topByRoofLine;
        c.columnType = columnType;
        c.cap = cap;
        c.color_ = color_;
        // An owned cap must name the column that holds it, or the copy's cap could still refer to
        // the source column. A cap without an owner stays without one.
        if (c.cap.Owner() != nullptr) c.cap.SetOwner(&c);
    });
}

// Positions that a user may shift slightly are compared with a tolerance, while ids, flags, grades
// and the placement must match exactly. The tolerances mean that two equal columns can still
// differ a little in their numbers.
bool CZhuGouJian::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZhuGouJian& o) {
        if (!SamePlacement(placement, o.placement)) return false;
        if (!SameOutlines(sectionOutlines, o.sectionOutlines) ||
            !SameStirrups(sectionStirrups, o.sectionStirrups) || !section.Equals(o.section) ||
            !SameDots(sectionBarDots, o.sectionBarDots) ||
            !SameAnnotations(sectionAnnotations, o.sectionAnnotations))
            return false;
        // The limit is on the squared distance: offsets differing by (3, 1) give 10 and pass, by
        // (3, 2) give 13 and fail.
        if (Squared(labelOffset, o.labelOffset) > 10) return false;
        if (std::fabs(tiltOffset - o.tiltOffset) > 10) return false;
        // Also a squared limit, allowing the direction to differ by a length of 0.01.
        if (Squared(tiltDirection, o.tiltDirection) > 0.0001) return false;
        if (!cap.Equals(o.cap)) return false;
        if (stirrupRebarIds != o.stirrupRebarIds || barRebarIds != o.barRebarIds) return false;
        if (markerFlags != o.markerFlags || locked != o.locked || number != o.number) return false;
        if (!SameOutlineLists(sectionPolylines, o.sectionPolylines)) return false;
        if (!SameRectangles(sectionRectangles, o.sectionRectangles)) return false;
        return upperFloorFlag == o.upperFloorFlag && concreteGrade == o.concreteGrade &&
               seismicGrade == o.seismicGrade && topByRoofLine == o.topByRoofLine &&
               columnType == o.columnType && color_.Value() == o.color_.Value();
    });
}

// A narrower test than IsEqual: bar dots, lean, label offset and grades are left out. The base
// entity's comparison is called by name, since the column's own IsEqual would bring those fields
// back in.
bool CZhuGouJian::SameSectionItems(const CZhuGouJian& o) const {
    if (&o == this) return true;
    if (!sys::Entity::IsEqual(&o) || !SamePlacement(placement, o.placement)) return false;
    return SameOutlines(sectionOutlines, o.sectionOutlines) && SameStirrups(sectionStirrups, o.sectionStirrups) &&
           section.Equals(o.section) && SameAnnotations(sectionAnnotations, o.sectionAnnotations) &&
           SameRectangles(sectionRectangles, o.sectionRectangles) && upperFloorFlag == o.upperFloorFlag;
}

// Leaves out stirrups, annotations and section values, so a change in those alone still counts as
// the same here.
bool CZhuGouJian::SameOutlineAndDots(const CZhuGouJian& o) const {
    if (&o == this) return true;
    if (!sys::Entity::IsEqual(&o) || !SamePlacement(placement, o.placement)) return false;
    return SameOutlines(sectionOutlines, o.sectionOutlines) && SameDots(sectionBarDots, o.sectionBarDots);
}

// Compares the first outlines and the bar dots in section coordinates, so where the columns stand
// or how they are turned does not matter. Vertices and dots are matched by index; the same shape
// started at another vertex therefore counts as different. Two columns without outlines match when
// they have equally many dots.
bool CZhuGouJian::SameSectionShape(const CZhuGouJian& a, const CZhuGouJian& b) {
    if (a.sectionOutlines.empty() || b.sectionOutlines.empty())
        return a.sectionOutlines.empty() && b.sectionOutlines.empty() &&
               a.sectionBarDots.size() == b.sectionBarDots.size();
    const BianKuang_Base& p = a.sectionOutlines.front();
    const BianKuang_Base& q = b.sectionOutlines.front();
    if (p.VertexCount() != q.VertexCount() || a.sectionBarDots.size() != b.sectionBarDots.size()) return false;
    for (int i = 0; i < p.VertexCount(); ++i) {
        const sys::PolyVertex& u = p.Vertex(i).vertex;
        const sys::PolyVertex& v = q.Vertex(i).vertex;
        // Each coordinate may differ by up to 10 on its own, so a vertex can be up to about 14
        // away and still match.
        if (std::fabs(u.point.x - v.point.x) > 10 || std::fabs(u.point.y - v.point.y) > 10 ||
            std::fabs(u.bulge - v.bulge) > 0.001)
            return false;
    }
    for (std::size_t i = 0; i < a.sectionBarDots.size(); ++i) {
        const sys::Point2d& u = a.sectionBarDots[i].Position();
        const sys::Point2d& v = b.sectionBarDots[i].Position();
        if (std::fabs(u.x - v.x) > 10 || std::fabs(u.y - v.y) > 10) return false;
    }
    return true;
}

std::vector<sys::PolyVertex> CZhuGouJian::PlanOutline() const {
    std::vector<sys::PolyVertex> outline;
    if (sectionOutlines.empty()) return outline;
    const sys::Matrix44& m = placement;
    // A placement that mirrors turns every arc the other way.
    const bool mirrors = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] < 0;
    for (const OutlineVertex& v : sectionOutlines.front().Vertices())
        outline.emplace_back(m.TransformPoint2d(v.vertex.point), mirrors ? -v.vertex.bulge : v.vertex.bulge);
    // Sums twice the signed area over the chords. Only the sign is used: negative means the points
    // run clockwise.
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const sys::Point2d& p = outline[i].point;
        const sys::Point2d& q = outline[(i + 1) % outline.size()].point;
        area += p.x * q.y - q.x * p.y;
    }
    if (area < 0) {
        // Reversed, each arc keeps its edge: the bulge of the edge from i to i+1 moves to
        // vertex i+1 and changes sign.
        std::vector<sys::PolyVertex> reversed;
        const std::size_t n = outline.size();
        // Vertex 0 stays first. Four vertices come out as 0, 3, 2, 1, and vertex 0 takes the
        // negated bulge of vertex 3, because the edge from 3 to 0 is now walked from 0 to 3.
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (n - k) % n;
            const std::size_t before = (i + n - 1) % n;
            reversed.emplace_back(outline[i].point, -outline[before].bulge);
        }
        outline = std::move(reversed);
    }
    return outline;
}

// Gives the outline as points only, with arcs replaced by short chords. Unlike PlanOutline it
// keeps the drawn direction for outlines that are not circular.
std::vector<sys::Point2d> CZhuGouJian::PlanOutlinePoints() const {
    std::vector<sys::Point2d> points;
    if (sectionOutlines.empty()) return points;
    const sys::Matrix44& m = placement;
    const std::vector<OutlineVertex>& vertices = sectionOutlines.front().Vertices();
    // IsCircularColumn has made sure of exactly two vertices, which are the ends of a diameter.
    // The centre is their midpoint, and the points start at angle 0 in plan, not at a vertex.
    if (IsCircularColumn()) {
        const sys::Point2d a = m.TransformPoint2d(vertices[0].vertex.point);
        const sys::Point2d b = m.TransformPoint2d(vertices[1].vertex.point);
        const sys::Point2d centre((a.x + b.x) / 2, (a.y + b.y) / 2);
        const double radius = std::hypot(b.x - a.x, b.y - a.y) / 2;
        for (int k = 0; k < kCirclePoints; ++k) {
            const double angle = 2 * kPi * k / kCirclePoints;
            points.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
        }
        return points;
    }
    // Arcs are cut in section coordinates and the points placed after, so a mirroring
    // placement turns them with the outline.
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::PolyVertex& v = vertices[i].vertex;
        points.push_back(m.TransformPoint2d(v.point));
        const double bulge = v.bulge;
        // A straight edge needs no points between its ends, and a bulge near 0 would make the
        // division for k blow up. The negated comparison also turns NaN away.
        if (n < 2 || !(std::fabs(bulge) > 1e-9) || !std::isfinite(bulge)) continue;
        const sys::Point2d& a = v.point;
        const sys::Point2d& b = vertices[(i + 1) % n].vertex.point;
        // A bulge is the tangent of a quarter of the arc's angle, so a bulge of 1 gives a half
        // circle. A negative bulge gives a negative sweep, running clockwise.
        const double sweep = 4 * std::atan(bulge);
        // The centre lies k chord lengths off the chord's midpoint, square to it. From (0,0) to
        // (2,0) a quarter arc has bulge 0.4142, so k is 0.5 and the centre (1,1); a half circle
        // has k 0 and its centre on the chord.
        const double k = (1 - bulge * bulge) / (4 * bulge);
        const sys::Point2d centre((a.x + b.x) / 2 - (b.y - a.y) * k, (a.y + b.y) / 2 + (b.x - a.x) * k);
        const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
        const double start = std::atan2(a.y - centre.y, a.x - centre.x);
        const double step = sweep > 0 ? kArcStep : -kArcStep;
        // Only points strictly inside the arc are added, as the end vertex comes with the next
        // edge. A quarter arc gets three, at 22.5, 45 and 67.5 degrees; the small margin keeps
        // rounding from adding a fourth on top of the end vertex.
        for (int j = 1; j * kArcStep < std::fabs(sweep) - 1e-9; ++j) {
            const double angle = start + j * step;
            points.push_back(m.TransformPoint2d(
                sys::Point2d(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle))));
        }
    }
    return points;
}

// The number goes before the name with a space between: number 5 and name KZ1 give "5 KZ1". A null
// target is ignored.
void CZhuGouJian::GetLabel(std::wstring* out) const {
    if (out == nullptr) return;
    *out = number.empty() ? section.name : number + L" " + section.name;
}

// Returns whether the state changed; asking for the state it already has returns false.
bool CZhuGouJian::SetLocked(bool lock) {
    if ((locked != 0) == lock) return false;
    locked = lock ? 1 : 0;
    return true;
}

// A stored type wins and 0 means none is set. The name then decides, with KZ anywhere in it giving
// 3 and all else 4.
int CZhuGouJian::ColumnType() const {
    if (columnType != 0) return columnType;
    return section.name.find(L"KZ") != std::wstring::npos ? 3 : 4;
}

bool CZhuGouJian::IsPlainColumnName() const {
    return section.name.find(L"TZ") == std::wstring::npos && section.name.find(L"GZ") == std::wstring::npos;
}

// A stored cover of 0 means not set and falls back to the current settings, which keep separate
// values for frame columns and others.
std::int32_t CZhuGouJian::EffectiveStirrupCover() const {
    if (section.stirrupCover != 0) return section.stirrupCover;
    return CurrentColumnSettings().StirrupCover(!IsFrameColumn());
}

std::int32_t CZhuGouJian::TieCover() const {
    const std::int32_t c = EffectiveStirrupCover();
    // A zero cover is passed on as it is, since the deduction below would make it -10. A cover of
    // 25 becomes 15 when the ties do not hook the main bar.
    if (c == 0) return 0;
    return CurrentColumnSettings().tieHooksMainBar ? c : c - 10;
}

// The namespace must be written out, because the bare name would find this member function instead
// of the free one. Columns that are not frame columns use the wall family.
std::uint8_t CZhuGouJian::FloorConcreteGrade() const {
    return static_cast<std::uint8_t>(
        pellimor::FloorConcreteGrade(BlockId(), IsFrameColumn() ? kConcreteFamilyColumn : kConcreteFamilyWall));
}

int CZhuGouJian::ConcreteGrade() const {
    return concreteGrade != 0 ? concreteGrade : FloorConcreteGrade();
}

// Recognises a circle drawn as two half arcs, each with a bulge within 0.01 of 1. The test reads
// the section outline before placement, so a mirroring placement does not affect it.
bool CZhuGouJian::IsCircularColumn() const {
    if (sectionOutlines.empty() || sectionOutlines.front().VertexCount() != 2) return false;
    const BianKuang_Base& o = sectionOutlines.front();
    return std::fabs(o.Vertex(0).vertex.bulge - 1) <= 0.01 && std::fabs(o.Vertex(1).vertex.bulge - 1) <= 0.01;
}

int CZhuGouJian::CircularStirrupMode() const {
    return circularStirrupMode != 0 ? circularStirrupMode : CurrentColumnSettings().circularStirrupMode;
}

std::int32_t CZhuGouJian::FloorSeismicGrade() const {
    return pellimor::FloorSeismicGrade(BlockId());
}

// As with the concrete grade, 0 on the column means that the floor's grade applies.
std::int32_t CZhuGouJian::SeismicGrade() const {
    return seismicGrade != 0 ? seismicGrade : FloorSeismicGrade();
}

void CZhuGouJian::SetStirrupSpec(const sys::RebarAltDenseSpacingSpec& notation) {
    // The old notation is kept because the stirrups are compared with it after the section has
    // changed. Stirrups still carrying it follow the change; one that was given a different
    // notation keeps its own.
    const sys::RebarAltDenseSpacingSpec old = section.stirrupSpec;
    section.stirrupSpec = notation;
    for (GuJin_Base& stirrup : sectionStirrups)
        if (SameNotation(stirrup.GetSpec(), old)) stirrup.SetSpec(notation);
}

void CZhuGouJian::DetachCap(sys::Transaction* transaction) {
    if (!HasCap()) return;
    // The bars are cleared while the cap still has its owner; the link is cut last.
    cap.ClearBars(transaction);
    cap.SetOwner(nullptr);
}

// A top offset of up to 1 either way counts as upright. The lean methods test this first, which
// also keeps those that divide by tiltOffset away from zero.
bool CZhuGouJian::IsInclined() const {
    return std::fabs(tiltOffset) > 1;
}

std::int32_t CZhuGouJian::OwnHeight() const {
    return section.Height(BlockId());
}

// Applies the whole offset, so it takes a plan point from the column's bottom to its top.
// TiltShiftAt serves the levels between.
void CZhuGouJian::ApplyTiltToPoint(sys::Point2d& point) const {
    if (!IsInclined()) return;
    point.x += tiltDirection.x * tiltOffset;
    point.y += tiltDirection.y * tiltOffset;
}

void CZhuGouJian::ApplyTiltToPolyline(std::vector<std::vector<sys::Point2d>>& polylines) const {
    if (!IsInclined() || polylines.empty()) return;
    // Only the first polyline is moved; the others stay where they are.
    for (sys::Point2d& p : polylines.front())
        ApplyTiltToPoint(p);
}

sys::Point2d CZhuGouJian::TiltShiftAt(std::int32_t a, std::int32_t b) const {
    if (!IsInclined() || b == 0) return {0, 0};
    // The shift grows evenly with height: with an offset of 300 over b = 3000, a = 1000 gives 100.
    const double k = a * (tiltOffset / b);
    return {tiltDirection.x * k, tiltDirection.y * k};
}

// Turns a vertical rise into the length along the leaning column. With height 4000 and offset
// 3000, a rise of 1000 goes 750 sideways and gives 1250. The added 0.5 makes the truncation round
// to the nearest whole number.
std::int32_t CZhuGouJian::TiltedLength(std::int32_t a) const {
    const std::int32_t h = OwnHeight();
    if (!IsInclined() || h == 0) return a;
    const double x = a * tiltOffset / h;
    return sys::TruncatedInt32(std::sqrt(x * x + static_cast<double>(a) * a) + 0.5);
}

std::int32_t CZhuGouJian::TiltedVertical(std::int32_t a) const {
    if (!IsInclined()) return a;
    // The other way round from TiltedLength: with height 4000 and offset 3000 the sine is 0.8, so
    // 1250 along the column becomes 1000 upright.
    return sys::TruncatedInt32(a * std::sin(std::atan(OwnHeight() / tiltOffset)) + 0.5);
}

// Measured from the horizontal in radians, so an upright column gives a quarter turn. Height 4000
// with offset 3000 gives about 0.93.
double CZhuGouJian::TiltAngle() const {
    const std::int32_t h = OwnHeight();
    if (!IsInclined()) return kHalfPi;
    return std::atan(h / tiltOffset);
}

sys::Point3d CZhuGouJian::TiltAxis() const {
    const std::int32_t h = OwnHeight();
    if (!IsInclined() || h == 0) return {0, 0, 1};
    return {tiltDirection.x, tiltDirection.y, tiltOffset / h};
}

// Leans a bar's points with this column over height a, then bends the part above with the upper
// column. The matrix comes first because the lean depends on the z it produces, with 0 at the
// column's bottom. Points are expected in order from bottom to top.
void CZhuGouJian::TiltPoints3d(sys::Point3d* points, int n, std::int32_t a, const sys::Matrix44& matrix,
                               const CZhuGouJian* upper) const {
    if (points == nullptr || n <= 0) return;
    for (int i = 0; i < n; ++i)
        points[i] = matrix.TransformPoint3d(points[i]);
    if (IsInclined() && a != 0) {
        const double k = tiltOffset / a;
        for (int i = 0; i < n; ++i) {
            points[i].x += tiltDirection.x * points[i].z * k;
            points[i].y += tiltDirection.y * points[i].z * k;
        }
    }
    if (upper == nullptr) return;
    const std::int32_t e = upper->OwnHeight();
    const double k = e != 0 ? upper->tiltOffset / e : 0.0;
    for (int j = 0; j + 1 < n; ++j) {
        // Looks for the bend: the first point within 10 of the column's top. The last point is not
        // tried, as nothing follows it.
        if (std::fabs(points[j].z - a) >= 10) continue;
        for (int i = j + 1; i < n; ++i) {
            const double rise = points[i].z - a;
            // Later points are set from the bend point, not moved from their own places, so they
            // end up on one line along the upper column. With an upper offset of 200 over 4000, a
            // point 500 above the top lands 25 to the side.
            points[i].x = points[j].x + upper->tiltDirection.x * rise * k;
            points[i].y = points[j].y + upper->tiltDirection.y * rise * k;
        }
        break;
    }
}

// The same bending in an elevation view, where x runs along the lean and y is the level. Here b is
// the level from which the lean is counted and a the height over which it reaches the full offset.
void CZhuGouJian::TiltPointsElevation(sys::Point2d* points, int n, std::int32_t a, std::int32_t b,
                                      const CZhuGouJian* upper) const {
    if (points == nullptr || n <= 0) return;
    double referenceX = points[0].x;
    if (IsInclined() && a != 0) {
        const double k = tiltOffset / a;
        for (int i = 0; i < n; ++i)
            points[i].x += (points[i].y - b) * k;
        // Keeps the place the first point's original x takes at full offset, for the single point
        // case below.
        referenceX += tiltOffset;
    }
    if (upper == nullptr) return;
    const double top = static_cast<double>(a) + b + section.bottomOffset;
    const std::int32_t e = upper->OwnHeight();
    const double k = e != 0 ? upper->tiltOffset / e : 0.0;
    // A single point has no bend point before it, so it is set out from referenceX instead. With
    // an upper offset of 400 over 4000, a point 500 above the top is placed 50 from there.
    if (n == 1) {
        if (points[0].y >= top - 10) points[0].x = referenceX + (points[0].y - top) * k;
        return;
    }
    for (int j = 0; j + 1 < n; ++j) {
        // Any first point from 10 below the top upwards serves as the bend, unlike the 3D method,
        // which wants it within 10 either side.
        if (points[j].y < top - 10) continue;
        for (int i = j + 1; i < n; ++i)
            points[i].x = points[j].x + (points[i].y - top) * k;
        break;
    }
}

// Offers one grip, at a corner of the placed outline's box plus the label offset, and none while
// column names are hidden.
void CZhuGouJian::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr || !ColumnNamesShown() || sectionOutlines.empty()) return;
    std::array<double, 4> extent{};
    sectionOutlines.front().TransformedExtent(extent, placement);
    grips->Add(sys::Point3d(extent[0] + labelOffset.x, extent[1] + labelOffset.y, 0), kLabelGrip);
}

void CZhuGouJian::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr || grip->Index() != kLabelGrip) return;
    // The drag adds to an offset from the outline's box, not to a fixed position, so the label
    // keeps its place beside the column when the column moves.
    labelOffset.x += drag.offset.x;
    labelOffset.y += drag.offset.y;
}

void CZhuGouJian::OpenEditor() {
    sys::OpenThroughHook(*this);
}

} // namespace pellimor
