// The CAD polyline: import, drawing, moving and export.
#include "tolvek/sys/cad/cad_polyline.h"

#include <algorithm>

#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

// Bytes of one imported vertex: x, y, bulge.
constexpr std::size_t kImportVertexBytes = 3 * 8;

} // namespace

CadPolyline::CadPolyline(const PolyVertex* vertices, int count, bool closed, float width)
    : closed_(closed ? 1 : 0), width_(width) {
    if (vertices && count >= 2) vertices_.assign(vertices, vertices + count);
}

std::unique_ptr<CadPolyline> CadPolyline::FromImport(const void* record, std::int32_t size) {
    CadImportReader r(record, size);
    auto poly = std::make_unique<CadPolyline>();
    std::int32_t color;
    std::wstring layer;
    r.Head(color, layer);
    poly->closed_ = r.Byte() != 0 ? 1 : 0;
    poly->width_ = CadFloat(r.Double());
    const std::int32_t count = r.Int32();
    // The count is checked against the record before anything is reserved for it.
    if (!r.Ok() || count < 0 || static_cast<std::size_t>(count) > r.Remaining() / kImportVertexBytes)
        return nullptr;
    poly->vertices_.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const Point2d p = r.Point();
        const float bulge = CadFloat(r.Double());
        poly->vertices_.emplace_back(p, bulge);
    }
    if (!r.Ok()) return nullptr;
    poly->SetColor(color);
    poly->SetLayerName(std::move(layer));
    return poly;
}

void CadPolyline::Draw(WorldDraw* draw) const {
    if (vertices_.empty()) return;
    draw->DrawBulgePolyline(vertices_.data(), VertexCount(), 1.0, closed_ != 0);
}

void CadPolyline::TransformBy(const Matrix44& matrix) {
    for (PolyVertex& v : vertices_)
        v.point = matrix.TransformPoint2d(v.point);
}

// The record counts its vertices in an int16: a longer polyline sends its first 32767,
// which the polyline itself keeps whole for drawing, picking and recognition.
void CadPolyline::Write(MemoryStream* stream) const {
    WriteHead(stream, kCadRecordVersion);
    stream->WriteByte(closed_ != 0 ? 1 : 0);
    stream->WriteDouble(width_);
    const std::size_t n = std::min(vertices_.size(), kCadMaxPolylineVertices);
    stream->WriteInt16(static_cast<std::int16_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        stream->WriteDouble(vertices_[i].point.x);
        stream->WriteDouble(vertices_[i].point.y);
        stream->WriteDouble(vertices_[i].bulge);
    }
}

PolyVertex CadPolyline::GetVertex(int n, const Matrix44* matrix) const {
    if (n < 0 || static_cast<std::size_t>(n) >= vertices_.size()) return {};
    PolyVertex v = vertices_[static_cast<std::size_t>(n)];
    if (matrix) v.point = matrix->TransformPoint2d(v.point);
    return v;
}

} // namespace sys
