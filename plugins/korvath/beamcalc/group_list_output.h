// Turning the calculation context's group lists into rebar entities: rows of like bars
// become grouped bar entities, and the fixed bars of one spec and length share an entity.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run_list.h"

namespace sys {
class Entity;
} // namespace sys

namespace korvath {

class RowContext;

// The grouped bar entities of the list, for the beam with the given key, appended to out;
// nothing without an output.
void OutputBarGroups(BarGroup& list, std::vector<std::unique_ptr<sys::Entity>>* out, std::uint64_t key,
                     const RowContext& context);
// The list's bars into the fixed-bar list: each row joins the entity of its spec whose
// first bar is as long, or starts a new one.
void OutputFixedBarGroups(const BarGroup& list, std::vector<std::unique_ptr<sys::Entity>>* out,
                          std::uint64_t key, const RowContext& context);

} // namespace korvath
