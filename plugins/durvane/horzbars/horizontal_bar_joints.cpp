/*
 * Turns a horizontal bar into a list of legs, cuts its developed length into stock pieces and
 * leaves the joints on the bar. Each entry point builds legs with a hook at either end and passes
 * them with a placing routine to PlanJoints, which picks the walking direction. Placing works in
 * one running coordinate that starts at the outer end of the first hook and grows by each leg's
 * Effective(); JointAt turns it into a position within one leg. Joints planned on reversed legs
 * are numbered from the other end, so they must go through MapJointsToPath before they are
 * compared or stored.
 */
#include "plugins/durvane/horzbars/horizontal_bar_joints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

namespace {

// Leg lengths are whole numbers, so the running sums below are exact and the border tests do not
// suffer from rounding.
std::int32_t Rounded(double v) {
    return static_cast<std::int32_t>(std::lround(v));
}

// For the three kinds left out, AppendSegmentLeg leaves the stretch at 0.
bool SupportsZone(int kind) {
    return kind != kEndKindFree && kind != kEndKindCorner && kind != kEndKindStraightOn;
}

// The plan length of the edge a -> b, along the arc for a bulge.
double EdgePlanLength(const QiangBarVertex& a, const QiangBarVertex& b) {
    const double chord = (b.point - a.point).Length();
    // Besides the straight edge, this return keeps a sweep near zero away from the division by the
    // sine below.
    if (std::fabs(a.bulge) <= 0.001 || chord <= 0.0) return chord;
    // The bulge is the tangent of a quarter of the sweep. A bulge of 1 is a half circle: sweep pi,
    // so a chord of 2000 gives 2000 * pi / 2, about 3142.
    const double sweep = 4.0 * std::atan(std::fabs(a.bulge));
    return chord * sweep / (2.0 * std::sin(sweep / 2.0));
}

// The angle at vertex b between the legs a -> b and b -> c, in whole degrees (180 straight on).
int InteriorDegrees(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
    const sys::Point2d u = a - b, v = c - b;
    const double lu = u.Length(), lv = v.Length();
    // A leg without length has no direction and counts as straight on, which the caller turns into
    // a bend of 0 degrees.
    if (lu <= 0.0 || lv <= 0.0) return 180;
    // Rounding can push the quotient just past 1 or -1, where acos would give NaN.
    const double cosine = std::clamp(u.Dot(v) / (lu * lv), -1.0, 1.0);
    return Rounded(std::acos(cosine) * 180.0 / std::numbers::pi);
}

// Both placing routines give up the current attempt once moved is set.
struct ZoneResult {
    std::int32_t cut;
    bool moved;
};

// A cut (or the start of the next bar, g before it) inside a leg's stretch where no joint may
// lie moves out of it, back before the stretch.
ZoneResult ZoneTest(std::int32_t c, std::int32_t g, const std::vector<BarLeg>& legs) {
    std::int64_t h = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const BarLeg& leg = legs[i];
        const std::int32_t prevEnd = i > 0 ? legs[i - 1].endZone : 0;
        const std::int32_t prevStart = i > 0 ? legs[i - 1].startZone : 0;
        // h is where the leg begins on the developed bar. The forbidden stretches are h to
        // startEnd and endStart to legEnd.
        const std::int64_t startEnd = h + leg.startZone;
        const std::int64_t legEnd = h + leg.length + leg.deduction;
        const std::int64_t endStart = legEnd - leg.endZone;
        const std::int64_t back = static_cast<std::int64_t>(c) - g;
        // The outer borders are allowed: a cut exactly at h, or a next bar starting exactly at
        // startEnd, is not caught here.
        if ((h < c && c <= startEnd) || (h <= back && back < startEnd))
            return {static_cast<std::int32_t>(h - prevEnd), true};
        // With a leg from 0 to 5000, an end stretch of 200 and g = 300, this catches cuts from
        // 4801 to 5000, and cuts from 5100 to 5299 because the next bar would then start inside
        // the stretch.
        if ((endStart < c && c <= legEnd) || (endStart <= back && back < legEnd))
            return {static_cast<std::int32_t>(endStart - prevStart), true};
        h += leg.Effective();
    }
    return {c, false};
}

// The leg whose developed stretch holds c (ends inclusive), or -1.
int LegHolding(std::int32_t c, const std::vector<BarLeg>& legs) {
    std::int64_t h = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        // On a border shared by two legs the earlier one wins.
        if (h <= c && c <= h + legs[i].Effective()) return static_cast<int>(i);
        h += legs[i].Effective();
    }
    return -1;
}

// Each stretch is checked alone against the plain length, without the adjustment. An empty list
// passes, so the callers test for that separately.
bool ZonesFit(const std::vector<BarLeg>& legs) {
    return std::all_of(legs.begin(), legs.end(), [](const BarLeg& l) {
        return l.startZone >= 0 && l.startZone <= l.length && l.endZone >= 0 && l.endZone <= l.length;
    });
}

std::int64_t TotalLength(const std::vector<BarLeg>& legs) {
    std::int64_t t = 0;
    for (const BarLeg& l : legs)
        t += l.Effective();
    return t;
}

QiangBarJoint JointAt(std::int32_t c, int legAt, const std::vector<BarLeg>& legs, const JointRules& rules) {
    const BarLeg& leg = legs[static_cast<std::size_t>(legAt)];
    std::int64_t before = 0;
    // The end hook also has index -1 and would count as lying before the path legs, so the last
    // entry is left out of the sum.
    for (std::size_t i = 0; i + 1 < legs.size(); ++i)
        if (legs[i].index < leg.index) before += legs[i].Effective();
    const std::int32_t g = rules.Lap();
    // The position is where the next bar starts, not where the current one ends. With 80 taken by
    // the start hook, c = 9000 and g = 300, the joint on leg 0 is at 8620. It turns negative when
    // the lap begins before the leg does.
    return {leg.index, static_cast<std::int32_t>(c - before - g), g, rules.kind};
}

// The first cut of a plan without stagger: the stock length, except that a long leg whose
// neighbour is long too is cut further on, so that the joint keeps off the bend between them.
std::int32_t UnstaggeredAdvance(std::int32_t start, std::int32_t stock, const std::vector<BarLeg>& legs) {
    std::vector<std::int32_t> pieces;
    const int first = SplitRangeByLegs(start, start + stock, legs, pieces);
    double u = 0.0;
    // The long-leg cases below are considered when the leg after the first one met is a different
    // leg of the bar.
    const bool special =
        first >= 0 && static_cast<std::size_t>(first) + 1 < legs.size() &&
        legs[static_cast<std::size_t>(first) + 1].index != legs[static_cast<std::size_t>(first)].index;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double p = pieces[i];
        if (special && i + 1 < pieces.size()) {
            const double next = pieces[i + 1];
            // A stock of 12000 split into 7000 and 5000 comes here, since 5000 is more than 3500:
            // the cut falls at 8400, which is 1400 past the bend.
            if (p > 6000.0 && next > p / 2.0) {
                u += 1.2 * p;
                break;
            }
            // Split into 5000 and 7000 instead, the same stock is cut at 7500, which is 2500 past
            // the bend.
            if (next > 6000.0 && next < 2.0 * p) {
                u += 1.5 * p;
                break;
            }
        }
        u += p;
    }
    return start + static_cast<std::int32_t>(u);
}

// First cuts to try in turn, so that the later joints shift along with the first. For 9000 they
// are 4500, 3000, 2250, 1800 and 1000.
std::array<std::int32_t, 5> Alternatives(std::int32_t l) {
    return {l / 2, l / 3, l / 4, l / 5, 1000};
}

} // namespace

JointRules JointRules::For(sys::GradeDiameter spec, const CQiangGouJian& wall) {
    JointRules rules;
    // Kept for couplers too: Lap() is then 0, but the stretches at the bar's ends and the distance
    // between two plans still use this value.
    rules.lapFormula =
        std::max(300, EvalLapFormula(spec.grade, spec.DiameterInt(), wall.concreteGrade, wall.BlockId()));
    // Whatever the query answers other than a lap is planned as a coupler.
    rules.kind = QueryJointType(spec, true) == kJointLap ? kJointLap : kJointSleeve;
    rules.stockLength = StockBarLength(spec);
    rules.jointSpacing = ModuleWallSettings().JointSpacing;
    return rules;
}

void AppendSegmentLeg(const WallEndPair& ends, const sys::Point2d& a, const sys::Point2d& b, int row,
                      std::vector<BarLeg>& legs, int index) {
    // Keeps the index within the row entries; a row above 8 uses the entry of row 8.
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, 8));
    BarLeg leg;
    leg.length = Rounded((b - a).Length());
    if (SupportsZone(ends.start.kind)) leg.startZone = Rounded((ends.start.rowEntry[r] - a).Length());
    if (SupportsZone(ends.end.kind)) leg.endZone = Rounded((ends.end.rowEntry[r] - b).Length());
    leg.index = index;
    legs.push_back(leg);
}

void ReverseLegList(std::vector<BarLeg>& legs, int m) {
    if (legs.empty()) return;
    std::vector<BarLeg> before = legs;
    std::reverse(legs.begin(), legs.end());
    const std::size_t n = legs.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Hooks at both ends keep -1. With m = 4 the path legs 0, 1, 2 become 2, 1, 0, so the
        // indices rise again along the reversed list, as JointAt needs.
        if (k > 0 && k + 1 < n) legs[k].index = m - 2 - legs[k].index;
        std::swap(legs[k].startZone, legs[k].endZone);
    }
    // Each adjustment stays at its bend: reversed leg k takes what reversed leg k + 1 had.
    std::vector<std::int32_t> deductions(n);
    for (std::size_t k = 0; k < n; ++k)
        deductions[k] = before[n - 1 - k].deduction;
    // Adjustments d0, d1, d2, 0 of hook, leg, leg, hook become d2, d1, d0, 0. The end hook's 0
    // wraps round to the last place and the total length stays the same.
    for (std::size_t k = 0; k < n; ++k)
        legs[k].deduction = deductions[(k + 1) % n];
}

int SplitRangeByLegs(std::int32_t a, std::int32_t b, const std::vector<BarLeg>& legs,
                     std::vector<std::int32_t>& out) {
    int first = -1;
    std::int64_t e = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
        const std::int64_t f = e + legs[i].Effective();
        const std::int64_t lo = std::max<std::int64_t>(a, e);
        const std::int64_t hi = std::min<std::int64_t>(b, f);
        // A leg the range merely touches gives a piece of 0, so the pieces stay in step with the
        // legs from the first one met.
        if (lo <= hi) {
            out.push_back(static_cast<std::int32_t>(hi - lo));
            if (first < 0) first = static_cast<int>(i);
        }
        e = f;
    }
    return first;
}

void PlaceBarJoints(const JointRules& rules, std::vector<QiangBarJoint>& joints,
                    const std::vector<BarLeg>& legs, bool stagger, std::int32_t forcedStock,
                    std::vector<std::int32_t>& stock) {
    // This must come before the clearing below: a bar that cannot be planned keeps the joints it
    // had.
    if (!ZonesFit(legs) || legs.empty()) return;
    joints.clear();
    // The default stays in the caller's list and serves its later calls as well.
    if (stock.empty()) stock.push_back(rules.stockLength);
    const std::int32_t l = forcedStock > 0 ? forcedStock : stock.back();
    // A stock bar no longer than the lap would never carry the plan on.
    if (std::any_of(stock.begin(), stock.end(), [&](std::int32_t s) { return s <= rules.Lap(); })) return;
    const auto alternatives = Alternatives(l);
    const std::int64_t total = TotalLength(legs);
    const std::int32_t g = rules.Lap();
    std::int64_t start = 0;
    std::size_t k = 0;
    bool firstPass = true;
    bool staggerOn = stagger;
    bool pending = stagger;
    std::size_t alternative = 0;
    // Stops when the rest fits one stock bar. With 9000 bars, a lap of 300, a total of 20000 and
    // no cut shifted, the cuts are at 9000 and 17700; the rest from 17400 is 2600, so there are
    // two joints.
    while (stock[k] < total - start) {
        std::int32_t c = static_cast<std::int32_t>(start) + stock[k];
        bool moved = false;
        if (firstPass) {
            if (staggerOn && pending) {
                c = static_cast<std::int32_t>(start) + alternatives[alternative];
                // The alternative applies to the first cut of an attempt; the cuts after it
                // advance normally.
                pending = false;
            } else {
                c = UnstaggeredAdvance(static_cast<std::int32_t>(start), stock[k], legs);
            }
            const ZoneResult zone = ZoneTest(c, g, legs);
            c = zone.cut;
            moved = zone.moved;
        }
        // The last length in the list serves all further cuts.
        if (k + 1 < stock.size()) ++k;
        const int at = LegHolding(c, legs);
        const bool onHook = at < 0 || legs[static_cast<std::size_t>(at)].index == -1;
        // One bad cut spoils the whole attempt, because every later cut depends on it. Planning
        // goes back to the start of the bar with another first cut.
        if (firstPass && (onHook || moved)) {
            start = 0;
            joints.clear();
            pending = true;
            // With the alternatives used up, the loop goes on without the zone test, and a cut may
            // then also stay on a hook.
            if (++alternative >= alternatives.size())
                firstPass = false;
            else
                staggerOn = true;
            continue;
        }
        // Reached in the plain pass when the cut lies on no leg; the plan is dropped rather than
        // left half done.
        if (at < 0) {
            joints.clear();
            return;
        }
        joints.push_back(JointAt(c, at, legs, rules));
        // The next bar starts one lap before the cut; for a coupler it starts at the cut itself.
        start = c - g;
    }
}

void PlaceBarJointsSimple(const JointRules& rules, std::vector<QiangBarJoint>& joints,
                          const std::vector<BarLeg>& legs, bool stagger, std::vector<std::int32_t>& stock) {
    if (!ZonesFit(legs) || legs.empty()) return;
    joints.clear();
    if (stock.empty()) stock.push_back(rules.stockLength);
    // A stock bar no longer than the lap would never carry the plan on.
    if (std::any_of(stock.begin(), stock.end(), [&](std::int32_t s) { return s <= rules.Lap(); })) return;
    const std::int32_t g = rules.Lap();
    auto alternatives = Alternatives(stock.back());
    // A first piece shorter than two laps is replaced. With 9000 and a lap of 950, the 1800 is
    // below 1900 and becomes 1000.
    for (std::int32_t& a : alternatives)
        if (a < 2 * g) a = 1000;
    const std::int64_t total = TotalLength(legs);
    bool staggerOn = stagger;
    std::size_t used = 0;
    // Each round is a complete attempt from the start of the bar, with the stock list read from
    // its beginning again.
    for (;;) {
        joints.clear();
        std::int64_t start = 0;
        std::size_t k = 0;
        bool failed = false;
        while (stock[k] < total - start) {
            std::int32_t c = static_cast<std::int32_t>(start) + stock[k];
            // Counting up here is what ends the outer loop: each retry uses up at least one
            // alternative.
            if (start == 0 && staggerOn && used < alternatives.size()) c = alternatives[used++];
            const ZoneResult zone = ZoneTest(c, g, legs);
            c = zone.cut;
            if (k + 1 < stock.size()) ++k;
            const int at = LegHolding(c, legs);
            // Unlike PlaceBarJoints, every cut of every attempt must pass, and there is no plain
            // pass at the end.
            if (zone.moved || at < 0 || legs[static_cast<std::size_t>(at)].index == -1) {
                failed = true;
                break;
            }
            joints.push_back(JointAt(c, at, legs, rules));
            start = c - g;
        }
        if (!failed) return;
        if (used >= alternatives.size()) {
            joints.clear();
            return;
        }
        // A plan asked for without stagger tries the plain stock cuts first and turns to the
        // alternatives after that fails.
        staggerOn = true;
    }
}

void MapJointsToPath(const CQiang_SPGangJin& bar, std::vector<QiangBarJoint>& joints) {
    if (bar.runs.empty() || bar.runs[0].path.size() < 2) {
        joints.clear();
        return;
    }
    const QiangBarPath& path = bar.runs[0].path;
    const int m = static_cast<int>(path.size());
    std::vector<QiangBarJoint> mapped;
    // Walking backwards puts the mirrored joints in path order.
    for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
        QiangBarJoint joint = *it;
        int segment = m - 2 - joint.segment;
        const bool onHook = joint.segment < 0 || segment < 0 || segment > m - 2;
        // A hook's -1 gives m - 1, which is no edge, and is brought back to the last edge. This
        // must follow the hook test, which needs the raw value.
        segment = std::clamp(segment, 0, m - 2);
        const auto s = static_cast<std::size_t>(segment);
        const std::int32_t length = Rounded(EdgePlanLength(path[s], path[s + 1]));
        // The mirror image exactly, also where the lap reaches past an end of its segment into
        // the bend (a cut the zone test did not move); only a joint on a hook, which has no
        // segment of its own, is put on the nearest end of the path.
        const std::int64_t mirrored = std::int64_t{length} - joint.lapLength - joint.position;
        std::int32_t position = static_cast<std::int32_t>(std::clamp<std::int64_t>(mirrored, INT32_MIN, INT32_MAX));
        if (onHook) position = std::clamp(joint.segment < 0 ? std::max(0, length - joint.lapLength) : 0, 0, std::max(0, length));
        joint.segment = segment;
        joint.position = position;
        mapped.push_back(joint);
    }
    joints = std::move(mapped);
}

// Joints on different edges are not compared, and an empty plan agrees with any other. With a lap
// of 300 and a spacing of 500, positions 3000 and 3700 are too close, 3000 and 3800 are not.
bool CompareJointPlans(std::int32_t lap, const std::vector<QiangBarJoint>& a,
                       const std::vector<QiangBarJoint>& b, std::int32_t jointSpacing) {
    for (const QiangBarJoint& p : a)
        for (const QiangBarJoint& q : b)
            if (p.segment == q.segment && std::abs(p.position - q.position) < lap + jointSpacing)
                return false;
    return true;
}

std::vector<BarLeg> ChainBarLegs(const WallEndPair& ends, const CQiang_SPGangJin& bar, int row,
                                 std::int32_t lap) {
    std::vector<BarLeg> legs;
    if (bar.runs.empty()) return legs;
    const QiangBarPath& p = bar.runs[0].path;
    const int d = bar.spec.Spec().DiameterInt();
    // The hook leg is added even with length 0, because reversing and JointAt expect one at either
    // end of the list.
    BarLeg startHook{0, 0, 0, -1, 0};
    if (!bar.startBends.empty()) {
        startHook.length = bar.startBends[0].length;
        // The stretch covers the whole hook, so no joint is accepted on it while zones are tested.
        startHook.startZone = startHook.length;
        // A start bend's angle goes in as 180 less its value, an end bend's as it stands. At 90
        // both give 90; at 135 the start gives 45.
        startHook.deduction = BendAdjustment(d, 180 - std::abs(bar.startBends[0].angle));
    }
    legs.push_back(startHook);
    const int m = static_cast<int>(p.size());
    const std::size_t firstPath = legs.size();
    for (int i = 0; i + 1 < m; ++i) {
        WallEndPair own;
        if (i == 0) own.start = ends.start;
        if (i == m - 2) own.end = ends.end;
        AppendSegmentLeg(own, p[static_cast<std::size_t>(i)].point, p[static_cast<std::size_t>(i) + 1].point,
                         row, legs, i);
        BarLeg& leg = legs.back();
        // The bend at the far end of this leg is charged to this leg. Edges next to an arc get no
        // adjustment.
        if (i + 2 < m && std::fabs(p[static_cast<std::size_t>(i)].bulge) < 0.001 &&
            std::fabs(p[static_cast<std::size_t>(i) + 1].bulge) < 0.001)
            leg.deduction =
                BendAdjustment(d, 180 - InteriorDegrees(p[static_cast<std::size_t>(i)].point,
                                                        p[static_cast<std::size_t>(i) + 1].point,
                                                        p[static_cast<std::size_t>(i) + 2].point));
        // Keeps joints 200 off a bend where nothing was measured. A leg shorter than that fails
        // ZonesFit, and the whole bar then goes unplanned.
        if (leg.startZone == 0) leg.startZone = 200;
        if (leg.endZone == 0) leg.endZone = 200;
    }
    // A path without edges has left just the start hook in the list, which must not be
    // overwritten.
    if (legs.size() > firstPath) {
        legs.back().deduction = bar.endBends.empty() ? 0 : BendAdjustment(d, std::abs(bar.endBends[0].angle));
        // The outer ends of the path take the lap as their stretch, whatever AppendSegmentLeg
        // measured there.
        legs[firstPath].startZone = lap;
        legs.back().endZone = lap;
    }
    const std::int32_t endHook = bar.endBends.empty() ? 0 : bar.endBends[0].length;
    legs.push_back({endHook, 0, endHook, -1, 0});
    return legs;
}

std::vector<BarLeg> PieceBarLegs(const WallEndPair& ends, const CQiang_SPGangJin& bar, int row,
                                 std::int32_t lap) {
    std::vector<BarLeg> legs;
    if (bar.runs.empty() || bar.runs[0].path.size() < 2) return legs;
    const QiangBarPath& p = bar.runs[0].path;
    const int d = bar.spec.Spec().DiameterInt();
    const auto hookSums = [d](const std::vector<QiangBarBend>& bends, bool startSide, std::int32_t& length,
                              std::int32_t& deduction) {
        length = deduction = 0;
        for (std::size_t i = 0; i < bends.size(); ++i) {
            if (bends[i].length == 0) continue;
            length += bends[i].length;
            const int angle = std::abs(bends[i].angle);
            // Only the first start bend is measured the other way round; further bends on either
            // side go in by their own angle.
            deduction += BendAdjustment(d, (startSide && i == 0) ? 180 - angle : angle);
        }
    };
    std::int32_t hs = 0, ds = 0, he = 0, de = 0;
    hookSums(bar.startBends, true, hs, ds);
    hookSums(bar.endBends, false, he, de);
    legs.push_back({hs, hs, 0, -1, ds});
    // k becomes the vertex where the first arc begins, or stays 0 when there is none, and the edge
    // from k is the one that may carry joints.
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (std::fabs(p[i].bulge) > 0.01) {
            k = i;
            break;
        }
    if (k + 1 >= p.size()) k = 0;
    if (k > 0) {
        const std::int32_t l = Rounded((p[k].point - p[k - 1].point).Length());
        // The stretch is as long as the leg, which keeps joints off the straight part before the
        // arc; the one after it is closed in the same way.
        legs.push_back({l, l, 0, 0, 0});
    }
    AppendSegmentLeg(ends, p[k].point, p[k + 1].point, row, legs, static_cast<int>(k));
    legs.back().length = Rounded(EdgePlanLength(p[k], p[k + 1]));
    // Measured along the arc, as the joints are mapped back onto it; an arc shorter than the
    // lap keeps every joint off the bar.
    legs.back().startZone = legs.back().endZone = lap;
    if (k > 0 && k + 2 < p.size()) {
        const std::int32_t l = Rounded((p[k + 2].point - p[k + 1].point).Length());
        legs.push_back({l, 0, l, static_cast<std::int32_t>(k + 1), 0});
    }
    // Set after the optional straight leg, so that the adjustment lands on whichever leg meets the
    // end hook.
    legs.back().deduction = de;
    legs.push_back({he, 0, he, -1, 0});
    return legs;
}

namespace {

template <class Place>
void PlanJoints(const JointRules& rules, CQiang_SPGangJin& bar, std::vector<BarLeg> legs, bool compare,
                bool fromEnd, const std::vector<std::int32_t>* stock, Place place) {
    // A working copy, since the placing routines may add the default length; the caller's list
    // stays as it was.
    std::vector<std::int32_t> stockList = stock != nullptr ? *stock : std::vector<std::int32_t>{};
    const int m = bar.runs.empty() ? 0 : static_cast<int>(bar.runs[0].path.size());
    std::vector<BarLeg> reversed = legs;
    ReverseLegList(reversed, m);
    if (fromEnd) {
        std::vector<QiangBarJoint> joints = bar.joints;
        place(joints, reversed, false, stockList);
        MapJointsToPath(bar, joints);
        bar.joints = std::move(joints);
    } else if (compare) {
        std::vector<QiangBarJoint> a = bar.joints, b = bar.joints;
        place(a, legs, false, stockList);
        place(b, reversed, false, stockList);
        MapJointsToPath(bar, b);
        // The reversed plan is taken when its joints lie far enough from those of the forward
        // plan. For a bar that fits one stock length both plans are empty and so is the result.
        if (CompareJointPlans(rules.lapFormula, a, b, rules.jointSpacing)) {
            bar.joints = std::move(b);
        } else {
            // Both trial plans are dropped and the bar is cut from its start with a shifted first
            // cut.
            place(bar.joints, legs, true, stockList);
        }
    } else {
        place(bar.joints, legs, false, stockList);
    }
}

} // namespace

void CutHorizontalBar(const JointRules& rules, const WallEndPair& ends, CQiang_SPGangJin& bar, int row,
                      bool compare, bool fromEnd, const std::vector<std::int32_t>* stock) {
    // The legs get lapFormula rather than Lap(), so bars with couplers also keep joints that far
    // from the path's ends.
    PlanJoints(
        rules, bar, ChainBarLegs(ends, bar, row, rules.lapFormula), compare, fromEnd, stock,
        [&](std::vector<QiangBarJoint>& joints, const std::vector<BarLeg>& legs, bool stagger,
            std::vector<std::int32_t>& list) { PlaceBarJoints(rules, joints, legs, stagger, 0, list); });
}

void CutHorizontalBarArc(const JointRules& rules, const WallEndPair& ends, CQiang_SPGangJin& bar, int row,
                         bool compare, bool fromEnd, const std::vector<std::int32_t>* stock) {
    PlanJoints(
        rules, bar, PieceBarLegs(ends, bar, row, rules.lapFormula), compare, fromEnd, stock,
        [&](std::vector<QiangBarJoint>& joints, const std::vector<BarLeg>& legs, bool stagger,
            std::vector<std::int32_t>& list) { PlaceBarJointsSimple(rules, joints, legs, stagger, list); });
}

} // namespace durvane
