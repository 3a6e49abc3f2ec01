// FitFreeShape: brings a free bar shape (items at the bar's real coordinates) into a square
// cell area while keeping its short legs readable: the shortest leg becomes 60 pixels, and
// only the gaps that long legs span are squeezed when the shape is still too big.
#pragma once

#include <vector>

#include "tolvek/ui/sketch/sketch_vertex.h"

// Moves the items to the origin, scales and compresses them to fit a square of the given
// side; writes the fitted size. A rectilinear shape much taller than wide is turned a
// quarter turn. Nothing is fitted for an empty list.
void FitFreeShape(std::vector<ui::SketchVertex>& items, float side, float* fittedWidth, float* fittedHeight);
