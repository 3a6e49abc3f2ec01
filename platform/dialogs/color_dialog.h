// The colour chooser's item ids and swatch layout (dialog units), for the layer's tests.
// Internal to the layer.
#pragma once

namespace platform::dialogs {

constexpr int kColorRedId = 0x2C2;
constexpr int kColorGreenId = 0x2C3;
constexpr int kColorBlueId = 0x2C4;
constexpr int kColorAddCustomId = 0x2C8;

// Swatches: 8 columns of 18 x 14 dialog units; 6 rows of basic colours from (6, 16), then
// 2 rows of custom colours from (6, 116). Basic swatch i is at column i % 8, row i / 8.
constexpr int kColorCellW = 18;
constexpr int kColorCellH = 14;
constexpr int kColorBasicX = 6;
constexpr int kColorBasicY = 16;
constexpr int kColorCustomX = 6;
constexpr int kColorCustomY = 116;

} // namespace platform::dialogs
