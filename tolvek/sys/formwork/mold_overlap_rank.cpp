#include "tolvek/sys/formwork/mold_overlap_rank.h"

#include <string_view>

#include "tolvek/sys/entity/entity.h"

namespace sys {

int MoldOverlapRank(const Entity& entity) {
    // By class name: the members come from plug-ins with their own copies of the descriptors.
    struct Rank {
        std::string_view name;
        int rank;
    };
    static constexpr Rank kRanks[] = {
        {"CZhuGouJian", 0},    // column
        {"CGGQiangGj", 0},     // column-wall
        {"CQiangGouJian", 1},  // wall
        {"ZrdMBFouces", 2},    // beam
        {"ErCiCGGQiangGj", 3}, // secondary wall
        {"Gravik", 4},         // slab
    };
    const std::string_view name = entity.ClassName();
    for (const Rank& r : kRanks)
        if (r.name == name) return r.rank;
    return kMoldNoRank;
}

} // namespace sys
