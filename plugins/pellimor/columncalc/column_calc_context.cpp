/*
 * Works out what the calculation of one column needs to know about its surroundings: its height,
 * what it stands on, the joint at its top, its densified lengths and the zones made from them.
 * ComputeColumnCalcContext does this in a fixed order, because the roof settles the height, the
 * beam search uses that height, the top joint comes from the beams found, and the densified
 * lengths need the clear height that is left. Results go partly into the column's section and
 * partly to the caller through zones and length.
 */
#include "plugins/pellimor/columncalc/column_calc_context.h"

#include <algorithm>

#include "plugins/pellimor/column/column_roofs.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/floor_below.h"
#include "plugins/pellimor/column/run_column_index.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {

namespace {

// Both limits also serve as marks for a level not found, besides bounding Clamp.
constexpr std::int32_t kNMax = 2147483647;
constexpr std::int32_t kNMin = -2147483647 - 1;

std::uint64_t Neighbour(std::uint64_t floor, int step) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floor == 0) return 0;
    return step < 0 ? database->PreviousFloorId(floor) : database->NextFloorId(floor);
}

// The first column of the floor whose plan outline overlaps the outline; null when none.
const sys::HandledObject* OverlappingColumn(std::uint64_t floor, const std::vector<sys::PolyVertex>& outline) {
    const sys::HandledObject* found = nullptr;
    // Answers true to go on and false once a column is found. Only the first outline of a
    // candidate is tested.
    const auto consider = [&](sys::HandledObject& m) {
        if (!Named(m, "CZhuGouJian")) return true;
        const OutlineList outlines = Outlines(m);
        if (outlines.empty()) return true;
        const auto& other = outlines.front();
        if (!OutlinesOverlap(other.data(), static_cast<int>(other.size()), outline.data(),
                             static_cast<int>(outline.size())))
            return true;
        found = &m;
        return false;
    };
    // Within a calculation run only the columns near the outline's box are looked at.
    sys::Bound2d box;
    sys::BulgePolygonBounds(box, outline.data(), static_cast<int>(outline.size()));
    std::vector<std::uint64_t> near;
    if (!outline.empty() && RunColumnsNear(floor, box, near)) {
        for (std::uint64_t handle : near)
            if (sys::HandledObject* m = ReadObject(nullptr, handle))
                if (!consider(*m)) break;
        return found;
    }
    ForEachEntity(floor, consider);
    return found;
}

// Passes null through, so the answer of OverlappingColumn can be handed in unchecked.
const CZhuGouJian* AsColumn(const sys::HandledObject* m) {
    return m != nullptr && m->IsKindOf(&CZhuGouJian::ClassDesc) ? static_cast<const CZhuGouJian*>(m) : nullptr;
}

// Sums are formed in 64 bits and held at the 32-bit limits here, so they saturate instead of
// wrapping round.
std::int32_t Clamp(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, kNMin, kNMax));
}

} // namespace

// height is read as well as written and can only go down. A caller that passes kNMax and gets it
// back knows that no roof limits the column.
void LowerColumnTopToRoof(const CZhuGouJian& column, std::int32_t storeyHeight, std::int32_t& height) {
    if (column.topByRoofLine == 0) return;
    const bool upper = column.section.topMode == 1;
    std::vector<sys::HandledObject*> roofs;
    std::vector<std::vector<sys::PolyVertex>> outlines;
    if (!FindRoofsOver(column, roofs, outlines, upper)) return;
    const std::vector<sys::PolyVertex> own = column.PlanOutline();
    for (std::size_t r = 0; r < roofs.size(); ++r) {
        const auto& outline = outlines[r];
        for (const sys::PolyVertex& v : own) {
            // The roof is sampled at the outline vertices that lie under it, and the lowest level
            // found counts.
            if (PointInOutline(outline.data(), static_cast<int>(outline.size()), v.point) == 0) continue;
            sys::Point3d answer(v.point.x, v.point.y, 0);
            if (!roofs[r]->GetProperty(9, &answer)) continue;
            // Roofs of the floor above give levels relative to that floor: 400 there with a storey
            // of 3000 is 3400 here. On the column's own floor a roof at or below the column's
            // bottom is passed over.
            std::int64_t level = Whole(answer.z);
            if (upper)
                level += storeyHeight;
            else if (level <= column.section.bottomOffset)
                continue;
            if (level < height) height = Clamp(level);
        }
    }
}

// clearHeight must already exclude the top joint, so topDeduction has to be known first.
void SetDenseZoneLengths(CZhuGouJian& column, std::int32_t clearHeight) {
    const std::int32_t Hc = Whole(MaxOutlineEdge(column));
    const ColumnFloorSettings& floorSettings = GetFloorSettings(column.BlockId());
    column.section.bottomDenseLength = EvalBottomDenseZone(floorSettings, clearHeight, Hc);
    column.section.topDenseLength = EvalTopDenseZone(floorSettings, clearHeight, Hc);
}

// Appends to zones without clearing it and rewrites the section's top and derived lengths. Answers
// false when the column below has upperFloorFlag set, since that column's own calculation already
// spans this floor.
bool ComputeColumnCalcContext(CZhuGouJian& column, std::vector<ColumnZone>& zones, std::int32_t& length) {
    ZhuSection& section = column.section;
    const std::uint64_t F = column.BlockId();
    sys::Bound2d B0;
    column.GetProperty(2, &B0);
    const std::vector<sys::PolyVertex> outline = column.PlanOutline();
    const sys::Point2d P((B0.min.x + B0.max.x) / 2, (B0.min.y + B0.max.y) / 2);
    std::int32_t H = section.Height(F);
    int S = 0, Z0 = 0;
    GetFloorInfo(F, nullptr, &S, &Z0);
    const std::int32_t O = section.bottomOffset;
    const std::int64_t T = std::int64_t{O} + H;

    // 3. The roof line.
    std::int32_t R = kNMax;
    LowerColumnTopToRoof(column, S, R);
    // With a storey of 3000, an old top of 3000 and a roof at 2600, the top offset becomes -400
    // and H drops by 400. A roof above the old top raises H in the same way.
    if (R != kNMax) {
        if (section.topMode != 1) section.topMode = 2;
        section.topOffset = Clamp(std::int64_t{R} - S);
        H = Clamp(H - (T - R));
    } else {
        // The height is read again because the reset may have moved the top.
        section.SetTop(0, true);
        H = section.Height(F);
    }

    // 4, 5. The columns below and above.
    const sys::HandledObject* below = outline.empty() ? nullptr : OverlappingColumn(Neighbour(F, -1), outline);
    const CZhuGouJian* belowColumn = AsColumn(below);
    const bool belowCarriesStirrups = belowColumn != nullptr && belowColumn->upperFloorFlag != 0;
    std::int32_t Ha = 0;
    // Only a column that spans the next floor needs the height above; otherwise Ha stays 0.
    if (column.upperFloorFlag != 0 && !outline.empty()) {
        if (const CZhuGouJian* above = AsColumn(OverlappingColumn(Neighbour(F, 1), outline)))
            Ha = above->section.Height(above->BlockId());
    }

    // 6. The foundation, on this floor or the floor below.
    int Fb = kNMin, Ft = kNMin;
    FindHostEntitiesByClass(F, P, Fb, Ft, false);
    // The floor below is searched only if this one has no foundation under the point, which is
    // first moved into that floor's coordinates.
    if (Fb == kNMin) {
        sys::Matrix44 M;
        const std::uint64_t down = FindFloorBelow(F, &M);
        if (down != 0) FindHostEntitiesByClass(down, M.TransformPoint2d(P), Fb, Ft, false);
    }

    // 7 to 9. The beams.
    const bool construction = column.ColumnType() == 1 || column.ColumnType() == 2;
    std::int32_t Bb = kNMax, Bd = kNMax;
    std::vector<ColumnZone> J;
    sys::Bound2d B1 = B0;
    // The box is widened by 1 mm on this floor to reach beams at the column's faces, and narrowed
    // by 1 mm on the floor below so that beams merely touching it stay out.
    B1.min = {B1.min.x - 1, B1.min.y - 1};
    B1.max = {B1.max.x + 1, B1.max.y + 1};
    const std::int32_t Cb = Clamp(std::int64_t{Z0} + O);
    FindBeamsAtColumn(F, B1, Cb, H, construction, Bb, Bd, &J);
    if (Bb == kNMax) {
        sys::Matrix44 M;
        const std::uint64_t down = FindFloorBelow(F, &M);
        sys::Bound2d B2;
        PlanBoxIn(column, B2, M);
        B2.min = {B2.min.x + 1, B2.min.y + 1};
        B2.max = {B2.max.x - 1, B2.max.y - 1};
        // No range list is passed: beams of the floor below can carry the column but form no joint
        // within it.
        FindBeamsAtColumn(down, B2, Cb, H, construction, Bb, Bd, nullptr);
    }
    // From here H covers both floors, and the beams of the next floor add their ranges to J.
    if (column.upperFloorFlag != 0) {
        H = Clamp(std::int64_t{H} + Ha);
        FindBeamsAtColumn(Neighbour(F, 1), B1, Cb, H, construction, Bb, Bd, &J);
    }
    length = H;

    // 11. What the column stands on.
    if (Fb != kNMin)
        section.footingThickness = Clamp(std::int64_t{Ft} - Fb);
    else if (below != nullptr)
        section.footingThickness = kStandsOnColumn;
    else if (Bb != kNMax)
        section.footingThickness = kStandsOnBeam;

    // 12. The top joint.
    std::int32_t D = 0;
    // Merging first makes overlapping beams count as one joint, so D takes in their full depth.
    MergeOverlappingRanges(J);
    const std::int64_t Ct = std::int64_t{Cb} + H;
    for (auto it = J.begin(); it != J.end(); ++it) {
        if (it->bottom < Cb) it->bottom = Cb;
        // The first range that reaches to within 500 mm of the top is the top joint. For a column
        // from 0 to 3000 a range of 2400 to 2900 qualifies and D is 600. It leaves J so that it is
        // not added again as an intermediate joint.
        if (std::int64_t{it->top} + 500 >= Ct) {
            D = Clamp(Ct - it->bottom);
            J.erase(it);
            break;
        }
    }
    section.topDeduction = D;

    // 13. The densified lengths.
    SetDenseZoneLengths(column, Clamp(std::int64_t{H} - D));
    const std::int32_t Ld = section.bottomDenseLength, Lu = section.topDenseLength;

    // 14. The zones, floor-relative.
    const auto zone = [](std::int64_t bottom, std::int64_t top) {
        // An inverted range becomes an empty zone instead of being left out, so the bottom and top
        // zones are always the first two added.
        return bottom > top ? ColumnZone{0, 0} : ColumnZone{Clamp(bottom), Clamp(top)};
    };
    const std::int64_t topOfClear = std::int64_t{O} + H - D;
    zones.push_back(zone(O, std::int64_t{O} + Ld));
    zones.push_back(zone(topOfClear - Lu, topOfClear));
    // J holds absolute levels, so the floor's level Z0 is taken off. Construction columns get no
    // joint zones, and their length ends below the top joint instead.
    if (!construction) {
        for (const ColumnZone& j : J)
            zones.push_back({Clamp(std::int64_t{j.bottom} - Z0), Clamp(std::int64_t{j.top} - Z0)});
        if (D > 0) zones.push_back({Clamp(topOfClear), Clamp(std::int64_t{O} + H)});
    } else {
        length = Clamp(std::int64_t{H} - D);
    }
    return !belowCarriesStirrups;
}

} // namespace pellimor
