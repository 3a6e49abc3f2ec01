// The solids of a stepped slab joint: the 45-degree transition under the upper slab and the
// strips along the border that keep the cover envelope whole.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/basemodel/foundation_solid_builder.h"
#include "plugins/korvath/basemodel/slab_joint.h"
#include "plugins/korvath/common/polyline_offsets.h"

namespace korvath {

namespace {

// Strips are this many side covers wide either side of a border.
constexpr double kStepStripWidth = 1.2;
constexpr double kFlatStripWidth = 2.2;

struct Covers {
    int top = 0;
    int bottom = 0;
    int side = 0;
};

// A slab without a builder counts as having no covers, so the widths derived from the side cover
// become 0.
Covers CoversOf(const SolidItem* item) {
    if (item == nullptr || item->builder == nullptr) return {};
    return {item->builder->topCover, item->builder->bottomCover, item->builder->sideCover};
}

// The chain offset d either side, the second side in reverse: a closed band.
std::vector<sys::Point2d> Band(const std::vector<sys::Point2d>& chain, double d) {
    std::vector<sys::Point2d> band;
    OffsetPolyline(chain, d, band);
    std::vector<sys::Point2d> other;
    OffsetPolyline(chain, -d, other);
    // Appended backwards so that the ring runs along one side and returns along the other; in
    // chain order it would cross itself.
    band.insert(band.end(), other.rbegin(), other.rend());
    return band;
}

sys::SolidHandle Loft(sys::SolidFactory& factory, const std::vector<sys::Point2d>& bottom,
                      const std::vector<sys::Point2d>& top, double base, double height, double side, double below,
                      double above) {
    // The factory reads both outlines with one count, so they must match point for point. Callers
    // must expect null.
    if (bottom.size() < 3 || bottom.size() != top.size()) return nullptr;
    return factory.CreateSolid(bottom.data(), top.data(), static_cast<int>(top.size()), base, height, side, below,
                               above);
}

} // namespace

void SlabJoint::Chain() {
    // Filled once: segments changed after that no longer reach the chains.
    if (chains.empty()) chains = ChainSegments(segments);
}

void SlabJoint::MakeFlatJointStrips(sys::SolidFactory& factory, std::vector<sys::SolidHandle>* out) {
    if (lower == nullptr) return;
    Chain();
    const Covers c = CoversOf(lower);
    for (const std::vector<sys::Point2d>& chain : chains) {
        const std::vector<sys::Point2d> band = Band(chain, kFlatStripWidth * c.side);
        // The negative margins take the covers off. With a side cover of 50 the band reaches 110
        // either side of the border, of which 60 is left.
        out->push_back(Loft(factory, band, band, lower->bottom, lower->height - c.top, -c.side, -c.bottom, 0));
    }
}

void SlabJoint::MakeSolids(sys::SolidFactory& factory, std::vector<sys::SolidHandle>* out, bool deduct) {
    if (upper == nullptr || lower == nullptr) return;
    const Covers c = CoversOf(lower);
    const int bU = upper->bottom;
    const int bL = lower->bottom;
    Chain();
    if (bU == bL) {
        if (deduct) MakeFlatJointStrips(factory, out);
        return;
    }
    const SlabStep step = StepBetween({bU, upper->height}, {bL, lower->height}, deduct, c.bottom);
    const double X = step.X;
    const double Z = step.Z;
    const double back = deduct ? 3.0 * c.side : c.side;
    const double strip = kStepStripWidth * c.side;
    for (const std::vector<sys::Point2d>& chain : chains) {
        const std::size_t n = chain.size();
        if (n < 2) continue;
        // B and T are the slope's bottom and top outlines, X and Z out from the border. R is the
        // back edge both share, so that side stands vertical.
        std::vector<sys::Point2d> B;
        std::vector<sys::Point2d> T;
        std::vector<sys::Point2d> R;
        std::vector<sys::Point2d> P;
        if (n == 2) {
            const sys::Point2d q = (chain[0] - chain[1]).Normalized().Perpendicular();
            B = {chain[0] + q * X, chain[1] + q * X};
            T = {chain[0] + q * Z, chain[1] + q * Z};
            R = {chain[0] - q * back, chain[1] - q * back};
            if (deduct) P = {chain[0] + q * strip, chain[1] + q * strip, chain[1] - q * strip, chain[0] - q * strip};
        } else {
            // Each pass mitres one inner vertex; the first also adds the chain's start and the
            // last its end, so B, T and R get n points each, in chain order.
            for (std::size_t j = 1; j + 1 < n; ++j) {
                const sys::Point2d& s = chain[j - 1];
                const sys::Point2d& u = chain[j];
                const sys::Point2d& v = chain[j + 1];
                const sys::Point2d r = (s - u).Normalized();
                const sys::Point2d p = (v - u).Normalized();
                if (j == 1) {
                    const sys::Point2d q = r.Perpendicular();
                    B.push_back(s + q * X);
                    T.push_back(s + q * Z);
                    R.push_back(s - q * back);
                    if (deduct) P.push_back(s - q * strip);
                }
                const sys::Point2d sum = r + p;
                // m is scaled so that u - m * X lies X away from both arms. With r = (-1, 0) and p
                // = (0, 1), sum is (-1, 1), across is 1 and X = 100 moves the corner by (100,
                // -100). On a straight run r and p cancel and across is 0, so the perpendicular is
                // used instead of dividing.
                const double across = sys::Point2d(r.y, -r.x).Dot(sum);
                const sys::Point2d m = std::fabs(across) < 1e-8 ? p.Perpendicular() : sum / across;
                B.push_back(u - m * X);
                T.push_back(u - m * Z);
                R.push_back(u + m * back);
                if (deduct) P.push_back(u + m * strip);
                if (j + 2 == n) {
                    // p points along the chain, while r at the start points against it; the
                    // swapped signs keep the offsets on the same side.
                    const sys::Point2d q = p.Perpendicular();
                    B.push_back(v - q * X);
                    T.push_back(v - q * Z);
                    R.push_back(v + q * back);
                    if (deduct) P.push_back(v + q * strip);
                }
            }
        }
        // Closes both rings with the same back edge, giving each the 2n points that Loft needs to
        // match.
        B.insert(B.end(), R.rbegin(), R.rend());
        T.insert(T.end(), R.rbegin(), R.rend());
        if (deduct && n > 2) P.insert(P.end(), R.rbegin(), R.rend());
        if (!deduct) {
            out->push_back(Loft(factory, B, T, bL, step.K, 0, 0, 0));
            continue;
        }
        // With the lower bottom at -1500, the upper at -1000 and a cover of 40, K is 540 and the
        // slope spans -1460 to -960, overlapping the strip that starts at -1000.
        out->push_back(Loft(factory, B, T, bL, step.K, 0, -c.bottom, 0));
        const int h = std::max(bU, bL);
        const int tU = bU + upper->height;
        const int tL = bL + lower->height;
        sys::SolidHandle band = nullptr;
        if (tU == tL) {
            P = Band(chain, strip);
            band = Loft(factory, P, P, h, std::abs(tU - h), 0, 0, -c.top);
        } else {
            band = Loft(factory, P, P, h, std::abs(std::min(tU, tL) - h), 0, 0, -c.top);
        }
        // A null strip is dropped but a null slope is kept, so out cannot be read as pairs.
        if (band != nullptr) out->push_back(band);
    }
}

} // namespace korvath
