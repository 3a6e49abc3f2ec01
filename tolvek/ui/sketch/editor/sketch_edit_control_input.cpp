// ui::SketchEditControl (sketch_edit_control.h): mouse, wheel, keys, menu commands and typed
// characters. A move takes two clicks: the first picks a grip (or grabs a value text at its
// edge), the pointer then moves with no button held while the preview follows it, and the
// second left click puts it down; a right click or Esc drops it.
#include <cstdlib>

#include "tolvek/ui/sketch/editor/sketch_edit_control.h"

namespace ui {

namespace {

// Turns mouse, wheel and key input into changes of moving_, edit_, grips_, hover_ and the view. A
// left click is offered in a fixed order: to a running move, to the open edit, to the shown grips
// and last to whatever UpdateHover finds. EndMove hands the move's delta to Element::ApplyDrag;
// until then the vertices are untouched, which is why dropping a move needs no undo.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kMiddle = 16;
constexpr int kGripReach = 6; // pixels, either way
constexpr int kMoveThreshold = 3;

} // namespace

bool SketchEditControl::EndMove(bool apply, int x, int y) {
    if (moving_ == nullptr) return false;
    Element* e = moving_->element;
    if (apply && e != nullptr) {
        const Vec2f at = ToSketch(x, y);
        const float delta[2] = {at.x - moveOrigin_.x, at.y - moveOrigin_.y};
        const float s = Scale();
        // Measured in pixels and cut to whole ones: at scale 2 a delta of 1.9 gives 3 and is
        // ignored, 2 gives 4 and is applied.
        if (std::abs(static_cast<int>(delta[0] * s)) > kMoveThreshold ||
            std::abs(static_cast<int>(delta[1] * s)) > kMoveThreshold)
            e->ApplyDrag(moving_, delta);
    }
    // Cleared before the refill, which would leave it pointing at a replaced grip; the element was
    // saved above for that reason.
    moving_ = nullptr;
    RefreshGrips(e);
    hover_.kind = Hit::kNone;
    Invalidate();
    return true;
}

void SketchEditControl::OnMouseDown(int button, int x, int y) {
    Focus();
    if (button == kMiddle) {
        panAnchor_ = POINT{x, y};
        return;
    }
    if (button == kLeft) {
        if (moving_ != nullptr) {
            EndMove(true, x, y);
            return;
        }
        if (edit_.IsOpen()) {
            // A click inside the editor box ends here; one outside commits and then goes on to act
            // on what it hit.
            if (edit_.OnClick(hwnd_, ToSketch(x, y))) return;
            edit_.Commit();
        }
        moving_ = nullptr;
        if (!grips_.empty()) {
            for (Hit& grip : grips_) {
                if (grip.fixed) continue;
                const int gx = static_cast<int>(grip.geometry[0] * view_[0] + view_[4]);
                const int gy = static_cast<int>(grip.geometry[1] * view_[3] + view_[5]);
                if (std::abs(gx - x) > kGripReach || std::abs(gy - y) > kGripReach) continue;
                moving_ = &grip;
                POINT at{gx, gy};
                // The pointer jumps to the grip's centre, so the delta starts near zero and the
                // bar does not leap by the aiming error.
                if (hwnd_ != nullptr && ::ClientToScreen(hwnd_, &at)) SetCursorPos(at.x, at.y);
                moveOrigin_ = {grip.geometry[0], grip.geometry[1]};
                hover_.kind = Hit::kNone;
                Invalidate();
                return;
            }
            // A click that misses the free grips hides them all, before UpdateHover could find
            // one.
            grips_.clear();
        }
        UpdateHover(x, y);
        if (hover_.kind == Hit::kText) {
            if (!hover_.fixed && IsOnHitEdge(x, y)) {
                // From here hover_ is the thing being moved; OnMouseMove therefore leaves it alone
                // until the move ends.
                moving_ = &hover_;
                moveOrigin_ = ToSketch(x, y);
            } else if (hover_.element != nullptr && hover_.element->GetValue(hover_.code, &edit_)) {
                hover_.kind = Hit::kNone;
            }
        } else if ((hover_.kind == Hit::kLine || hover_.kind == Hit::kArc || hover_.kind == Hit::kInert) &&
                   hover_.element != nullptr) {
            hover_.element->CollectGrips(&grips_);
        }
        Invalidate();
        return;
    }
    if (button == kRight) {
        EndMove(false, x, y);
        if (edit_.IsOpen()) return;
        // The menu and its commands act on hover_, so it is brought up to date first.
        if (UpdateHover(x, y)) Invalidate();
        if (hover_.kind != Hit::kNone && hover_.element != nullptr) hover_.element->ShowMenu();
    }
}

void SketchEditControl::OnMouseMove(int keyState, int x, int y) {
    if (keyState == MK_MBUTTON) {
        // The offset is in pixels and needs no scaling; the anchor follows so that each message
        // adds just its own step.
        view_[4] += static_cast<float>(x - panAnchor_.x);
        view_[5] += static_cast<float>(y - panAnchor_.y);
        panAnchor_ = POINT{x, y};
        Invalidate();
        return;
    }
    if (keyState == MK_LBUTTON) {
        if (edit_.IsOpen() && edit_.OnDrag(hwnd_, ToSketch(x, y))) Invalidate();
        return;
    }
    if (keyState != 0) return;
    if (moving_ != nullptr) {
        Invalidate();
        return;
    }
    if (edit_.IsOpen()) return;
    if (UpdateHover(x, y)) Invalidate();
}

void SketchEditControl::OnMouseWheel(int keyState, int delta, int x, int y) {
    if (keyState != 0) return;
    // The factors are reciprocal: a step back cancels a step forward.
    const float f = delta < 0 ? 0.6666667f : 1.5f;
    POINT p{x, y};
    // Wheel messages carry screen coordinates, unlike the other mouse messages.
    if (hwnd_ != nullptr) ScreenToClient(hwnd_, &p);
    const float px = static_cast<float>(p.x);
    const float py = static_cast<float>(p.y);
    for (int i = 0; i < 4; ++i)
        view_[i] *= f;
    // The sketch point under the pointer stays under it.
    view_[4] = view_[4] * f + px - f * px;
    // With scale 1, offset 100 and the pointer at 200, f = 1.5 gives 150 + 200 - 300 = 50, and
    // sketch 100 lands on 200 again.
    view_[5] = view_[5] * f + py - f * py;
    Invalidate();
}

void SketchEditControl::OnKeyDown(int key, int) {
    if (key != VK_ESCAPE) return;
    // With nothing to drop, Esc leaves shown grips as they are.
    if (moving_ == nullptr && !edit_.IsOpen()) return;
    moving_ = nullptr;
    edit_.Close();
    Invalidate();
}

void SketchEditControl::OnMenuCommand(WPARAM wParam) {
    if (edit_.IsOpen() || hover_.kind == Hit::kNone || hover_.element == nullptr) return;
    hover_.element->OnCommand(LOWORD(wParam));
}

void SketchEditControl::OnChar(wchar_t ch) {
    if (edit_.IsOpen() && edit_.OnChar(ch)) Invalidate();
}

} // namespace ui
