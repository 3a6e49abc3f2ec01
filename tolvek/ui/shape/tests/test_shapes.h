// Shapes, a list and a motion for the canvas's tests: segments that can be dragged whole and
// by their end grips, and the motion an editing form gives the canvas.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_grip.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/shape_monitor.h"
#include "tolvek/ui/shape/shape_motion.h"

namespace shapetest {

using ui::PointF;

// A segment that can be dragged whole and by its two end grips; it journals the committed
// changes (those with the final flag).
class Segment final : public ui::ShapeControl::Shape {
public:
    Segment(std::string name, PointF a, PointF b, std::vector<std::string>* journal)
        : name(std::move(name)), a(a), b(b), journal_(journal) {}

    Shape* Clone() override { return new Segment(*this); }
    void Draw(ui::ShapeControl::Monitor* monitor) override { monitor->DrawLine(&a, &b, 0x000000, -2); }
    void GetGrips(ui::ShapeControl::GripList* grips) override {
        grips->Add(ui::ShapeControl::Grip(this, a, 0, 0));
        if (alignEnd)
            grips->Add(ui::ShapeControl::Grip(this, b, 1, ui::ShapeControl::Grip::kRound, a));
        else
            grips->Add(ui::ShapeControl::Grip(this, b, 1, ui::ShapeControl::Grip::kRound));
    }
    void MoveGrip(int index, const PointF* offset, bool final) override {
        PointF& p = index == 0 ? a : b;
        p.X += offset->X;
        p.Y += offset->Y;
        if (final && journal_ != nullptr) journal_->push_back(name + " grip " + std::to_string(index));
    }
    bool CanMove() override { return true; }
    void Move(const PointF* offset, bool final) override {
        a.X += offset->X;
        a.Y += offset->Y;
        b.X += offset->X;
        b.Y += offset->Y;
        if (final && journal_ != nullptr) journal_->push_back(name + " moved");
    }

    std::string name;
    PointF a;
    PointF b;
    bool alignEnd = false; // the end grip aligns with the start point

private:
    std::vector<std::string>* journal_;
};

class SegmentList final : public ui::ShapeControl::ShapeList {
public:
    int Count() override { return static_cast<int>(shapes.size()); }
    ui::ShapeControl::Shape* GetAt(int index) override {
        return index >= 0 && index < Count() ? shapes[static_cast<std::size_t>(index)].get() : nullptr;
    }
    void Add(ui::ShapeControl::Shape*) override {}
    bool Query(void*) override { return false; }
    void DrawBackground(ui::ShapeControl::Monitor*) override {}
    void DrawForeground(ui::ShapeControl::Monitor*) override {}

    std::vector<std::unique_ptr<ui::ShapeControl::Shape>> shapes;
};

// What an editing motion does with a left press: take a grip when one is under the point,
// else select the shape there (with its grips) and arm a move of it.
class EditMotion final : public ui::ShapeControl::Motion {
public:
    void Begin() override {}
    void End() override {}
    bool OnMouseDown(int button, PointF point) override {
        ui::ShapeControl* control = OwningControl();
        if (button != 1 || control == nullptr) return false;
        if (control->HitGrip(point)) return true;
        control->ClearSelection();
        const float at[4] = {point.X, point.Y, point.X, point.Y};
        ui::ShapeControl::ShapeList* selection = control->Select(at, true, false, true, nullptr);
        if (selection != nullptr) control->BeginMoveShape(selection->GetAt(0), point);
        return true;
    }
    bool OnMouseUp(int, PointF) override { return false; }
    bool OnMouseMove(int, PointF) override { return false; }
    void OnDoubleClick(int, PointF) override {}
    void Draw(ui::ShapeControl::Monitor*) override {}
    void OnText(const wchar_t*) override {}
};

} // namespace shapetest
