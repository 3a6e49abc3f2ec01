// Icon and cursor pictures as the layer keeps them (wm::CursorShape: straight-alpha ARGB, a
// pixel of alpha 0 with colour bits set inverting the screen), read from .ico and .cur files
// and scaled. Internal to the layer.
#pragma once

#include <cstddef>

#include "platform/types.h"
#include "platform/wm/driver.h"

namespace platform::user {

constexpr int kMaxIconSide = 1024;

// The picture of an .ico (cursor false) or .cur file for a size of cx x cy (0 x 0: the
// file's first picture, at its own size): the file's picture of that size, else the nearest
// one scaled to it. Hot spots: a cursor's from the file (scaled with it), an icon's in its
// middle. False for a file that is truncated, corrupt or of the other kind.
bool ReadIconFile(const BYTE* data, std::size_t size, bool cursor, int cx, int cy,
                  platform::wm::CursorShape* out);

// The picture scaled to width x height (averaged when it shrinks; nearest pixels when it
// grows, or when it has inverting pixels, which do not mix); the hot spot goes with it.
platform::wm::CursorShape ScaleShape(const platform::wm::CursorShape& shape, int width, int height);

} // namespace platform::user
