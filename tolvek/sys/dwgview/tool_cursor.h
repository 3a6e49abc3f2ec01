// The cursor shapes of the drawing views' tools: white strokes on black over an all-ones
// mask, so that the strokes invert the screen under them.
#pragma once

#include "platform/windows.h"

// A side x side cursor with its hot spot in the middle (c = side / 2), for the tools' cursor
// kinds with the half-size h:
//   0  the crosshair from each edge to h short of the centre, and the square frame from
//      (c - h, c - h) to (c + h, c + h);
//   1  the square frame alone;
//   2  the full crosshair through the centre, no frame.
// Null for any other kind or a side of 0 or less; the caller destroys it (DestroyCursor).
HCURSOR MakeToolCursor(int kind, int side, int half);
