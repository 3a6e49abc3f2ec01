/*
 * Turns mouse presses, moves and releases into picks, item drags, selection windows and rubber
 * lines. canvas->jig says which gesture is running: a press starts box or line or records the
 * pressed item in drag, the first move with the button held promotes that record to a drag, and
 * the release finishes it. The press must come first because it stores the start positions the
 * other handlers measure from.
 */
#include "tolvek/sys/quickcanvas/tool_default.h"

#include <algorithm>
#include <cstdlib>

#include "platform/windows.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"

namespace sys {

// Applies the same ConstrainDrag to the offset as OnButtonUp does, so the preview lands where the
// release will put the item.
void Tool_Default::Drag_Jig::Draw(QuickDraw::IRender* renderer, const Point2d& cursorWorld, const POINT&) {
    if (entry == nullptr) return;
    Point2d offset = cursorWorld - start;
    entry->shape->ConstrainDrag(offset, start);
    renderer->PushMatrix();
    renderer->Translate(offset.x, offset.y);
    entry->shape->Draw(renderer, false);
    renderer->PopMatrix();
}

bool Tool_Default::OnButtonDown(int button, int x, int y) {
    // A window left open by a short click is closed here by the second press.
    if (button == 1 && canvas->jig == &box) {
        FinishBox(x, y);
        canvas->Redraw();
        return false;
    }
    if (button == 1) {
        // Drops leftovers of an earlier gesture before the grip test; otherwise the release after
        // a grip press could still move the old entry.
        canvas->jig = nullptr;
        drag.entry = nullptr;
        if (canvas->HitGrip(x, y)) return true;
        const int h = canvas->pickHalfSize;
        const RECT pickBox{x - h, y - h, x + h, y + h};
        QuickDraw::ShapeEntry* entry = canvas->PickShape(pickBox, true, mode != 0, nullptr);
        if (entry != nullptr) {
            canvas->userSelection = true;
            canvas->OnSelectionChanged(static_cast<int>(canvas->selection.size()));
            canvas->OnShapePicked(entry->shape, canvas->ScreenToWorld(x, y));
            // An item that can't be dragged leaves drag.entry null, so later moves and the release
            // ignore it. The start uses CursorToWorld, as the release does, to keep both ends of
            // the offset comparable.
            if (entry->shape->IsDraggable()) {
                drag.entry = entry;
                drag.start = canvas->CursorToWorld(x, y);
            }
            return true;
        }
        if (canvas->renderer == nullptr) return false;
        if (mode == 0) {
            box.start = canvas->ScreenToWorld(x, y);
            // Kept in pixels beside the world start: this one measures how far the mouse moved,
            // the world one fixes the window's corner.
            boxStartPixel = POINT{x, y};
            canvas->jig = &box;
            pressTick = GetTickCount();
            canvas->UpdateCursor();
            return false;
        }
        if (mode == 2) {
            line.base = canvas->ScreenToWorld(x, y);
            line.startPixel = POINT{x, y};
            canvas->jig = &line;
            canvas->UpdateCursor();
            if (canvas->ShapesBegin().NotEqual(canvas->ShapesEnd())) {
                canvas->ClearSelection();
                return true;
            }
        }
        return false;
    }
    if (button == 2 && canvas->jig == nullptr && canvas->repeatCommand != nullptr)
        canvas->RunCommand(canvas->repeatCommand, true);
    return false;
}

void Tool_Default::FinishBox(int x, int y) {
    // Mapping the world corner back to pixels keeps it on the same spot of the drawing if the view
    // changed between the two clicks.
    const POINT start = canvas->WorldToScreen(box.start);
    if (x != start.x && y != start.y) {
        const RECT area{std::min<int>(x, start.x), std::min<int>(y, start.y), std::max<int>(x, start.x),
                        std::max<int>(y, start.y)};
        // The second argument is true for a rightward window. From x 200 to x 120 the area spans
        // 120 to 200 and the flag is false.
        const int count = canvas->PickShapes(area, start.x < x, true, nullptr);
        if (count > 0) {
            canvas->userSelection = true;
            canvas->OnSelectionChanged(static_cast<int>(canvas->selection.size()));
        }
    }
    canvas->jig = nullptr;
}

bool Tool_Default::OnButtonUp(int button, int x, int y) {
    if (button != 1) return false;
    if (canvas->jig == &box) {
        const bool moved = std::abs(x - boxStartPixel.x) > 10 || std::abs(y - boxStartPixel.y) > 10;
        // Both conditions must hold for press-drag-release; a quick or short one leaves the window
        // open for a second click. The unsigned subtraction stays right when the tick count wraps.
        if (moved && GetTickCount() - pressTick > 500) {
            FinishBox(x, y);
            return true;
        }
        return false;
    }
    if (canvas->jig == &line) {
        canvas->jig = nullptr;
        if (std::abs(x - line.startPixel.x) <= 2 && std::abs(y - line.startPixel.y) <= 2) return true;
        // The last argument has a floor of 1.0: a pixel size of 0.1 gives 2.0, while 0.02 gives
        // 0.4 and is raised to 1.0.
        canvas->OnLine(line.base, canvas->ScreenToWorld(x, y), std::max(1.0, 20.0 * canvas->PixelSize()));
        return true;
    }
    if (drag.entry == nullptr) return false;
    QuickDraw::ShapeEntry* entry = drag.entry;
    // Only a drag emptied the grips; a plain click keeps those its press gathered.
    const bool dragged = canvas->jig == &drag;
    entry->flags &= ~QuickDraw::kHidden;
    Point2d offset = canvas->CursorToWorld(x, y) - drag.start;
    entry->shape->ConstrainDrag(offset, drag.start);
    // Compares squared length, so a shift of one world unit or less changes nothing: (0.5, 0.5)
    // gives 0.5 and is dropped, (1, 1) gives 2 and is applied.
    if (offset.x * offset.x + offset.y * offset.y > 1.0) {
        canvas->BeginRecord();
        entry->shape->TransformBy(Matrix44::Translation(offset.x, offset.y, 0.0), canvas);
        canvas->EndRecord();
    }
    if (dragged) canvas->GetGrip(entry->shape);
    drag.entry = nullptr;
    canvas->jig = nullptr;
    return true;
}

bool Tool_Default::OnMouseMove(int keyFlags, int x, int y) {
    if (keyFlags == 1) {
        // Also true once drag is the jig, so the hiding and grip clearing below happen once per
        // drag.
        if (canvas->jig != nullptr) return false;
        if (drag.entry == nullptr) return false;
        drag.entry->flags |= QuickDraw::kHidden;
        canvas->jig = &drag;
        canvas->grips.clear();
        return true;
    }
    if (canvas->draggedGrip != nullptr) {
        if (!canvas->snapEnabled) return true;
        const POINT p = canvas->WorldToScreen(canvas->draggedGrip->position);
        if (std::abs(p.x - x) <= canvas->tolerance && std::abs(p.y - y) <= canvas->tolerance) return true;
        canvas->StartHoverThread();
        return true;
    }
    return false;
}

bool Tool_Default::OnDoubleClick(int button, int x, int y) {
    if (button != 1) return false;
    // Text editing gets the first chance; a shape is picked only if it declines.
    if (canvas->BeginTextEdit(x, y)) return true;
    const int h = canvas->pickHalfSize;
    const RECT pickBox{x - h, y - h, x + h, y + h};
    QuickDraw::ShapeEntry* entry = canvas->PickShape(pickBox, false, mode != 0, nullptr);
    if (entry == nullptr) return false;
    if (entry->shape->OnDoubleClick(canvas->ScreenToWorld(x, y), canvas)) {
        canvas->ClearSelection();
        return true;
    }
    return false;
}

int Tool_Default::CursorKind() {
    return canvas->jig == &box || canvas->jig == &line ? 2 : 0;
}

} // namespace sys
