// The stipple of highlighted fills, shared by the view's context and the quick canvas's
// renderer: rows alternate 0x33333333 and 0xCCCCCCCC, starting with 0x33333333, a
// checkerboard of 2-pixel dashes.
#pragma once

namespace sys {

// The 32 x 32 pattern as glPolygonStipple takes it (128 bytes; GLubyte is unsigned char).
const unsigned char* HighlightStipple();

} // namespace sys
