#include "host/quantity/free_shape_fit.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace {

constexpr float kShortestLeg = 60.0f; // pixels the shortest real leg becomes
constexpr float kLegFloor = 10.0f;    // legs not above this do not set the scale
constexpr float kDiagonal = 5.0f;     // both offsets above this: a slanted leg
constexpr float kKeepLeg = 80.0f;     // legs shorter than this are never squeezed
constexpr float kSameValue = 1.0f;    // coordinates closer than this are one
constexpr float kTurnAspect = 1.2f;

float SegmentLength(const ui::SketchVertex& a, const ui::SketchVertex& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The packed record's coordinates are read and written through the record itself: a
// pointer to a packed member would load it misaligned.
float Coordinate(const ui::SketchVertex& v, bool vertical) {
    return vertical ? v.y : v.x;
}

void SetCoordinate(ui::SketchVertex& v, bool vertical, float value) {
    if (vertical)
        v.y = value;
    else
        v.x = value;
}

// One axis of the shape: its distinct values and which gaps between them may shrink.
class Axis {
public:
    Axis(const std::vector<ui::SketchVertex>& items, bool vertical) : vertical_(vertical) {
        for (const ui::SketchVertex& v : items)
            values_.push_back(Coordinate(v, vertical));
        std::sort(values_.begin(), values_.end());
        std::vector<float> distinct;
        for (float v : values_)
            if (distinct.empty() || v - distinct.back() >= kSameValue) distinct.push_back(v);
        values_ = std::move(distinct);
        compressible_.assign(values_.size() > 1 ? values_.size() - 1 : 0, true);
    }

    // The index of the distinct value a coordinate belongs to.
    std::size_t IndexOf(float v) const {
        std::size_t best = 0;
        for (std::size_t i = 1; i < values_.size(); ++i)
            if (values_[i] <= v + kSameValue * 0.5f) best = i;
        return best;
    }

    // The gaps a short leg spans keep their size.
    void Keep(float a, float b) {
        std::size_t i = IndexOf(std::min(a, b));
        const std::size_t j = IndexOf(std::max(a, b));
        for (; i < j; ++i)
            compressible_[i] = false;
    }

    float CompressibleTotal() const {
        float total = 0.0f;
        for (std::size_t i = 0; i < compressible_.size(); ++i)
            if (compressible_[i]) total += values_[i + 1] - values_[i];
        return total;
    }

    // Takes excess off the compressible gaps in proportion to their size; answers the new
    // extent of the axis.
    float Compress(std::vector<ui::SketchVertex>& items, float excess) const {
        const float total = CompressibleTotal();
        if (values_.empty()) return 0.0f;
        std::vector<float> moved(values_.size(), values_.front());
        for (std::size_t i = 1; i < values_.size(); ++i) {
            const float gap = values_[i] - values_[i - 1];
            // Never more than the gap itself: the shape must not fold over.
            const float cut =
                (compressible_[i - 1] && total > 0.0f) ? std::min(gap, gap * excess / total) : 0.0f;
            moved[i] = moved[i - 1] + gap - cut;
        }
        for (ui::SketchVertex& v : items) {
            const float c = Coordinate(v, vertical_);
            const std::size_t i = IndexOf(c);
            SetCoordinate(v, vertical_, moved[i] + (c - values_[i]));
        }
        return moved.back() - moved.front();
    }

private:
    bool vertical_;
    std::vector<float> values_;
    std::vector<bool> compressible_;
};

Axis MarkedAxis(const std::vector<ui::SketchVertex>& items, bool vertical) {
    Axis axis(items, vertical);
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        if (SegmentLength(items[i], items[i + 1]) < kKeepLeg)
            axis.Keep(Coordinate(items[i], vertical), Coordinate(items[i + 1], vertical));
    return axis;
}

} // namespace

void FitFreeShape(std::vector<ui::SketchVertex>& items, float side, float* fittedWidth, float* fittedHeight) {
    float w = 0.0f, h = 0.0f;
    if (!items.empty()) {
        float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
        for (const ui::SketchVertex& v : items) {
            // The record is packed: its fields are read by value, never bound to references.
            const float x = v.x, y = v.y;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        // The shortest real leg sets the scale; a shape of no such leg keeps its size.
        float scale = 0.0f;
        bool rectilinear = true;
        for (std::size_t i = 0; i + 1 < items.size(); ++i) {
            const float length = SegmentLength(items[i], items[i + 1]);
            if (length > kLegFloor) scale = std::max(scale, kShortestLeg / length);
            if (std::fabs(items[i + 1].x - items[i].x) > kDiagonal &&
                std::fabs(items[i + 1].y - items[i].y) > kDiagonal)
                rectilinear = false;
        }
        if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
        for (ui::SketchVertex& v : items) {
            v.x = (v.x - minX) * scale;
            v.y = (v.y - minY) * scale;
        }
        w = (maxX - minX) * scale;
        h = (maxY - minY) * scale;

        if (!(w <= side && h <= side) && w > 0.0f) {
            float aspect = h / w;
            if (rectilinear && aspect > kTurnAspect && h > 0.0f) {
                for (ui::SketchVertex& v : items) {
                    const float x = v.x;
                    v.x = v.y;
                    v.y = x;
                }
                std::swap(w, h);
                aspect = h / w;
            }
            const float excessX = w - 0.9f * side;
            if (excessX > 0.0f) {
                w = MarkedAxis(items, false).Compress(items, excessX);
                const float excessY = h - w * aspect;
                if (excessY > 0.0f) h = MarkedAxis(items, true).Compress(items, excessY);
            } else if (h > side) {
                h = MarkedAxis(items, true).Compress(items, h - side);
            }
        }
    }
    if (fittedWidth) *fittedWidth = w;
    if (fittedHeight) *fittedHeight = h;
}
