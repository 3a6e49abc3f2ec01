// The selection of the entity editing commands: the entities already selected in the view,
// or an interactive selection, always in the plan view.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {

class CommandContext;

// Switches to the plan view (standard view 0), takes the pre-selection ("current"), and when
// there is none asks with the prompt (no filter). False when the selection was cancelled.
bool SelectForEdit(const CommandContext& context, const wchar_t* prompt, std::vector<std::uint64_t>& ids);

} // namespace sys
