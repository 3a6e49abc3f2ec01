// The commands that the pile-cap form's buttons and list start: caps by two corners or by
// their sizes at an insertion point (optionally turned), cages the same way, beam-type caps
// between two points, and a cap of the list placed again. Each runs on the command thread and
// reaches the form only through its window messages (pile_form.h).
#pragma once

namespace korvath {

void PileCapCornersCommand();
void PileCapSizeCommand();
void PileCageCornersCommand();
void PileCageSizeCommand();
void PileBeamDrawCommand();
void PlaceCurrentEntry();
// A picked drawing text that names a member of the form's list places that member again.
void PlaceByPickedName();

} // namespace korvath
