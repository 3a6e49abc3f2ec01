/*
 * Groups bar positions by growing one cluster at a time from the first bar not yet taken, and puts
 * a margin box round a finished group. Clusters hold indices into the caller's positions, so that
 * vector must keep its order for as long as they are used.
 */
#include "plugins/pellimor/library/bar_clusters.h"

#include <algorithm>
#include <limits>

namespace pellimor {

double DistanceToCluster(const std::vector<sys::Point2d>& positions, const std::vector<std::size_t>& cluster,
                         const sys::Point2d& p) {
    double least = std::numeric_limits<double>::max();
    for (std::size_t k : cluster) {
        const double dx = positions[k].x - p.x;
        const double dy = positions[k].y - p.y;
        least = std::min(least, dx * dx + dy * dy);
    }
    return least;
}

std::vector<std::vector<std::size_t>> ClusterBarPositions(const std::vector<sys::Point2d>& positions,
                                                          double reach) {
    // Distances stay squared throughout. With a reach of 250 the limit is 62500, and a bar exactly
    // 250 away does not join.
    const double limit = reach * reach;
    std::vector<std::size_t> remaining(positions.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    std::vector<std::vector<std::size_t>> clusters;
    while (!remaining.empty()) {
        std::vector<std::size_t> cluster{remaining.front()};
        remaining.erase(remaining.begin());
        double least = 0.0;
        // A bar passed over early may come within reach through one added later, so passes repeat
        // until one adds nothing or no bars remain. With x at 0, 400 and 200 and a reach of 250,
        // the first pass skips 400 and takes 200; the second takes 400.
        do {
            least = std::numeric_limits<double>::max();
            for (std::size_t j = 0; j < remaining.size();) {
                const double d = DistanceToCluster(positions, cluster, positions[remaining[j]]);
                least = std::min(least, d);
                if (d < limit) {
                    // j stays put after the erase, because the next bar has moved into its place.
                    cluster.push_back(remaining[j]);
                    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    ++j;
                }
            }
        } while (least < limit && !remaining.empty());
        clusters.push_back(std::move(cluster));
    }
    return clusters;
}

DetailFrame FrameAroundCluster(const std::vector<sys::Point2d>& positions, const std::vector<std::size_t>& cluster,
                               double margin) {
    DetailFrame frame;
    for (std::size_t k : cluster) {
        frame.maxX = std::max(frame.maxX, positions[k].x);
        frame.maxY = std::max(frame.maxY, positions[k].y);
        frame.minX = std::min(frame.minX, positions[k].x);
        frame.minY = std::min(frame.minY, positions[k].y);
    }
    frame.maxX += margin;
    frame.maxY += margin;
    frame.minX -= margin;
    frame.minY -= margin;
    return frame;
}

} // namespace pellimor
