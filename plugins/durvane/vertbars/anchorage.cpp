/*
 * Works out how deep a bar or dowel reaches into the member below it and what bend its foot gets.
 * Both entry points first collect the grades and lengths for the bar's steel in RulesFor, then
 * take the available depth from SupportDepth and choose between full depth with a bend and a
 * straight length. Main bars also obey the dowel mode and finally turn their bend towards the
 * inside of the member's plan box. The support, its levels, the position and the bar spec must be
 * on the record beforehand, because the results are written back to that same record.
 */
#include "plugins/durvane/vertbars/anchorage.h"

#include <cstdlib>

#include "plugins/durvane/common/foundation_top.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

namespace {

constexpr const char* kColumnClassName = "CZhuGouJian";
constexpr const char* kWallClassName = "CQiangGouJian";
// Used for beams that are not foundation beams, in place of the FoundationBottomCover setting.
constexpr std::int32_t kPlainBeamCover = 50;

bool IsColumnOrWall(const char* name) {
    return IsClass(name, kColumnClassName) || IsClass(name, kWallClassName);
}

// Membership alone changes nothing: both callers combine it with the PitStraightAnchor setting.
bool IsPitRuleClass(const char* name) {
    for (const char* pit : {"ZrdZD", "ZrdCatch", "CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian",
                            "ZrdPile", "ZrdPileBeam", "ZrdPileCage"})
        if (IsClass(name, pit)) return true;
    return false;
}

// Yields 0 when no database is open, and that value then goes into the formula evaluation as the
// floor id.
std::uint64_t CurrentFloor() {
    sys::Database* database = OpenDatabase();
    return database != nullptr ? database->CurrentFloorId() : 0;
}

// What both operations ask of the member and the rules.
struct AnchorRules {
    int seismic = 0;
    int concrete = 0;
    std::int32_t lae = 0;
    std::int32_t dowelIntoColumnOrWall = 0;
    bool foundationBeam = false;
};

// Seismic and concrete grades are those of the supporting member, while steel grade and diameter
// are the bar's. The column and wall length is evaluated for the database's current floor.
// foundationBeam stays false for every class but the beam, so callers can test it without checking
// the class again.
AnchorRules RulesFor(const sys::HandledObject& member, sys::GradeDiameter spec) {
    AnchorRules rules;
    rules.seismic = MemberGrade(&member, kMemberSeismicGrade);
    rules.concrete = MemberGrade(&member, kMemberConcreteGrade);
    const int d = spec.DiameterInt();
    rules.lae = QueryLae(spec.grade, d, rules.seismic, rules.concrete);
    rules.dowelIntoColumnOrWall = ModuleWallSettings().SectionChangeDowelLength(
        spec.grade, d, CurrentFloor(), rules.seismic, rules.concrete);
    if (IsClass(member.ClassName(), kBeamClass)) rules.foundationBeam = IsFoundationBeam(member);
    return rules;
}

// Depth D < Lae: to the bottom with a bend; otherwise Lae, straight.
void ToBottomOrStraight(std::int32_t D, const AnchorRules& rules, int d, std::int32_t& anchorage,
                        std::int32_t& leg) {
    // A depth equal to Lae counts as enough. With Lae 500, a depth of 400 gives anchorage 400 and
    // a bend from the hook formula; a depth of 500 or 900 gives 500 and a straight foot.
    if (D < rules.lae) {
        anchorage = D;
        leg = EvalHookFormula(d, D, rules.lae);
    } else {
        anchorage = rules.lae;
        leg = kStraightFoot;
    }
}

} // namespace

std::int32_t SupportDepth(std::int32_t top, std::int32_t bottom, const sys::HandledObject& member,
                          const sys::Point2d&) {
    const char* name = member.ClassName();
    // Subtracted in 64 bits so that extreme levels cannot overflow: 2000000000 minus -2000000000
    // is 4000000000, which the range check below turns into 0.
    const std::int64_t D = static_cast<std::int64_t>(top) - bottom;
    const std::int32_t cover = ModuleWallSettings().FoundationBottomCover;
    std::int64_t depth = 0;
    if (IsClass(name, kBaseModelClass) || IsSupportClassName(name)) {
        depth = D - cover;
    } else if (IsClass(name, kRampClass)) {
        // A ramp is measured by its own thickness, not by the two levels passed in. If it does not
        // answer, the thickness stays 0 and a positive cover makes the depth negative, which ends
        // as 0.
        std::int32_t thickness = 0;
        member.GetProperty(kMemberThickness, &thickness);
        depth = static_cast<std::int64_t>(thickness) - cover;
    } else if (IsClass(name, kBeamClass)) {
        depth = IsFoundationBeam(member) ? D - cover : D - kPlainBeamCover;
    } else if (IsColumnOrWall(name)) {
        // A fixed depth that ignores the levels. For columns and walls the anchorage length comes
        // from the settings' formula instead.
        depth = 10000;
    }
    if (depth < 0 || depth > 1000000) return 0;
    return static_cast<std::int32_t>(depth);
}

// The box is left as the caller passed it when the class is not handled here. For a beam it is the
// box of a span over the foot, not of the whole beam, so the bend is judged against the part the
// bar stands on.
void SupportBox(const sys::HandledObject& member, const sys::Point2d& foot, sys::Bound2d& box) {
    const char* name = member.ClassName();
    if (IsClass(name, kBaseModelClass) || IsSupportClassName(name)) {
        member.GetProperty(kMemberPlanBox, &box);
        return;
    }
    if (!IsClass(name, kBeamClass)) return;
    ForEachBeamSpanOver(member, foot, [&box](const BeamSpanOver& over) {
        box = over.box;
        return false;
    });
}

void AnchorBarInSupport(VerticalBarRecord& bar, int mode) {
    if (bar.support == nullptr) return;
    const sys::HandledObject& M = *bar.support;
    const char* name = M.ClassName();
    const sys::GradeDiameter spec = bar.spec.Spec();
    const int d = spec.DiameterInt();
    const AnchorRules rules = RulesFor(M, spec);
    // With this set, the foundation branch below uses the depth rule whatever the dowel mode.
    const bool pitRule = ModuleWallSettings().PitStraightAnchor && IsPitRuleClass(name);
    const bool foundation = IsClass(name, kBaseModelClass) || IsClass(name, kRampClass) ||
                            IsSupportClassName(name) || rules.foundationBeam;
    if (foundation) {
        const std::int32_t D = SupportDepth(bar.supportTop, bar.supportBottom, M, bar.position);
        const auto toBottom = [&] {
            bar.anchorageLength = D;
            bar.dowelBottomBend = EvalHookFormula(d, D, rules.lae);
        };
        if (mode == 0 || pitRule) {
            ToBottomOrStraight(D, rules, d, bar.anchorageLength, bar.dowelBottomBend);
        } else if (mode == 2) {
            toBottom();
        } else if (mode == 1) {
            // Mode 1 sends flagged bars to the bottom even where the depth would allow a straight
            // end. With Lae 500 and depth 800, a flagged bar gets 800 and a bend, the others 500
            // and a straight foot. Below Lae, every bar goes to the bottom.
            if (D < rules.lae || bar.thirdBarFlag != 0)
                toBottom();
            else
                ToBottomOrStraight(D, rules, d, bar.anchorageLength, bar.dowelBottomBend);
        } else {
            // An unknown mode leaves both results as they were and skips the side check.
            return;
        }
    } else if (IsClass(name, kBeamClass)) {
        const std::int32_t D = SupportDepth(bar.supportTop, bar.supportBottom, M, bar.position);
        ToBottomOrStraight(D, rules, d, bar.anchorageLength, bar.dowelBottomBend);
    } else if (IsColumnOrWall(name)) {
        bar.anchorageLength = rules.dowelIntoColumnOrWall;
        bar.dowelBottomBend = kStraightFoot;
    } else {
        return;
    }
    // A leg of 0 or kStraightFoot has no side to choose. Otherwise the tip is tried along
    // bendDirection, and if it falls outside the box the sign is reversed: a leg of 180 becomes
    // -180, which means the opposite direction.
    const std::int32_t leg = bar.dowelBottomBend;
    if (leg != 0 && leg != kStraightFoot) {
        sys::Bound2d box;
        SupportBox(M, bar.position, box);
        const sys::Point2d tip = bar.position.Add(bar.bendDirection.Multiply(leg));
        if (!box.Contains(tip)) bar.dowelBottomBend = -leg;
    }
}

// Takes no dowel mode, and the steel is that of the lower spec. Plain beams, and pit classes under
// PitStraightAnchor, use the depth rule.
void AnchorDowelInSupport(ConnectionBarRecord& dowel) {
    if (dowel.support == nullptr) return;
    const sys::HandledObject& M = *dowel.support;
    const char* name = M.ClassName();
    const sys::GradeDiameter spec = dowel.lowerSpec.Spec();
    const int d = spec.DiameterInt();
    const AnchorRules rules = RulesFor(M, spec);
    const std::int32_t D = SupportDepth(dowel.supportTop, dowel.supportBottom, M, dowel.position);
    if (IsColumnOrWall(name)) {
        dowel.anchorageLength = rules.dowelIntoColumnOrWall;
        dowel.dowelBottomBend = kStraightFoot;
    } else if ((IsClass(name, kBeamClass) && !rules.foundationBeam) ||
               (IsPitRuleClass(name) && ModuleWallSettings().PitStraightAnchor)) {
        ToBottomOrStraight(D, rules, d, dowel.anchorageLength, dowel.dowelBottomBend);
    } else {
        // Goes to the full depth whatever Lae is and leaves dowelBottomBend as it was. A class
        // that SupportDepth does not know gives 0 here.
        dowel.anchorageLength = D;
    }
}

} // namespace durvane
