// The document's frame: Redraw with its passes in order, the overlays drawn in window pixels
// (orbit gizmo, axis tripod, snap marker, labels), and the GL context of the view window.
//
// Redraw is the only way anything new reaches the screen: every change calls it on the UI
// thread, and it renders the whole view anew into the window's GL context and swaps. The
// context keeps the frame it swapped in, and the view's paint (Repaint) shows that again
// while nothing has changed since, so that a window uncovered costs no drawing of the model.
#include <algorithm>
#include <cmath>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/render/frame_layout.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/pick/display_mode.h"

namespace sys {

namespace {

const Point3d kRenderZAxis(0.0, 0.0, 1.0);

// Window pixels for the scope's length. The model-view matrix is saved around it, so that
// the plan rotation the frame added after it began is in force again afterwards.
class OverlayScope {
public:
    explicit OverlayScope(GLContext& context) : context_(context) {
        context_.PushMatrix();
        context_.BeginOverlay();
    }
    ~OverlayScope() {
        context_.EndOverlay();
        context_.PopMatrix();
    }
    OverlayScope(const OverlayScope&) = delete;
    OverlayScope& operator=(const OverlayScope&) = delete;

private:
    GLContext& context_;
};

// A window coordinate as an int; a view that projects nowhere (a zero scale) gives 0.
int WindowPixel(double v) {
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e9, 1e9)) : 0;
}

bool IsOrbitTool(ToolBase* tool) {
    return tool && tool->TypeTag() == &Tool_3DLook::kTypeTag;
}

} // namespace

// ---- the GL context of the view window ---------------------------------------------------

void DocumentA::MakeGLContext(std::unique_ptr<GLContext> kept) {
    glContext_ = nullptr;
    if (!view_) return;
    if (kept && kept->Window() != view_) kept.reset();
    // Owned through the raw field: FreeGLContext deletes it.
    glContext_ = kept ? kept.release() : GLContext::CreateForWindow(view_).release();
    if (glContext_) {
        glContext_->SetBackground(0, 0, 0);
        glContext_->keepFrames = true;
    }
    frameKept_ = false;
}

void DocumentA::FreeGLContext() {
    if (!glContext_) return;
    // The context deletes the shared model and neighbour lists only while it is current.
    glContext_->MakeCurrent();
    if (database_) {
        for (const std::unique_ptr<FloorDrawing>& drawing : database_->Drawings()) {
            if (drawing && drawing->DisplayList() > 0) glContext_->DeleteList(drawing->DisplayList());
            if (drawing) drawing->SetDisplayList(0);
        }
    }
    delete glContext_;
    glContext_ = nullptr;
    frameKept_ = false;
}

std::unique_ptr<GLContext> DocumentA::TakeGLContext() {
    std::unique_ptr<GLContext> context(glContext_);
    glContext_ = nullptr;
    frameKept_ = false;
    if (!context) return context;
    // The names the database holds (entries, floor drawings) mean nothing to the next
    // document: they go with every other list of the context.
    context->DropLists();
    if (database_) {
        for (const std::unique_ptr<FloorDrawing>& drawing : database_->Drawings())
            if (drawing) drawing->SetDisplayList(0);
    }
    return context;
}

void DocumentA::SetLightPosition(int index, float x, float y, float z) {
    if (glContext_) glContext_->SetLightPosition(index == 0 ? 0 : 1, x, y, z);
}

// ---- the frame ---------------------------------------------------------------------------

void DocumentA::Redraw() {
    GLContext* const gl = glContext_;
    if (!gl || !database_) return;
    if (framesHeld_) {
        heldFrameAsked_ = true;
        return;
    }
    // The frame reads the model, pending entities included: only while no command works on
    // it. A frame of the UI thread left out now is owed; the command thread (a command that
    // draws itself) holds the model already.
    ModelHold hold;
    if (GetCurrentThreadId() == uiThreadId_) {
        hold = modelLock_.TryReadForView();
        if (!hold.Owns()) {
            redrawOwed_ = true;
            return;
        }
        redrawOwed_ = false;
    }
    // Whatever happens to this frame, the one before no longer shows what is asked for.
    frameKept_ = false;
    ViewState* const view = View();
    if (!view || CurrentFloorId() == 0) return;

    gl->highlightEntity = nullptr;
    const int displayMode = DisplayMode();
    const bool orbit = IsOrbitTool(currentTool_);
    frameView_ = ToViewTransform(*view);
    const int renderMode = ChooseRenderMode(displayMode, orbit, frameView_.IsPlan());
    gl->renderMode = renderMode;

    RECT client{};
    GetClientRect(view_, &client);
    const double width = client.right - client.left;
    const double height = client.bottom - client.top;
    // The labels are measured in the frame's viewport, also by the command thread.
    EnterCriticalSection(&labelLock_);
    gl->BeginFrame(&frameView_, 0.0, 0.0, width, height);
    LeaveCriticalSection(&labelLock_);
    gl->Rotate(view->planRotation, kRenderZAxis);

    if (renderMode == 0) {
        // Every corner: under a plan rotation two opposite ones do not span what is seen.
        frameBox_.SetEmpty();
        for (const Point2d& corner :
             {Point2d(0.0, 0.0), Point2d(width, 0.0), Point2d(0.0, height), Point2d(width, height)}) {
            Point3d world;
            if (gl->Unproject(static_cast<float>(corner.x), static_cast<float>(corner.y), 0.5f, &world))
                frameBox_.Extend(Point2d(world.x, world.y));
        }
        gl->viewBox = frameBox_.IsEmpty() ? nullptr : &frameBox_;
    }

    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    ScreenToClient(view_, &cursor);

    if (displayMode == kDisplayBuilding || displayMode == kDisplayAllBuildings) {
        DrawBuildingCached(displayMode == kDisplayAllBuildings);
    } else if (displayMode == kDisplayFloor3d) {
        DrawFloor3DCached();
        Entity* first = nullptr;
        if (!selection_.empty() && database_) {
            HandledObject* object = database_->GetObject(selection_.front());
            if (object && object->IsKindOf(&Entity::ClassDesc)) first = static_cast<Entity*>(object);
        }
        if (first) {
            gl->SetLighting(false);
            const int kept = gl->renderMode;
            gl->renderMode = 2;
            gl->forcedColor = 255; // red
            gl->SetLineWidth(3.0f);
            first->WorldDraw(gl, 0);
            gl->SetLineWidth(1.0f);
            gl->forcedColor = 0;
            gl->renderMode = kept;
            gl->SetLighting(true);
        }
    } else {
        if (displayMode == kDisplayRebar) gl->renderMode = 3;
        DropBuildingList();
        DrawFloor();
        grips_.DrawDrag(*gl);
        gl->renderMode = renderMode;
        if (textEditor_) textEditor_->DrawEntity(*gl);
        gl->SetLighting(false);
        gl->SetColor(255, 0, 0);
        if (typingShown_) {
            cursor.x = lastCrosshair_.x;
            cursor.y = lastCrosshair_.y;
        }
        if (rubberCursor_)
            DrawRubberCursor(*this, *rubberCursor_, gl, cursor.x, cursor.y, gl->renderMode, gl->PixelSize());
        {
            OverlayScope overlay(*gl);
            grips_.Draw(*gl);
            DrawSnapMarker();
            EnterCriticalSection(&labelLock_);
            const LabelBitmap& label = snapLabel_.HasPixels() ? snapLabel_ : toolLabel_;
            if (label.HasPixels())
                gl->DrawPixels(cursor.x + 20.0, height - cursor.y - label.height - 50.0, label.pixels.get(),
                               label.width, label.height);
            LeaveCriticalSection(&labelLock_);
        }
    }

    if (orbit) DrawOrbitGizmo();

    gl->SetColor(255, 0, 255);
    gl->DrawSphere(Point3d(0.0, 0.0, 0.0), 100.0, 4);

    if (renderMode == 0) {
        Point3d origin;
        gl->Project(Point3d(0.0, 0.0, 0.0), &origin, false);
        gl->SetColor(255, 255, 255);
        OverlayScope overlay(*gl);
        gl->DrawAxisTick(WindowPixel(origin.x), 0, 0);
        gl->DrawAxisTick(0, WindowPixel(origin.y), 1);
        DrawCrosshair(cursor.x, cursor.y, false);
    }

    DrawAxisTripod();
    if (currentTool_ && crosshairStyle_ < 0) {
        OverlayScope overlay(*gl);
        DrawCrosshair(cursor.x, cursor.y, false);
    }
    gl->EndFrame();
    frameKept_ = gl->HasKeptFrame(static_cast<int>(width), static_cast<int>(height));
    // A crosshair drawn over the shown picture replaces the last one.
    if (currentTool_ && lastCrosshair_.style > 0 && crosshairStyle_ > 0)
        DrawCrosshair(cursor.x, cursor.y, true);
}

void DocumentA::MeasureDrawBoxes() {
    GLContext* const gl = glContext_;
    InBlockTable* const floor = CurrentFloor();
    const ViewState* const view = View();
    if (!gl || !database_ || !floor || !view || textEditor_) return;
    // In the render mode that Redraw chooses, when its frame draws the floor by what meets the
    // view (FrameCulls): in the plan and turned out of it.
    const int renderMode = ChooseRenderMode(DisplayMode(), IsOrbitTool(currentTool_), ToViewTransform(*view).IsPlan());
    if (renderMode != 0 && renderMode != 2) return;
    ModelHold hold;
    if (GetCurrentThreadId() == uiThreadId_) {
        hold = modelLock_.TryReadForView();
        if (!hold.Owns()) return;
    }
    // Through the screen's strokes, as the frame measures: the view's texts are stroked once,
    // and a project opened again finds the strokes its last frames kept.
    drawBoxes_.StrokeThrough(&gl->TextStrokes());
    drawBoxes_.Measure(*database_, *floor, DrawStamp(renderMode));
    drawBoxes_.StrokeThrough(nullptr);
}

void DocumentA::Repaint() {
    GLContext* const gl = glContext_;
    if (!gl || !database_) return;
    {
        // The kept frame is read under the same hold as a frame drawn: the command thread
        // draws into the same context while it works on the model.
        ModelHold hold;
        if (GetCurrentThreadId() == uiThreadId_) {
            hold = modelLock_.TryReadForView();
            if (!hold.Owns()) {
                redrawOwed_ = true;
                return;
            }
        }
        RECT client{};
        GetClientRect(view_, &client);
        if (frameKept_ && !redrawOwed_ && gl->ShowKeptFrame(client.right - client.left, client.bottom - client.top))
            return;
        if (framesHeld_) {
            heldFrameAsked_ = true;
            return;
        }
    }
    Redraw();
}

void DocumentA::HoldFrames(bool hold) {
    framesHeld_ = hold;
    if (hold || !heldFrameAsked_) return;
    heldFrameAsked_ = false;
    Redraw();
}

void DocumentA::Invalidate() {
    frameKept_ = false;
    // What changed without a frame of its own may have changed what the members draw.
    drawBoxes_.Forget();
    if (view_) InvalidateRect(view_, nullptr, FALSE);
}

// ---- overlays ------------------------------------------------------------------------------

void DocumentA::DrawOrbitGizmo() {
    GLContext* const gl = glContext_;
    if (!gl) return;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_LBUTTON) < 0) gl->DrawOrbitGizmo();
    const double* viewport = gl->Viewport();
    const std::vector<OverlayCircle> circles = OrbitGizmoCircles(viewport[2], viewport[3]);
    if (circles.empty()) return;
    OverlayScope overlay(*gl);
    gl->SetColor(0, 255, 0);
    for (const OverlayCircle& circle : circles)
        gl->DrawCircleOutline(viewport[0] + circle.x, viewport[1] + circle.y, circle.radius, circle.segments);
}

void DocumentA::DrawAxisTripod() {
    GLContext* const gl = glContext_;
    const ViewState* view = View();
    if (!gl || !view) return;
    OverlayScope overlay(*gl);
    for (const TripodArrow& arrow : AxisTripodArrows(view->matrix)) {
        gl->SetColor(arrow.red, arrow.green, arrow.blue);
        gl->DrawFrustum(arrow.base, arrow.end, kTripodShaftRadius, kTripodShaftRadius, kTripodSegments);
        gl->DrawFrustum(arrow.end, arrow.tip, kTripodHeadRadius, 0.0, kTripodSegments);
    }
}

// In the frame's pixel overlay, which the caller has switched on.
void DocumentA::DrawSnapMarker() {
    GLContext* const gl = glContext_;
    if (!gl || snap_.kind == 0) return;
    Point3d at;
    gl->Project(snap_.point, &at, false);
    gl->DrawSnapMarker(Point2d(at.x, at.y), snap_.kind);
}

} // namespace sys
