// The growth, insertion and removal of a bar line's points.
#include "plugins/korvath/bars/bar_polyline.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>

namespace korvath {

// The counts are compared before any point is read, so b may be null when n is 0, and two empty
// lines are equal.
bool BarPolyline::SameAs(const BarPolyline& a, const sys::Point3d* b, std::size_t n) {
    if (a.size() != n) return false;
    const sys::Point3d* p = a.data();
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i].Differs(b[i])) return false;
    }
    return true;
}

// Existing points are kept, but a growth moves them to a new block, so pointers and iterators
// taken earlier go stale.
void BarPolyline::Reserve(std::size_t n) {
    if (n <= capacity_) return;
    // Past this check capacity_ is below n, which is at most half the 32-bit range, so the doubled
    // capacity still fits its field.
    if (n > std::numeric_limits<std::uint32_t>::max() / 2) throw std::bad_alloc();
    const std::size_t room = std::max<std::size_t>(n, 2 * static_cast<std::size_t>(capacity_));
    auto grown = std::make_unique<sys::Point3d[]>(room);
    std::copy(begin(), end(), grown.get());
    heap_ = std::move(grown);
    capacity_ = static_cast<std::uint32_t>(room);
}

void BarPolyline::Assign(const sys::Point3d* points, std::size_t n) {
    if (n > capacity_) {
        // With the size at zero, Reserve doesn't copy old points that are about to be overwritten.
        size_ = 0;
        Reserve(n);
    }
    std::copy(points, points + n, data());
    size_ = static_cast<std::uint32_t>(n);
}

// A heap block changes hands whole, while inline points have to be copied. The other line ends up
// empty and inline in both cases.
void BarPolyline::Take(BarPolyline& other) noexcept {
    if (other.heap_) {
        heap_ = std::move(other.heap_);
        capacity_ = other.capacity_;
    } else {
        heap_.reset();
        capacity_ = kInline;
        std::copy(other.inline_, other.inline_ + other.size_, inline_);
    }
    size_ = other.size_;
    other.size_ = 0;
    other.capacity_ = kInline;
}

void BarPolyline::push_back(const sys::Point3d& p) {
    // p may be one of this line's own points, which Reserve would free when it grows.
    const sys::Point3d copy = p;
    Reserve(static_cast<std::size_t>(size_) + 1);
    data()[size_++] = copy;
}

void BarPolyline::resize(std::size_t n) {
    Reserve(n);
    // Growing from 3 to 5 resets slots 3 and 4, which may hold leftovers from an erase; shrinking
    // fills nothing.
    std::fill(data() + std::min<std::size_t>(size_, n), data() + n, sys::Point3d());
    size_ = static_cast<std::uint32_t>(n);
}

BarPolyline::iterator BarPolyline::insert(const_iterator at, const sys::Point3d* first,
                                          const sys::Point3d* last) {
    // Kept as an index because Reserve may replace the block that at points into.
    const std::size_t index = static_cast<std::size_t>(at - data());
    const std::size_t count = static_cast<std::size_t>(last - first);
    const std::less<const sys::Point3d*> before;
    if (!before(first, begin()) && before(first, end())) {
        // Growing or shifting would move the source under its own copy.
        const std::vector<sys::Point3d> points(first, last);
        return insert(at, points.data(), points.data() + points.size());
    }
    Reserve(static_cast<std::size_t>(size_) + count);
    sys::Point3d* p = data();
    // Copied from the back since the ranges can overlap: with 5 points, 3 inserted at index 2
    // shift slots 2..4 to 5..7.
    std::copy_backward(p + index, p + size_, p + size_ + count);
    std::copy(first, last, p + index);
    size_ += static_cast<std::uint32_t>(count);
    return p + index;
}

BarPolyline::iterator BarPolyline::insert(const_iterator at, const sys::Point3d& p) {
    return insert(at, &p, &p + 1);
}

BarPolyline::iterator BarPolyline::erase(const_iterator first, const_iterator last) {
    sys::Point3d* p = data();
    const std::size_t index = static_cast<std::size_t>(first - p);
    const std::size_t count = static_cast<std::size_t>(last - first);
    std::copy(p + index + count, p + size_, p + index);
    size_ -= static_cast<std::uint32_t>(count);
    if (heap_ && size_ <= kInline) {
        // Bars drawn with cranks or close points often end as two points: back inline, the
        // block is freed on the thread that made it.
        std::copy(p, p + size_, inline_);
        heap_.reset();
        capacity_ = kInline;
    }
    // Taken from data() afresh, as the points may just have moved inline.
    return data() + index;
}

} // namespace korvath
