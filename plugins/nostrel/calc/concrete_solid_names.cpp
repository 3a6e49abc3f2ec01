/*
 * Tries the shared counter first; when the pattern has none, the names come from stepping the
 * pattern once per solid, in order.
 */
#include "plugins/nostrel/calc/concrete_solid_names.h"

#include "plugins/nostrel/calc/raft_number_pattern.h"
#include "plugins/nostrel/raft/numbering_texts.h"

namespace nostrel {

namespace {

constexpr std::size_t kPatternLimit = 250;

} // namespace

std::vector<std::wstring> NameConcreteSolids(std::wstring& pattern, std::size_t count) {
    if (pattern.size() > kPatternLimit) pattern.resize(kPatternLimit);
    std::vector<std::wstring> names;
    // A run without solids still has its pattern cut above, but no counter moves.
    if (count == 0) return names;
    std::wstring same;
    if (ExpandIncrementPattern(pattern, &same)) return std::vector<std::wstring>(count, same);
    for (std::size_t i = 0; i < count; ++i)
        names.push_back(ExpandAutoNumber(pattern));
    return names;
}

} // namespace nostrel
