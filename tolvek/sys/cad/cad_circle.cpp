// The CAD circle: import, drawing, moving and export.
#include "tolvek/sys/cad/cad_circle.h"

#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

std::unique_ptr<CadCircle> CadCircle::FromImport(const void* record, std::int32_t size) {
    CadImportReader r(record, size);
    auto circle = std::make_unique<CadCircle>();
    std::int32_t color;
    std::wstring layer;
    r.Head(color, layer);
    // The centre takes 16 bytes and the radius the next 8, so these reads must stay in this order.
    circle->center_ = r.Point();
    circle->radius_ = r.Double();
    // With an empty layer name the record needs 4 + 1 + 24 = 29 bytes; at 28 the radius read fails
    // and the partly filled circle is freed here.
    if (!r.Ok()) return nullptr;
    circle->SetColor(color);
    circle->SetLayerName(std::move(layer));
    return circle;
}

void CadCircle::Draw(WorldDraw* draw) const {
    draw->DrawCircle(center_.ToPoint3d(), radius_);
}

void CadCircle::TransformBy(const Matrix44& matrix) {
    center_ = matrix.TransformPoint2d(center_);
}

void CadCircle::Write(MemoryStream* stream) const {
    // Import records carry no version byte, so FromImport cannot read back what is written here.
    WriteHead(stream, kCadRecordVersion);
    stream->WriteDouble(center_.x);
    stream->WriteDouble(center_.y);
    stream->WriteDouble(radius_);
}

} // namespace sys
