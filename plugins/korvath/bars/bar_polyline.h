// BarPolyline: the points of one bar line, the first two held in the object itself.
// Nearly every bar is a straight run of two points, and a beam's calculation makes two such
// lists for each of its some eighty bars; held inline they cost no block of their own, so
// the bars a worker thread made are freed without handing blocks between the threads'
// allocator caches. Longer bars move all their points to one block on the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BarPolyline {
public:
    using value_type = sys::Point3d;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = sys::Point3d&;
    using const_reference = const sys::Point3d&;
    using iterator = sys::Point3d*;
    using const_iterator = const sys::Point3d*;

    static constexpr std::uint32_t kInline = 2;

    BarPolyline() = default;
    BarPolyline(std::initializer_list<sys::Point3d> points) { Assign(points.begin(), points.size()); }
    explicit BarPolyline(const std::vector<sys::Point3d>& points) { Assign(points.data(), points.size()); }
    BarPolyline(const BarPolyline& other) { Assign(other.data(), other.size()); }
    BarPolyline(BarPolyline&& other) noexcept { Take(other); }
    ~BarPolyline() = default;

    BarPolyline& operator=(const BarPolyline& other) {
        if (this != &other) Assign(other.data(), other.size());
        return *this;
    }
    BarPolyline& operator=(BarPolyline&& other) noexcept {
        if (this != &other) Take(other);
        return *this;
    }
    BarPolyline& operator=(std::initializer_list<sys::Point3d> points) {
        Assign(points.begin(), points.size());
        return *this;
    }
    BarPolyline& operator=(const std::vector<sys::Point3d>& points) {
        Assign(points.data(), points.size());
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    sys::Point3d* data() { return heap_ ? heap_.get() : inline_; }
    const sys::Point3d* data() const { return heap_ ? heap_.get() : inline_; }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    sys::Point3d& operator[](std::size_t i) { return data()[i]; }
    const sys::Point3d& operator[](std::size_t i) const { return data()[i]; }
    sys::Point3d& front() { return data()[0]; }
    const sys::Point3d& front() const { return data()[0]; }
    sys::Point3d& back() { return data()[size_ - 1]; }
    const sys::Point3d& back() const { return data()[size_ - 1]; }

    void clear() { size_ = 0; }
    void push_back(const sys::Point3d& p);
    void pop_back() { --size_; }
    // Shrinks to n points, or grows with points at the origin.
    void resize(std::size_t n);
    // Inserts the points [first, last), which must not lie in this list.
    iterator insert(const_iterator at, const sys::Point3d* first, const sys::Point3d* last);
    iterator insert(const_iterator at, const sys::Point3d& p);
    // A list left with two points or fewer holds them inline again.
    iterator erase(const_iterator first, const_iterator last);
    iterator erase(const_iterator at) { return erase(at, at + 1); }

    std::vector<sys::Point3d> ToVector() const { return {begin(), end()}; }

    // Point for point, exactly.
    friend bool operator==(const BarPolyline& a, const BarPolyline& b) {
        return SameAs(a, b.data(), b.size());
    }
    friend bool operator==(const BarPolyline& a, const std::vector<sys::Point3d>& b) {
        return SameAs(a, b.data(), b.size());
    }

private:
    static bool SameAs(const BarPolyline& a, const sys::Point3d* b, std::size_t n);
    void Assign(const sys::Point3d* points, std::size_t n);
    void Take(BarPolyline& other) noexcept;
    // Room for n points; the first size_ points are kept.
    void Reserve(std::size_t n);

    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInline;
    // Null while the points fit inline.
    std::unique_ptr<sys::Point3d[]> heap_;
    sys::Point3d inline_[kInline];
};

} // namespace korvath
