// ui::ShapeListA: the shape list built from a schematic document, with its shapes, its
// default pointer behaviour (MotionA) and the update interface it gives the form.
//
// A schematic document is an XML text, root "Document" (its name is not examined), its
// children drawn in order, names and attributes compared ignoring case, y growing upwards,
// angles in radians:
//
//   LINE        SPx SPy EPx EPy (end defaults to start) Color ID
//   LWPOLYLINE  Closed Width Color ID; every child a vertex: X Y Bulge
//   CIRCLE      X Y R Color ID
//   ARC         X Y R SA EA (EA the signed sweep) Color ID
//   TEXT        X Y Height(100) Angle Align Color ID Text FontStyle (1 bold, 2 italic,
//               3 underline); a nonzero ID makes it a live value from the form
//   CHECK       X Y Height(100) Color ID Text: a check box whose state the form keeps
//
// Colour defaults to white (drawn black on the usual white control); other names are
// skipped. The form binds live values through two callbacks and a user-data pointer:
//   get-value (id, userData, buffer): a TEXT gets 256 zeroed characters to fill and answers
//     the length (0: "??"); a CHECK gets a null buffer and answers its state
//   set-value (id, text, userData, document): an edited TEXT value, or a clicked CHECK with
//     "true" when it was unchecked and null when it was checked
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/ui/shape/manage_shape.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/shape_motion.h"

namespace sys {
class XmlNode;
}

namespace ui {

class ShapeListA final : public ShapeControl::ShapeList, public ShapeControl::ManageShape {
public:
    class MyShape;
    class Line;
    class PolyLine;
    class Circle;
    class Arc;
    class Text;
    class Check;

    // The left button opens the value editor on a live text, else toggles the first check
    // box hit; everything else is left alone.
    class MotionA final : public ShapeControl::Motion {
    public:
        explicit MotionA(ShapeListA* list) : list_(list) {}
        void Begin() override {}
        void End() override {}
        bool OnMouseDown(int button, PointF point) override;
        bool OnMouseUp(int, PointF) override { return false; }
        bool OnMouseMove(int, PointF) override { return false; }
        void OnDoubleClick(int, PointF) override {}
        void Draw(ShapeControl::Monitor*) override {}
        void OnText(const wchar_t*) override {}

    private:
        ShapeListA* list_;
    };

    // Builds the shapes from the root's children.
    ShapeListA(ShapeControl* control, const sys::XmlNode* root, ShapeControl::GetValueFunction getValue,
               ShapeControl::SetValueFunction setValue, void* userData);
    ~ShapeListA() override;

    // ---- the shape list ----
    int Count() override;
    ShapeControl::Shape* GetAt(int index) override;
    void Add(ShapeControl::Shape*) override {}
    bool Query(void*) override { return false; }
    void DrawBackground(ShapeControl::Monitor*) override {}
    void DrawForeground(ShapeControl::Monitor*) override {}

    // ---- the update interface ----
    void SetText(std::uint16_t id, const wchar_t* text) override;
    bool SetLinePoint(std::uint16_t id, int which, float x, float y) override;
    bool SetPolylineVertex(std::uint16_t id, int index, float x, float y, float bulge) override;
    void SetVisible(std::uint16_t id, bool visible) override;
    void Redraw() override;

    MotionA* DefaultMotion() { return &motion_; }
    ShapeControl* OwnerControl() const { return control_; }
    // The callbacks; the value calls answer 0 and do nothing without them.
    int GetValue(std::uint16_t id, wchar_t* buffer) const;
    void SetValue(std::uint16_t id, const wchar_t* text);
    const std::vector<Check*>& Checks() const { return checks_; }

private:
    std::vector<std::unique_ptr<MyShape>> shapes_;
    std::vector<Check*> checks_; // the CHECK shapes again, not owned
    MotionA motion_;
    ShapeControl* control_;
    ShapeControl::GetValueFunction getValue_;
    ShapeControl::SetValueFunction setValue_;
    void* userData_;
};

// The document shapes: they draw, and TEXT stores edited values; no clone, grips or moves.
class ShapeListA::MyShape : public ShapeControl::Shape {
public:
    explicit MyShape(std::uint16_t id) : id(id) {}
    // 1 line, 2 polyline, 3 circle, 4 arc, 5 text, 6 check.
    virtual int Kind() const = 0;

    std::uint16_t id;
};

class ShapeListA::Line final : public MyShape {
public:
    explicit Line(const sys::XmlNode* element);
    void Draw(ShapeControl::Monitor* monitor) override;
    int Kind() const override { return 1; }

    PointF start;
    PointF end;
    std::uint32_t colour = 0xFFFFFF;
};

class ShapeListA::PolyLine final : public MyShape {
public:
    explicit PolyLine(const sys::XmlNode* element);
    void Draw(ShapeControl::Monitor* monitor) override;
    int Kind() const override { return 2; }

    std::vector<BulgeVertex> vertices;
    bool closed = false;
    float width = 0;
    std::uint32_t colour = 0xFFFFFF;
};

class ShapeListA::Circle : public MyShape {
public:
    explicit Circle(const sys::XmlNode* element);
    void Draw(ShapeControl::Monitor* monitor) override;
    int Kind() const override { return 3; }

    PointF centre;
    float radius = 0;
    std::uint32_t colour = 0xFFFFFF;
};

class ShapeListA::Arc final : public Circle {
public:
    explicit Arc(const sys::XmlNode* element);
    void Draw(ShapeControl::Monitor* monitor) override;
    int Kind() const override { return 4; }

    float startAngle = 0;
    float sweep = 0;
};

class ShapeListA::Text final : public MyShape {
public:
    Text(const sys::XmlNode* element, ShapeListA* list);
    void Draw(ShapeControl::Monitor* monitor) override;
    // An edited value (the value id the editor picked) goes to the form.
    void SetText(int valueIndex, const wchar_t* text, int length) override;
    int Kind() const override { return 5; }

    PointF anchor;
    float height = 100;
    float angle = 0;
    int align = 0;
    std::uint32_t colour = 0xFFFFFF;
    std::wstring text;
    int fontStyle = 0;

private:
    ShapeListA* list_;
};

class ShapeListA::Check final : public MyShape {
public:
    Check(const sys::XmlNode* element, ShapeListA* list);
    void Draw(ShapeControl::Monitor* monitor) override;
    int Kind() const override { return 6; }
    // A click strictly inside the label measured at the last drawing tells the form to switch
    // the state; false when the point is outside (or nothing was drawn yet).
    bool HitToggle(PointF point);

    PointF corner;
    float height = 100;
    std::uint32_t colour = 0xFFFFFF;
    std::wstring text;

private:
    // The label is the box glyph alone: a one-character text other than "?".
    bool Single() const;

    ShapeListA* list_;
    float labelWidth_ = 0;
    float labelHeight_ = 0;
};

} // namespace ui
