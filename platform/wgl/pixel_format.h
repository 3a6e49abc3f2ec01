// The pixel format of each DC and window, and the one format a target offers. Internal to
// platform/wgl.
#pragma once

#include "platform/wgl/gl_target.h"
#include "platform/wgl/wgl.h"

namespace platform::wgl {

// The format set on the DC's window (or, for a DC of no window, on the DC), 0: none.
int FormatOf(HDC hdc, const DcFacts& facts);
// Format 1 of a target; false for TargetKind::None.
bool DescribeTarget(const Target& target, PIXELFORMATDESCRIPTOR* out);

} // namespace platform::wgl
