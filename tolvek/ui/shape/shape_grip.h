// ui::ShapeControl::Grip, a handle on a shape, and the lists grips are collected in.
#pragma once

#include <vector>

#include "tolvek/ui/shape/shape_control.h"

namespace ui {

class ShapeControl::Grip {
public:
    static constexpr int kRound = 1; // any other kind is a square grip

    Grip() = default;
    Grip(Shape* owner, PointF point, int index, int kind)
        : point(point), index(index), owner(owner), kind(kind) {}
    // A reference point is the point a dragged grip aligns with.
    Grip(Shape* owner, PointF point, int index, int kind, PointF reference)
        : point(point), reference(reference), index(index), owner(owner), kind(kind), hasReference(true) {}
    Grip(const Grip&) = default;
    Grip& operator=(const Grip&) = default;

    virtual ~Grip() = default;
    // No caller asks it; it answers nothing.
    virtual void Touch() {}

    PointF point;        // document coordinates
    PointF reference;
    int index = 0;       // passed back to MoveGrip
    Shape* owner = nullptr;
    int kind = 0;
    bool hasReference = false;
};

class ShapeControl::GripList {
public:
    virtual void Add(Grip grip) = 0;

protected:
    ~GripList() = default;
};

// Keeps a copy of every grip it is given.
class ShapeControl::_GripList : public GripList {
public:
    void Add(Grip grip) override { grips_.push_back(grip); }
    int Count() const { return static_cast<int>(grips_.size()); }
    const Grip& At(int index) const { return grips_[static_cast<std::size_t>(index)]; }
    void Clear() { grips_.clear(); }

private:
    std::vector<Grip> grips_;
};

} // namespace ui
