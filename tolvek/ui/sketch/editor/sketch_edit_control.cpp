// ui::SketchEditControl (sketch_edit_control.h): the owner's operations, the view's geometry,
// painting, the hover and the window procedure. Input is in sketch_edit_control_input.cpp.
#include "tolvek/ui/sketch/editor/sketch_edit_control.h"

#include <cmath>
#include <cstring>

#include "tolvek/ui/control/buffered_paint.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/sketch/editor/sketch_edit_sketch.h"
#include "tolvek/ui/sketch/pick_text_composite.h"

namespace ui {

// Pixels and sketch units meet in view_: Paint sets it as the world transform and ToSketch inverts
// it. UpdateHover records what lies under the pointer in hover_, trying grips before elements, and
// painting and the cursor shape then read hover_, moving_, grips_ and edit_. Elements draw and
// pick themselves; this code changes no vertex. moving_ points into grips_ or at hover_, so
// neither may be refilled while a move runs.
SketchEditControl::SketchEditControl() = default;

SketchEditControl::~SketchEditControl() {
    // The edit and the move refer to elements and grips by raw pointer, so both are let go before
    // those are destroyed.
    edit_.Close();
    moving_ = nullptr;
    elements_.clear();
    grips_.clear();
}

// ---- owner ----

void SketchEditControl::AddSketch(const SketchVertex* vertices, int count, std::uint32_t colour, float width,
                                  SketchFont font, int decimals) {
    if (vertices == nullptr || count < 2) return;
    auto sketch = std::make_unique<Sketch>(this);
    sketch->vertices.assign(vertices, vertices + count);
    sketch->colour = colour;
    sketch->width = width;
    sketch->font = font;
    sketch->decimals = decimals;
    elements_.push_back(std::move(sketch));
}

// With scale 4 and offset 20, sketch x 50 lands on pixel 220. The scale must not be 0, since
// ToSketch divides by it.
void SketchEditControl::SetView(float offsetX, float offsetY, float scale) {
    view_[0] = scale;
    view_[1] = 0;
    view_[2] = 0;
    view_[3] = scale;
    view_[4] = offsetX;
    view_[5] = offsetY;
}

void SketchEditControl::GetSketch(std::vector<SketchVertex>* out) const {
    if (out == nullptr) return;
    for (const auto& element : elements_) {
        // The name test stands in for a type check: the static_cast below is valid only for a
        // Sketch.
        if (std::strcmp(element->TypeName(), "Sketch") != 0) continue;
        const auto* sketch = static_cast<const Sketch*>(element.get());
        out->clear();
        out->insert(out->end(), sketch->vertices.begin(), sketch->vertices.end());
        return;
    }
}

void SketchEditControl::RefreshGrips(Element* e) {
    // An empty list means that grips are hidden, so an element's change does not make them appear.
    if (grips_.empty() || e == nullptr) return;
    grips_.clear();
    e->CollectGrips(&grips_);
}

// ---- geometry ----

Vec2f SketchEditControl::ToSketch(int x, int y) const {
    return {(static_cast<float>(x) - view_[4]) / view_[0], (static_cast<float>(y) - view_[5]) / view_[3]};
}

void SketchEditControl::PickBox(int x, int y, float box[4]) const {
    // The reach is fixed in pixels, so the box shrinks in sketch units as the view is enlarged: at
    // scale 2 its sides are 5 units.
    const Vec2f a = ToSketch(x - 5, y - 5);
    const Vec2f b = ToSketch(x + 5, y + 5);
    box[0] = a.x;
    box[1] = a.y;
    box[2] = b.x;
    box[3] = b.y;
}

bool SketchEditControl::Hit::NearPoint(float r, float x, float y) const {
    const float px = geometry[0];
    const float py = geometry[1];
    if (x < px - r || x > px + r || y < py - r || y > py + r) return false;
    return (x - px) * (x - px) + (y - py) * (y - py) <= r * r;
}

bool SketchEditControl::PointInQuad(const float* c, Vec2f p) {
    // Starts with the edge from corner 3 to corner 0 and wants the point on the same side of all
    // four edges; a point on an edge counts as inside. The corners must run left-top, right-top,
    // right-bottom, left-bottom (y downwards): in the opposite order inner points would fail.
    float qx = c[6];
    float qy = c[7];
    for (int i = 0; i < 4; ++i) {
        const float cx = c[2 * i];
        const float cy = c[2 * i + 1];
        if ((p.y - qy) * (cx - qx) - (p.x - qx) * (cy - qy) < 0) return false;
        qx = cx;
        qy = cy;
    }
    return true;
}

bool SketchEditControl::IsOnHitEdge(int x, int y) const {
    if (hover_.kind != Hit::kText) return false;
    float box[4];
    PickBox(x, y, box);
    const float* c = hover_.geometry;
    // An edge within the pick box's reach grabs the text for a move; a click further inside opens
    // its value.
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (SketchContext::PickText_Composite::SegmentMeetsBox(c[2 * i], c[2 * i + 1], c[2 * j], c[2 * j + 1],
                                                               box))
            return true;
    }
    return false;
}

int SketchEditControl::NextRealVertex(const SketchVertex* v, int p, int last) {
    // The bound wins: last is returned even when it is a joint. With joints at 2 and 3 and last =
    // 5, starting from 2 gives 4.
    while (p < last && v[p].IsJoint())
        ++p;
    return p;
}

int SketchEditControl::PrevRealVertex(const SketchVertex* v, int p, int first) {
    while (p > first && v[p].IsJoint())
        --p;
    return p;
}

// ---- painting ----

void SketchEditControl::Hit::Draw(GdiPlusHelper* painter, const SketchEditControl& control) const {
    // The world transform scales pens and circles too, so dividing by s keeps text frames and
    // grips at a constant pixel size, while line and arc highlights grow with the view.
    const float s = control.Scale();
    const float* g = geometry;
    switch (kind) {
    case kText: {
        painter->SetPen(0xFF0000, 1 / s);
        const float points[8] = {g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]};
        painter->DrawPolygon(points, 4);
        break;
    }
    case kLine:
        painter->SetPen(0xFF0000, g[4] / 2);
        painter->DrawLine(g[0], g[1], g[2], g[3]);
        break;
    case kArc:
        painter->SetPen(0xFF0000, g[5] / 2);
        painter->DrawArc(g[0], g[1], g[2], g[3], g[4]);
        break;
    case kGrip: {
        const Hit& hover = control.Hover();
        // hover_ is a copy of the grip, so the two are matched by element and code, not by
        // address. The larger red disc goes first; the green one over it leaves a ring.
        if (hover.kind == kGrip && hover.element == element && hover.code == code) {
            painter->SetFillColor(0xFF0000);
            painter->FillCircle(g[0], g[1], 8 / s);
        }
        painter->SetFillColor(0x00FF00);
        painter->FillCircle(g[0], g[1], 6 / s);
        break;
    }
    // Inert hits get no highlight here; the sketch shows them by its pen style.
    default:
        break;
    }
}

POINT SketchEditControl::CursorInClient() const {
    POINT p{0, 0};
    GetCursorPos(&p);
    if (hwnd_ != nullptr) ScreenToClient(hwnd_, &p);
    return p;
}

void SketchEditControl::Paint(HDC dc, int, int) {
    GdiPlusHelper painter(dc);
    painter.Clear(0xFFFFFFFF);
    painter.SetTransform(view_[0], view_[1], view_[2], view_[3], view_[4], view_[5]);
    painter.SetSmoothingMode(static_cast<Gdiplus::SmoothingMode>(1));
    // Later drawing covers earlier: the bar, then the open editor or the hover, then the move's
    // preview or the grips.
    for (const auto& element : elements_)
        element->Draw(&painter);
    if (edit_.IsOpen())
        edit_.Draw(&painter);
    else
        hover_.Draw(&painter, *this);
    if (moving_ != nullptr) {
        // The preview reads the live pointer, so a mouse move needs only to ask for a repaint. A
        // grabbed text is hover_ itself, and its frame stays at the old place meanwhile.
        const POINT p = CursorInClient();
        const Vec2f at = ToSketch(p.x, p.y);
        const float delta[2] = {at.x - moveOrigin_.x, at.y - moveOrigin_.y};
        if (moving_->element != nullptr) moving_->element->DrawDrag(moving_, delta, &painter);
    } else {
        for (const Hit& grip : grips_)
            grip.Draw(&painter, *this);
    }
}

// ---- hover ----

bool SketchEditControl::UpdateHover(int x, int y) {
    const Vec2f p = ToSketch(x, y);
    const float r = 6 / Scale();
    // False means nothing to repaint. Staying on the same item returns early, which spares a pick
    // through the whole sketch on each mouse move.
    if (hover_.kind == Hit::kGrip && hover_.NearPoint(r, p.x, p.y)) return false;
    for (const Hit& grip : grips_) {
        if (!grip.NearPoint(r, p.x, p.y)) continue;
        hover_ = grip;
        hover_.kind = Hit::kGrip;
        return true;
    }
    float box[4];
    PickBox(x, y, box);
    const float* g = hover_.geometry;
    if (hover_.kind == Hit::kText && PointInQuad(g, p)) return false;
    if (hover_.kind == Hit::kLine &&
        SketchContext::PickText_Composite::SegmentMeetsBox(g[0], g[1], g[2], g[3], box))
        return false;
    if (hover_.kind == Hit::kArc &&
        SketchContext::PickText_Composite::ArcMeetsBox(g[0], g[1], g[2], g[3], g[4], box))
        return false;
    // Leaving an item also needs a repaint, to wipe its highlight.
    const bool had = hover_.kind != Hit::kNone;
    // Cleared first because a miss in HitTest leaves the hit as it was.
    hover_.Clear();
    HDC dc = GetDC(hwnd_);
    for (const auto& element : elements_)
        if (element->HitTest(dc, p.x, p.y, box, &hover_)) break;
    if (dc != nullptr) ReleaseDC(hwnd_, dc);
    // Only segment values slide; end and label texts and angle figures are only edited.
    if (hover_.kind == Hit::kText && (hover_.code & 0x300) != kTagValue) hover_.fixed = true;
    return had || hover_.kind != Hit::kNone;
}

// ---- window procedure ----

void SketchEditControl::SetCursorShape() {
    static const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    static const HCURSOR sizeAll = LoadCursorW(nullptr, IDC_SIZEALL);
    // A text being moved keeps the four-way cursor even where the pointer is off its edge.
    bool four = moving_ != nullptr && moving_->kind == Hit::kText && !moving_->fixed;
    if (!four && hover_.kind == Hit::kText && !hover_.fixed) {
        const POINT p = CursorInClient();
        four = IsOnHitEdge(p.x, p.y);
    }
    SetCursor(four ? sizeAll : arrow);
}

LRESULT SketchEditControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        if (hwnd_ != nullptr) PaintBuffered(hwnd_, [this](HDC dc, int w, int h) { Paint(dc, w, h); });
        break;
    case WM_SETCURSOR:
        SetCursorShape();
        // A nonzero answer ends the processing, so the default arrow is not set over this cursor.
        return 1;
    case WM_ERASEBKGND:
        // Paint fills the whole background itself; erasing before it would flicker.
        return 1;
    case WM_GETDLGCODE:
        // Claims Esc, Enter and Tab from the dialog's own key handling; Esc has to arrive here to
        // drop a move or an edit.
        if (lParam != 0) return DLGC_WANTALLKEYS;
        break;
    case WM_CHAR:
    case WM_IME_CHAR:
        OnChar(static_cast<wchar_t>(wParam));
        return 1;
    default:
        break;
    }
    return Control::WndProc(message, wParam, lParam);
}

} // namespace ui
