// Writes the host's records as a DXF file (format 2000, texts in GBK) through dxflib. The file is written
// beside its final place under a temporary name, checked to end whole, and only then renamed
// over the target, so that a write that fails halfway leaves the old file as it was.
#pragma once

#include <string>
#include <vector>

#include "dwgexchange/export_records.h"

namespace exchange {

// True when the file at path is the new drawing; error says why when it is not.
bool WriteDxfFile(const std::string& path, const std::vector<ExportRecord>& records, std::string& error);

} // namespace exchange
