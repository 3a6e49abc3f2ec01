// sys::PatternTess: triangles, strips and fans turned into separate triangles.
#include "tolvek/sys/fill/pattern_tess.h"

namespace sys {

namespace {

constexpr int kTriangles = 4;
constexpr int kTriangleStrip = 5;
constexpr int kTriangleFan = 6;

} // namespace

PatternTess::PatternTess() = default;

PatternTess::~PatternTess() = default;

void PatternTess::Begin(int type) {
    mode_ = type;
    // Restarting the count makes the next primitive fill the cache from its first slot, so no
    // corner of the one before leaks into it.
    count_ = 0;
}

void PatternTess::End() {
    mode_ = 0;
    count_ = 0;
}

void PatternTess::Vertex(void* data) {
    if (data == nullptr) return;
    const Point2d point = *static_cast<const Point2d*>(data);
    switch (mode_) {
    case kTriangles:
        push_back(point);
        break;
    case kTriangleStrip:
        // The count swings between 2 and 3 to keep the winding: p2 emits p0 p1 p2 and waits in
        // slot 2, p3 emits p2 p1 p3 and moves p2, p3 into slots 0 and 1, and p4 then emits p2 p3
        // p4.
        if (count_ == 2) {
            push_back(cache_[0]);
            push_back(cache_[1]);
            push_back(point);
            cache_[2] = point;
            count_ = 3;
        } else if (count_ == 3) {
            push_back(cache_[2]);
            push_back(cache_[1]);
            push_back(point);
            cache_[0] = cache_[2];
            cache_[1] = point;
            count_ = 2;
        } else {
            cache_[count_++] = point;
        }
        break;
    case kTriangleFan:
        // Slot 0 keeps the hub and slot 1 the last rim point.
        if (count_ == 2) {
            push_back(cache_[0]);
            push_back(point);
            push_back(cache_[1]);
            cache_[1] = point;
        } else {
            cache_[count_++] = point;
        }
        break;
    default:
        break;
    }
}

void PatternTess::Combine(const double coords[3], void* const*, const float*, void** out) {
    // Each point has its own allocation, so the address given to GLU holds while the vector grows.
    created_.push_back(std::make_unique<Point2d>(coords[0], coords[1]));
    *out = created_.back().get();
}

} // namespace sys
