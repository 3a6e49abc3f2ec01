// ui::ShapeControl: the GDI+ canvas on which forms show member sketches and schematic
// documents. The control owns no shapes: it is given a shape list, a default motion (the
// interaction strategy), a background colour and two flags; it paints the shapes through
// its GDI+ sink, picks them through short-lived pick sinks, keeps the selection and the grips
// of the selected shapes, pans and zooms, and tries every mouse and key event first on its
// own behaviour (value editing, grip and shape dragging, panning), then on the motion.
//
// Index of the files: shape_control.cpp (life, document, motion, worker slot, messages),
// shape_control_paint.cpp (painting, zooming), shape_control_input.cpp (mouse, keys and the
// type-in box), shape_control_select.cpp (selection), shape_control_drag.cpp (move and grip
// drags, snapping), shape_control_value_edit.cpp (the in-place value editor's side),
// load_document.cpp (schematic documents). The nested types live in shape.h, shape_list.h,
// shape_motion.h, shape_grip.h, shape_monitor.h and manage_shape.h.
//
// Coordinates: shapes live in document coordinates. The sink holds the view transform
// (scale and pixel offset) and converts between pixels and sink points; with the y-up flag
// a document point is the sink point with y negated. Every point handed to a motion, a
// shape or a grip is a document point.
//
// Mouse and key events, in the order the control tries them:
//
//   press    type-in box open ─► commit it, stop
//            left + value edit ─► on the text: caret, stop │ else commit, end edit
//            left ─► EndGripDrag(no move needed) ─► used: stop
//            motion (no grip drag, no move preview) ─► OnMouseDown
//   move     middle: pan │ left: value-edit drag ─► move drag ─► grip drag
//            scroll mode + left: pan │ motion ─► OnMouseMove
//   release  left: commit move drag, EndGripDrag(move needed) ─► used: stop
//            motion (no value edit) ─► OnMouseUp
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/windows.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/shape/shape_point.h"

namespace ui {

class GdiMonitor;
class ShapeValueEditor;
class TextBox;

class ShapeControl : public Control {
public:
    class Shape;
    class ShapeList;
    class InShapeList;
    class Motion;
    class Grip;
    class GripList;
    class _GripList;
    class Monitor;
    struct DimStyle;
    class ManageShape;

    // Control flags.
    static constexpr int kYUp = 1;       // document y grows upwards
    static constexpr int kScrollMode = 2; // vertical scrolling of content wider than high

    // A selection filter: true keeps the shape.
    using ShapeFilter = bool (*)(Shape* shape);
    // The two value callbacks of a schematic document (load_document.cpp).
    using GetValueFunction = int (*)(std::uint16_t id, void* userData, wchar_t* buffer);
    using SetValueFunction = void (*)(std::uint16_t id, const wchar_t* text, void* userData, ManageShape* document);

    // The registered message "ShapeControl_Ivoke": wParam 1 delivers a snap record to the
    // control, wParam 0 asks a worker thread to stop.
    static UINT InvokeMessage();
    // The 12-byte snap record a worker allocates with new and posts with wParam 1 (it frees
    // the record itself when the post fails); the control deletes it.
    struct SnapRecord {
        std::int32_t kind;
        float x;
        float y;
    };

    ShapeControl();
    ~ShapeControl() override;

    // ---- document and motion ----
    void SetDocument(ShapeList* list, Motion* defaultMotion, std::uint32_t background, int flags);
    void ReleaseDocument();
    // Null falls back to the default motion. The motion is not owned.
    void SetMotion(Motion* motion);
    ShapeList* GetDocument() const { return document_; }
    Motion* CurrentMotion() const { return motion_; }
    int Flags() const { return flags_; }
    // Loads a schematic document (resource id of type typeOrText in module, or the text
    // itself when id is 0); answers its update interface, or null for an empty document.
    // A malformed text throws the element reader's error and leaves the control as it was.
    ManageShape* LoadDocument(HINSTANCE module, int id, const wchar_t* typeOrText, GetValueFunction getValue,
                              SetValueFunction setValue, void* userData, std::uint32_t background);

    // ---- selection ----
    // rect: {x1, y1, x2, y2} in document coordinates; a point is widened by 5 pixels. Answers
    // the selection, or null when it is empty. No repaint.
    ShapeList* Select(const float rect[4], bool single, bool windowMode, bool collectGrips, ShapeFilter filter);
    ShapeList* GetSelection();
    // Every selected shape's flags become 0; grips and a grip drag are dropped. Answers
    // whether anything was selected. No repaint.
    bool ClearSelection();
    void SetShapeVisible(Shape* shape, bool visible);

    // ---- drags, grips and snapping ----
    bool HitGrip(PointF point);
    void BeginMoveShape(Shape* shape, PointF point);
    // Ends a grip drag at a pixel position; answers whether the event was used.
    bool EndGripDrag(int x, int y, bool requireMove);
    PointF SnapPoint(PointF point, const PointF* reference, bool objectSnap);
    int SnapKind() const { return snapKind_; }
    PointF SnapPosition() const { return snapPoint_; }
    const std::wstring& SnapText() const { return snapText_; }

    // ---- value editing ----
    bool StartValueEdit(PointF point);
    bool IsEditingValue() const { return activeEditor_ != nullptr; }
    ShapeValueEditor* ValueEditor() const { return activeEditor_; }

    // ---- view ----
    void ZoomExtents();
    // (x, y) the lowest corner of a rectangle in document coordinates.
    void ZoomToRect(float x, float y, float width, float height);
    PointF DocumentToScreen(PointF point) const;
    PointF WorldToScreen(PointF point) const;
    // Pixel to document point.
    PointF ScreenToDocument(int x, int y) const;
    float GetScale() const;
    GdiMonitor* Sink() const { return sink_.get(); }
    bool Fits() const { return fits_; }
    void SetAllShow(bool allShow) { allShow_ = allShow; }

    // Paints at once through the sink, inside or outside WM_PAINT.
    void OnPaint();

    // ---- the type-in box ----
    // Off at first: with it on, a typed character opens the box, whose committed line goes
    // to the motion's OnText.
    void SetTypeIn(bool on) { typeInOn_ = on; }
    bool TypeInVisible() const;

    // ---- the worker slot ----
    // Puts a worker thread in the slot (the control takes the handle). The worker reads its
    // queue: "ShapeControl_Ivoke" with wParam 0 asks it to end, and it must then return.
    void AttachWorker(HANDLE thread, DWORD threadId);
    bool HasWorker() const { return workerThread_ != nullptr; }
    // Asks the worker to end and waits until it has: a worker is never cut off, so it never
    // dies holding a lock. Then the snap text and kind are cleared and the control paints.
    void StopWorker();
    PointF WorkerCursor() const { return workerCursor_; }

    // ---- overrides of the control ----
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void GetCreateParams(CreateParams& params) override;
    void OnSize(int width, int height) override;
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseUp(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;
    void OnMouseWheel(int keyState, int delta, int x, int y) override;
    void OnDoubleClick(int button, int x, int y) override;
    void OnLostFocus() override;

private:
    friend class Motion;

    // shape_control.cpp
    void ReplaceSink(std::uint32_t background, int flags);
    void DropValueEdit();
    void EndValueEditAndRefit();
    void SetSnapText(int kind);
    void OnSnapRecord(LPARAM record);

    // shape_control_input.cpp
    void OnChar(wchar_t character);
    void OnEditBoxChanged(Control* sender, void* args);
    void CommitEditBox();
    void PlaceImeWindow();
    PointF SnapSubstituted(PointF point) const;
    bool ClientCursor(int* x, int* y) const;

    // shape_control_drag.cpp
    bool MoveDragStep(int x, int y);
    void MoveDragCommit(int x, int y);
    void GripDragStep(int x, int y);
    const Grip* CurrentGrip() const;
    bool FarFrom(PointF screen, int x, int y) const;

    // shape_control_paint.cpp
    void PaintWithoutSink();

    std::unique_ptr<GdiMonitor> sink_;
    std::uint32_t background_ = 0;
    int flags_ = 0;
    bool fits_ = false;
    bool allShow_ = false;
    Motion* motion_ = nullptr;        // not owned
    Motion* defaultMotion_ = nullptr; // not owned
    int panX_ = 0;
    int panY_ = 0;
    ShapeList* document_ = nullptr;           // not owned
    std::unique_ptr<ShapeList> ownedDocument_; // the schematic list LoadDocument built

    // the move drag
    Shape* pressed_ = nullptr;
    std::unique_ptr<Shape> movePreview_;
    PointF pressPoint_;

    // the worker slot
    HANDLE workerThread_ = nullptr;
    DWORD workerThreadId_ = 0;
    PointF workerCursor_;
    const PointF* workerReference_ = nullptr;

    // the snap record
    int snapKind_ = 0;
    PointF snapPoint_;

    std::unique_ptr<InShapeList> selection_;
    std::unique_ptr<_GripList> grips_;
    // the grip drag: an index into the grip list (-1 none) and the preview
    int currentGrip_ = -1;
    std::unique_ptr<Shape> gripPreview_;

    std::unique_ptr<ShapeValueEditor> editor_;
    ShapeValueEditor* activeEditor_ = nullptr;

    std::unique_ptr<TextBox> typeIn_;
    bool typeInOn_ = false;

    std::wstring prompt_;
    std::wstring snapText_;
    int tipFont_ = 0;
    // While the document is released (window destruction): no painting, no focus.
    bool releasing_ = false;
};

} // namespace ui
