/*
 * Lays a regular grid of chairs over a slab, counts the positions that fall inside it, and draws,
 * stores, edits and lists the group. The constructor reads the notation and the slab, and
 * BuildFrame turns the outline into an origin, two directions and two extents. LayOut has to run
 * after that, since the constructor leaves the count at 0. Positions computes the points from the
 * frame on each call and serves both the count and the drawn marks, so the two agree while the
 * fields stay unchanged. Read restores frame and count as stored, without building or counting
 * again.
 */
#include "plugins/gravik/chairs/zma_deng.h"

#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/partition/partition_obj.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string>
#include <new>

#include "plugins/gravik/chairs/zma_deng_steel.h"
#include "plugins/gravik/common/display_switches.h"
#include "tolvek/sys/plugin/stored_spec_text.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace gravik {

namespace {

// Compared with the type text as a whole: a group whose type has anything added to this word gets
// the label offset and the list shape of a hook.
constexpr const wchar_t* kChair = L"马凳";
constexpr const wchar_t* kCategory = L"拉钩马凳";
// Has to be large against the size of a slab: BuildFrame looks for the vertex nearest to a point
// this far away and takes it as the outermost one on that side.
constexpr double kFar = 100000.0;
// DrawInPenColor draws only when this bit and the next one are both set in the flags word.
constexpr std::uint32_t kExportTexts = 0x1000;
constexpr std::uint32_t kExportChairs = 0x10000;

// The start distance's whole number, kept to what its 16 bits in the record hold: a formula
// that gives more is held at the nearest such value instead of wrapping (a start past the
// slab lays no chairs either way, and the project reads back the grid it laid). A formula that
// cannot be evaluated starts the grid at the frame's edge.
std::int32_t StartDistance(const std::wstring& formula, std::int32_t spacing) {
    sys::ExpressionVariables variables;
    // S is the spacing of the axis being worked out: "S/2" with a spacing of 600 gives 300. The
    // fraction is cut off below, so 112.5 becomes 112.
    sys::SetExpressionVariable(variables, "S", spacing);
    const double v = sys::EvaluateExpression(variables, formula.c_str(), &sys::ExpressionBuiltinFunction);
    // NaN has to be caught before the clamp, which would let it through to an integer cast that is
    // undefined for it.
    if (v == DBL_MAX || std::isnan(v)) return 0;
    constexpr double kLeast = std::numeric_limits<std::int16_t>::min();
    constexpr double kMost = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(v), kLeast, kMost));
}

// The corner (p, q, r) is square when the foot of p on q→r lies within 10 of q.
bool SquareCorner(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& r) {
    // The tolerance is a length, so the angle it allows depends on the distance from q to p: at
    // 1000 a foot 10 away is about 0.6 degrees off square, at 100 it is nearly 6 degrees. Swapping
    // p and r can therefore change the answer.
    return ProjectNearStart(p, q, r);
}

// Counterpart of WritePoints: a 16-bit count, then that many points. A count of 0 gives an empty
// outline.
std::vector<sys::Point2d> ReadPoints(sys::ReadStream& s) {
    const std::uint16_t n = s.ReadUInt16();
    std::vector<sys::Point2d> points;
    for (std::uint16_t i = 0; i < n; ++i) points.push_back(s.ReadPoint2d());
    return points;
}

// The count is capped at 65535 and the loop uses the capped value, so the number written matches
// the points that follow and the fields after them stay in step. Points past the cap are not
// stored.
void WritePoints(sys::WriteStream& s, const std::vector<sys::Point2d>& points) {
    const std::size_t n = points.size() > 0xFFFF ? 0xFFFF : points.size();
    s.WriteUInt16(static_cast<std::uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i) s.WritePoint2d(points[i]);
}

// Text for the property list only. The record uses StoredSpecText, so a change of display format
// here does not touch stored files.
std::wstring BarText(sys::GradeDiameter bar) {
    wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
    bar.Format(text, true);
    return text;
}

// Keeps the low 16 bits and takes them as signed: -5 stays -5, while 40000 would become -25536.
// SetProperty checks the range first, so no value changes on its way through here.
std::int16_t Short(std::int32_t v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFF));
}

} // namespace

const sys::ClassDescriptor ZMaDeng::ClassDesc{"ZMaDeng", &sys::ZrRebarOwner::ClassDesc, &ZMaDeng::Create};

// Gives null when memory runs out instead of throwing, so the caller has to check the result.
sys::HandledObject* ZMaDeng::Create() {
    return new (std::nothrow) ZMaDeng();
}

// Order matters in the body: the spacings must be set before the start distances, which use them
// as S, and the label point and working polygon must be ready before BuildFrame. The start formula
// itself is not kept, only its two results.
ZMaDeng::ZMaDeng(std::wstring typeText, const wchar_t* notation, const Gravik& slab, std::wstring startFormula,
                 std::int32_t deduction)
    : type(std::move(typeText)), heightDeduction(deduction) {
    const sys::RebarTieSpec spec = sys::RebarTieSpec::FromText(notation);
    bar = spec.bar;
    spacingX = spec.spacingAcross;
    spacingY = spec.spacingAlong;
    pattern = spec.pattern;
    sys::TessellateBulgePolyline(slab.Outline().data(), static_cast<int>(slab.Outline().size()), true, outline);
    labelPoint = slab.LabelPoint();
    // Reads the member, because typeText has been moved from by now. Hooks start with their label
    // 300 above the slab's label point, chairs right on it.
    labelOffset = type == kChair ? sys::Point2d() : sys::Point2d(0, 300);
    thickness = slab.Thickness();
    startX = StartDistance(startFormula, spacingX);
    startY = StartDistance(startFormula, spacingY);
    // The frame is built from a copy, so that whatever the chamfer step does to the corners cannot
    // alter the outline that Positions tests points against.
    workingPolygon = outline;
    SharpenChamferNear(workingPolygon, ModuleSlabProjectSettings().IgnoreColumnCorner, labelPoint);
    BuildFrame();
}

// Picks a starting corner, takes the directions from the edges at a corner, then measures the
// extents. A true rectangle is finished at its corner; other shapes get a new origin and extents
// from their outermost vertices.
void ZMaDeng::BuildFrame() {
    const std::vector<sys::Point2d>& w = workingPolygon;
    const int n = static_cast<int>(w.size());
    // Without three vertices the frame stays as it was, which for a new group means zero
    // directions and extents.
    if (n < 3) return;
    const auto at = [&](int i) -> const sys::Point2d& { return w[static_cast<std::size_t>(WrapIndex(i, n))]; };
    int origin_ = -1;
    for (int i = 0; i < n && origin_ < 0; ++i) {
        const sys::Point2d u = labelPoint.Subtract(w[static_cast<std::size_t>(i)]).Normalized();
        // The first vertex that has the label point above and to the right of it, which makes it a
        // lower-left corner. Both parts of the unit vector must pass 0.01, so a vertex level with
        // the label or straight below it does not qualify.
        if (u.x > 0.01 && u.y > 0.01) origin_ = i;
    }
    // No vertex qualified: take the leftmost one, and the earliest of those that share the
    // smallest x.
    if (origin_ < 0) {
        origin_ = 0;
        for (int i = 1; i < n; ++i)
            if (w[static_cast<std::size_t>(i)].x < w[static_cast<std::size_t>(origin_)].x) origin_ = i;
    }
    origin = at(origin_);
    // Four vertices, diagonals that differ by less than 10, and one square corner. Equal diagonals
    // alone would also admit a symmetric trapezoid, which the corner test rules out.
    const bool rectangle = n == 4 && std::fabs(w[2].Subtract(w[0]).Length() - w[3].Subtract(w[1]).Length()) < 10.0 &&
                           SquareCorner(w[0], w[1], w[2]);
    if (rectangle || SquareCorner(at(origin_ - 1), at(origin_), at(origin_ + 1))) {
        // Both edges are taken outward from the corner, so the directions point into the slab. The
        // edge that runs nearly level becomes X, whichever way round the outline is drawn.
        sys::Point2d v = at(origin_ + 1).Subtract(origin), u = at(origin_ - 1).Subtract(origin);
        if (!IsNearHorizontal(v.Normalized())) std::swap(v, u);
        directionX = v.Normalized();
        directionY = u.Normalized();
        // Rounds to the nearest whole number: an edge of 5999.6 gives floor(6000.101) = 6000, so a
        // small error in the coordinates does not shorten the extent.
        extentX = static_cast<std::int32_t>(std::floor(v.Length() + 0.501));
        extentY = static_cast<std::int32_t>(std::floor(u.Length() + 0.501));
        // Only the rectangle keeps this origin and these extents. For another shape with a square
        // corner just the directions survive, and the rest is measured again below.
        if (rectangle) return;
    } else {
        // The directions come from the first corner that is not square, in vertex order, which may
        // lie before the starting corner.
        int corner = -1;
        for (int i = 0; i < n && corner < 0; ++i)
            if (!SquareCorner(at(i - 1), at(i), at(i + 1))) corner = i;
        if (corner < 0) {
            sys::Point2d start = at(n - 1), end = at(0);
            for (int j = 1; j < n; ++j) {
                if (at(j).Subtract(at(j - 1)).Length() > end.Subtract(start).Length()) {
                    start = at(j - 1);
                    end = at(j);
                }
            }
            const sys::Point2d d = end.Subtract(start).Normalized();
            if (IsNearHorizontal(d)) {
                directionX = d;
                directionY = d.Perpendicular();
            } else {
                directionY = d;
                directionX = d.Perpendicular();
            }
        } else {
            // The edge leaving the corner gives X if it is nearly level; otherwise the edge on the
            // corner's other side does. Y is then made perpendicular, since the corner's own edges
            // are not square to each other.
            const sys::Point2d e = at(corner + 1).Subtract(at(corner)).Normalized();
            directionX = IsNearHorizontal(e) ? e : at(corner - 1).Subtract(at(corner)).Normalized();
            directionY = directionX.Perpendicular();
        }
        CanonicalDirection(directionX);
        CanonicalDirection(directionY);
    }
    // The frame's corner: the lowest vertex moved onto the line along Y through the leftmost.
    const auto nearest = [&](const sys::Point2d& to) {
        int best = 0;
        for (int i = 1; i < n; ++i)
            if (w[static_cast<std::size_t>(i)].Subtract(to).Length() < w[static_cast<std::size_t>(best)].Subtract(to).Length())
                best = i;
        return w[static_cast<std::size_t>(best)];
    };
    // From a point very far out against X, the nearest vertex is the one that reaches furthest
    // that way. The next line does the same against Y.
    const sys::Point2d left = nearest(w[0].Subtract(directionX.Multiply(kFar)));
    sys::Point2d low = nearest(w[0].Subtract(directionY.Multiply(kFar)));
    // With level axes, a leftmost vertex (0, 500) and a lowest vertex (300, 0) give the origin (0,
    // 0), which need not be a vertex of the slab or lie inside it.
    ProjectOntoSegment(low, left, left.Subtract(directionY.Multiply(10000.0)), 1);
    origin = low;
    // Starting below zero lets vertex 0 set both extents even if it coincides with the origin.
    // After that only a vertex strictly further out replaces them.
    double bestX = -1.0, bestY = -1.0;
    for (int i = 0; i < n; ++i) {
        const sys::Point2d d = w[static_cast<std::size_t>(i)].Subtract(origin);
        const double x = std::fabs(d.Dot(directionX)), y = std::fabs(d.Dot(directionY));
        if (x > bestX) {
            bestX = x;
            extentX = static_cast<std::int32_t>(i == 0 ? std::floor(x + 0.501) : std::trunc(x));
        }
        if (y > bestY) {
            bestY = y;
            extentY = static_cast<std::int32_t>(std::trunc(y));
        }
    }
}

// Walks the whole grid row by row and keeps the points that pass the outline and exclusion tests.
// The points are neither stored nor cached, so each call repeats the full scan.
std::vector<sys::Point2d> ZMaDeng::Positions() const {
    std::vector<sys::Point2d> positions;
    // A spacing of 0 lays nothing out rather than divide by it.
    if (spacingX == 0 || spacingY == 0 || outline.size() < 3) return positions;
    // One of the two extra columns closes the row, the other is a spare for the polygon test to
    // judge. Extent 6000, start 300 and spacing 600 give 5400 / 600 + 2 = 11, and the eleventh, at
    // 6300, falls outside; with an extent of 6400 the count is still 11 and that one is inside. A
    // start far past the slab makes the number negative, held at 0.
    const long cols = std::max(0L, (static_cast<long>(extentX) - 2L * startX) / spacingX + 2);
    const long rowsN = std::max(0L, (static_cast<long>(extentY) - 2L * startY) / spacingY + 2);
    sys::Point2d base = origin.Add(directionX.Multiply(startX)).Add(directionY.Multiply(startY));
    // Pattern 0 is staggered and takes a second pass over a shifted grid; any other value is a
    // plain rectangular grid.
    const int passes = pattern != 0 ? 1 : 2;
    for (int pass = 0; pass < passes; ++pass) {
        // The mask matches the 16 bits in which LayOut keeps rows and columns.
        for (long j = 0; j < (rowsN & 0xFFFF); ++j) {
            for (long k = 0; k < (cols & 0xFFFF); ++k) {
                const sys::Point2d p = base.Add(directionY.Multiply(static_cast<double>(j) * spacingY))
                                           .Add(directionX.Multiply(static_cast<double>(k) * spacingX));
                // Only a result of 1 counts as inside, so a chair exactly on the slab edge is
                // dropped.
                if (sys::PointInPolygon2d(outline, p) != 1) continue;
                // Fewer than three points enclose nothing, so an empty exclusion removes no
                // chairs.
                if (exclusion.size() >= 3 &&
                    sys::PointInPolygon2d(exclusion, p) == 1)
                    continue;
                positions.push_back(p);
            }
        }
        // Moves the base half a spacing both ways for the second pass: with 600 by 600 and a first
        // chair at (300, 300), the second grid starts at (600, 600), in the middle of four chairs.
        base = base.Add(directionX.Multiply(spacingX / 2.0)).Add(directionY.Multiply(spacingY / 2.0));
    }
    return positions;
}

// Must run after a change to the frame, spacings, start distances, outline or exclusion, or the
// count goes stale. Everything is set to 0 first, so a zero spacing leaves an empty group.
void ZMaDeng::LayOut() {
    count = 0;
    columns = rows = 0;
    if (spacingX == 0 || spacingY == 0) return;
    // The same formula as in Positions, and the two have to change together. It gives the size of
    // one pass's grid, including points that are later dropped, so columns times rows is not the
    // count.
    columns = static_cast<std::uint16_t>(std::max(0L, (static_cast<long>(extentX) - 2L * startX) / spacingX + 2));
    rows = static_cast<std::uint16_t>(std::max(0L, (static_cast<long>(extentY) - 2L * startY) / spacingY + 2));
    count = static_cast<std::uint16_t>(Positions().size());
}

// The height is worked out here and not stored: thickness 120 with a deduction of 40 reads 80.
std::wstring ZMaDeng::LabelText() const {
    return type + std::to_wstring(thickness - heightDeduction) + L"高 " + std::to_wstring(count) + L"个";
}

// Clone and Read both copy through here, so a field added to the record but not to this list would
// be lost in copies and on loading.
void ZMaDeng::AssignFields(const ZMaDeng& o) {
    type = o.type;
    number = o.number;
    bar = o.bar;
    spacingX = o.spacingX;
    spacingY = o.spacingY;
    pattern = o.pattern;
    outline = o.outline;
    labelPoint = o.labelPoint;
    labelOffset = o.labelOffset;
    thickness = o.thickness;
    heightDeduction = o.heightDeduction;
    exclusion = o.exclusion;
    origin = o.origin;
    directionX = o.directionX;
    directionY = o.directionY;
    startX = o.startX;
    startY = o.startY;
    extentX = o.extentX;
    extentY = o.extentY;
    count = o.count;
    columns = o.columns;
    rows = o.rows;
    chairBarId = o.chairBarId;
}

sys::HandledObject* ZMaDeng::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](ZMaDeng& copy) { copy.AssignFields(*this); });
}

bool ZMaDeng::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZMaDeng& o) {
        return type == o.type && number == o.number && bar.grade == o.bar.grade &&
               bar.diameter == o.bar.diameter && spacingX == o.spacingX && spacingY == o.spacingY &&
               pattern == o.pattern && outline == o.outline && workingPolygon == o.workingPolygon &&
               labelPoint == o.labelPoint && labelOffset == o.labelOffset && thickness == o.thickness &&
               heightDeduction == o.heightDeduction && exclusion == o.exclusion && origin == o.origin &&
               directionX == o.directionX && directionY == o.directionY && startX == o.startX &&
               startY == o.startY && extentX == o.extentX && extentY == o.extentY && count == o.count &&
               columns == o.columns && rows == o.rows && chairBarId == o.chairBarId;
    });
}

// Read takes the fields in exactly this order. The signed numbers written as unsigned 16-bit words
// come back through signed reads: -5 is stored as 65531 and read as -5.
void ZMaDeng::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteWString(type.c_str());
    s->WriteWString(number.c_str());
    s->WriteWString(sys::StoredSpecText(bar).c_str());
    s->WriteUInt16(static_cast<std::uint16_t>(spacingX));
    s->WriteUInt16(static_cast<std::uint16_t>(spacingY));
    s->WriteByte(pattern);
    WritePoints(*s, outline);
    s->WritePoint2d(labelPoint);
    s->WritePoint2d(labelOffset);
    s->WriteUInt16(static_cast<std::uint16_t>(thickness));
    s->WriteUInt16(static_cast<std::uint16_t>(heightDeduction));
    WritePoints(*s, exclusion);
    s->WritePoint2d(origin);
    s->WritePoint2d(directionX);
    s->WritePoint2d(directionY);
    s->WriteUInt16(static_cast<std::uint16_t>(startX));
    s->WriteUInt16(static_cast<std::uint16_t>(startY));
    s->WriteInt32(extentX);
    s->WriteInt32(extentY);
    s->WriteInt32(count);
    s->WriteUInt16(columns);
    s->WriteUInt16(rows);
    s->WriteUInt64(chairBarId);
    // The last field, and only its low byte is stored. Read expects it in version 2 records only.
    s->WriteByte(Layer() & 0xFF);
}

void ZMaDeng::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    if (version > kVersion) throw "err";
    // Read into a fresh group: a record that breaks off leaves this one as it was.
    ZMaDeng r;
    s->ReadWString(r.type);
    s->ReadWString(r.number);
    std::wstring barText;
    s->ReadWString(barText);
    r.bar = sys::GradeDiameter::FromText(barText.c_str());
    r.spacingX = s->ReadInt16();
    r.spacingY = s->ReadInt16();
    r.pattern = s->ReadByte();
    r.outline = ReadPoints(*s);
    r.labelPoint = s->ReadPoint2d();
    r.labelOffset = s->ReadPoint2d();
    r.thickness = s->ReadInt16();
    r.heightDeduction = s->ReadInt16();
    r.exclusion = ReadPoints(*s);
    r.origin = s->ReadPoint2d();
    r.directionX = s->ReadPoint2d();
    r.directionY = s->ReadPoint2d();
    r.startX = s->ReadInt16();
    r.startY = s->ReadInt16();
    r.extentX = s->ReadInt32();
    r.extentY = s->ReadInt32();
    r.count = static_cast<std::uint16_t>(s->ReadInt32());
    r.columns = s->ReadUInt16();
    r.rows = s->ReadUInt16();
    // What an older record lacks: version 0 has neither id nor layer, so this group keeps its own;
    // version 1 has the id and goes to layer 1; version 2 has both. The id has to be copied into
    // r, because AssignFields overwrites it.
    int layer = Layer();
    r.chairBarId = chairBarId;
    if (version >= 1) r.chairBarId = s->ReadUInt64();
    if (version == 1) layer = 1;
    if (version == 2) layer = s->ReadByte();
    AssignFields(r);
    SetLayer(layer);
}

// The label appears only in render mode 0. The marks need both the display switch and colour mode
// 1, and are computed again at each drawing.
void ZMaDeng::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    draw->SetColor(255, 0, 0);
    if (draw->RenderMode() == 0) {
        const sys::Point2d at = labelPoint.Add(labelOffset);
        draw->DrawText(sys::Point3d(at.x, at.y, 0.0), LabelText().c_str(),
                       static_cast<float>(ModuleSlabProjectSettings().TextHeight + 20), 0.0f, 1, 0.7f);
    }
    if (ModuleDisplaySwitches().ShowBarLayoutLines && colorMode == 1) {
        draw->SetColor(0, 255, 0);
        for (const sys::Point2d& p : Positions()) {
            // An open caret with its tip on the chair's position: for (1000, 1000) it runs from
            // (930, 930) up to the tip and down to (1070, 930).
            const sys::Point2d mark[3] = {{p.x - 70, p.y - 70}, p, {p.x + 70, p.y - 70}};
            draw->DrawPolyline(mark, 3, 30.0, false);
        }
    }
}

void ZMaDeng::DrawInPenColor(sys::WorldDraw* draw, void* options) {
    if (draw == nullptr || options == nullptr) return;
    const auto* bytes = static_cast<const unsigned char*>(options);
    std::uint32_t flags = 0;
    // The flags are the second 32-bit word of the options block, so the block must hold at least 8
    // bytes. Copying the bytes avoids a read through a misaligned or wrongly typed pointer.
    std::memcpy(&flags, bytes + sizeof(std::uint32_t), sizeof flags);
    if (bytes[0] != 0 || (flags & kExportTexts) == 0 || (flags & kExportChairs) == 0) return;
    // Colour mode 0 keeps the position marks out, so only the label can be drawn.
    WorldDraw(draw, 0);
}

// The one grip sits on the label and has index -1, the value MoveGrip looks for.
void ZMaDeng::GetGrips(sys::GripArray* grips) {
    const sys::Point2d at = labelPoint.Add(labelOffset);
    grips->Add(sys::Point3d(at.x, at.y, 0.0), -1);
}

// Moves the offset and leaves labelPoint alone. Since CollectRebarIn goes by the label's place,
// dragging it into another partition also moves the group to that partition's list.
void ZMaDeng::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip != nullptr && grip->Index() == -1) labelOffset = labelOffset.Add(sys::Point2d(drag.offset.x, drag.offset.y));
}

void ZMaDeng::GetProperties(sys::EntityPropertyList* list) {
    const auto text = [&](const wchar_t* name, const std::wstring& value) {
        const sys::Variant v = sys::Variant::FromString(value.c_str());
        list->Add(kCategory, name, &v, nullptr, nullptr);
    };
    // The trailing underscore keeps the member number visible for the row that shows it below.
    const auto number_ = [&](const wchar_t* name, std::int32_t value, const wchar_t* description = nullptr) {
        const sys::Variant v = sys::Variant::FromInt(value);
        list->Add(kCategory, name, &v, description, nullptr);
    };
    // SetProperty recognises rows by these same names, so a name has to be changed in both
    // methods.
    text(L"类型", type);
    text(L"编号", number);
    text(L"级别直径", BarText(bar));
    number_(L"X间距", spacingX);
    number_(L"Y间距", spacingY);
    number_(L"X起步距", startX);
    number_(L"Y起步距", startY);
    number_(L"板厚", thickness);
    number_(L"高度扣减", heightDeduction, L"高度=板厚-高度扣减");
}

// False means that nothing was changed: a null argument, an unknown row, a bar text that does not
// parse, or a number out of range.
bool ZMaDeng::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr || value == nullptr) return false;
    const std::wstring row = name;
    const wchar_t* textValue = value->GetString();
    const std::wstring textOf = textValue != nullptr ? textValue : L"";
    if (row == L"类型") {
        type = textOf;
        return true;
    }
    if (row == L"编号") {
        number = textOf;
        return true;
    }
    if (row == L"级别直径") {
        const sys::GradeDiameter parsed = sys::GradeDiameter::FromText(textOf.c_str());
        if (!parsed.IsValid()) return false;
        bar = parsed;
        return true;
    }
    // The value's whole number, each kept in 16 bits: a number past them, which would wrap, is
    // refused without a word. A negative one is stored as typed (a spacing of 0 lays no chairs).
    const bool known = row == L"板厚" || row == L"高度扣减" || row == L"X间距" || row == L"Y间距" ||
                       row == L"X起步距" || row == L"Y起步距";
    if (!known) return false;
    const std::int32_t v = value->ToInt();
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) return false;
    // The final else stands for the one known name left over, so a row added to the list above
    // needs its own branch before it.
    if (row == L"板厚") thickness = Short(v);
    else if (row == L"高度扣减") heightDeduction = Short(v);
    else if (row == L"X间距") spacingX = Short(v);
    else if (row == L"Y间距") spacingY = Short(v);
    else if (row == L"X起步距") startX = Short(v);
    else startY = Short(v);
    // Hands the number back as text, so the caller's value shows what was stored.
    value->AssignString(std::to_wstring(v).c_str());
    // Thickness and deduction affect only the height, which is computed when needed. A new spacing
    // does not move the start distance: one of 300 that came from S/2 stays 300 when the spacing
    // becomes 800.
    if (row != L"板厚" && row != L"高度扣减") LayOut();
    return true;
}

// The label offset is relative to the label point, and the directions and extents are relative to
// the origin, so a shift of the slab leaves them and the count valid.
void ZMaDeng::TransformBy(const sys::Matrix44& matrix) {
    labelPoint = matrix.TransformPoint2d(labelPoint);
    origin = matrix.TransformPoint2d(origin);
    for (sys::Point2d& p : outline) p = matrix.TransformPoint2d(p);
    for (sys::Point2d& p : exclusion) p = matrix.TransformPoint2d(p);
}

int ZMaDeng::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

// Returns the number of rows added, 0 or 1. Without partitions the group is listed wherever its
// label lies.
int ZMaDeng::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions) {
    if (list == nullptr) return 0;
    if (partitions != nullptr) {
        const sys::Point2d label = labelPoint.Add(labelOffset);
        if (partitions->IndexOfPoint(&label) != partitions->Selected()) return 0;
    }
    list->AddRebar(this);
    return 1;
}

// The id is reported once: it is zeroed even when no list is given, so a second call adds nothing.
void ZMaDeng::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr && chairBarId != 0) handles->push_back(chairBarId);
    chairBarId = 0;
}

// Appends to the caller's text instead of replacing it, as the two description methods below do.
void ZMaDeng::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out += number;
}

sys::GradeDiameter* ZMaDeng::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = bar;
    return out;
}

// The count already covers the whole group, hence a multiplier of 1. It is the stored number, so
// it is only as fresh as the last LayOut or Read.
int ZMaDeng::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return count;
}

void ZMaDeng::AppendDescription(std::wstring* text) const {
    if (text == nullptr) return;
    *text += std::to_wstring(spacingX) + L"x" + std::to_wstring(spacingY) + (pattern != 0 ? L"矩" : L"梅");
}

void ZMaDeng::CategoryText(std::wstring* text) const {
    if (text != nullptr) *text += L"&08A马凳";
}

// Uses the same function as the stored chair bar, so both kinds give the list the same shape for
// equal type, bar and height.
void ZMaDeng::DescribeShape(Perform* visitor, int, int) const {
    if (visitor != nullptr) DescribeChairShape(*visitor, type, bar, thickness - heightDeduction);
}

} // namespace gravik
