/*
 * Turns one record into an entity by handing it, with its size, to the reader its type code
 * selects; the caller owns the result and gets null both for an unlisted code and for a refused
 * record.
 */
#include "tolvek/sys/cad/cad_import.h"

#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_line_dim.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/cad/cad_text.h"

namespace sys {

std::unique_ptr<CadEntity> ImportCadEntity(std::int32_t code, const void* record, std::int32_t size) {
    switch (code) {
    case kCadCodeLine:
        return CadLine::FromImport(record, size);
    case kCadCodePolyline:
        return CadPolyline::FromImport(record, size);
    case kCadCodeText:
        return CadText::FromImport(record, size, false);
    case kCadCodeMText:
        // Codes 3 and 4 share one reader; the flag marks the multi-line kind.
        return CadText::FromImport(record, size, true);
    case kCadCodeCircle:
        return CadCircle::FromImport(record, size);
    case kCadCodeArc:
        return CadArc::FromImport(record, size);
    case kCadCodeAlignedDim:
        return CadLineDim::FromImport(record, size, false);
    case kCadCodeRotatedDim:
        // True makes the reader take one more double, the angle, after the shared fields.
        return CadLineDim::FromImport(record, size, true);
    default:
        return nullptr;
    }
}

} // namespace sys
