#include "plugins/pellimor/node/node_count_stirrups.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_count_rule.h"
#include "plugins/pellimor/node/node_sweep.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace pellimor {
namespace {

constexpr int kQueryCover = 9;
constexpr int kFamilyColumn = 4;
// The gap kept from each piece end beyond the cover.
constexpr int kEndGapBeyondCover = 20;

bool IsArc(double bulge) { return std::fabs(bulge) > kNodeArcBulge; }

} // namespace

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
                group.placement = static_cast<std::int32_t>(i);
                group.startOffset = counted.startOffset;
                group.spacing = counted.spacing;
                group.count = counted.count;
                bar->groups.push_back(std::move(group));
            } else {
                sys::Arc2d side;
                if (!sys::Arc2d::FromBulge(s0, s1, a.bulge, side) || !(side.radius > 0)) continue;
                const double R = side.radius;
                double phi = side.endAngle - side.startAngle;
                while (phi < 0) phi += 2 * std::numbers::pi;
                const double kappa = a.bulge >= kNodeArcBulge ? maxX : -maxX;
                const double theta0 = side.startAngle + e / R;
                const double sweep = phi - 2 * e / R;
                // A count of 0 gives no copy; a single copy stands at the start.
                for (int k = 0; k < N; ++k) {
                    const double theta = theta0 + (N > 1 ? k * sweep / (N - 1) : 0.0);
                    const sys::Point2d u(std::cos(theta), std::sin(theta));
                    NodeStirrupGroup copy = group;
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
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i]->SameShape(bars[j].get())) {
                bars[i]->AppendGroups(*bars[j]);
                bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    return bars;
}

} // namespace pellimor
