/*
 * Turns the strengthening notations of a wall section into bars for one wall segment. Records are
 * first laid out with positions and specs only, then slabs at the wall top are attached to the
 * upward ones, and last the lengths are worked out and the bars made. The slabs have to be
 * attached before the lengths, because the formulas read the support's grades and thickness.
 * Laying and measuring each bind the section anew, so both depend on the wall following the same
 * section in between.
 */
#include "plugins/durvane/vertbars/section_connection_bars.h"

#include <algorithm>
#include <cmath>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/anchorage.h"
#include "plugins/durvane/vertbars/followed_section.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/vertbars/opening_outline.h"
#include "plugins/durvane/vertbars/segment_roofs.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

namespace {

std::int32_t Formula(const CQiangGouJian& wall, const std::wstring& text, sys::GradeDiameter spec, int A,
                     int H, int seismic, int concrete) {
    return EvalFormulaAH(A, H, spec.DiameterInt(), wall.BlockId(), spec.grade, text, seismic, concrete);
}

// Tells a formula that is meant to be negative from one whose result merely came out below zero.
bool StartsWithMinus(const std::wstring& text) {
    return !text.empty() && text.front() == L'-';
}

// The roof level at the foot: the first roof outline that holds it is asked its key 9.
bool RoofAt(const OutlineList& outlines, const EntityList& roofs, const sys::Point2d& p, double& z) {
    // Outlines and roofs are parallel lists, so index k must mean the same roof in both. When the
    // first roof that holds the point does not answer, the search ends with false and no later
    // roof is tried.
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

WallSectionBinding BindWallSection(const CQiangGouJian& wall) {
    WallSectionBinding binding;
    std::vector<SectionFloor> floors;
    const WallSectionRecord* section = FollowedSection(wall, floors);
    if (section == nullptr) return binding;
    binding.level = section->LevelOfFloor(wall.BlockId(), floors);
    // Section and level are set together or not at all, so a caller finding one may use the other.
    // Both pointers refer to records owned elsewhere.
    if (binding.level == nullptr) return binding;
    binding.section = section;
    // Compares addresses, not contents: the level counts as lowest only when it is the very first
    // element of the section's own list.
    binding.lowestFloor = !section->levels.empty() && binding.level == &section->levels[0];
    return binding;
}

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
        // The choice of spec matters later: the roof and opening steps recognise an upward bar by
        // an upper spacing above zero and a dowel by a lower one, while the formulas go by
        // needsAnchorage.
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
    // Widened to 64 bits before adding, so that a large level plus height cannot overflow.
    const std::int64_t top = static_cast<std::int64_t>(wallBottom) + wallHeight;
    EntityList slabs;
    CollectFloorEntities(floor, kSlabClass, slabs);
    for (const sys::HandledObject* slab : slabs) {
        std::int32_t range[2] = {0, 0};
        slab->GetProperty(kMemberTopBottom, range);
        // The range holds top first and bottom second, both inclusive: with the wall top at 3000,
        // a slab of 3000 to 2880 matches and one of 2990 to 2870 does not.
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
    // The height of the floor above feeds the upper stub formula; 3000 stands in when there is no
    // such floor or its data cannot be read.
    int hUp = 3000;
    if (next == 0 || !GetFloorInfo(next, nullptr, &hUp, nullptr)) hUp = 3000;
    int hOwn = 3000;
    GetFloorInfo(wall.BlockId(), nullptr, &hOwn, nullptr);
    const WallSectionBinding binding = BindWallSection(wall);
    if (binding.section != nullptr && binding.level != nullptr) {
        for (const auto& r : records) {
            // Taken before the roof step changes topLevel, so the formulas work with the unclipped
            // height.
            const int h = r->topLevel - r->supportTop;
            const bool upward = r->needsAnchorage == 0;
            const auto& pair = upward ? binding.level->topParts : binding.section->bottomParts;
            const SectionStrengtheningBar& part = pair[r->row == 0 ? 0 : 1];
            const sys::GradeDiameter spec = part.spec.Spec();
            const int seismic = MemberGrade(r->support, kMemberSeismicGrade);
            const int concrete = MemberGrade(r->support, kMemberConcreteGrade);
            if (upward) {
                // Skips the formulas only; the record still goes through the roof and opening
                // steps and still makes its bars.
                if (part.upperText.empty()) continue;
                // The slab's own thickness replaces the record's value only when the query
                // succeeds.
                if (r->support != nullptr && IsClass(r->support->ClassName(), kSlabClass)) {
                    std::int32_t thickness = 0;
                    if (r->support->GetProperty(kMemberThickness, &thickness)) r->slabThickness = thickness;
                }
                // A slab 120 thick gives A = 70.
                const int A = r->slabThickness - 50;
                // The stub stands in the next floor and so takes hUp, while the overlap lies in
                // this wall and takes h.
                r->upperStub = Formula(wall, part.upperText, spec, A, hUp, seismic, concrete);
                r->upperOverlap = Formula(wall, part.lowerText, spec, A, h, seismic, concrete);
                r->mainTopBend = 0;
                // A bend formula overrides the stub just computed with -50 and gives the bar a top
                // bend instead.
                if (!part.bendText.empty()) {
                    r->upperStub = -50;
                    r->mainTopBend = Formula(wall, part.bendText, spec, A, h, seismic, concrete);
                    // A negative result without a leading minus in the text falls back to 15
                    // diameters, 180 for a 12 bar; with the minus the negative value is kept.
                    if (r->mainTopBend < 0 && !StartsWithMinus(part.bendText))
                        r->mainTopBend = 15 * spec.DiameterInt();
                }
            } else {
                // Dowels measure A by their anchorage length, where upward bars use the slab.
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
    // Runs after the formulas, since it overrides their stubs, and before the openings, which need
    // the final topLevel.
    if (wall.topFollowsRoof != 0) {
        const SegmentRoofs over = RoofsOverSegment(wall, j, next);
        if (!over.fromFloorAbove) {
            for (const auto& r : records) {
                double z = 0.0;
                if (!RoofAt(over.outlines, over.roofs, r->position, z)) continue;
                // A roof on the wall's own floor ends the upward bar at the roof level, with
                // nothing left to stand above it.
                if (r->upperSpec.Spacing() > 0) {
                    r->topLevel = static_cast<std::int32_t>(std::trunc(z));
                    r->upperStub = 0;
                }
                if (r->lowerSpec.Spacing() > 0 && r->lowerStub > z)
                    r->lowerStub = static_cast<std::int32_t>(std::trunc(z));
            }
        } else {
            for (const auto& r : records) {
                double z = 0.0;
                if (r->upperSpec.Spacing() <= 0 || !RoofAt(over.outlines, over.roofs, r->position, z)) continue;
                // Here z is measured in the floor above, like the stub, so only a stub reaching
                // past it is cut. With hOwn 3000, z 1200.7 and stub 1500, the top becomes 4200 and
                // the stub 0.
                if (r->upperStub > z) {
                    r->topLevel = hOwn + static_cast<std::int32_t>(std::trunc(z));
                    r->upperStub = 0;
                }
            }
        }
    }
    // The outline needs the segment's end vertex, and segments may be fewer than the path
    // suggests, so both sizes are checked.
    if (j >= 0 && static_cast<std::size_t>(j) + 1 < wall.path.size() &&
        static_cast<std::size_t>(j) < wall.segments.size()) {
        const std::int32_t c = ModuleWallSettings().EndCover;
        for (const WallOpening& o : wall.segments[static_cast<std::size_t>(j)].openings) {
            const std::vector<sys::PolyVertex> rect = OpeningOutline(wall, static_cast<std::size_t>(j), o);
            for (const auto& r : records) {
                if (PointInOutline(rect, r->position) == 0) continue;
                const std::int32_t above = o.bottom + o.height + c;
                // The foot of an upward bar must stay above the opening plus cover. With bottom
                // 900, height 1500 and cover 25 the limit is 2425; a top at 3000 with overlap 800
                // would reach 2200, so the overlap becomes 575.
                if (r->upperSpec.Spacing() > 0 && r->topLevel - r->upperOverlap < above)
                    r->upperOverlap = r->topLevel - above;
                // The dowel's head is held below the opening in the same way. Each opening can
                // only shorten a bar, so their order does not matter.
                if (r->lowerSpec.Spacing() > 0 && r->supportTop + r->lowerStub > o.bottom - c)
                    r->lowerStub = o.bottom - c - r->supportTop;
            }
        }
    }
    // Comes last because the bars are made from the lengths settled above.
    for (const auto& r : records)
        r->MakeBars(out, wall);
}

bool LaySectionConnectionBars(const CQiangGouJian& wall, int j, const BarRowLines& rows,
                              const BarZoneCorners& corners, int startKind, int endKind,
                              ConnectionBarRecords& out) {
    const WallSectionBinding binding = BindWallSection(wall);
    if (binding.section == nullptr || binding.level == nullptr) return false;
    const int n = std::min(wall.RowCount(), 9);
    // Nothing to lay is still true: false is kept for a wall without a section level.
    if (n < 1 || rows[0].empty()) return true;
    const std::size_t last = static_cast<std::size_t>(n - 1);
    const auto lay = [&](const SectionStrengtheningBar& part, std::size_t row, bool dowel) {
        if (!part.upperText.empty() && !rows[row].empty())
            MakeConnectionBarRecords(wall, rows[row], static_cast<int>(row), out, corners, j, startKind,
                                     endKind, part.spec, dowel);
    };
    lay(binding.level->topParts[0], 0, false);
    lay(binding.level->topParts[1], last, false);
    if (binding.lowestFloor) {
        lay(binding.section->bottomParts[0], 0, true);
        lay(binding.section->bottomParts[1], last, true);
    }
    return true;
}

} // namespace durvane
