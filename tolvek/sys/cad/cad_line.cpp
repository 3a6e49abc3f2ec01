// The CAD line: import, drawing, moving and export.
#include "tolvek/sys/cad/cad_line.h"

#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

std::unique_ptr<CadLine> CadLine::FromImport(const void* record, std::int32_t size) {
    CadImportReader r(record, size);
    auto line = std::make_unique<CadLine>();
    std::int32_t color;
    std::wstring layer;
    r.Head(color, layer);
    line->start_ = r.Point();
    line->end_ = r.Point();
    // Two points are 32 bytes, so a record with an empty layer name must hold at least 37; a
    // shorter one drops the line built so far.
    if (!r.Ok()) return nullptr;
    line->SetColor(color);
    line->SetLayerName(std::move(layer));
    return line;
}

void CadLine::Draw(WorldDraw* draw) const {
    draw->DrawLine2d(start_, end_);
}

void CadLine::TransformBy(const Matrix44& matrix) {
    start_ = matrix.TransformPoint2d(start_);
    end_ = matrix.TransformPoint2d(end_);
}

void CadLine::Write(MemoryStream* stream) const {
    WriteHead(stream, kCadRecordVersion);
    // The braced list holds copies of both points, start first, which gives the order start x, y,
    // end x, y.
    for (const Point2d& p : {start_, end_}) {
        stream->WriteDouble(p.x);
        stream->WriteDouble(p.y);
    }
}

// Returns the moved point by value and leaves the line as it is, unlike TransformBy, which
// overwrites both ends.
Point2d CadLine::StartPoint(const Matrix44* matrix) const {
    return matrix ? matrix->TransformPoint2d(start_) : start_;
}

Point2d CadLine::EndPoint(const Matrix44* matrix) const {
    return matrix ? matrix->TransformPoint2d(end_) : end_;
}

} // namespace sys
