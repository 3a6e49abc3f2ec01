// The document's handlers of the view's mouse and key input: the grip drag, the in-view
// text editor (document_text_edit.cpp), panning and zooming, the keys that go to the current
// tool, and the clipboard keys. The host's view calls them on the UI thread while the
// database has a current floor.
#include <cmath>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/pick_sinks.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/pick/display_mode.h"

namespace sys {

namespace {

// Held with the input being handled: the thread's key state as of the message taken. A
// user's Ctrl+V comes as Ctrl down, V down, V up, Ctrl up; on a busy machine the view takes
// the V when the Ctrl is up again, and the key as it stands then would lose the paste.
bool KeyHeld(int key) {
    return GetKeyState(key) < 0;
}

bool IsOrbitTool(ToolBase* tool) {
    return tool && tool->TypeTag() == &Tool_3DLook::kTypeTag;
}

// The keys the view forwards to the current tool.
bool IsToolKey(int key) {
    switch (key) {
    case VK_TAB:
    case VK_ESCAPE:
    case VK_BACK:
    case VK_DELETE:
    case VK_SPACE:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_F1:
    case VK_F2:
    case VK_F3:
        return true;
    default:
        return false;
    }
}

Point3d GripPosition(const GripList& grips) {
    Point3d p;
    if (grips.Active() && grips.Active()->grip) grips.Active()->grip->Position(p);
    return p;
}

} // namespace

// ---- buttons -------------------------------------------------------------------------------

void DocumentA::OnMouseDown(int flags, int x, int y) {
    if (!database_) return;
    ShowTypingBox(false, 0);

    if (grips_.HasActive()) {
        const bool snapped = snap_.kind != 0;
        if (flags & MK_RBUTTON) {
            if (grips_.IsLocked()) {
                // A command's drag ends where the grip is.
                MoveGrip(GripPosition(grips_), snapped, true);
                grips_.SetLocked(false);
                grips_.Clear();
            } else {
                grips_.HitTest(-1, -1);
            }
            CursorPoint(nullptr, x, y, true);
            SetCursorStyle(3);
            Redraw();
            return;
        }
        if (flags & MK_LBUTTON) {
            const Point3d point = CursorPoint(nullptr, x, y, true);
            if (grips_.IsLocked()) {
                MoveGrip(point, snapped, true);
                grips_.SetLocked(false);
                grips_.Clear();
            } else {
                // The commit's change notice must not see a selection whose grips are being
                // rebuilt; the selection comes back and shows its grips anew.
                std::vector<std::uint64_t> kept;
                kept.swap(selection_);
                MoveGrip(point, snapped, true);
                selection_.swap(kept);
                CollectGrips();
            }
            SetCursorStyle(3);
            Redraw();
            return;
        }
    }

    if (textEditor_ && (flags & MK_LBUTTON)) {
        Line3d ray;
        PickRay(&ray, x, y, true);
        if (!textEditor_->MouseDown(ray)) {
            // A click beside the text ends editing; a plain click may start on another text.
            CloseTextEditor();
            if (flags == MK_LBUTTON && currentTool_ && currentTool_ == defaultTool_.get())
                EditTextAt(x, y, nullptr);
        }
        Redraw();
        return;
    }
    if (textEditor_ && (flags & MK_RBUTTON)) {
        CloseTextEditor();
        Redraw();
        return;
    }

    if (flags & MK_MBUTTON) {
        panX_ = x;
        panY_ = y;
    }
    if (currentTool_ && currentTool_->OnButtonDown(flags, x, y)) Redraw();
}

void DocumentA::OnMouseUp(int flags, int x, int y) {
    if (!typingShown_ && currentTool_ && currentTool_->OnButtonUp(flags, x, y)) Redraw();
}

void DocumentA::OnDoubleClick(int flags, int x, int y) {
    if (typingShown_) return;
    if (flags & MK_MBUTTON) {
        // The whole-building views close as the host's close does: the plan's view comes
        // back and the host's buttons follow.
        const int mode = DisplayMode();
        if (mode == kDisplayBuilding || mode == kDisplayAllBuildings) SetDisplayMode(0);
        ZoomExtents();
        Redraw();
        return;
    }
    if ((flags & MK_LBUTTON) && textEditor_) {
        if (textEditor_->OnCommand(InPlaceTextEdit::kSelectAll)) Redraw();
        return;
    }
    if ((flags & MK_LBUTTON) && IsOrbitTool(currentTool_)) {
        // The nearest point under the cursor becomes the centre the orbit tool turns about.
        ViewProjection view;
        ViewState* record = View();
        if (record && MakeViewProjection(&view)) {
            Line3d ray;
            PickRay(&ray, x, y, true);
            InWorldDepth sink =
                MakeDepthSink(view, PickRenderMode(), x, y, PickBoxAt(x, y), kDepthPick, &ray);
            sink.SetCandidate(1);
            // What the display mode shows.
            switch (DisplayMode()) {
            case kDisplayBuilding:
                CompileModel(&sink, 1);
                break;
            case kDisplayAllBuildings:
                CompileModel(&sink, 2);
                break;
            case kDisplayFloor3d:
                CompileModel(&sink, 0);
                break;
            default:
                DrawFloorInto(&sink);
                break;
            }
            if (sink.BestEntity() != 0)
                record->centre =
                    Matrix44::Rotation(0.0, 0.0, 1.0, -record->planRotation).TransformPoint3d(sink.bestPoint);
        }
        Redraw();
        return;
    }
    if (currentTool_ && currentTool_->OnDoubleClick(flags, x, y)) Redraw();
}

// ---- moves and the wheel -----------------------------------------------------------------

void DocumentA::OnMouseMove(int flags, int x, int y) {
    if (!database_ || typingShown_) return;
    const int buttons = flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
    if (buttons == 0 && grips_.HasActive()) {
        const Point3d point = CursorPoint(nullptr, x, y, false);
        MoveGrip(point, snap_.kind != 0, false);
        StartPickThread(nullptr, nullptr, x, y);
        Redraw();
        return;
    }
    if ((buttons & MK_LBUTTON) && textEditor_) {
        Line3d ray;
        PickRay(&ray, x, y, true);
        if (textEditor_->MouseDrag(ray)) Redraw();
        return;
    }

    bool redraw = toolLabel_.HasPixels() || SnapLabelSize().cx > 0;
    if (flags & MK_MBUTTON) {
        const int dx = x - panX_;
        const int dy = panY_ - y;
        panX_ = x;
        panY_ = y;
        if (ViewState* view = View()) {
            ViewTransform camera = ToViewTransform(*view);
            if (IsOrbitTool(currentTool_) && KeyHeld(VK_CONTROL))
                camera.PanPivot(dx, dy);
            else
                camera.Pan(dx, dy);
            StoreViewTransform(camera, *view);
        }
        redraw = true;
    }
    if (rubberCursor_) redraw = true;
    if (currentTool_ && currentTool_->OnMouseMove(flags, x, y)) redraw = true;
    if (redraw)
        Redraw();
    else if (currentTool_)
        DrawCrosshair(x, y, true);
}

void DocumentA::OnMouseWheel(int, int delta, int x, int y) {
    ViewState* view = View();
    RECT client{};
    if (typingShown_ || !view || !GetClientRect(view_, &client)) return;
    // Forward zooms in by 1.5, backward out by 1.5; the model point under the cursor stays.
    ViewTransform camera = ToViewTransform(*view);
    camera.ZoomAt(x, y, client.right - client.left, client.bottom - client.top, delta >= 0 ? 1.5f : -1.5f);
    StoreViewTransform(camera, *view);
    Redraw();
}

// ---- keys ----------------------------------------------------------------------------------

void DocumentA::OnKeyDown(int key) {
    if (typingShown_) {
        if (key == VK_ESCAPE)
            ShowTypingBox(false, 0);
        else if (key == VK_RETURN)
            ShowTypingBox(false, 1);
        return;
    }
    if (key == VK_ESCAPE && textEditor_) {
        // The text as it was opened, so closing writes nothing.
        textEditor_->OnCommand(VK_ESCAPE);
        CloseTextEditor();
        ClearSelection(false);
        Redraw();
        return;
    }
    PlaceImeWindow();
    const bool control = KeyHeld(VK_CONTROL);

    if (textEditor_) {
        int command = -2; // none
        if (key == VK_LEFT || key == VK_RIGHT || key == VK_DELETE)
            command = key;
        else if (control && key == 'C')
            command = InPlaceTextEdit::kCopy;
        else if (control && key == 'X')
            command = InPlaceTextEdit::kCut;
        else if (control && key == 'V')
            command = InPlaceTextEdit::kPaste;
        if (command != -2 && textEditor_->OnCommand(command)) Redraw();
        return;
    }

    if (currentTool_ && currentTool_ == defaultTool_.get()) {
        if (key == VK_ESCAPE) {
            if (grips_.IsLocked() && grips_.HasActive()) {
                // A command's drag is put down where the grip is.
                MoveGrip(GripPosition(grips_), snap_.kind != 0, true);
                grips_.SetLocked(false);
                grips_.Clear();
            }
            SetTool(nullptr);
            ClearSelection(false);
            Redraw();
        } else if (control && key == 'C') {
            CopyToClipboard();
        }
    }
    if (!currentTool_) return;
    if (control && key == 'C' && copySource_) {
        CopyToClipboard();
    } else if (control && key == 'V') {
        bool hasEntities = false;
        if (OpenClipboard(view_)) {
            hasEntities = IsClipboardFormatAvailable(EntityClipboardFormat()) != FALSE;
            CloseClipboard();
        }
        if (hasEntities) RunCommand(&DocumentA::PasteEntity);
        return;
    }
    if (IsToolKey(key)) currentTool_->OnKey(key);
}

} // namespace sys
