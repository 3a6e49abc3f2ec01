// The edit commands of the beam rebar editor's canvas that take rows apart, join them and
// drop shapes: 删除 (and the Delete key), 炸开 and 合并. Each change is one undo record of
// the canvas and runs under the editor's shapes lock; the command bodies run on the
// canvas's command thread and prompt through it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugins/korvath/editor/bar_edit_keywords.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"

#include "tolvek/sys/quick/quick_draw.h"

namespace korvath {

class BeamEditCanvas;
class BeamSpanModel;
class QuickBiaoChiShape;
class QuickKuaShape;
class QuickPlanViewShape;
class QuickRingShape;
class QuickRebarRowShape;
class RebarShapeEdit;

// Whether a support stands at the span's end: by the open editor's span calculators, else by
// the span's own kind (a cantilever's free end has none).
bool SpanEndHeld(const QuickKuaShape& span, bool atStart);

// Shape filters of the commands' prompts.
bool IsDeletableShape(sys::QuickDraw::IShape* shape);    // rows, plan views, stirrups, rulers
bool IsExplodableShape(sys::QuickDraw::IShape* shape);   // computed rows (kind code below 5), not haunch
bool IsMergeableShape(sys::QuickDraw::IShape* shape);    // computed rows (kind code 4 or less), not haunch
bool IsBreakableShape(sys::QuickDraw::IShape* shape);    // rows, not haunch
bool IsRowOrPlanViewShape(sys::QuickDraw::IShape* shape); // rows and plan views, not haunch
bool IsJointDeletableShape(sys::QuickDraw::IShape* shape); // rows and plan views

// Removes the shapes in one undo record (none for an empty list); true when one was made.
bool DeleteEditorShapes(BeamEditCanvas& canvas, const std::vector<sys::QuickDraw::IShape*>& shapes);
// The Delete key: the selected deletable shapes go; with nothing selected nothing changes
// and no undo record is left.
bool DeleteSelectedShapes(BeamEditCanvas& canvas);

// Takes bars out of the row into a new row at the vertical position: the bar at barIndex
// when it is 0 or more (a plan view's bar: the new row lies 400 below the row), else the
// bars the count picks (0: half). A row of one bar is left alone. With reverse the new row's
// joints are laid out mirrored (QuickRebarRowShape::MirrorJoints). The new row, or null.
QuickRebarRowShape* BeamEditExplodeRow(BeamEditCanvas& canvas, QuickRebarRowShape& row, int position, int count,
                                       int barIndex = -1, bool reverse = false);

// Joins the rows that match side by side into one row per group, in one undo record; the
// number of rows made.
int BeamEditMergeRows(BeamEditCanvas& canvas, const std::vector<QuickRebarRowShape*>& rows);

// Joins the facing bars of two rows of one group and specification (the left row goes on
// with the right one), in one undo record; false when nothing connects. With firstBar and
// secondBar (bars picked in plan view) those two bars alone are the pair.
bool BeamEditConnectRows(BeamEditCanvas& canvas, QuickRebarRowShape& first, QuickRebarRowShape& second, int firstBar = -1,
                         int secondBar = -1);

// Breaks the row at the world x (jointIndex -1) or at its joint jointIndex: a cut in a top
// row's middle third moves to the third's start (with keep the third becomes a row of its
// own), a cut in a support to its face; at a joint the parts overlap over the joint. One
// undo record; the rows made (none when the row is left whole).
// The extension text (in la, lae and d; "+" shares it, "-" lays it backward) moves the ends
// of a cut in a span; at a support each new end is lengthened into it by its anchorage (the
// text evaluated with la = the anchorage, or the anchorage itself).
// With the plan view of one of the row's bars, that bar is split off into a row of its own
// first (in the same undo record) and broken alone.
std::vector<QuickRebarRowShape*> BeamEditBreakRow(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x,
                                                  int jointIndex, bool keep,
                                                  const std::wstring& extensionText = std::wstring(),
                                                  QuickPlanViewShape* view = nullptr);

// 不伸入: each row keeps, in every span it crosses, the piece from the span's start + t to
// its end - t (t the rule text with l the span length and d the diameter); a row left with
// no piece goes. One undo record for all rows; false when nothing was selected.
bool BeamEditCutAtSupports(BeamEditCanvas& canvas, const std::vector<QuickRebarRowShape*>& rows,
                           const std::wstring& ruleText);

// 接头: on the joint under x (within 23 along the bar) its kind and length change; elsewhere
// a joint is put in at x. Kind 0 or a length below 0 asks the beam rules (none there: no
// change). One undo record; false when the row is left as it was.
// With a plan view of the row, that view's bar is split off into a row of its own first,
// in the same undo step, and gets the joint alone.
bool BeamEditApplyJoint(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x, const JointChoice& choice,
                        QuickPlanViewShape* view = nullptr);
// Deletes the joint under x, in one undo record; false when there is none there.
// With a plan view of the row, a joint hit at x is taken from that view's bar alone, split off
// into a row of its own in the same undo step; a miss changes nothing.
bool BeamEditDeleteJointAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x,
                           QuickPlanViewShape* view = nullptr);
// The same at a pick on the row itself: the joint under the point is the one whose mark or
// label the canvas's hit test finds there (QuickRebarRowShape::JointHitAt); elsewhere the
// joint goes in at the point's x.
bool BeamEditApplyJoint(BeamEditCanvas& canvas, QuickRebarRowShape& row, const sys::Point2d& at,
                        const JointChoice& choice, QuickPlanViewShape* view = nullptr);
bool BeamEditDeleteJointAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, const sys::Point2d& at,
                           QuickPlanViewShape* view = nullptr);

// The free-drawn bar's polyline: a point going on in the last segment's direction
// replaces its end, any other is appended.
std::vector<sys::Point2d> FreeDrawPolyline(const std::vector<sys::Point2d>& points);
// A free-drawn row ("自由画", kind byte 50, kind code 6) of spec.number bars (at least one)
// along the points, white, in group 1, in one undo record; null for fewer than two points.
QuickRebarRowShape* BeamEditAddFreeDrawnRow(BeamEditCanvas& canvas, const std::vector<sys::Point2d>& points,
                                            const RebarSpecN& spec);

// 格式刷: each target row but the reference takes the reference's format
// (RebarShapeEdit::ApplyFormat), in one undo record; the number of rows changed.
bool IsFormattableShape(sys::QuickDraw::IShape* shape); // rows of kind code below 5
int BeamEditFormatRows(BeamEditCanvas& canvas, const QuickRebarRowShape& reference,
                       const std::vector<QuickRebarRowShape*>& targets);

// 复制: a copy of the row at the vertical position, white, in the source's group, with kind
// code 5 (6 for a free-drawn source); side bars lose their bar flags. One undo record.
bool IsCopySourceShape(sys::QuickDraw::IShape* shape); // spans and rows of kind code below 5
QuickRebarRowShape* BeamEditPasteRow(BeamEditCanvas& canvas, const QuickRebarRowShape& source, int position);
// 复制 of an in-situ annotation item: the text goes into that item of the span, shown by the
// span shape and written into the working copy's span model, as one undo record of the
// canvas (a paste left out of undo, as it once was, would lose the user's text for good).
// False, with nothing recorded, for no item or the text the item already has.
bool BeamEditPasteAnnotation(BeamEditCanvas& canvas, QuickKuaShape& span, int code, const std::wstring& text);

// 端部: the end of the row the point picks (QuickRebarRowShape::EndAt) gets the drop-down's
// end kind (0 removes the shape); one undo record. False for a kind outside 0..14 and for a
// point near neither end.
bool BeamEditSetBarEndAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, const sys::Point2d& at, int endKind);
std::wstring BarEndPrompt(int endKind);

// 延伸 and 锚固: which end a pick at x names (the start end wins where both hold), from the
// row's first bar; fraction 1/3 for 延伸 (a pick in the middle third names none), 1/2 for 锚固.
enum class PickedEnd { None, Start, Finish };
PickedEnd PickedEndOf(const QuickRebarRowShape& row, double x, double fraction);
// Moves the end of every bar of the row outward by dx (negative shortens), in one undo
// record; the row is marked changed. With the plan view of one of its bars, that bar is split
// off into a row of its own first, in the same record, and extended alone.
bool BeamEditExtendRow(BeamEditCanvas& canvas, QuickRebarRowShape& row, bool atStart, int dx,
                       QuickPlanViewShape* view = nullptr);

// The rule inputs of an extension without a typed length: the spans in x order (x0, x1,
// whether a support stands at each end, the anchorage there) and the supports' x extents.
struct ExtendSpan {
    double x0 = 0;
    double x1 = 0;
    bool startSupport = true;
    bool endSupport = true;
    int startAnchorage = 0;
    int endAnchorage = 0;
};
struct ExtendSupport {
    double x0 = 0;
    double x1 = 0;
    int endCode = 0; // 1 the beam's start support, 2 its end support
};
struct ExtendRuleInputs {
    std::vector<ExtendSpan> spans;
    std::vector<ExtendSupport> supports;
    int group = 1;
    int lap = 0;       // the beam rules' lap length of the bar
    int cover = 0;     // kept from a cantilever's free end
};
// How far the end at px moves outward by the beam rules; none when the rules leave it (no
// span or support there, an end already in the beam's end support, a top end at a span's end).
std::optional<int> ExtensionByRules(const ExtendRuleInputs& in, double px, bool atStart);
// A typed length formula in la, lae and d (0 when it does not evaluate).
int ExtensionFromText(const std::wstring& text, int diameter, int la, int lae);

// 锚固 of one end in the support whose face toward the span is faceX: the straight part
// enters the support by the anchorage from the face; the end gets a 90° bend of hookLength
// (hook) or none, bent for a section of sectionHeight (the beam's when 0). One undo record,
// the row marked changed; a plan view of the row has its bar split off and moved alone.
bool BeamEditResetAnchorageEnd(BeamEditCanvas& canvas, QuickRebarRowShape& row, bool atStart, double faceX,
                               int anchorage, bool hook, int hookLength, int sectionHeight = 0,
                               QuickPlanViewShape* view = nullptr);

// 改箍: the zone under the point of the first stirrup shape whose lines pass within 20 of it
// is split there (StirrupZoneSplit's rules) and the shape laid out again where it was; one
// undo record, none when no zone splits. The shape's zones go to its span on 确定保存.
bool BeamEditSplitStirrupAt(BeamEditCanvas& canvas, const sys::Point2d& point);

// One pick of 延伸 at x on the row: the end it names (none in the middle third) moves by the
// typed formula, or by the beam rules without one; false when nothing moved. A plan view
// (of one of the row's bars) has that bar extended alone.
bool BeamEditExtendAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x, const std::wstring& typed,
                      QuickPlanViewShape* view = nullptr);
// One pick of 锚固 at x on the row: the end it names (the nearer half), when it lies in a
// support, is re-anchored: with a keyword a hook ("w", its formula the hook) or straight ("z",
// its formula the anchorage); without one a straight end becomes hooked and a hooked one
// straight by the beam rules. A hooked bar fills the support less the row's bend offset. A
// plan view (of one of the row's bars) has that bar re-anchored alone, split off first.
bool BeamEditResetAnchorageAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x,
                              const std::optional<AnchorageKeyword>& keyword, QuickPlanViewShape* view = nullptr);

// A ruler measuring start to end with its dimension line through place, added in one undo
// record.
QuickBiaoChiShape* BeamEditAddRuler(BeamEditCanvas& canvas, const sys::Point2d& start, const sys::Point2d& end,
                                    const sys::Point2d& place);

// Command bodies for sys::QuickDraw::RunCommand (the canvas must be a BeamEditCanvas).
// 标尺: start, end and placement picked in turn, one ruler each time, until a prompt is
// answered by anything but a pick.
void AddRulerCommand(sys::QuickDraw* canvas);
void BeamEditMoveStirrup(sys::QuickDraw* canvas);
void BeamEditFormatPainter(sys::QuickDraw* canvas);
void BeamEditCopy(sys::QuickDraw* canvas);
// The end command for the canvas's endKind (the drop-down's row; -1 does nothing).
void BeamEditSetBarEnd(sys::QuickDraw* canvas);
void BeamEditExtend(sys::QuickDraw* canvas);
void BeamEditResetAnchorage(sys::QuickDraw* canvas);
void BeamEditDelete(sys::QuickDraw* canvas);
void BeamEditExplode(sys::QuickDraw* canvas);
void BeamEditMerge(sys::QuickDraw* canvas);
void BeamEditConnect(sys::QuickDraw* canvas);
void BeamEditBreak(sys::QuickDraw* canvas);
void BeamEditFreeDraw(sys::QuickDraw* canvas);
void BeamEditCutAtSupportsCommand(sys::QuickDraw* canvas);
// 排序: the rows laid out again in a new order, the view zoomed to hold them.
void BeamEditSortRows(sys::QuickDraw* canvas);
// The joint command for the canvas's current joint kind (jointKind 0..6).
void BeamEditSetJoint(sys::QuickDraw* canvas);
void BeamEditDeleteJoint(sys::QuickDraw* canvas);

} // namespace korvath
