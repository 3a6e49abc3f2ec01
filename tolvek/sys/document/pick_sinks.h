// The hit-testing sinks of the document's picks, built on the view of one pick: the depth
// sink (nearest in depth, snaps, texts) and the box sink (touching or enclosed), each with
// the pick box and turned by the view's plan rotation, as the frame turns what it draws.
#pragma once

#include "platform/windows.h"
#include "tolvek/sys/document/view_projection.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/pick/in_world_depth.h"
#include "tolvek/sys/pick/in_world_point.h"

namespace sys {

// kind: 0 snap search, 1 entity pick, 2 text pick. The ray may be null.
InWorldDepth MakeDepthSink(const ViewProjection& view, int renderMode, int x, int y, const RECT& box,
                           int kind, const Line3d* ray);
// mode: 0 and 1 touching, 2 enclosed.
InWorldPoint MakeBoxSink(const ViewProjection& view, int renderMode, int x, int y, const RECT& box, int mode);

} // namespace sys
