// The CAD arc: import, drawing, moving and export.
#include "tolvek/sys/cad/cad_arc.h"

#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

std::unique_ptr<CadArc> CadArc::FromImport(const void* record, std::int32_t size) {
    CadImportReader r(record, size);
    auto arc = std::make_unique<CadArc>();
    std::int32_t color;
    std::wstring layer;
    r.Head(color, layer);
    arc->center_ = r.Point();
    arc->radius_ = r.Double();
    arc->startAngle_ = r.Double();
    arc->endAngle_ = r.Double();
    if (!r.Ok()) return nullptr;
    arc->SetColor(color);
    arc->SetLayerName(std::move(layer));
    return arc;
}

void CadArc::Draw(WorldDraw* draw) const {
    draw->DrawArc(center_.ToPoint3d(), radius_, startAngle_, endAngle_);
}

void CadArc::TransformBy(const Matrix44& matrix) {
    center_ = matrix.TransformPoint2d(center_);
}

void CadArc::Write(MemoryStream* stream) const {
    WriteHead(stream, kCadRecordVersion);
    stream->WriteDouble(center_.x);
    stream->WriteDouble(center_.y);
    stream->WriteDouble(radius_);
    stream->WriteDouble(startAngle_);
    stream->WriteDouble(endAngle_);
}

} // namespace sys
