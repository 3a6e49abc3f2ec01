// How the rebar list lays a bar's described shape out in a cell, and measures the cut length
// of a bar from that layout.
#pragma once

#include <cstdint>

namespace sys {
class PartitionObj;
class ZrRebarBase;
} // namespace sys
namespace ui {
class SketchDraw;
}

// The bar describes its shape into a layout of the cell's size (height 0: the natural height),
// which hands the sketch to the sink; a list of one partition gives it the partition, and
// the bar describes only its pieces lying there.
void DrawBarSketch(ui::SketchDraw* sink, const sys::ZrRebarBase& bar, int width, int height,
                   const sys::PartitionObj* partition = nullptr);

// The bar's total cut length in mm, measured from its sketch at the default diameter.
std::uint32_t BarCutLength(const sys::ZrRebarBase& bar, const sys::PartitionObj* partition = nullptr);
