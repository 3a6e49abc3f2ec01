// The readers of the three SHX file formats (shape, big and unicode fonts).
#pragma once

#include <memory>

#include "tolvek/sys/shx/shx_font.h"
#include "tolvek/sys/shx/shx_reader.h"

namespace sys {

// Each reader starts right after the header (ShxReader::ReadHeader) and answers a new
// font, or null for data it cannot read whole: no shapes, no escape ranges, a count,
// offset or length that leads outside the data, or a negative shape length.
std::unique_ptr<ShxFont> ReadShapesFont(ShxReader& reader, int codePage);
std::unique_ptr<ShxFont> ReadBigFont(ShxReader& reader, int codePage);
std::unique_ptr<ShxFont> ReadUniFont(ShxReader& reader);

} // namespace sys
