// ui::ShapeListA (shape_list_a.h): the list, its update interface and MotionA.
#include "tolvek/ui/shape/shape_list_a.h"

#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/shape/shape_control.h"

namespace ui {

// The members are set before the body runs, so the Text and Check shapes receive a list whose
// callbacks are already in place. MotionA merely stores the pointer to the list. A null root gives
// an empty list.
ShapeListA::ShapeListA(ShapeControl* control, const sys::XmlNode* root, ShapeControl::GetValueFunction getValue,
                       ShapeControl::SetValueFunction setValue, void* userData)
    : motion_(this), control_(control), getValue_(getValue), setValue_(setValue), userData_(userData) {
    if (root == nullptr) return;
    for (int i = 0; i < root->ChildCount(); ++i) {
        const sys::XmlNode* element = root->Child(i);
        if (element == nullptr) continue;
        // Elements with other names are skipped without leaving a gap: LINE, FOO, TEXT gives a
        // line at index 0 and a text at index 1.
        if (element->NameIs(L"LINE", true)) {
            shapes_.push_back(std::make_unique<Line>(element));
        } else if (element->NameIs(L"CIRCLE", true)) {
            shapes_.push_back(std::make_unique<Circle>(element));
        } else if (element->NameIs(L"ARC", true)) {
            shapes_.push_back(std::make_unique<Arc>(element));
        } else if (element->NameIs(L"LWPOLYLINE", true)) {
            shapes_.push_back(std::make_unique<PolyLine>(element));
        } else if (element->NameIs(L"TEXT", true)) {
            shapes_.push_back(std::make_unique<Text>(element, this));
        } else if (element->NameIs(L"CHECK", true)) {
            auto check = std::make_unique<Check>(element, this);
            // The raw pointer is taken before the move empties check. It stays valid because
            // moving a unique_ptr does not move the shape, and shapes_ keeps it for the life of
            // the list.
            checks_.push_back(check.get());
            shapes_.push_back(std::move(check));
        }
    }
}

ShapeListA::~ShapeListA() = default;

int ShapeListA::Count() {
    return static_cast<int>(shapes_.size());
}

ShapeControl::Shape* ShapeListA::GetAt(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return shapes_[static_cast<std::size_t>(index)].get();
}

// Without a callback the answer is 0, which a check box reads as unchecked and a text as having no
// value.
int ShapeListA::GetValue(std::uint16_t id, wchar_t* buffer) const {
    return getValue_ != nullptr ? getValue_(id, userData_, buffer) : 0;
}

void ShapeListA::SetValue(std::uint16_t id, const wchar_t* text) {
    // The list passes itself along, so the form can use the update interface from inside its
    // callback.
    if (setValue_ != nullptr) setValue_(id, text, userData_, this);
}

// ---- the update interface ----

void ShapeListA::SetText(std::uint16_t id, const wchar_t* text) {
    // Updates the first text or check box with this id, passing over other kinds that share it.
    // Only the stored string changes: the form's set-value callback is not called, unlike when
    // Text::SetText delivers an edited value.
    for (const auto& shape : shapes_) {
        if (shape->id != id) continue;
        if (shape->Kind() == 5) {
            static_cast<Text*>(shape.get())->text = text != nullptr ? text : L"";
            return;
        }
        if (shape->Kind() == 6) {
            static_cast<Check*>(shape.get())->text = text != nullptr ? text : L"";
            return;
        }
    }
}

bool ShapeListA::SetLinePoint(std::uint16_t id, int which, float x, float y) {
    for (const auto& shape : shapes_) {
        // The kind test is what makes the static_cast below valid, and it lets a line share its id
        // with other shapes. Only the first match is moved.
        if (shape->id != id || shape->Kind() != 1) continue;
        auto* line = static_cast<Line*>(shape.get());
        (which != 0 ? line->end : line->start) = PointF(x, y);
        return true;
    }
    return false;
}

bool ShapeListA::SetPolylineVertex(std::uint16_t id, int index, float x, float y, float bulge) {
    for (const auto& shape : shapes_) {
        if (shape->id != id || shape->Kind() != 2) continue;
        auto* polyline = static_cast<PolyLine*>(shape.get());
        // An index outside the vertices changes nothing, yet the answer is still true: it tells
        // that the polyline exists. With four vertices, index 4 is ignored; vertices are never
        // added here.
        if (index >= 0 && index < static_cast<int>(polyline->vertices.size()))
            polyline->vertices[static_cast<std::size_t>(index)] = {x, y, bulge};
        return true;
    }
    return false;
}

// Unlike the setters above, this one goes on past the first match, so shapes sharing an id are
// shown or hidden as a group.
void ShapeListA::SetVisible(std::uint16_t id, bool visible) {
    for (const auto& shape : shapes_)
        if (shape->id == id) {
            // With a control the change goes through it; without one only the kHidden bit is
            // touched and the other flags stay as they are.
            if (control_ != nullptr)
                control_->SetShapeVisible(shape.get(), visible);
            else if (visible)
                shape->flags &= ~ShapeControl::Shape::kHidden;
            else
                shape->flags |= ShapeControl::Shape::kHidden;
        }
}

// SetText, SetLinePoint and SetPolylineVertex only change stored data, so a caller can make
// several changes and then ask for one repaint here.
void ShapeListA::Redraw() {
    if (control_ != nullptr) control_->Invalidate();
}

// ---- MotionA ----

bool ShapeListA::MotionA::OnMouseDown(int button, PointF point) {
    if (button != 1) return false;
    ShapeControl* control = OwningControl();
    // The value editor is tried first, so an editable text lying over a check box wins the click.
    // Even when it answers false, StartValueEdit has already cleared the selection.
    if (control != nullptr && control->StartValueEdit(point)) return true;
    // The list may have been replaced by the form's answer to an earlier click: only this
    // list's own check boxes are tried, in document order.
    for (Check* check : list_->Checks())
        if (check->HitToggle(point)) return true;
    return false;
}

} // namespace ui
