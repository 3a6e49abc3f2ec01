// The commands that put three-pile and hexagonal caps onto the current floor: one cap per
// pick at "指定插入点" (the cap hanging at the cursor through CCT_Jig) until the user ends
// it, or a regular hexagon through two opposite corners. Each placement is a transaction of
// its own, so one undo removes one cap. They run on the document's command thread.
#pragma once

namespace haldric {

class CCTLBX_GouJian;
class CCTSZ_GouJian;

// Command functions for the document: the cap built from the dialog's values when they start.
void PlaceThreePileCap();
void PlaceHexagonalCap();
void PlaceHexagonalCapByTwoPoints();

// The one-point loop with the command's cap; it places serialised copies of it.
void RunThreePileInsertion(CCTSZ_GouJian& cap);
void RunHexagonalInsertion(CCTLBX_GouJian& cap);

} // namespace haldric
