// The TOOLBAR resource (type 241) that CMFCToolBar::LoadToolBar reads. Its layout is ours,
// all fields 16-bit little-endian:
//
//   version        1
//   image width    1..256 pixels: the width of one picture in the toolbar's bitmap strip
//   image height   1..256 pixels
//   count          the number of items that follow, 0..1024
//   items          count command ids, 0 for a separator
//
// The block is exactly 8 + 2 * count bytes. The pictures come from the BITMAP resource of
// the same id: the n-th button (separators not counted) shows the n-th picture.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/types.h"

namespace afx {

struct ToolBarResource {
    int imageWidth = 0;
    int imageHeight = 0;
    std::vector<UINT> items; // command ids; 0 is a separator
};

// The parsed block, or nothing when it is short, long, of another version or out of range.
PLATFORM_API std::optional<ToolBarResource> ParseToolBarResource(const void* data, std::size_t size);

} // namespace afx
