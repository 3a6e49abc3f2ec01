// The commands of the rebar editor's elevation that change joints and ends: "弯钩", "桩长",
// "长短", "延伸" and "封顶". Each runs on the elevation's command thread and only prompts there; its
// changes are applied on the window's thread, as one undo step of the elevation (mask 2).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "plugins/pellimor/settings/joint_choice.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class Form_ZGangJin;
class View_Right;

// Kept while the module is loaded.
std::int32_t& EditorExtendLength(); // "延伸" by a length: 100 at load, the last one typed
int& LastEditorCapCover();          // the cover of the previous "封顶", 0 at load

// The joint of the position at the length s above the column bottom: where the bar meets its
// dowel, else the bar below. A position without an edited bar is left alone.
void ApplyStubLength(View_Right& position, std::int32_t s, std::int32_t columnBottom);
// The long stub of the bar's connection schematic on the floor, then the short one, and so on.
void ApplyLongShort(View_Right& position, std::uint64_t floor, std::int32_t columnBottom);
// By L at the end inside the picked band y1..y2 (y1 the lower): a dowel at its top when its
// depth reaches no higher than y2, else at its bottom; else the bar below, the edited bar or
// the bar above whose run holds y1 at its top. The runs are joined again afterwards.
void ApplyExtension(View_Right& position, std::int32_t length, std::int32_t y1, std::int32_t y2);
// "到底": the dowel reaches down to its foundation's bottom less the bottom cover (its
// support depth). The depth taken, or 2147483647 when the position has no dowel or no
// foundation stands under it.
std::int32_t ApplyExtensionToBottom(View_Right& position, std::int32_t columnBottom);

struct EditorCapFacts {
    std::int32_t storey = 0;                                  // of the edited floor
    std::vector<std::vector<sys::PolyVertex>> upperOutlines;  // of the columns above
    std::int32_t beamDepth = 500;                             // at the column top
    std::uint64_t floor = 0, floorAbove = 0;
};
// The main bar capped at the column top by the capping options; a bar left with no length on
// the floor hands its top to the dowel or bar below and leaves the editor.
void ApplyCap(View_Right& position, const BatchCapSettings& options, const EditorCapFacts& facts,
              Form_ZGangJin& editor);

// The remembered hook expression of "弯钩": "200" at load, the last one typed.
std::wstring& EditorHookText();
// One selection of "弯钩": a click (a box less than 2 high) sets the end nearer to it, the top
// of the edited bar or the bottom of its dowel; a window sets every end it holds. Nothing, and
// no undo step, when the expression cannot be evaluated. Applied on the window's thread.
void ApplyHookValue(Form_ZGangJin& editor, const std::vector<View_Right*>& positions, const sys::Bound2d& box,
                    const std::wstring& expression);

// The remembered dowel length text of "插筋": "1000" at load, the last one typed (upper-cased).
std::wstring& EditorDowelText();
// One selection of "插筋": every selected dowel gets the text's length below the column bottom,
// with the Lae of the member it stands on (on the floor below) when the text names Lae, else
// of seismic grade 4 and C30. When the selection holds every dowel of the view, the stirrup
// view's foundation follows the longest of them plus the bottom cover. Nothing, and no undo
// step, when the trial length (d 20, grade 3) is negative. One undo step, on the window's thread.
void ApplyDowelLength(Form_ZGangJin& editor, const std::vector<View_Right*>& positions, const std::wstring& text);
// "非角直锚": the edited column's dowels that are no corner bars end straight where the
// foundation member under them is deep enough for the non-corner anchorage plus its bottom
// cover. One undo step of the elevation; runs on the window's thread.
void NonCornerStraightAnchorage(Form_ZGangJin& editor);

// The edited bar gets the joint type and the length it needs; no joint (0) only where its
// diameter is that of the bar it stands on. An equal joint is left as it is.
void SetJoint(View_Right& position, int type, std::int32_t length);
// "接头" (mode 1, the pop-up's kind) or "拉通" (mode 2, no joint) over the positions whose main
// bar has its bottom or its lap's foot inside the box; one undo step. On the window's thread.
void ApplyJointBox(Form_ZGangJin& editor, const sys::Bound2d& box, int mode);

// Bar positions only.
bool BarPositionFilter(sys::QuickDraw::IShape* shape);

void HookCommand(sys::QuickDraw* view);
void DowelLengthCommand(sys::QuickDraw* view); // 插筋
void StubLengthCommand(sys::QuickDraw* view);
void LongShortCommand(sys::QuickDraw* view);
void ExtendLengthCommand(sys::QuickDraw* view);
void ExtendToTopCommand(sys::QuickDraw* view);
// "到底": the picked positions' dowels down to their foundations, and the stirrup view's
// foundation to the shallowest of them plus the bottom cover; one undo step.
void ExtendToBottomCommand(sys::QuickDraw* view);
void CapCommand(sys::QuickDraw* view);
void JointCommand(sys::QuickDraw* view);       // 接头
void RemoveJointCommand(sys::QuickDraw* view); // 拉通

} // namespace pellimor
