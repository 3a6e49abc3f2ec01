/*
 * Finds which clipping rafts overlap each raft that does not clip, by intersecting the outlines of
 * every such pair, and answers lookups in the result. Rafts are known by their index in the input
 * list, so a map is valid only with the list it was built from.
 */
#include "plugins/nostrel/raft/raft_nesting_map.h"

#include <algorithm>

#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {

RaftNestingMap BuildRaftOverlaps(const std::vector<const ZrdRaft*>& rafts) {
    RaftNestingMap map;
    // Outlines are fetched once, ahead of the pair loops; a null raft leaves an empty one, which
    // keeps the indices aligned.
    std::vector<std::vector<sys::Point2d>> outlines(rafts.size());
    for (std::size_t i = 0; i < rafts.size(); ++i)
        if (rafts[i] != nullptr) rafts[i]->GetOutline(&outlines[i]);
    for (std::size_t b = 0; b < rafts.size(); ++b) {
        if (rafts[b] == nullptr || rafts[b]->ClipsOverlap() || outlines[b].size() < 3) continue;
        for (std::size_t r = 0; r < rafts.size(); ++r) {
            if (r == b || rafts[r] == nullptr || !rafts[r]->ClipsOverlap() || outlines[r].size() < 3) continue;
            // Any overlap counts, as it does when the model groups the two rafts.
            double area = 0;
            // Rafts that merely share an edge have area 0 and are not listed; a raft without
            // overlaps gets no key.
            if (IntersectionArea(outlines[b], outlines[r], &area) && area > 0)
                map[static_cast<int>(b)].push_back(static_cast<int>(r));
        }
    }
    return map;
}

bool ListedUnder(const RaftNestingMap& map, int b, int r) {
    const auto found = map.find(b);
    return found != map.end() && std::find(found->second.begin(), found->second.end(), r) != found->second.end();
}

} // namespace nostrel
