// The pen of the SHX glyph interpreter: moves, scale changes, the position stack and the
// three kinds of arc, all in single precision.
#include "tolvek/sys/shx/shx_pen.h"

#include <cmath>

namespace sys {

namespace {

// Arcs are cut into chords of this angle (10 degrees), whatever the text size.
constexpr float kArcStep = 0.17453292f;
// One octant (45 degrees).
constexpr float kOctant = 0.7853982f;

} // namespace

ShxPen::ShxPen(ShxDraw* sink, float originX, float originY, float scaleX, float scaleY)
    : sink_(sink), scaleX_(scaleX), scaleY_(scaleY), originX_(originX), originY_(originY) {}

bool ShxPen::TakeCommand() {
    const bool run = !skipNext_;
    skipNext_ = false;
    return run;
}

bool ShxPen::Finite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(originX_ + x * scaleX_) &&
           std::isfinite(originY_ + y * scaleY_);
}

void ShxPen::Measure(float x) {
    const float reach = x * scaleX_;
    if (reach > extent_) extent_ = reach;
}

void ShxPen::Emit(float x, float y) {
    if (!Finite(x, y)) {
        Stop();
        return;
    }
    if (sink_ != nullptr)
        sink_->LineTo(originX_ + x * scaleX_, originY_ + y * scaleY_);
    else
        Measure(x);
}

void ShxPen::PenDown() {
    // A second pen-down ends the open stroke first, so that the sink's strokes pair up.
    if (penDown_ && sink_ != nullptr) sink_->EndStroke();
    penDown_ = true;
    if (sink_ != nullptr)
        sink_->BeginStroke(originX_ + x_ * scaleX_, originY_ + y_ * scaleY_);
    else
        Measure(x_);
}

void ShxPen::PenUp() {
    if (!penDown_) return;
    penDown_ = false;
    if (sink_ != nullptr) sink_->EndStroke();
}

void ShxPen::DivideScale(int n) {
    if (n == 0) return; // a division by zero would send every later point to infinity
    scaleFactor_ /= static_cast<float>(n);
}

void ShxPen::MultiplyScale(int n) {
    scaleFactor_ *= static_cast<float>(n);
    if (!std::isfinite(scaleFactor_)) Stop();
}

void ShxPen::Push() {
    stack_.push_back({x_, y_});
}

void ShxPen::Pop() {
    if (stack_.empty()) return;
    x_ = stack_.back().x;
    y_ = stack_.back().y;
    stack_.pop_back();
}

void ShxPen::MoveBy(float dx, float dy) {
    const float x = x_ + scaleFactor_ * dx;
    const float y = y_ + scaleFactor_ * dy;
    if (!Finite(x, y)) {
        Stop();
        return;
    }
    x_ = x;
    y_ = y;
    if (sink_ != nullptr) {
        if (penDown_) sink_->LineTo(originX_ + x_ * scaleX_, originY_ + y_ * scaleY_);
    } else {
        Measure(x_);
    }
}

void ShxPen::ArcBy(float r, float a0, float sweep) {
    const float radius = r * scaleFactor_;
    const float cx = x_ - radius * std::cos(a0);
    const float cy = y_ - radius * std::sin(a0);
    const float ex = cx + radius * std::cos(a0 + sweep);
    const float ey = cy + radius * std::sin(a0 + sweep);
    if (!std::isfinite(sweep) || !Finite(cx, cy) || !Finite(ex, ey)) {
        Stop();
        return;
    }
    if (penDown_) {
        // The count is taken in single precision: a quarter circle gives 10 (8 inner
        // points), a full circle 37 (35 inner points).
        const int k = static_cast<int>(std::ceil(std::fabs(sweep) / kArcStep));
        const float step = sweep < 0.0f ? -kArcStep : kArcStep;
        for (int i = 1; i <= k - 2 && !stopped_; ++i) {
            const float a = a0 + static_cast<float>(i) * step;
            Emit(cx + radius * std::cos(a), cy + radius * std::sin(a));
        }
        if (stopped_) return;
        Emit(ex, ey);
    }
    x_ = ex;
    y_ = ey;
}

void ShxPen::OctantArc(int radius, int octant) {
    const int start = (octant >> 4) & 7;
    int count = octant & 7;
    if (count == 0) count = 8;
    float sweep = static_cast<float>(count) * kOctant;
    if ((octant & 0x80) != 0) sweep = -sweep;
    ArcBy(static_cast<float>(radius), static_cast<float>(start) * kOctant, sweep);
}

void ShxPen::FractionalArc(int startOffset, int endOffset, int radius, int octant) {
    const float t = static_cast<float>(startOffset) * kOctant / 256.0f;
    const float o = static_cast<float>(endOffset) * kOctant / 256.0f;
    const float s = static_cast<float>((octant >> 4) & 7);
    const float c = static_cast<float>(octant & 7);
    const float fullTurn = 8.0f * kOctant;
    const float span = endOffset != 0 ? (c - 1.0f) * kOctant - t + o : c * kOctant - t;
    float a0 = 0.0f;
    float sweep = 0.0f;
    if ((octant & 0x80) == 0) {
        a0 = s * kOctant + t;
        sweep = span;
        if (sweep < 0.0f) sweep += fullTurn;
    } else {
        a0 = s * kOctant - t;
        sweep = -span;
        if (sweep > 0.0f) sweep -= fullTurn;
    }
    if (sweep == 0.0f) return;
    ArcBy(static_cast<float>(radius), a0, sweep);
}

void ShxPen::BulgeBy(float dx, float dy, int bulge) {
    if (!penDown_) {
        // With the pen up the arc only moves the pen; the extent does not see it.
        const float x = x_ + scaleFactor_ * dx;
        const float y = y_ + scaleFactor_ * dy;
        if (!Finite(x, y)) {
            Stop();
            return;
        }
        x_ = x;
        y_ = y;
        return;
    }
    const float b = static_cast<float>(bulge) / 127.0f;
    // A zero bulge is straight; so is a zero chord, which has no arc through its ends.
    if (b == 0.0f || (dx == 0.0f && dy == 0.0f)) {
        MoveBy(dx, dy);
        return;
    }
    const float theta = 4.0f * std::atan(b);
    const float c = std::sqrt(dx * dx + dy * dy);
    const float r = c / (2.0f * std::sin(theta / 2.0f));
    const float e = r - b * c / 2.0f;
    const float vx = -(dx / 2.0f - (dy / c) * e);
    const float vy = -(dy / 2.0f + (dx / c) * e);
    ArcBy(std::fabs(r), std::atan2(vy, vx), theta);
}

void ShxPen::Finish() {
    if (penDown_ && sink_ != nullptr) sink_->EndStroke();
    penDown_ = false;
}

void ShxPen::Stop() {
    Finish();
    stopped_ = true;
}

} // namespace sys
