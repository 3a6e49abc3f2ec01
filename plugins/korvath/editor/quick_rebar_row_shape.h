// QuickRebarRowShape: a bar row (kind 7) on the beam rebar editor's canvas: the row's bar
// record (QuickRebarShape) drawn as a polyline at the record's y (a freely drawn bar keeps
// its own drawn points, moved by that y), with its end hooks, its pieces between joints and its labels. Grips move the ends and the joints;
// labels typed over change hooks, the count and spec, and swap the end pieces. Every change
// runs under the editor's shapes lock and is one undo record of the canvas.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugins/korvath/editor/quick_edit_shape.h"
#include "plugins/korvath/forms/rebar_editor/quick_rebar_shape.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class QuickKuaShape;

class QuickRebarRowShape final : public QuickEditShape, public QuickRebarShape {
public:
    // Label items (the low 3 bits of a label's tag).
    static constexpr int kCountLabel = 1;
    static constexpr int kJointLabel = 2;
    static constexpr int kPieceLabel = 3;
    static constexpr int kEndHookLabel = 4;
    static constexpr int kSegmentLabel = 5;
    static constexpr int kStartHookLabel = 6;
    // Grip codes: 1 start, 2 end, 4·k joint k (from 1).
    static constexpr int kStartGrip = 1;
    static constexpr int kEndGrip = 2;
    // Rows of this role and above keep the points their bar was drawn at.
    static constexpr int kOwnPointsRole = 6;

    QuickRebarRowShape() = default;
    QuickRebarRowShape(const RebarShapeEdit& record, int kind);

    IShape* Clone(IShape* target) override;
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // The row onto the layout drawing's "钢筋" layer, drawn as on screen but for the joint
    // marks: plain, thinner and with white labels.
    bool ExportImage(sys::VectorImage& image) override;
    void GetGrips(sys::QuickDraw::IGripList* grips) override;
    void MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t* text, int textLength,
                  sys::QuickDraw* canvas) override;
    void SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) override;
    void TransformBy(const sys::Matrix44& m, sys::QuickDraw* canvas) override;
    bool IsDraggable() override { return true; }
    void ConstrainDrag(sys::Point2d& delta, const sys::Point2d& start) override;
    int Kind() override { return kBarRow; }
    void Describe(std::wstring& title, std::wstring& prompt) override;
    void ExtendMaxY(double& y) override;
    // Where the ends snap to while dragged, from the spans of the canvas.
    void OnSelected(sys::QuickDraw* canvas) override;
    // The outlines a selected row shows over the drawing: its parts inside the supports its
    // ends stand in, end shapes included.
    void SelectedOutlines(std::vector<std::vector<sys::Point2d>>& out) const;

    // The outline from the record: straight points at the record's y (with layout), the end
    // hooks, and the pieces cut at the joints.
    void Rebuild(bool layout);
    // Moves the joint's gap so that the pieces at both ends change places.
    void SwapEndPieces();
    // The joint layout mirrored along the bar: the first joint's gap changes by what the
    // finish end's piece is longer than the start end's, and the joints after the first take
    // the reverse order.
    void MirrorJoints();
    // A label's tag from its item, index (from 0) and point.
    static std::uint64_t LabelTag(int item, int index, int point = 0);
    // Whether the other row's bars may join this row's item: the same bar definition
    // (RebarShapeEdit::SameBar) and outlines of as many points whose straight segments start
    // and end within 5 in x of this row's and run the same way.
    bool IsSameRow(const QuickRebarRowShape& other) const;

    // The outline points each end's shape adds: one per bend, two for a 135° or 180° hook,
    // which is drawn as a tick and a slanted stroke.
    int StartHookPoints() const { return barRecord.startShape.DrawnSegmentCount(); }
    int EndHookPoints() const { return barRecord.endShape.DrawnSegmentCount(); }
    // The first and the last straight point of the outline, except after a 135° or 180°
    // hook, where it is the hook's tick next to the straight part.
    const sys::Point2d* StartReference() const;
    const sys::Point2d* EndReference() const;
    // How far the end's shape reaches out beyond the straight part, along it (whole mm); 0
    // for a 135° or 180° hook and for an end without shape.
    int HookReach(bool atStart) const;
    // The length the label of the segment ending at point k of a piece shows: a piece of one
    // labelled segment shows its length between joints (rounded at the bar's ends); a longer
    // piece each segment's length with half an adjacent lap or weld (none for the export).
    int ShownSegmentLength(std::size_t piece, std::size_t k, bool exported) const;
    // The labelled segments of a piece: ending at points first .. last - 1.
    void LabelledSegments(std::size_t piece, std::size_t* first, std::size_t* last) const;
    // The end a pick of the end-shape tool means: true the start, false the end. A pick by a
    // hook or on a straight end segment means that end; anywhere else the nearer end. None
    // for a bar too short to have end segments.
    std::optional<bool> EndAt(const sys::Point2d& point) const;
    // The index of the first joint mark within 23 of the point, -1 for none.
    int JointAt(const sys::Point2d& point) const;
    // The joint whose mark or label (as DrawJointMarksForHit draws them) is under the point,
    // through the canvas's hit test when its renderer picks; without one, the mark within 23
    // or the label's box. -1 for none.
    int JointHitAt(sys::QuickDraw& canvas, const sys::Point2d& point) const;

    std::vector<sys::Point2d> outline;
    std::vector<std::vector<sys::Point2d>> pieces;
    // One mark per joint: the outline from half the joint's length before its cut to half
    // after it (at least 75 each way for laps and sleeves).
    std::vector<std::vector<sys::Point2d>> jointMarks;
    // One zone per joint: the straight part from half the joint's length (at least 50) before
    // its cut to as far after it, 100 below the row; shown while the row is selected or
    // highlighted.
    std::vector<std::vector<sys::Point2d>> jointZones;
    int barLength = 0;
    int colour = 0x0FFFFF;
    bool highlighted = false;
    bool modified = false;
    // Set when an edit made or cut the bar: its name is built again on write-back.
    bool needsName = false;
    // The row was picked through one of its plan views; cleared with the plan views' marks.
    bool pickedInPlan = false;
    const QuickKuaShape* startSpan = nullptr;
    const QuickKuaShape* endSpan = nullptr;
    int startPlace = 0;
    int endPlace = 0;
    // The span end each end of the bar snaps to when dragged within 37 diameters of it; set
    // when the bar is picked.
    std::optional<double> startSnap;
    std::optional<double> endSnap;

private:
    // The finish end's piece length less the start end's, hooks counted; 0 without pieces.
    int EndPiecesDifference();
    void BuildJointMarks();
    void BuildJointZones(const std::vector<double>& cuts);
    void DrawRow(sys::QuickDraw::IRender* renderer, bool selected, bool exported);
    // The joint marks and their labels, on screen or for the export.
    void DrawJointMarks(sys::QuickDraw::IRender* renderer, bool exported);
    // One edit: the state before it for undo, the change, the rebuild.
    template <class F>
    // With dropSpent, a row whose first bar is left with fewer than two points leaves the
    // canvas in the same undo step, and a row that stays is selected again.
    void Edit(sys::QuickDraw* canvas, F&& change, bool dropSpent = false);
    void MoveEndGrip(bool atStart, const sys::Point2d& delta);
    void MoveJointGrip(int joint, const sys::Point2d& delta, sys::QuickDraw* canvas);
    // A joint shift dragged above the row kept within the longest stock bar: the piece the
    // joint moves into may grow to it and no further.
    int LimitJointShift(int joint, int shift, sys::QuickDraw* canvas) const;
    void ApplyText(int item, int index, int point, const std::wstring& text);
    // A typed segment length of a bent bar drawn freely: the segment ending at the point
    // takes it.
    bool ApplyBentSegmentText(int item, int point, const std::wstring& text);
};

// The marks of the ends without bends, at the bar end with `inner` the next point inwards:
// kinds 4 sleeve 套, 5 reverse sleeve 反套, 6 thread 丝, 7 reverse thread 反丝 and 9
// mechanical 机; any other kind draws nothing. The export draws them thinner.
void DrawEndMarker(sys::QuickDraw::IRender& render, const sys::Point2d& end, const sys::Point2d& inner, int kind);
void ExportEndMarker(sys::QuickDraw::IRender& render, const sys::Point2d& end, const sys::Point2d& inner,
                     int kind);

// The canvas hit test's drawing of the row's joints: for each joint mark of more than one
// point, under item joint index + 1, the mark as a path of width 35 and the joint's label 50
// under the end of the piece before it, height 50, centred; item 0 after each.
void DrawJointMarksForHit(const QuickRebarRowShape& row, sys::QuickDraw::IRender* render);

} // namespace korvath
