// Reads one drawing file through the reader process for its format: the file is checked
// (a regular file, within the size limit, a DWG of a version LibreDWG reads or a text DXF)
// and its bytes handed to the reader; the reader's stream is parsed into a Drawing. Every
// failure comes back as a reason the user can be shown.
#pragma once

#include <cstddef>
#include <string>

#include "dwgexchange/drawing.h"
#include "dwgexchange/reader_process.h"

namespace exchange {

struct ReaderSetup {
    // Node.js; empty: looked up on PATH ("node", then "nodejs") at each read.
    std::string node;
    // The DWG reader script and the DXF reader program.
    std::string dwgScript;
    std::string dxfReader;
    ProcessLimits process;
    std::size_t maxFile = 256u << 20;
};

struct FileRead {
    bool ok = false;
    std::string error;
    Drawing drawing;
};

enum class DrawingFormat { kDwg, kDxf, kBinaryDxf, kOldDwg, kUnknown };

// The format the first bytes of a file show; version holds the DWG's "AC10nn".
DrawingFormat SniffDrawingFormat(const std::string& head, std::string& version);

FileRead ReadDrawingFile(const std::string& path, const ReaderSetup& setup);

} // namespace exchange
