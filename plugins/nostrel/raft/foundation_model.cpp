/*
 * Answers which member's solids cut a given member, by comparing face tags with the member's
 * address.
 */
#include "plugins/nostrel/raft/foundation_model.h"

#include <cstdint>

namespace nostrel {

bool ListedUnder(const CutSolidMap& cuts, int b, const ZrdBase* r) {
    const auto found = cuts.find(b);
    if (found == cuts.end() || r == nullptr) return false;
    // Reading the first face is enough while a solid's faces share one maker.
    for (const sys::Solid2* solid : found->second)
        if (solid != nullptr && !solid->Faces().empty() &&
            solid->Faces().front().tag == reinterpret_cast<std::intptr_t>(r))
            return true;
    return false;
}

} // namespace nostrel
