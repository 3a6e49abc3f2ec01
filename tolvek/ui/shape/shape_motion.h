// ui::ShapeControl::Motion: the interaction strategy of a shape control. The control hands it
// the events its own behaviour leaves over, as document points; an answer of true asks for
// a repaint. Button codes: 1 left, 2 right, 16 middle; the key state of a move is the whole
// key-state word (1: the left button alone).
#pragma once

#include "tolvek/ui/shape/shape_control.h"

namespace ui {

class ShapeControl::Motion {
public:
    Motion() = default;
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    // Slot order shared with the plug-ins' motions.
    virtual ~Motion() = default;
    // The motion became current; it is being replaced.
    virtual void Begin() = 0;
    virtual void End() = 0;
    virtual bool OnMouseDown(int button, PointF point) = 0;
    virtual bool OnMouseUp(int button, PointF point) = 0;
    virtual bool OnMouseMove(int keyState, PointF point) = 0;
    virtual void OnDoubleClick(int button, PointF point) = 0;
    // An overlay drawn over everything else.
    virtual void Draw(Monitor* monitor) = 0;
    // A line committed from the type-in box.
    virtual void OnText(const wchar_t* line) = 0;

    ShapeControl* OwningControl() const { return control_; }

protected:
    // The control falls back to its default motion.
    void Exit();
    // Sets (or with null clears) the prompt drawn beside the cursor.
    void SetPrompt(const wchar_t* text);

private:
    friend class ShapeControl;
    ShapeControl* control_ = nullptr; // set when the motion becomes current
};

} // namespace ui
