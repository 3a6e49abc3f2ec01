/*
 * Turns one flat list of bar dots into column details, moving the bars of each larger cluster into
 * a new detail and pushing its frame in step. Clusters are lists of indexes, so bars and positions
 * must stay parallel until the last one is handled.
 */
#include "plugins/pellimor/library/detail_grouping.h"

#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {

void GroupBarsIntoDetails(std::vector<std::unique_ptr<DianJin_Base>>& bars, std::vector<DetailFrame>& frames,
                          std::vector<std::unique_ptr<ZhuDaYang>>& details) {
    const RecognitionTolerances& t = CurrentRecognitionTolerances();
    std::erase(bars, nullptr);
    std::vector<sys::Point2d> positions;
    positions.reserve(bars.size());
    for (const std::unique_ptr<DianJin_Base>& bar : bars) positions.push_back(bar->Position());
    for (const std::vector<std::size_t>& cluster : ClusterBarPositions(positions, t.BarClusterDistance)) {
        if (cluster.size() < 2) continue;
        auto detail = std::make_unique<ZhuDaYang>();
        for (std::size_t k : cluster) detail->AddItem(std::move(bars[k]));
        frames.push_back(FrameAroundCluster(positions, cluster, t.DetailMargin));
        details.push_back(std::move(detail));
    }
    // The moved-from slots and the lone bars go together here; erasing them inside the loop would
    // shift the indexes of later clusters.
    bars.clear();
}

} // namespace pellimor
