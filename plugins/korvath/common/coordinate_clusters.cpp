/*
 * Groups the x and y values of sketch points into clusters, narrows the gaps between these and
 * writes new positions back through the stored pointers. All values have to be added before
 * shrinking, and placing comes last because it overwrites the coordinates the cluster values are
 * read from.
 */
#include "plugins/korvath/common/coordinate_clusters.h"

#include <cmath>

namespace korvath {

namespace {

constexpr double kSameCoordinate = 5.0;
constexpr double kNarrowGap = 20.0;
// Each round of shrinking leaves a smaller carry; this bounds the rounds all the same.
constexpr int kMaxShrinkRounds = 64;

} // namespace

void CoordinateClusters::Add(double* coordinate)
{
    const double v = *coordinate;
    for (CoordinateCluster& cluster : clusters_) {
        // Compared with the cluster's first member only, so 0, 4 and 8 added in turn give {0, 4}
        // and {8}.
        if (std::fabs(cluster.Value() - v) < kSameCoordinate) {
            cluster.members.push_back(coordinate);
            return;
        }
    }
    CoordinateCluster added;
    added.members.push_back(coordinate);
    for (std::size_t i = 0; i < clusters_.size(); ++i) {
        if (clusters_[i].Value() <= v) continue;
        // The new cluster splits an existing gap: 30 added between 0 and 100 leaves gaps of 30 and
        // 70, so the gaps still sum to the extent.
        clusters_[i].gap = clusters_[i].Value() - v;
        added.gap = i == 0 ? 0.0 : v - clusters_[i - 1].Value();
        clusters_.insert(clusters_.begin() + static_cast<std::ptrdiff_t>(i), std::move(added));
        return;
    }
    added.gap = clusters_.empty() ? 0.0 : v - clusters_.back().Value();
    clusters_.push_back(std::move(added));
}

double CoordinateClusters::SumGapsAbove(double limit) const
{
    double sum = 0;
    for (std::size_t i = 1; i < clusters_.size(); ++i) {
        if (clusters_[i].gap > limit) sum += clusters_[i].gap;
    }
    return sum;
}

double CoordinateClusters::Extent() const
{
    return clusters_.empty() ? 0.0 : clusters_.back().Value() - clusters_.front().Value();
}

void CoordinateClusters::Shrink(double excess)
{
    // An excess below 1, negative ones included, changes nothing, so a layout that already fits is
    // not stretched.
    for (int round = 0; round < kMaxShrinkRounds && excess >= 1; ++round) {
        const double wide = SumGapsAbove(kNarrowGap);
        const double base = wide < 1 ? SumGapsAbove(0) : wide;
        if (base <= 0) return;
        double carry = 0;
        for (std::size_t i = 1; i < clusters_.size(); ++i) {
            double& gap = clusters_[i].gap;
            if (wide >= 1 && gap <= kNarrowGap) continue;
            // Gaps of 100 and 30 with an excess of 60 first become about 53.8 and 16.2; the second
            // is raised to 20, and the next round takes the missing 3.8 from the first, giving 50
            // and 20.
            gap -= excess * gap / base;
            if (wide >= 1 && gap < kNarrowGap) {
                carry += kNarrowGap - gap;
                gap = kNarrowGap;
            }
        }
        // A carry of 1 or less is left as it is.
        if (carry <= 1) return;
        excess = carry;
    }
}

void CoordinateClusters::Place(double size)
{
    if (clusters_.empty()) return;
    // Gaps summing to 70 in a size of 200 start at 65 and end at 135.
    double value = (size - SumGapsAbove(0)) / 2;
    for (std::size_t i = 0; i < clusters_.size(); ++i) {
        if (i > 0) value += clusters_[i].gap;
        for (double* member : clusters_[i].members) *member = value;
    }
}

void QuantizePoints(std::vector<sys::Point2d>* points, int width, int height, int yFactor)
{
    if (points == nullptr) return;
    CoordinateClusters xs;
    CoordinateClusters ys;
    for (sys::Point2d& p : *points) {
        xs.Add(&p.x);
        // Has to precede adding, since clusters are ordered by the value found then.
        p.y *= yFactor;
        ys.Add(&p.y);
    }
    xs.Shrink(xs.Extent() - width);
    ys.Shrink(ys.Extent() - height);
    xs.Place(width);
    ys.Place(height);
}

} // namespace korvath
