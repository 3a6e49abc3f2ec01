// stub: replaced by the bar sketch layout (ShapeDraw) when it lands.
#include "host/quantity/list_bar_sketch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/quantity/shape_weight_draw.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/ui/grid/sketch_draw.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace {

// The two vertex records share one stored 37-byte layout.
static_assert(sizeof(sys::RebarShapeVertex) == sizeof(ui::SketchVertex));

constexpr int kMaxVertices = 256;
constexpr std::uint16_t kModeRange = 2 << 1;
constexpr std::uint16_t kModeNone = 3 << 1;

bool HookEnd(int end) {
    return end == 1 || end == 2 || end == 3 || end == 14 || end == 15;
}

ui::SketchVertex Blank(float x, float y) {
    ui::SketchVertex v{};
    v.x = x;
    v.y = y;
    return v;
}

void SetValue(ui::SketchVertex& v, std::uint64_t value) {
    v.SetValue64(value);
    const auto high = static_cast<std::uint32_t>(value >> 32);
    if (high != 0 && high != static_cast<std::uint32_t>(value)) v.flags |= kModeRange;
}

class PlainLayout final : public sys::ZrRebarBase::Perform {
public:
    PlainLayout(ui::SketchDraw* sink, int width, int height)
        : sink_(sink), width_(std::max(width, 100)), height_(height > 0 ? height : 50) {}

    void FreeShape(const sys::RebarShapeVertex* vertices, int count, int, int) override {
        if (!vertices || count <= 0) return;
        count = std::min(count, kMaxVertices);
        std::vector<ui::SketchVertex> copy(static_cast<std::size_t>(count));
        std::memcpy(copy.data(), vertices, copy.size() * sizeof(ui::SketchVertex));
        Draw(copy);
    }

    void Polyline(const sys::RebarShapeVertex* vertices, int count, int endCode1, int endCode2) override {
        if (!vertices || count <= 0) return;
        count = std::min(count, kMaxVertices);
        std::vector<ui::SketchVertex> items(static_cast<std::size_t>(count));
        std::memcpy(items.data(), vertices, items.size() * sizeof(ui::SketchVertex));
        const float step = static_cast<float>(width_ - 20) / static_cast<float>(std::max(count - 1, 1));
        for (int i = 0; i < count; ++i) {
            items[static_cast<std::size_t>(i)].x = 10.0f + step * static_cast<float>(i);
            items[static_cast<std::size_t>(i)].y = static_cast<float>(height_) / 2.0f;
            items[static_cast<std::size_t>(i)].bulge = 0.0f;
        }
        if (count == 1) items[0].x = static_cast<float>(width_) / 2.0f;
        if (HookEnd(endCode1))
            items.front().flags =
                static_cast<std::uint16_t>((items.front().flags & ~0x78u) | (endCode1 << 3));
        if (HookEnd(endCode2))
            items.back().flags = static_cast<std::uint16_t>((items.back().flags & ~0x78u) | (endCode2 << 3));
        Draw(items);
    }

    void Stirrup(std::uint64_t width, std::uint64_t height, int hookKind1, int hookKind2, int) override {
        if (width == 0 || height == 0) return;
        const float w = static_cast<float>(width_), h = static_cast<float>(height_);
        const float g = std::min(h - 20.0f, w - 20.0f);
        const float left = w / 2.0f - g / 2.0f;
        std::vector<ui::SketchVertex> items{Blank(left + g, 10), Blank(left + g, h - 10), Blank(left, h - 10),
                                            Blank(left, 10), Blank(left + g, 10)};
        SetValue(items[0], height);
        SetValue(items[1], width);
        items[2].flags |= kModeNone;
        items[3].flags |= kModeNone;
        if (HookEnd(hookKind1)) items[0].flags |= static_cast<std::uint16_t>(hookKind1 << 3);
        if (HookEnd(hookKind2)) items[4].flags |= static_cast<std::uint16_t>(hookKind2 << 3);
        Draw(items);
    }

    void StraightBar(std::uint64_t length, int end1, int end2, int) override {
        const float w = static_cast<float>(width_), h = static_cast<float>(height_);
        std::vector<ui::SketchVertex> items{Blank(w / 3.0f, h / 2.0f), Blank(2.0f * w / 3.0f, h / 2.0f)};
        SetValue(items[0], length);
        end1 = end1 < 0 ? -end1 : end1;
        end2 = end2 < 0 ? -end2 : end2;
        if (HookEnd(end1)) items[0].flags |= static_cast<std::uint16_t>(end1 << 3);
        if (HookEnd(end2)) items[1].flags |= static_cast<std::uint16_t>(end2 << 3);
        Draw(items);
    }

    void Special(const int*, int) override {}

private:
    void Draw(const std::vector<ui::SketchVertex>& items) {
        if (sink_ && !items.empty())
            sink_->Draw(items.data(), static_cast<int>(items.size()), 0, 2.0f, 0, 0, 0);
    }

    ui::SketchDraw* sink_;
    int width_;
    int height_;
};

} // namespace

void DrawBarSketch(ui::SketchDraw* sink, const sys::ZrRebarBase& bar, int width, int height) {
    PlainLayout layout(sink, width, height);
    bar.DescribeShape(&layout, width, height);
}

std::uint32_t BarCutLength(const sys::ZrRebarBase& bar) {
    ShapeWeightDraw sink(nullptr);
    DrawBarSketch(&sink, bar, 10000, 10000);
    return sink.TakeTotal();
}
