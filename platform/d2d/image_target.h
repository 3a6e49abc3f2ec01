// Test hook: a Direct2D render target that draws into memory, and a way to read its pixels.
// The program itself draws through window targets only.
#pragma once

#include "platform/d2d/d2d1.h"

extern "C" {
// A target of width x height pixels at 96 DPI; E_OUTOFMEMORY when the pixels cannot be had.
PLATFORM_API HRESULT WINAPI PlatformD2DCreateImageTarget(ID2D1Factory* factory, UINT32 width, UINT32 height,
                                                         ID2D1RenderTarget** target);
// Copies the pixels of a target of this layer (premultiplied 0xAARRGGBB words, rows from the
// top) into pixels, which holds pixelCount words, at least width x height.
PLATFORM_API HRESULT WINAPI PlatformD2DReadPixels(ID2D1RenderTarget* target, UINT32* pixels,
                                                  UINT32 pixelCount);
}
