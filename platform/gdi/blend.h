// Blending a bitmap over a DC by alpha, and gradient fills.
#pragma once

#include "platform/types.h"

#define AC_SRC_OVER 0x00
#define AC_SRC_ALPHA 0x01

struct BLENDFUNCTION {
    BYTE BlendOp;             // AC_SRC_OVER
    BYTE BlendFlags;          // 0
    BYTE SourceConstantAlpha; // 0 (transparent) .. 255 (opaque)
    BYTE AlphaFormat;         // 0, or AC_SRC_ALPHA: the source has premultiplied per-pixel alpha
};
using PBLENDFUNCTION = BLENDFUNCTION*;

using COLOR16 = USHORT;

// A vertex of a gradient: its position (logical) and its colour, 16 bits a channel (the high
// byte is what an 8-bit channel receives).
struct TRIVERTEX {
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
};
using PTRIVERTEX = TRIVERTEX*;

struct GRADIENT_RECT {
    ULONG UpperLeft; // vertex indices
    ULONG LowerRight;
};

struct GRADIENT_TRIANGLE {
    ULONG Vertex1;
    ULONG Vertex2;
    ULONG Vertex3;
};

#define GRADIENT_FILL_RECT_H 0x00000000
#define GRADIENT_FILL_RECT_V 0x00000001
#define GRADIENT_FILL_TRIANGLE 0x00000002

extern "C" {
// Blends the source rectangle (stretched by nearest pixels) over the destination rectangle:
// without AC_SRC_ALPHA, dst = src * SCA / 255 + dst * (1 - SCA / 255) for every channel;
// with it (the source must be a 32-bit bitmap, its colours premultiplied by its alpha), the
// source is first scaled by SCA / 255 and then dst = src + dst * (1 - src.alpha / 255). The
// fourth byte of a 32-bit bitmap destination is blended the same way; a window stays opaque.
// Fails for negative sizes, a source rectangle outside the source surface, overlapping
// rectangles on one surface, and any BLENDFUNCTION other than those described.
PLATFORM_API BOOL WINAPI AlphaBlend(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest,
                                    HDC hdcSrc, int xoriginSrc, int yoriginSrc, int wSrc, int hSrc,
                                    BLENDFUNCTION ftn);
// Rectangles (GRADIENT_RECT: colours of the left and right edges for _H, of the top and bottom
// edges for _V, right and bottom edges excluded) or triangles (GRADIENT_TRIANGLE: pixels whose
// centres lie inside, colours interpolated between the three corners). The fourth byte of a
// 32-bit bitmap receives the interpolated alpha. Fails for a vertex index out of range or an
// unknown mode.
PLATFORM_API BOOL WINAPI GradientFill(HDC hdc, PTRIVERTEX pVertex, ULONG nVertex, PVOID pMesh, ULONG nMesh,
                                      ULONG ulMode);
}
