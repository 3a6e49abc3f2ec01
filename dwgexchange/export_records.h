// The records the host writes (layouts in tolvek/sys/cad/cad_records.h), read back into
// shapes for the file writer. The host is the caller, but the bytes are still read within
// the size given for each record: a record that does not fit is left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dwgexchange/drawing.h"

namespace exchange {

// The text style the host writes first (kind 256).
struct TextStyle {
    std::string name = "Default";
    std::string font = "vodaduv.shx";
    std::string bigFont = "hztxt.shx";
};

// A linear dimension (kind 7): the measured points, the dimension line's point, the
// measurement scale, the text template (empty: the measured length), its height and, for a
// rotated one, the angle.
struct Dimension {
    std::string layer;
    std::uint32_t rgb = 0xffffff;
    Point first;
    Point second;
    Point line;
    double scale = 1.0;
    std::string text;
    double textHeight = 0.0;
    bool rotated = false;
    double angle = 0.0;
};

struct ExportRecord {
    enum Kind { kShape, kDimension, kStyle } kind = kShape;
    Shape shape; // colour kRgb
    Dimension dimension;
    TextStyle style;
};

// The record of the kind, or nothing for a kind that is not written or bytes that do not
// hold one.
std::optional<ExportRecord> ReadExportRecord(std::int32_t kind, const void* data, std::int32_t size);

} // namespace exchange
