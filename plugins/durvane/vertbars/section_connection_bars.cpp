#include "plugins/durvane/vertbars/section_connection_bars.h"

#include <algorithm>
#include <cmath>

#include "plugins/durvane/common/floor_below.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/anchorage.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/vertbars/support_search.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

namespace {

struct Binding {
    const WallSectionRecord* section = nullptr;
    const WallSectionLevel* level = nullptr;
    bool lowestFloor = false;
};

Binding Bind(const CQiangGouJian& wall) {
    Binding binding;
    if (wall.fromSection == 0) return binding;
    std::vector<SectionFloor> floors;
    FillSectionFloors(floors);
    for (const WallSectionRecord& section : CurrentSectionList()) {
        if (section.name != wall.memberName) continue;
        binding.section = &section;
        binding.level = section.LevelOfFloor(wall.BlockId(), floors);
        binding.lowestFloor =
            binding.level != nullptr && !section.levels.empty() && binding.level == &section.levels[0];
        return binding;
    }
    return binding;
}

std::int32_t Formula(const CQiangGouJian& wall, const std::wstring& text, sys::GradeDiameter spec, int A,
                     int H, int seismic, int concrete) {
    return EvalFormulaAH(A, H, spec.DiameterInt(), wall.BlockId(), spec.grade, text, seismic, concrete);
}

bool StartsWithMinus(const std::wstring& text) {
    return !text.empty() && text.front() == L'-';
}

sys::Bound2d SegmentBounds(const CQiangGouJian& wall, int j) {
    sys::Bound2d box;
    if (j < 0 || static_cast<std::size_t>(j) >= wall.segments.size()) return box;
    for (const WallLoopVertices& loop : wall.segments[static_cast<std::size_t>(j)].loops)
        for (const sys::PolyVertex& v : loop)
            box.Extend(v.point);
    return box;
}

// The roof level at the foot: the first roof outline that holds it is asked its key 9.
bool RoofAt(const OutlineList& outlines, const EntityList& roofs, const sys::Point2d& p, double& z) {
    for (std::size_t k = 0; k < outlines.size() && k < roofs.size(); ++k) {
        if (LocatePointInPolygon(p, outlines[k]) == 0) continue;
        sys::Point3d at(p.x, p.y, 0.0);
        if (!roofs[k]->GetProperty(kMemberLevelsAt, &at)) return false;
        z = at.z;
        return true;
    }
    return false;
}

} // namespace

void MakeConnectionBarRecords(const CQiangGouJian& wall, const BarRowLine& row, int rowIndex,
                              ConnectionBarRecords& out, const BarZoneCorners& corners, int j, int startKind,
                              int endKind, const sys::RebarSpacingSpec& spec, bool dowel) {
    std::vector<sys::Point2d> positions;
    LayOutBarsAlongRow(row, positions, spec.Spacing(), corners, wall, rowIndex, j, startKind, endKind, true);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        auto record = std::make_unique<ConnectionBarRecord>();
        record->row = rowIndex;
        record->index = static_cast<std::int32_t>(i);
        record->position = positions[i];
        if (dowel) {
            record->lowerSpec = spec;
            record->needsAnchorage = 1;
        } else {
            record->upperSpec = spec;
        }
        out.push_back(std::move(record));
    }
}

void FindSlabsAtWallTop(std::uint64_t floor, std::int32_t wallBottom, std::int32_t wallHeight,
                        ConnectionBarRecords& records) {
    const std::int64_t top = static_cast<std::int64_t>(wallBottom) + wallHeight;
    EntityList slabs;
    CollectFloorEntities(floor, kSlabClass, slabs);
    for (const sys::HandledObject* slab : slabs) {
        std::int32_t range[2] = {0, 0};
        slab->GetProperty(kMemberTopBottom, range);
        if (!(range[1] <= top && top <= range[0])) continue;
        sys::Bound2d box;
        slab->GetProperty(kMemberPlanBox, &box);
        for (const auto& r : records)
            if (!r->needsAnchorage && r->support == nullptr && box.Contains(r->position)) r->support = slab;
    }
}

void SetConnectionBarLengths(const CQiangGouJian& wall, int j, ConnectionBarRecords& records,
                             WallBarList& out) {
    sys::Database* database = OpenDatabase();
    const std::uint64_t next = database != nullptr ? database->NextFloorId(wall.BlockId()) : 0;
    int hUp = 3000;
    if (next == 0 || !GetFloorInfo(next, nullptr, &hUp, nullptr)) hUp = 3000;
    int hOwn = 3000;
    GetFloorInfo(wall.BlockId(), nullptr, &hOwn, nullptr);
    const Binding binding = Bind(wall);
    if (binding.section != nullptr && binding.level != nullptr) {
        for (const auto& r : records) {
            const int h = r->topLevel - r->supportTop;
            const bool upward = r->needsAnchorage == 0;
            const auto& pair = upward ? binding.level->topParts : binding.section->bottomParts;
            const SectionStrengtheningBar& part = pair[r->row == 0 ? 0 : 1];
            const sys::GradeDiameter spec = part.spec.Spec();
            const int seismic = MemberGrade(r->support, kMemberSeismicGrade);
            const int concrete = MemberGrade(r->support, kMemberConcreteGrade);
            if (upward) {
                if (part.upperText.empty()) continue;
                if (r->support != nullptr && IsClass(r->support->ClassName(), kSlabClass)) {
                    std::int32_t thickness = 0;
                    if (r->support->GetProperty(kMemberThickness, &thickness)) r->slabThickness = thickness;
                }
                const int A = r->slabThickness - 50;
                r->upperStub = Formula(wall, part.upperText, spec, A, hUp, seismic, concrete);
                r->upperOverlap = Formula(wall, part.lowerText, spec, A, h, seismic, concrete);
                r->mainTopBend = 0;
                if (!part.bendText.empty()) {
                    r->upperStub = -50;
                    r->mainTopBend = Formula(wall, part.bendText, spec, A, h, seismic, concrete);
                    if (r->mainTopBend < 0 && !StartsWithMinus(part.bendText))
                        r->mainTopBend = 15 * spec.DiameterInt();
                }
            } else {
                const int A = r->anchorageLength;
                r->lowerStub = Formula(wall, part.upperText, spec, A, h, seismic, concrete);
                r->lowerAnchorage = Formula(wall, part.lowerText, spec, A, h, seismic, concrete);
                if (r->dowelBottomBend != kStraightFoot)
                    r->dowelBottomBend = Formula(wall, part.bendText, spec, A, h, seismic, concrete);
                if (r->dowelBottomBend < 0 && !StartsWithMinus(part.bendText))
                    r->dowelBottomBend = 15 * spec.DiameterInt();
            }
        }
    }
    if (wall.topFollowsRoof != 0) {
        const sys::Bound2d box = SegmentBounds(wall, j);
        OutlineList outlines;
        EntityList roofs;
        CollectRoofOutlines(wall.BlockId(), box, outlines, roofs);
        if (!roofs.empty()) {
            for (const auto& r : records) {
                double z = 0.0;
                if (!RoofAt(outlines, roofs, r->position, z)) continue;
                if (r->upperSpec.Spacing() > 0) {
                    r->topLevel = static_cast<std::int32_t>(std::trunc(z));
                    r->upperStub = 0;
                }
                if (r->lowerSpec.Spacing() > 0 && r->lowerStub > z)
                    r->lowerStub = static_cast<std::int32_t>(std::trunc(z));
            }
        } else if (next != 0) {
            CollectRoofOutlines(next, box, outlines, roofs);
            for (const auto& r : records) {
                double z = 0.0;
                if (r->upperSpec.Spacing() <= 0 || !RoofAt(outlines, roofs, r->position, z)) continue;
                if (r->upperStub > z) {
                    r->topLevel = hOwn + static_cast<std::int32_t>(std::trunc(z));
                    r->upperStub = 0;
                }
            }
        }
    }
    if (j >= 0 && static_cast<std::size_t>(j) + 1 < wall.path.size() &&
        static_cast<std::size_t>(j) < wall.segments.size()) {
        const std::int32_t c = ModuleWallSettings().EndCover;
        const sys::Point2d a = wall.path[static_cast<std::size_t>(j)].point;
        const sys::Point2d dir = wall.path[static_cast<std::size_t>(j) + 1].point.Subtract(a).Normalized();
        const sys::Point2d e = dir.Perpendicular();
        const double t = wall.thickness;
        for (const WallOpening& o : wall.segments[static_cast<std::size_t>(j)].openings) {
            const std::vector<sys::PolyVertex> rect{
                sys::PolyVertex(a.Add(dir.Multiply(o.from)).Add(e.Multiply(t)), 0.0f),
                sys::PolyVertex(a.Add(dir.Multiply(o.from)).Subtract(e.Multiply(t)), 0.0f),
                sys::PolyVertex(a.Add(dir.Multiply(o.to)).Subtract(e.Multiply(t)), 0.0f),
                sys::PolyVertex(a.Add(dir.Multiply(o.to)).Add(e.Multiply(t)), 0.0f)};
            for (const auto& r : records) {
                if (PointInOutline(rect, r->position) == 0) continue;
                const std::int32_t above = o.bottom + o.height + c;
                if (r->upperSpec.Spacing() > 0 && r->topLevel - r->upperOverlap < above)
                    r->upperOverlap = r->topLevel - above;
                if (r->lowerSpec.Spacing() > 0 && r->supportTop + r->lowerStub > o.bottom - c)
                    r->lowerStub = o.bottom - c - r->supportTop;
            }
        }
    }
    for (const auto& r : records)
        r->MakeBars(out, wall);
}

void MakeSectionConnectionBars(CQiangGouJian& wall, int stamp, int j, const BarRowLines& rows,
                               const BarZoneCorners& corners, int startKind, int endKind,
                               std::int32_t bottomLevel, std::int32_t topLevel, WallBarList& out) {
    const Binding binding = Bind(wall);
    if (binding.section == nullptr || binding.level == nullptr) return;
    const int n = std::min(wall.RowCount(), 9);
    if (n < 1 || rows[0].empty()) return;
    const int last = n - 1;
    ConnectionBarRecords records;
    const auto& up = binding.level->topParts;
    if (!up[0].upperText.empty())
        MakeConnectionBarRecords(wall, rows[0], 0, records, corners, j, startKind, endKind, up[0].spec,
                                 false);
    if (!up[1].upperText.empty() && !rows[static_cast<std::size_t>(last)].empty())
        MakeConnectionBarRecords(wall, rows[static_cast<std::size_t>(last)], last, records, corners, j,
                                 startKind, endKind, up[1].spec, false);
    if (binding.lowestFloor) {
        const auto& down = binding.section->bottomParts;
        if (!down[0].upperText.empty())
            MakeConnectionBarRecords(wall, rows[0], 0, records, corners, j, startKind, endKind, down[0].spec,
                                     true);
        if (!down[1].upperText.empty() && !rows[static_cast<std::size_t>(last)].empty())
            MakeConnectionBarRecords(wall, rows[static_cast<std::size_t>(last)], last, records, corners, j,
                                     startKind, endKind, down[1].spec, true);
    }
    if (records.empty()) return;
    BarFeet dowels;
    for (const auto& r : records) {
        r->topLevel = topLevel;
        if (r->needsAnchorage) {
            r->supportTop = 0;
            r->supportBottom = 0;
            dowels.push_back(r.get());
        } else {
            r->supportTop = bottomLevel;
        }
    }
    sys::Database* database = OpenDatabase();
    const std::uint64_t floor = wall.BlockId();
    const std::uint64_t previous = database != nullptr ? database->PreviousFloorId(floor) : 0;
    // Foundations (and beams, within the building) below, in the plan of the floor below.
    sys::Matrix44 toBelow;
    const std::uint64_t floorBelow = FindFloorBelow(floor, &toBelow);
    int floorBottom = 0;
    GetFloorInfo(floor, nullptr, nullptr, &floorBottom);
    if (!dowels.empty()) {
        const std::int32_t wallBottom = floorBottom + bottomLevel;
        FindFoundationUnderBars(stamp, floor, dowels, nullptr);
        FindFoundationUnderBars(stamp, floorBelow, dowels, &toBelow);
        if (!FindBeamsUnderBars(stamp, floor, wallBottom, dowels, nullptr))
            FindBeamsUnderBars(stamp, floorBelow, wallBottom, dowels, &toBelow);
        FindColumnsUnderBars(stamp, previous, wallBottom, dowels);
        FindWallsUnderBars(stamp, previous, dowels);
    }
    FindSlabsAtWallTop(floor, floorBottom + bottomLevel, topLevel - bottomLevel, records);
    for (const auto& r : records)
        if (r->needsAnchorage) AnchorDowelInSupport(*r);
    SetConnectionBarLengths(wall, j, records, out);
}

} // namespace durvane
