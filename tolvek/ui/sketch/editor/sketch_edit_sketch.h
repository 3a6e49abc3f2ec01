// ui::SketchEditControl::Sketch: the editor's element that owns one sketch's vertices and
// makes every change the user asks for. sketch_edit_sketch.cpp: drawing, hit tests, grips
// and moves; sketch_edit_sketch_menu.cpp: context menus, commands and value texts.
//
// Grip codes: i a vertex (a joint vertex's grip is fixed); 0x100 + i the middle of the arc
// starting at real vertex i; 0x200 / 0x201 the start / end extension 20 units beyond the bar.
#pragma once

#include <string>
#include <vector>

#include "tolvek/ui/sketch/editor/sketch_edit_control.h"

namespace ui {

class SketchEditControl::Sketch final : public SketchEditControl::Element {
public:
    static constexpr int kArcGrip = 0x100;
    static constexpr int kStartGrip = 0x200;
    static constexpr int kEndGrip = 0x201;

    // Command ids of the context menus.
    enum Command : unsigned {
        kHook90 = 1,
        kHook135 = 2,
        kHook180 = 3,
        kCoupler = 4,
        kReverseCoupler = 5,
        kStraightThread = 6,
        kReverseThread = 7,
        kLongThread = 8,
        kMechanical = 9,
        kButtWeld = 10,
        kTurnHook = 14,
        kRemoveEnd = 15,
        kJointFirst = 20, // 20 ... 26: joint type id - 20
        kJointLast = 26,
        kDeleteJoint = 29,
        kMakeArc = 31,
        kMakeStraight = 32,
        kMirrorArc = 33,
        kAddJoint = 34,
        kShowAngle = 40,
        kHideAngle = 41,
        kAnglePlace = 42,
        kTextAlong = 50,
        kTextSide = 51,
        kTextCentre = 52,
    };

    // One item of a context menu; id 0 is a separator.
    struct MenuItem {
        std::wstring text;
        unsigned id = 0;
        bool operator==(const MenuItem& o) const { return text == o.text && id == o.id; }
    };

    explicit Sketch(SketchEditControl* control) : control_(control) {}

    const char* TypeName() const override { return "Sketch"; }
    void Draw(GdiPlusHelper* painter) override;
    bool HitTest(HDC dc, float x, float y, const float box[4], Hit* out) override;
    void CollectGrips(std::vector<Hit>* grips) override;
    void DrawDrag(const Hit* moving, const float delta[2], GdiPlusHelper* painter) override;
    void ApplyDrag(const Hit* moving, const float delta[2]) override;
    void ShowMenu() override;
    void OnCommand(unsigned id) override;
    bool GetValue(int tag, ValueEdit* out) override;
    bool SetValue(const ValueEdit* edit) override;

    // The items ShowMenu offers for the control's hover, in order; empty for no menu.
    std::vector<MenuItem> MenuItems() const;

    // Vertex v of the array moved to target, snapped to its real neighbours' x and y within
    // 10 pixels.
    void MoveVertex(SketchVertex* v, int count, int index, Vec2f target) const;
    // The bulge of the arc from a to b through the side and distance of q; 0 within 10
    // pixels of the chord.
    float BulgeThrough(const SketchVertex& a, const SketchVertex& b, Vec2f q) const;
    struct TextPlace {
        float position = 0; // -2 ... 2 along the segment, 0 its middle
        bool flipped = false;
        bool placed = false; // false for segments under 10 units: center not computed
        Vec2f centre;
    };
    static TextPlace PlaceValueText(const SketchVertex& a, const SketchVertex& b, Vec2f oldCentre,
                                    Vec2f target);
    void ResetHookSide(int v);
    void ShowAngle(int v, bool on);

    static Hit MakeGrip(Element* element, int code, float x, float y, bool fixed);

    // Filled by SketchEditControl::AddSketch.
    std::uint32_t colour = 0;
    float width = 0;
    SketchFont font = nullptr;
    int decimals = 0;
    std::vector<SketchVertex> vertices;

private:
    int Count() const { return static_cast<int>(vertices.size()); }
    int Last() const { return Count() - 1; }
    // What the hover is for the menus and commands.
    bool HoverIsOwnGrip() const;
    bool GripCommand(unsigned id, int v);
    void TextCommand(unsigned id, int v);
    void PieceCommand(unsigned id, int t);

    SketchEditControl* control_; // not owned
};

} // namespace ui
