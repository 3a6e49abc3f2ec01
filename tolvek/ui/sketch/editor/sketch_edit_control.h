// ui::SketchEditControl: the widget in which the user reshapes one rebar-shape sketch with
// the mouse. The control keeps the view, finds what lies under the cursor, shows and picks
// grips, runs the two-click move of a grip or a value text and hosts the in-place value
// editor; every change of the vertices is made by the element concerned (Element, of which
// the sketch element, sketch_edit_sketch.h, is the only kind).
//
// States (all on the UI thread):
//
//   Idle ──left click on the bar (OnMouseDown)──► grips shown
//   Idle / grips shown ──left click on a free grip, or on a movable text's edge──► Moving
//   Moving ──left click (EndMove, applied beyond 3 pixels) / right click, Esc (discarded)──► Idle
//   Idle ──left click inside a value text (Element::GetValue)──► Editing
//   Editing ──left click outside the editor box (ValueEdit::Commit) / Esc (dropped)──► Idle
//
// While editing the hover is frozen and right clicks and menu commands are ignored.
//
// Sketch units map to client pixels by pixel = sketch * s + offset; the view is kept as the
// affine matrix {m11, m12, m21, m22, dx, dy} with m11 = m22 = s, which is also the world
// transform of every paint.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/ui/control/control.h"
#include "tolvek/ui/sketch/sketch_composite.h"
#include "tolvek/ui/sketch/sketch_geometry.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {

class GdiPlusHelper;

class SketchEditControl : public Control {
public:
    class Element;
    class Sketch;

    // Something under the cursor, a grip, or what is being moved.
    struct Hit {
        enum Kind : std::int8_t { kNone = 0, kText = 1, kLine = 2, kArc = 3, kGrip = 4, kInert = -1 };

        // Text: the four corners of its box; line: x1, y1, x2, y2 and the highlight width in
        // [4]; arc: centre, radius, start, sweep (radians) and the highlight width in [5];
        // grip: its position, repeated in [2] and [3].
        float geometry[8] = {};
        std::int8_t kind = kNone;
        Element* element = nullptr; // not owned
        // Texts and path pieces: the sketch tag; grips: the grip code.
        int code = 0;
        // A grip that cannot be picked up, or a text that cannot be moved.
        bool fixed = false;

        // The highlight of the hover, or a grip (with the hover's red ring when it is the
        // grip under the cursor).
        void Draw(GdiPlusHelper* painter, const SketchEditControl& control) const;
        // (x, y) within r of the first point, by box and by circle.
        bool NearPoint(float r, float x, float y) const;
        void Clear() { *this = Hit(); }
    };

    // The in-place value editor's record.
    struct ValueEdit {
        Element* element = nullptr; // null when no edit is open
        SketchFont font = nullptr;
        std::wstring text;
        float anchorX = 0;
        float anchorY = 0;
        float angle = 0; // degrees
        int align = 0;   // bits 0-1 horizontal, 2-3 vertical
        int tag = 0;
        // In the text's own frame (origin at the anchor, x along the text); written by every
        // paint of the editor, read by clicks.
        float boxLeft = 0;
        float boxRight = 0;
        float boxTop = 0;
        float boxBottom = 0;
        // -1: the whole text is selected and no drag selection is possible yet.
        int selectionAnchor = -1;
        int caret = 0;

        bool IsOpen() const { return element != nullptr; }
        // (a, b) ordered and clamped to the text.
        void GetSelection(int* a, int* b) const;
        Vec2f ToTextFrame(Vec2f point) const;
        void Draw(GdiPlusHelper* painter);
        // The character index at x of the text frame.
        int IndexAt(HWND window, float x) const;
        // A click at a sketch point: false outside the box; inside, the caret goes there.
        bool OnClick(HWND window, Vec2f point);
        // A drag to a sketch point: true when the caret moved.
        bool OnDrag(HWND window, Vec2f point);
        // True when the text changed (or a backspace was taken).
        bool OnChar(wchar_t ch);
        // Hands the text to the element and closes the edit.
        void Commit();
        void Close();
    };

    SketchEditControl();
    ~SketchEditControl() override;

    // ---- owner ----
    // Copies the vertices into a new sketch element; fewer than 2 add nothing.
    void AddSketch(const SketchVertex* vertices, int count, std::uint32_t colour, float width,
                   SketchFont font, int decimals);
    // Nothing is repainted.
    void SetView(float offsetX, float offsetY, float scale);
    // The first sketch element's vertices replace out's content; without one out is left
    // as it is. An open value edit is not committed.
    void GetSketch(std::vector<SketchVertex>* out) const;

    // ---- elements ----
    // Refills a shown grip list from e; an empty list stays empty.
    void RefreshGrips(Element* e);
    float Scale() const { return view_[0]; }
    const float* View() const { return view_; }
    const Hit& Hover() const { return hover_; }
    Hit& Hover() { return hover_; }
    const Hit* Moving() const { return moving_; }
    const ValueEdit& Edit() const { return edit_; }
    const std::vector<Hit>& Grips() const { return grips_; }
    const std::vector<std::unique_ptr<Element>>& Elements() const { return elements_; }

    // ---- geometry ----
    Vec2f ToSketch(int x, int y) const;
    // {left, top, right, bottom} of the 11-pixel square about a pixel, in sketch units.
    void PickBox(int x, int y, float box[4]) const;
    static bool PointInQuad(const float* corners, Vec2f p);
    bool IsOnHitEdge(int x, int y) const;
    // The first real vertex from p on, stopping at last / from p backwards, stopping at first.
    static int NextRealVertex(const SketchVertex* v, int p, int last);
    static int PrevRealVertex(const SketchVertex* v, int p, int first);

    // ---- input (also what the window procedure calls) ----
    bool UpdateHover(int x, int y);
    bool EndMove(bool apply, int x, int y);
    void OnChar(wchar_t ch);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;
    void OnMouseWheel(int keyState, int delta, int x, int y) override;
    void OnKeyDown(int key, int keyData) override;
    void OnMenuCommand(WPARAM wParam) override;
    void OnMouseUp(int, int, int) override {}
    void OnDoubleClick(int, int, int) override {}
    void OnLostFocus() override {}
    void OnSize(int, int) override {}
    void OnCommand(int, int) override {}

private:
    void Paint(HDC dc, int width, int height);
    void SetCursorShape();
    // The cursor's client pixel.
    POINT CursorInClient() const;

    POINT panAnchor_{0, 0};
    Vec2f moveOrigin_;
    float view_[6] = {1, 0, 0, 1, 0, 0};
    Hit hover_;
    std::vector<Hit> grips_;
    Hit* moving_ = nullptr; // one of grips_, or &hover_
    std::vector<std::unique_ptr<Element>> elements_;
    ValueEdit edit_;
};

// What the control holds; the sketch element is the only kind.
class SketchEditControl::Element {
public:
    Element() = default;
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    virtual const char* TypeName() const = 0;
    virtual void Draw(GdiPlusHelper* painter) = 0;
    // What of the element lies at the sketch point (x, y) or in box {left, top, right,
    // bottom}; fills out.
    virtual bool HitTest(HDC dc, float x, float y, const float box[4], Hit* out) = 0;
    virtual void CollectGrips(std::vector<Hit>* grips) { (void)grips; }
    virtual void DrawDrag(const Hit* moving, const float delta[2], GdiPlusHelper* painter) {
        (void)moving, (void)delta, (void)painter;
    }
    virtual void ApplyDrag(const Hit* moving, const float delta[2]) { (void)moving, (void)delta; }
    // The context menu of the control's hover.
    virtual void ShowMenu() {}
    // A menu command on the control's hover.
    virtual void OnCommand(unsigned id) { (void)id; }
    virtual bool GetValue(int tag, ValueEdit* out) {
        (void)tag, (void)out;
        return false;
    }
    virtual bool SetValue(const ValueEdit* edit) {
        (void)edit;
        return false;
    }
};

} // namespace ui
