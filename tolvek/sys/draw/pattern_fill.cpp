// sys::PatternFill: ownership and growth of the prepared points.
#include "tolvek/sys/draw/pattern_fill.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace sys {

// Owns a heap array of points and copies, moves, frees and extends it. Both copy operations go
// through Append, assignment by way of a temporary that is then moved in. A move leaves its source
// empty, so the source's destructor has nothing to free.
PatternFill::PatternFill(const PatternFill& other) : pattern(other.pattern) {
    if (other.points != nullptr && other.count > 0) Append(other.points, static_cast<unsigned>(other.count));
}

PatternFill& PatternFill::operator=(const PatternFill& other) {
    if (this != &other) {
        PatternFill copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PatternFill::PatternFill(PatternFill&& other) noexcept
    : points(std::exchange(other.points, nullptr)), count(std::exchange(other.count, 0)),
      pattern(std::exchange(other.pattern, 0)) {}

PatternFill& PatternFill::operator=(PatternFill&& other) noexcept {
    if (this != &other) {
        // Without the self check above, this would free the very points about to be taken over.
        Free();
        points = std::exchange(other.points, nullptr);
        count = std::exchange(other.count, 0);
        pattern = std::exchange(other.pattern, 0);
    }
    return *this;
}

void PatternFill::Free() {
    std::free(points);
    points = nullptr;
    count = 0;
    pattern = 0;
}

void PatternFill::Append(const Point2d* added, unsigned n) {
    if (n == 0 || added == nullptr) return;
    // A count that was set by hand to a negative value holds no points to keep.
    const std::size_t held = count > 0 && points != nullptr ? static_cast<std::size_t>(count) : 0;
    const std::size_t total = held + n;
    if (total > 0x7FFFFFFFu) return;
    // added must not point into this fill's own array, since realloc may move that array before
    // the copy reads from it.
    void* grown = std::realloc(points, total * sizeof(Point2d));
    // After a failed realloc the old block is still valid and owned, so points changes only past
    // this check.
    if (grown == nullptr) return;
    points = static_cast<Point2d*>(grown);
    std::memcpy(static_cast<void*>(points + held), added, n * sizeof(Point2d));
    count = static_cast<std::int32_t>(total);
}

} // namespace sys
