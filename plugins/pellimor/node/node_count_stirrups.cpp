/*
 * Builds the stirrups of a node from given counts: one routine spreads the section's stirrups
 * along the path, the other stacks levels of stirrups up the corbel. Both make a bar for a
 * stirrup's path, fill in its legs and placement, and then merge bars of the same shape. The
 * corbel routine goes on to sort the bars by their legs and gather related ones, so that
 * FuseGradedRun can turn neighbours whose legs change by a steady step into one bar. Geometry that
 * gives no usable result leads to an empty list or a left-out bar.
 */
#include "plugins/pellimor/node/node_count_stirrups.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cstdint>
#include <numbers>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_count_rule.h"
#include "plugins/pellimor/node/same_shape_stirrups.h"
#include "plugins/pellimor/node/node_supports.h"
#include "plugins/pellimor/node/node_sweep.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/line2d.h"

namespace pellimor {
namespace {

constexpr int kQueryCover = 9;
constexpr int kFamilyColumn = 4;
// The gap kept from each piece end beyond the cover.
constexpr int kEndGapBeyondCover = 20;

// The size of the bulge decides and not its sign, so slight curves to either side are treated as
// straight pieces.
bool IsArc(double bulge) { return std::fabs(bulge) > kNodeArcBulge; }

// The x where the line through p along d crosses the height y (p's x for a level line).
double XAt(const sys::Point2d& p, const sys::Point2d& d, double y) {
    if (std::fabs(d.y) < 1e-12) return p.x;
    return p.x + d.x * (y - p.y) / d.y;
}

// A leg that a bar does not have counts as 0, so bars with different numbers of legs can be
// compared.
int Leg(const CZaoXing_GuJin& bar, std::size_t k) {
    return k < bar.legs.size() ? bar.legs[k] : 0;
}

// Equal first legs, or equal second legs where both have one.
bool SameSide(const CZaoXing_GuJin& a, const CZaoXing_GuJin& b) {
    if (!a.legs.empty() && !b.legs.empty() && a.legs[0] == b.legs[0]) return true;
    return a.legs.size() >= 2 && b.legs.size() >= 2 && a.legs[1] == b.legs[1];
}

} // namespace

// A column setting other than 0 wins; 0 means that the document is asked. Without an open document
// the result is 0.
int HiddenColumnStirrupCover() {
    const int own = CurrentColumnSettings().hiddenStirrupCover;
    if (own != 0) return own;
    std::uint8_t cover = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryCover, &cover, kFamilyColumn);
    return cover;
}

std::vector<std::unique_ptr<CZaoXing_GuJin>> BuildNodeCountedStirrups(const CZaoXingGouJian& node, int K) {
    std::vector<std::unique_ptr<CZaoXing_GuJin>> bars;
    const auto& fields = node.fields;
    const auto& path = fields.path;
    if (path.size() < 2 || fields.stirrups.empty()) return bars;
    const double e = K + kEndGapBeyondCover;
    // The corbel vertices r, as far as the outline has them.
    const std::vector<sys::PolyVertex> outline = fields.outline.GetPolyVertices();
    std::vector<sys::PolyVertex> corbel;
    for (const auto& [first, last] : CountModeParts(static_cast<int>(outline.size())))
        for (int k = first; k <= last; ++k) corbel.push_back(outline[static_cast<std::size_t>(k)]);
    const int maxX = corbel.empty() ? 0 : SectionXRange(corbel).second;

    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const sys::PolyVertex& a = path[i];
        const sys::Point2d& b = path[i + 1].point;
        sys::Arc2d arc;
        const bool isArc = IsArc(a.bulge) && sys::Arc2d::FromBulge(a.point, b, a.bulge, arc);
        // The side at maxX, without mitres.
        sys::Point2d s0, s1;
        if (isArc) {
            // Moves the ends along the radius: towards the centre for a positive bulge, away from
            // it for a negative one. Both ends move alike, so the sweep, and with it the bulge,
            // stays the same for the side.
            const double sigma = a.bulge >= kNodeArcBulge ? maxX : -maxX;
            s0 = a.point - a.point.Subtract(arc.center).Normalized() * sigma;
            s1 = b - b.Subtract(arc.center).Normalized() * sigma;
        } else {
            const sys::Point2d n = b.Subtract(a.point).Normalized().Perpendicular();
            s0 = a.point + n * maxX;
            s1 = b + n * maxX;
        }
        for (const GuJin_Base& g : fields.stirrups) {
            const sys::RebarAltDenseSpacingSpec& notation = g.GetSpec();
            // In this mode the notation's spacing figure is the number of copies on a piece, not a
            // distance.
            const int N = notation.Spacing();
            auto bar = std::make_unique<CZaoXing_GuJin>(node.Handle());
            bar->barType.SetFrom(notation.Spec().grade, notation.Spec().Diameter());
            bar->startHook = static_cast<std::int8_t>(g.StartHook());
            bar->endHook = static_cast<std::int8_t>(g.EndHook());
            bar->SetLegsFromSectionStirrup(fields.outline, g, K, K);
            bar->kind = static_cast<std::uint8_t>(ClassifyStirrupPath(g.Path()));
            NodeStirrupGroup group;
            group.path = g.Path();
            group.drawnPath = g.Kind() != 0;
            if (!isArc) {
                const NodeCountGroup counted = StraightCountGroup(s0.Subtract(s1).Length(), e, N);
                // A straight piece needs one group, tied to the piece by its index; the copies
                // follow from offset, spacing and count.
                group.placement = static_cast<std::int32_t>(i);
                group.startOffset = counted.startOffset;
                group.spacing = counted.spacing;
                group.count = counted.count;
                bar->groups.push_back(std::move(group));
            } else {
                sys::Arc2d side;
                // When the shifted side is no proper arc, this stirrup is left out on this piece
                // only; the other stirrups and pieces go on.
                if (!sys::Arc2d::FromBulge(s0, s1, a.bulge, side) || !(side.radius > 0)) continue;
                const double R = side.radius;
                double phi = side.endAngle - side.startAngle;
                while (phi < 0) phi += 2 * std::numbers::pi;
                const double kappa = a.bulge >= kNodeArcBulge ? maxX : -maxX;
                // The end gap becomes an angle by dividing it by the side's radius. With R = 1000,
                // e = 45 and a quarter turn, the copies share 1.5708 − 0.09 = 1.4808; four copies
                // stand 0.4936 apart.
                const double theta0 = side.startAngle + e / R;
                const double sweep = phi - 2 * e / R;
                // A count of 0 gives no copy; a single copy stands at the start.
                for (int k = 0; k < N; ++k) {
                    const double theta = theta0 + (N > 1 ? k * sweep / (N - 1) : 0.0);
                    const sys::Point2d u(std::cos(theta), std::sin(theta));
                    NodeStirrupGroup copy = group;
                    // Copies on an arc differ in direction, so each gets a group of its own with
                    // position and direction. Adding kappa to the side's radius undoes the earlier
                    // shift and puts the position back on the path.
                    copy.placement = -1;
                    copy.count = 1;
                    copy.position = side.center + u * (R + kappa);
                    copy.direction = u.Perpendicular();
                    bar->groups.push_back(std::move(copy));
                }
            }
            bars.push_back(std::move(bar));
        }
    }
    // Done after the last piece, so that equal bars from different pieces can be merged too.
    MergeSameShapeStirrups(bars);
    return bars;
}

// Joins the leading bars of a group, three at least, whose legs change by nearly the same step.
// The bars must come sorted by their legs, since only neighbours are compared, and a run that
// starts further back is not looked for. What does not join stays in the group as separate bars.
void FuseGradedRun(std::vector<std::unique_ptr<CZaoXing_GuJin>>& group) {
    if (group.size() < 3) return;
    std::size_t w = 0;
    // The first leg is taken as the changing one unless it is equal in the first two bars; then
    // the second leg is followed.
    int delta = Leg(*group[0], 0) - Leg(*group[1], 0);
    if (delta == 0) {
        w = 1;
        delta = Leg(*group[0], 1) - Leg(*group[1], 1);
    }
    std::size_t t = 2;
    while (t < group.size() && std::abs((Leg(*group[t - 1], w) - Leg(*group[t], w)) - delta) <= 20) ++t;
    if (t < 3) return;
    CZaoXing_GuJin& first = *group[0];
    // Length and copy count are read from the run's last bar before the erase destroys it. One
    // copy count can stand for the whole run because the caller groups only bars with equally many
    // placement groups.
    const int last = Leg(*group[t - 1], w);
    const int copies = static_cast<int>(group[t - 1]->groups.size());
    for (std::size_t k = 1; k < t; ++k) first.AppendGroups(*group[k]);
    group.erase(group.begin() + 1, group.begin() + static_cast<std::ptrdiff_t>(t));
    // For first legs of 300, 350, 400 and 450 the step is 150 / 3 = 50 and the label becomes △50.
    // Legs may also fall, which is why the label takes the absolute value.
    const int step = static_cast<int>(std::trunc(static_cast<double>(last - Leg(first, w)) / static_cast<double>(t - 1)));
    // Two figures are added behind the bar's own legs: the last length, negative when it is the
    // second leg that changes, and the copies per size.
    first.legs.push_back(w == 0 ? last : -last);
    first.legs.push_back(copies);
    wchar_t label[101] = {};
    std::swprintf(label, 100, L"△%d", std::abs(step));
    first.label = label;
}

std::vector<std::unique_ptr<CZaoXing_GuJin>> BuildNodeCorbelStirrups(const CZaoXingGouJian& node, int K, int gridLegs) {
    std::vector<std::unique_ptr<CZaoXing_GuJin>> out;
    const auto& fields = node.fields;
    const std::vector<sys::PolyVertex> outline = fields.outline.GetPolyVertices();
    const auto parts = CountModeParts(static_cast<int>(outline.size()));
    std::vector<sys::Point2d> r;
    for (const auto& [first, last] : parts)
        for (int k = first; k <= last; ++k) r.push_back(outline[static_cast<std::size_t>(k)].point);
    // The corbel needs its four vertices, and the path its first piece.
    if (r.size() < 4 || fields.path.size() < 2) return out;
    // With a corbel on both sides, vertices 6 and 7 give the left sloping edge; otherwise the left
    // limit is the x of the outline's first vertex at each level.
    const bool twoSided = outline.size() != 8 && r.size() >= 8;
    const double p = fields.pathOffset;
    const sys::Point2d d = r[1].Subtract(r[0]).Normalized();
    const sys::Point2d n = d.Perpendicular();
    sys::Point2d q;
    // The lowest level starts from the point where the sloping edge, shifted by the path offset,
    // meets the vertical line shifted by the same offset. Without a crossing the origin is used.
    if (sys::Line2d(sys::Point2d(r[0].x - p, r[0].y), sys::Point2d(0, 1)).Intersect(sys::Line2d(r[0] + n * p, d), q) == 0)
        q = sys::Point2d();
    const double topD = std::trunc(r[3].y - p - 50), bottomD = std::trunc(q.y + 50);
    // Checked before the casts to int, which are undefined for NaN and for values that are too
    // large.
    if (!std::isfinite(topD) || !std::isfinite(bottomD) || std::fabs(topD) > 1e8 || std::fabs(bottomD) > 1e8) return out;
    const int top = static_cast<int>(topD), bottom = static_cast<int>(bottomD);
    const double H = (top - bottom) + 0.5;
    const int s = fields.notation.Spacing();
    if (s <= 0) return out; // no spacing, no levels
    // A corbel shallower than its two clearances by more than half a spacing has no room
    // for a level; within that, the one level stands at the bottom.
    if (H < -0.5 * s) return out;
    int intervals = static_cast<int>(std::trunc(H / s + 0.5));
    // With bottom 50, top 380 and a spacing of 100, H is 330.5 and rounds to 3 intervals; 300 is
    // less than 310.5, so there are 4. The spacing becomes 82 and the levels stand at 50, 132,
    // 214, 296 and 378.
    if (intervals * static_cast<double>(s) < H - 20) ++intervals;
    const int spacing = intervals != 0 ? static_cast<int>(std::trunc(H / intervals)) : 0;
    const int legs = fields.notation.NormalSpacing();
    const double Lp = fields.path[1].point.Subtract(fields.path[0].point).Length();
    const sys::Point2d left0 = outline.front().point;

    std::vector<std::unique_ptr<CZaoXing_GuJin>> bars;
    for (int k = 0; k <= intervals; ++k) {
        const double y = bottom + static_cast<double>(k) * spacing;
        // Up to the height of r[1] the width follows the sloping edge; above it the face is
        // vertical and the width stays the same.
        const double xr = y <= r[1].y ? XAt(r[0], d, y) : r[1].x;
        double xl = left0.x;
        if (twoSided) xl = y <= r[6].y ? XAt(r[7], r[6].Subtract(r[7]).Normalized(), y) : r[6].x;
        // The box lies in plan: its x runs along the path's first piece and its y across the
        // section at this level.
        const sys::Bound2d box(sys::Point2d(0, xl), sys::Point2d(Lp, xr));
        const sys::PolyVertex corners[] = {{box.min.x, box.min.y}, {box.min.x, box.max.y}, {box.max.x, box.max.y},
                                           {box.max.x, box.min.y}};
        BianKuang_Base rectangle(corners, 4);
        rectangle.OffsetEdges(40);
        std::vector<std::vector<sys::PolyVertex>> paths;
        LayoutStirrupLegs(box, legs, gridLegs, &paths);
        for (const auto& path : paths) {
            auto bar = std::make_unique<CZaoXing_GuJin>(node.Handle());
            bar->barType.SetFrom(fields.notation.Spec().grade, fields.notation.Spec().Diameter());
            bar->startHook = 3;
            bar->endHook = 3;
            GuJin_Base only;
            only.MutablePath() = path;
            bar->SetLegsFromSectionStirrup(rectangle, only, K, K);
            bar->kind = static_cast<std::uint8_t>(ClassifyStirrupPath(path));
            NodeStirrupGroup group;
            // Placement −2 gives the group a position of its own, here the level's height, instead
            // of tying it to a path piece.
            group.placement = -2;
            group.position = sys::Point2d(0, y);
            group.count = 1;
            group.path = path;
            bar->groups.push_back(std::move(group));
            bars.push_back(std::move(bar));
        }
    }
    MergeSameShapeStirrups(bars);
    // Sorting puts bars with similar legs side by side, as FuseGradedRun needs; being stable, it
    // keeps the level order of bars that compare equal.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const auto& a, const auto& b) { return CompareStirrupLegs(*a, *b); });
    while (!bars.empty()) {
        std::vector<std::unique_ptr<CZaoXing_GuJin>> group;
        group.push_back(std::move(bars.front()));
        bars.erase(bars.begin());
        for (std::size_t j = 0; j < bars.size();) {
            const CZaoXing_GuJin& head = *group.front();
            // Candidates are compared with the group's first bar and not with the one added last.
            // An index that was just erased is not advanced, because the next bar has moved into
            // its place.
            if (bars[j]->groups.size() == head.groups.size() && bars[j]->kind == head.kind && SameSide(*bars[j], head)) {
                group.push_back(std::move(bars[j]));
                bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
        FuseGradedRun(group);
        // After fusing, the group holds the joined bar and any that did not fit, and these go out
        // together before the next group is formed.
        for (auto& bar : group) out.push_back(std::move(bar));
    }
    return out;
}

} // namespace pellimor
