#include "tolvek/sys/gl/primitive_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

namespace sys {

namespace {

// Copies the vertices into the buffer object (made at the first call, grown when they do not
// fit) and binds it.
template <typename Vertex> bool Upload(PrimitiveBatch::Buffer& buffer, const Vertex* vertices, std::size_t count) {
    if (buffer.name == 0) {
        GLuint name = 0;
        glGenBuffers(1, &name);
        if (name == 0) return false;
        buffer.name = name;
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer.name);
    if (count > buffer.capacity) {
        buffer.capacity = std::max(count, PrimitiveBatch::kMaxVertices + 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.capacity * sizeof(Vertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    // Into the same store each time: the renderer has read the vertices of the last draw
    // before that draw returned, and a new store for each draw would cost fresh pages.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(Vertex)), vertices);
    return true;
}

} // namespace

bool PrimitiveBatch::BeginFill(const Bound2d& box, const Window& window) {
    if (groups_.size() + 2 > kMaxGroups || box.IsEmpty() || !(window.pixel > 0.0) || !(window.width >= 1.0) ||
        !(window.height >= 1.0) || window.width > 1e5 || window.height > 1e5)
        return false;
    if (groups_.empty()) {
        // The first fill held: its window is that of the segments held before it too (a
        // change of the matrix or of the projection draws what is held first).
        window_ = window;
        columns_ = static_cast<int>(window.width) / kCellPixels + 3;
        rows_ = static_cast<int>(window.height) / kCellPixels + 3;
        cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Cell());
    } else if (window.pixel != window_.pixel || window.width != window_.width || window.height != window_.height ||
               window.margin != window_.margin ||
               !std::equal(&window.view.m[0][0], &window.view.m[0][0] + 16, &window_.view.m[0][0])) {
        return false;
    }
    CloseLines();
    const int layer = Place(Point3d(box.min.x, box.min.y, 0.0), Point3d(box.max.x, box.max.y, 0.0), true);
    groups_.push_back({true, layer, fills_.size(), 0});
    return true;
}

void PrimitiveBatch::AddTriangle(const Point2d& a, const Point2d& b, const Point2d& c, const float colour[4]) {
    for (const Point2d* p : {&a, &b, &c})
        fills_.push_back({{static_cast<float>(p->x), static_cast<float>(p->y), 0.0f},
                          {colour[0], colour[1], colour[2], colour[3]}});
    groups_.back().count += 3;
}

void PrimitiveBatch::CloseLines() {
    if (linesClosed_ >= lineCount_) return;
    const int layer = Place(openLow_, openHigh_, false);
    groups_.push_back({false, layer, linesClosed_, lineCount_ - linesClosed_});
    linesClosed_ = lineCount_;
    openLow_ = Point3d(kNone, kNone, kNone);
    openHigh_ = Point3d(-kNone, -kNone, -kNone);
}

int PrimitiveBatch::Place(const Point3d& low, const Point3d& high, bool fill) {
    // The box's corners in window pixels, grown by the margin, as cells.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = 0; i < 8; ++i) {
        const Point3d corner((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
        const Point3d seen = window_.view.TransformPoint3d(corner);
        const double x = seen.x / window_.pixel + window_.width / 2.0;
        const double y = seen.y / window_.pixel + window_.height / 2.0;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // Column c holds the pixels from (c - 1) * kCellPixels on; 0 and the last take all beyond.
    const auto cell = [](double pixel, int count) {
        const double c = std::floor(pixel / kCellPixels) + 1.0;
        if (!(c >= 0.0)) return 0; // NaN included: the border
        return c >= count - 1 ? count - 1 : static_cast<int>(c);
    };
    const int c0 = cell(x0 - window_.margin, columns_), c1 = cell(x1 + window_.margin, columns_);
    const int r0 = cell(y0 - window_.margin, rows_), r1 = cell(y1 + window_.margin, rows_);
    int layer = 0;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const Cell& here = cells_[static_cast<std::size_t>(r) * columns_ + c];
            layer = std::max({layer, here.fills, here.lines + (fill ? 1 : 0)});
        }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            Cell& here = cells_[static_cast<std::size_t>(r) * columns_ + c];
            int& mark = fill ? here.fills : here.lines;
            mark = std::max(mark, layer);
        }
    layers_ = std::max(layers_, layer + 1);
    return layer;
}

void PrimitiveBatch::Draw() {
    // The segments after the last fill go last, after everything before them.
    const int layers = std::max(layers_, 1);
    std::vector<std::vector<GLint>> firsts(static_cast<std::size_t>(2 * layers));
    std::vector<std::vector<GLsizei>> counts(firsts.size());
    const auto add = [&](bool fill, int layer, std::size_t first, std::size_t count) {
        const auto k = static_cast<std::size_t>(2 * layer + (fill ? 0 : 1));
        // Groups of a layer that follow each other in the array are one draw: the renderer
        // sets up every draw of a multiple draw anew, and the primitives are separate ones.
        if (!firsts[k].empty() && static_cast<std::size_t>(firsts[k].back()) + counts[k].back() == first) {
            counts[k].back() += static_cast<GLsizei>(count);
            return;
        }
        firsts[k].push_back(static_cast<GLint>(first));
        counts[k].push_back(static_cast<GLsizei>(count));
    };
    for (const Group& g : groups_)
        if (g.count > 0) add(g.fill, g.layer, g.first, g.count);
    if (linesClosed_ < lineCount_) add(false, layers - 1, linesClosed_, lineCount_ - linesClosed_);

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    const bool fills = !fills_.empty() && Upload(fillBuffer_, fills_.data(), fills_.size());
    const bool lines = lineCount_ != 0 && Upload(lineBuffer_, lines_.data(), lineCount_);
    for (std::size_t k = 0; k < firsts.size(); ++k) {
        if (firsts[k].empty()) continue;
        const bool fill = k % 2 == 0;
        if (fill ? !fills : !lines) continue;
        glBindBuffer(GL_ARRAY_BUFFER, fill ? fillBuffer_.name : lineBuffer_.name);
        if (fill) {
            glVertexPointer(3, GL_FLOAT, sizeof(FillVertex), reinterpret_cast<const void*>(offsetof(FillVertex, position)));
            glColorPointer(4, GL_FLOAT, sizeof(FillVertex), reinterpret_cast<const void*>(offsetof(FillVertex, colour)));
        } else {
            glVertexPointer(3, GL_FLOAT, sizeof(LineVertex), reinterpret_cast<const void*>(offsetof(LineVertex, position)));
            glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(LineVertex),
                           reinterpret_cast<const void*>(offsetof(LineVertex, colour)));
        }
        glMultiDrawArrays(fill ? GL_TRIANGLES : GL_LINES, firsts[k].data(), counts[k].data(),
                          static_cast<GLsizei>(firsts[k].size()));
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    Clear();
}

void PrimitiveBatch::Clear() {
    lineCount_ = 0;
    fills_.clear();
    groups_.clear();
    linesClosed_ = 0;
    openLow_ = Point3d(kNone, kNone, kNone);
    openHigh_ = Point3d(-kNone, -kNone, -kNone);
    layers_ = 0;
}

void PrimitiveBatch::Release() {
    for (Buffer* buffer : {&lineBuffer_, &fillBuffer_}) {
        if (buffer->name == 0) continue;
        const GLuint name = buffer->name;
        glDeleteBuffers(1, &name);
        *buffer = Buffer();
    }
}

} // namespace sys
