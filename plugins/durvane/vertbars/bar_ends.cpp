/*
 * Finishes the vertical bar records of one wall segment and turns them into bars, and separately
 * looks up a water stop's level. The passes in CompleteVerticalBars edit the same records in
 * place, and each relies on values left by the one before: joints and stubs first, then roofs,
 * then openings of the floor above, then the wall's own openings. The last pass can split a record
 * in two, so the list may grow. Support levels, anchorage and bends must already be on the records
 * when they arrive. Levels and lengths are whole numbers, so computed heights are truncated.
 */
#include "plugins/durvane/vertbars/bar_ends.h"

#include <algorithm>
#include <cmath>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/vertbars/followed_section.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/vertbars/opening_outline.h"
#include "plugins/durvane/vertbars/segment_roofs.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {

namespace {

constexpr std::uint8_t kJointCutAtOpening = 7;
constexpr std::uint8_t kJointNone = 0;
constexpr const wchar_t* kDefaultJointFormula = L"1.2Lae";

// Cuts towards zero, so 2999.9 gives 2999 and -0.7 gives 0.
std::int32_t Trunc(double v) {
    return static_cast<std::int32_t>(std::trunc(v));
}

int DiameterOf(const VerticalBarRecord& r) {
    return r.spec.Spec().DiameterInt();
}

// The first roof that answers its level at the point (relative to its floor); false for none.
bool RoofLevelAt(const EntityList& roofs, const sys::Point2d& p, double& z) {
    for (const sys::HandledObject* roof : roofs) {
        // The point is both question and answer: x and y go in, and the roof's level comes back in
        // z.
        sys::Point3d at(p.x, p.y, 0.0);
        if (roof != nullptr && roof->GetProperty(kMemberLevelsAt, &at)) {
            z = at.z;
            return true;
        }
    }
    return false;
}

// Used when the wall has no section level to follow; kind and length then come from the general
// joint rules and the default formula.
void ApplyJoints(const CQiangGouJian& wall, VerticalBarRecords& records) {
    const int concrete = wall.ConcreteGrade();
    for (const auto& r : records) {
        const sys::GradeDiameter spec = r->spec.Spec();
        r->jointKind = static_cast<std::uint8_t>(QueryJointType(spec, false));
        const std::int32_t length = JointLength(spec.grade, spec.DiameterInt(), concrete, r->jointKind,
                                                wall.BlockId(), kDefaultJointFormula);
        // A joint cannot be longer than the stub it sits on. The clamp comes before the narrowing
        // to 16 bits, where a length of -5 would otherwise wrap to 65531.
        r->jointLength = static_cast<std::uint16_t>(std::clamp(std::min(length, r->bottomStub), 0, 65535));
    }
}

// The section the wall follows, with its level records for the wall's floor and the floor
// above (either may be null).
struct SectionBinding {
    const WallSectionRecord* section = nullptr;
    const WallSectionLevel* level = nullptr;
    const WallSectionLevel* above = nullptr;
};

// FollowedSection fills the floor list that both level lookups need, so it has to run first. A
// wall without a section returns with all three pointers null, and a next floor id of 0 leaves
// just the upper level null.
SectionBinding BindSection(const CQiangGouJian& wall) {
    SectionBinding binding;
    std::vector<SectionFloor> floors;
    binding.section = FollowedSection(wall, floors);
    if (binding.section == nullptr) return binding;
    binding.level = binding.section->LevelOfFloor(wall.BlockId(), floors);
    sys::Database* database = OpenDatabase();
    const std::uint64_t next = database != nullptr ? database->NextFloorId(wall.BlockId()) : 0;
    if (next != 0) binding.above = binding.section->LevelOfFloor(next, floors);
    return binding;
}

// The row groups of a section: row 0 takes the right-hand face's data, the last row the
// left-hand face's, the rows between the middle layer's.
enum class RowGroup { kFirst, kLast, kMiddle };

RowGroup GroupOf(const VerticalBarRecord& r, int n) {
    // Row 0 is tested first, so a wall with a single row counts as kFirst. With three rows, 0 is
    // kFirst, 1 is kMiddle and 2 is kLast.
    if (r.row == 0) return RowGroup::kFirst;
    if (r.row == n - 1) return RowGroup::kLast;
    return RowGroup::kMiddle;
}

// The low and high stubs of a level record for a storey: a height of -1 takes a quarter (low)
// or a half (high) of it, one above two thirds is held to 0.66 of it.
void StubsOf(const WallSectionLevel& level, int storey, std::int32_t& low, std::int32_t& high) {
    // ClampJoints changes the heights it works on, so it gets a copy and the section's own record
    // keeps its values.
    WallSectionLevel clamped = level;
    clamped.ClampJoints(0, storey);
    low = clamped.joints.leftHeight;
    high = clamped.joints.rightHeight;
}

// Staggers the stubs like a chessboard: in row 0 the bars with index 0, 2, 4 match, in row 1 those
// with index 1, 3, 5. Matching bars take the high stub and the others the low one.
bool SameParity(const VerticalBarRecord& r) {
    return r.row % 2 == r.index % 2;
}

// 0 and 65535 (kStraightFoot) are markers, not leg lengths, so they must not be replaced by a
// formula's result.
bool IsFormulaBend(std::int32_t bend) {
    return bend != 0 && bend != 65535;
}

// Needs binding.section and binding.level to be set; binding.above may be null, in which case the
// top stubs stay as they are. Each record takes its joint kind, lap text and bend texts from its
// row group.
void ApplySection(const CQiangGouJian& wall, const SectionBinding& binding, VerticalBarRecords& records) {
    const int n = wall.RowCount();
    int h = 3000, hAbove = 3000;
    GetFloorInfo(wall.BlockId(), nullptr, &h, nullptr);
    sys::Database* database = OpenDatabase();
    if (const std::uint64_t next = database != nullptr ? database->NextFloorId(wall.BlockId()) : 0)
        GetFloorInfo(next, nullptr, &hAbove, nullptr);
    std::int32_t low = 0, high = 0, lowAbove = 0, highAbove = 0;
    StubsOf(*binding.level, h, low, high);
    if (binding.above != nullptr) StubsOf(*binding.above, hAbove, lowAbove, highAbove);
    const SectionJointSpec& joints = binding.level->joints;
    const WallSectionRecord& section = *binding.section;
    const int concrete = wall.ConcreteGrade();
    const std::uint64_t floor = wall.BlockId();
    for (const auto& r : records) {
        const RowGroup g = GroupOf(*r, n);
        const sys::GradeDiameter spec = r->spec.Spec();
        const int d = spec.DiameterInt();
        const int kind = g == RowGroup::kFirst  ? joints.rightKind
                         : g == RowGroup::kLast ? joints.leftKind
                                                : joints.middleKind;
        const std::wstring& lap = g == RowGroup::kFirst  ? joints.rightText
                                  : g == RowGroup::kLast ? joints.leftText
                                                         : joints.middleText;
        r->jointKind = static_cast<std::uint8_t>(kind);
        std::int32_t length = JointLength(spec.grade, d, concrete, kind, floor, lap.c_str());
        // Only a record whose partnerDiameter is 255 takes its bottom stub from the section; any
        // other keeps the one it came with.
        if (r->partnerDiameter == 255) r->bottomStub = SameParity(*r) ? high : low;
        if (binding.above != nullptr) r->topStub = SameParity(*r) ? highAbove : lowAbove;
        // Has to follow the stub assignment, since the new stub is the limit: a lap of 900 on a
        // stub of 750 becomes 750.
        length = std::min(length, r->bottomStub);
        r->jointLength = static_cast<std::uint16_t>(std::clamp(length, 0, 65535));
        const int seismic = MemberGrade(r->support, kMemberSeismicGrade);
        const int supportConcrete = MemberGrade(r->support, kMemberConcreteGrade);
        if (r->support != nullptr && IsClass(r->support->ClassName(), kSlabClass)) {
            std::int32_t thickness = 0;
            // Stored before the top bend is evaluated, because that formula works with
            // slabThickness less 50: a slab of 120 gives 70.
            if (r->support->GetProperty(kMemberThickness, &thickness)) r->slabThickness = thickness;
        }
        const std::wstring& dowelBend = g == RowGroup::kFirst  ? section.rightBottomText
                                        : g == RowGroup::kLast ? section.leftBottomText
                                                               : section.middleBottomText;
        const std::wstring& topBend = g == RowGroup::kFirst  ? section.rightTopText
                                      : g == RowGroup::kLast ? section.leftTopText
                                                             : section.middleTopText;
        // The section's text decides only how long an existing bend is. Whether there is one was
        // settled earlier, and the formula uses the anchorageLength already on the record.
        if (IsFormulaBend(r->dowelBottomBend))
            r->dowelBottomBend =
                EvalFormulaA(floor, r->anchorageLength, spec.grade, d, dowelBend, seismic, supportConcrete);
        if (IsFormulaBend(r->mainTopBend))
            r->mainTopBend =
                EvalFormulaA(floor, r->slabThickness - 50, spec.grade, d, topBend, seismic, supportConcrete);
    }
}

// Distinguishes two cases by where the roofs were found. A roof not from the floor above becomes
// the bar's new top; one from the floor above merely limits the stub that projects into that
// floor. Bars without a roof over them are left alone.
void ApplyRoofLine(const CQiangGouJian& wall, int a, VerticalBarRecords& records) {
    if (wall.topFollowsRoof == 0) return;
    sys::Database* database = OpenDatabase();
    const std::uint64_t next = database != nullptr ? database->NextFloorId(wall.BlockId()) : 0;
    const SegmentRoofs over = RoofsOverSegment(wall, a, next);
    if (!over.fromFloorAbove) {
        for (const auto& r : records) {
            double z = 0.0;
            if (!RoofLevelAt(over.roofs, r->position, z)) continue;
            r->topLevel = Trunc(z);
            r->topStub = 0;
            // Less than 20 between the end of the lower stub and the roof leaves no main bar. With
            // supportTop 0, bottomStub 1500 and the roof at 1510, the main bar is dropped, the
            // stub is extended to 1510 and there is no joint.
            if (z - (r->supportTop + r->bottomStub) < 20.0) {
                r->hasMain = 0;
                r->bottomStub = Trunc(z - r->supportTop);
                r->jointKind = kJointNone;
            }
        }
        return;
    }
    int h = 3000;
    if (!GetFloorInfo(wall.BlockId(), nullptr, &h, nullptr)) h = 3000;
    for (const auto& r : records) {
        double z = 0.0;
        if (!RoofLevelAt(over.roofs, r->position, z)) continue;
        // The roof level counts from the floor above and topLevel from this one, so the storey
        // height converts between them. With h 3000, topLevel 3000 and topStub 1500, the bar ends
        // at 1500 in the upper floor; a roof at 800 shortens topStub to 800. The stub is never
        // lengthened here.
        if (z < static_cast<double>(r->topLevel) + r->topStub - h) r->topStub = Trunc(z - r->topLevel + h);
    }
}

void ApplyUpperOpenings(const std::vector<sys::PolyVertex>& upper, VerticalBarRecords& records,
                        std::int32_t c) {
    const std::size_t m = records.size();
    // The vertices come in groups of five: four corners of the opening's outline, then one whose x
    // holds the sill height. An incomplete group at the end is ignored.
    for (std::size_t k = 0; k + 4 < upper.size(); k += 5) {
        const std::vector<sys::PolyVertex> quad(upper.begin() + static_cast<long>(k),
                                                upper.begin() + static_cast<long>(k) + 4);
        const double sill = upper[k + 4].point.x;
        for (std::size_t i = 0; i < m; ++i) {
            VerticalBarRecord& r = *records[i];
            // The margin of 51 also catches stubs that stop just short of the sill. With sill 900
            // and c 25, a stub of 1500 and one of 860 both become 875, while one of 840 stays.
            if (static_cast<double>(r.topStub) + 51 >= sill && PointInOutline(quad, r.position) != 0) {
                r.topStub = Trunc(sill - c);
                r.mainTopBend = -10 * DiameterOf(r);
            }
        }
    }
}

// Cuts the bars at each opening of segment a. An index without both a path edge and a segment
// returns with the records unchanged.
void ApplyOwnOpenings(const CQiangGouJian& wall, int a, VerticalBarRecords& records, std::int32_t c) {
    if (a < 0 || static_cast<std::size_t>(a) + 1 >= wall.path.size() ||
        static_cast<std::size_t>(a) >= wall.segments.size())
        return;
    for (const WallOpening& o : wall.segments[static_cast<std::size_t>(a)].openings) {
        const std::vector<sys::PolyVertex> rect = OpeningOutline(wall, static_cast<std::size_t>(a), o);
        const std::int32_t sill = o.bottom;
        const std::int32_t height = o.height;
        // The count is fixed before the loop, so upper pieces appended for this opening are not
        // tested against it again. The next opening does see them, which lets a bar be cut several
        // times.
        const std::size_t m = records.size();
        for (std::size_t i = 0; i < m; ++i) {
            VerticalBarRecord& r = *records[i];
            if (PointInOutline(rect, r.position) == 0) continue;
            // Both comparisons are strict, so an opening that merely touches the end of a bar does
            // not cut it.
            if (!(r.BottomLevel() < sill + height && sill < r.TopLevel())) continue;
            const int bend = -10 * DiameterOf(r);
            // Example with supportTop 0, bottomStub 1500, no gap, sill 900, height 1200 and c 25:
            // the stub becomes 875 and the gap 1250, so the main bar starts at 2125, which is c
            // above the opening.
            if (sill < r.supportTop + r.bottomStub + r.mainStartGap) {
                // The opening reaches below the main bar's foot: the dowel ends below it and the
                // main bar starts above it.
                r.bottomStub = sill - r.supportTop - c;
                r.mainStartGap = height + 2 * c;
                r.jointKind = kJointCutAtOpening;
                r.mainBottomBend = bend;
                r.dowelTopBend = bend;
                r.jointLength = 0;
                // Compares with the bottomStub just shortened, so it has to come after that
                // assignment.
                if (r.bentPartnerEndLevel == r.bottomStub) r.needsAnchorage = 0;
                continue;
            }
            auto above = std::make_unique<VerticalBarRecord>();
            // Copied before r is shortened, so the upper piece keeps the bar's original top.
            above->CopyFrom(r);
            above->needsAnchorage = 0;
            // The gap counts from the end of the lower stub. With that end at 500, sill 900,
            // height 1200 and c 25 it is 400 + 1200 + 25 = 1625, and the piece starts at 2125.
            above->mainStartGap = (sill - (r.supportTop + r.bottomStub)) + height + c;
            above->mainBottomBend = bend;
            above->jointKind = kJointCutAtOpening;
            above->jointLength = 0;
            // topStub is relative to topLevel and may become negative: an end at 875 with topLevel
            // 3000 gives -2125.
            r.topStub = (sill - c) - r.topLevel;
            r.mainTopBend = bend;
            // If less than 51 of main bar would remain under the opening, it is dropped and the
            // lower stub runs up to the cut instead. A stub ending at 850 with the cut at 875
            // leaves 25, so the stub becomes 875 and takes over the bend.
            if ((r.topLevel + r.topStub) - (r.supportTop + r.bottomStub + r.mainStartGap) < 51) {
                r.jointKind = kJointCutAtOpening;
                r.hasMain = 0;
                r.dowelTopBend = r.mainTopBend;
                r.bottomStub = sill - r.supportTop - c;
            }
            records.push_back(std::move(above));
        }
    }
}

} // namespace

// Replaces the contents of out and changes the records it is given, so running it twice on the
// same records would cut them twice. A section counts only if it also has a level for the wall's
// floor; otherwise the general joint rules apply. Bars are made last, when no pass can alter a
// record any more.
void CompleteVerticalBars(const CQiangGouJian& wall, int a, VerticalBarRecords& records,
                          const std::vector<sys::PolyVertex>& upperOpenings, WallBarList& out) {
    out.clear();
    const std::int32_t c = ModuleWallSettings().EndCover;
    const SectionBinding binding = BindSection(wall);
    if (binding.section != nullptr && binding.level != nullptr)
        ApplySection(wall, binding, records);
    else
        ApplyJoints(wall, records);
    ApplyRoofLine(wall, a, records);
    ApplyUpperOpenings(upperOpenings, records, c);
    ApplyOwnOpenings(wall, a, records, c);
    for (const auto& r : records)
        r->MakeBars(out, wall);
}

// level is input and output: it keeps the caller's value when the index is out of range, no
// database is open or no plate fits. The first plate that touches the segment and has an edge
// parallel to it ends the search, even if it does not answer its level.
void FindWaterStopLevel(const CQiangGouJian& wall, int j, std::int32_t& level) {
    if (j < 0 || static_cast<std::size_t>(j) + 1 >= wall.path.size()) return;
    const std::vector<sys::PolyVertex> outline = SegmentOutline(wall, j);
    const sys::Point2d dir = wall.path[static_cast<std::size_t>(j) + 1]
                                 .point.Subtract(wall.path[static_cast<std::size_t>(j)].point)
                                 .Normalized();
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    EntityList plates;
    CollectFloorEntities(database->CurrentFloorId(), kWaterStopClass, plates);
    for (const sys::HandledObject* plate : plates) {
        std::vector<std::vector<sys::PolyVertex>> lines;
        if (!plate->GetProperty(kMemberOutlines, &lines) || lines.empty()) continue;
        const std::vector<sys::PolyVertex>& P = lines.front();
        bool touches = false;
        for (std::size_t k = 0; k + 1 < P.size() && !touches; ++k)
            touches = EdgeTouchesOutline(outline, P[k], P[k + 1].point);
        if (!touches) continue;
        for (std::size_t k = 0; k + 1 < P.size(); ++k) {
            const sys::Point2d d = P[k + 1].point.Subtract(P[k].point).Normalized();
            // Takes edges running either way along the wall; 0.99 allows a deviation of about 8
            // degrees. The parallel edge need not be the one that touches the segment.
            if (std::fabs(d.Dot(dir)) > 0.99) {
                // The plate answers one int32; the second slot only gives room to members that
                // answer a pair.
                std::int32_t answer[2] = {level, 0};
                if (plate->GetProperty(kMemberTopBottom, answer)) level = answer[0];
                return;
            }
        }
    }
}

} // namespace durvane
