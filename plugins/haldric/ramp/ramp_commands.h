// The ramp slab's two commands: FangZhiPDB (坡道板) clicks the slab's outline and makes the
// member; FangZhiGJWPDB (绘制坡度线) clicks the slope line over a ramp and gives it one
// track point per vertex. A space after a point asks for an arc through one more point.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class Editor;
} // namespace sys

namespace haldric {

class CPDB_Jig;

void OnFangZhiPDB();
void OnFangZhiGJWPDB();

// The space bar after a point: the point on the arc, then its end; false when the end was
// not picked, which ends the input (a point on the arc not picked only goes back).
bool CloseArc(sys::Editor& editor, CPDB_Jig& jig);
// A centre-line arc edge takes the bulge of the outline vertex nearest its start (or the
// vertex before that one) when the two agree in sign and within 0.05.
void MatchCentreLineBulges(std::vector<sys::PolyVertex>& centreLine, const std::vector<sys::PolyVertex>& outline);

} // namespace haldric
