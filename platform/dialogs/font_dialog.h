// The font chooser's item ids, for the layer's tests. Internal to the layer.
#pragma once

namespace platform::dialogs {

constexpr int kFontFaceListId = 0x470;
constexpr int kFontStyleListId = 0x471; // "常规", "倾斜", "粗体", "粗偏斜体"
constexpr int kFontSizeId = 0x472;      // the size field
constexpr int kFontSizeListId = 0x473;
constexpr int kFontSampleId = 0x444;

} // namespace platform::dialogs
