// The window recognition: every beam whose edge lines lie in the picked window of the
// imported drawing becomes a beam formwork member, named and sized by the collected
// annotation whose leader points at it, or marked for checking when none does.
#pragma once

#include <vector>

#include "plugins/zelmont/beam/zrd_mb_fouces.h"

namespace sys {
class Editor;
class PromptCadEntitysResult;
} // namespace sys

namespace zelmont {

// Members recognised from annotations keep no colour; strips no annotation names, and
// members without any section, get this one.
inline constexpr std::uint32_t kCheckColour = 0x2222FF;

// Appends the members built from the selection; members without spans may be among them.
void RecognizeBeamsInWindow(const sys::PromptCadEntitysResult& selection, std::vector<ZrdMBFouces>* members,
                            sys::Editor* editor);

} // namespace zelmont
