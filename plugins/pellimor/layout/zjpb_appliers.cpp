/*
 * Carries out the layout commands on the stacks picked on the canvas: hook, cap, extension, joint
 * kind and deletion. Commands that take an expression first try it with d = 1 and return false,
 * with the canvas unchanged, when that fails. Apply then puts the edits of all stacks into one
 * undo record, and the expression is worked out again for the diameter of each piece concerned.
 * The rectangle decides which ends are changed, and a very flat one counts as a click.
 */
#include "plugins/pellimor/layout/zjpb_appliers.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"
#include "plugins/pellimor/layout/zhu_zjpbt.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {

namespace {

// DBL_MAX from the evaluator is taken as failure, and so is an infinite or NaN result.
std::optional<double> Evaluate(const std::wstring& expression, double d) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    const double v = sys::EvaluateExpression(variables, expression.c_str(), &sys::ExpressionBuiltinFunction);
    if (v == DBL_MAX || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The expression for a bar of diameter d, cut toward zero; 0 when it fails for that d.
int ValueFor(const std::wstring& expression, const Zjpbt_Segment& piece) {
    const std::optional<double> v = Evaluate(expression, piece.bar.DiameterInt());
    if (!v) return 0;
    // Casting a double outside the range of int is undefined, so it is clamped first: 3e9 becomes
    // 2147483647. Within the range, 12.5 becomes 12.
    const double held = std::clamp(*v, static_cast<double>(std::numeric_limits<int>::min()),
                                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(held);
}

// The edges count as inside; min must not be greater than max.
bool Contains(const sys::Bound2d& r, double x, double y) {
    return x >= r.min.x && x <= r.max.x && y >= r.min.y && y <= r.max.y;
}

// 套筒 under a hook of at least "反丝弯钩大于" is 正反套, and back below it.
void SleeveSwitch(Zjpbt_Segment& piece) {
    // The hook's sign is only its side, so -250 is compared with the limit as 250.
    const int limit = CurrentColumnSettings().reverseThreadHookAbove;
    const auto kind = static_cast<std::uint8_t>(piece.jointKind);
    piece.jointKind = CouplerJointType(kind, kind, std::abs(piece.topHook), limit);
}

// One undo record and one change around the edits of the stacks; each stack is recorded
// before its first change.
template <typename Edit>
void Apply(const std::vector<Zhu_Zjpbt*>& stacks, CZongJinPaiBuTu& canvas, Edit edit) {
    canvas.BeginRecord();
    // One command is one change, however many stacks it reaches.
    ++canvas.changeCount;
    for (Zhu_Zjpbt* stack : stacks) {
        if (stack == nullptr) continue;
        // Recorded before the edit, so undo gets the old segments back. An empty stack is not
        // edited, because the edits take front() or back(), which is undefined on an empty list.
        canvas.RecordModify(stack);
        if (!stack->segments.empty()) edit(*stack);
    }
    canvas.EndRecord();
}

} // namespace

// Only the height is looked at: 6400 to 6401 is a click at any width, 6400 to 6402 is not.
bool ZjpbIsClick(const sys::Bound2d& rectangle) { return rectangle.max.y - rectangle.min.y < 2; }

bool ZjpbApplyHook(const std::vector<Zhu_Zjpbt*>& stacks, const sys::Bound2d& rectangle, CZongJinPaiBuTu& canvas,
                   const std::wstring& expression) {
    if (!Evaluate(expression, 1)) return false;
    const bool click = ZjpbIsClick(rectangle);
    const double y = rectangle.min.y;
    Apply(stacks, canvas, [&](Zhu_Zjpbt& stack) {
        Zjpbt_Segment& low = stack.segments.front();
        Zjpbt_Segment& high = stack.segments.back();
        // Only the two ends of the whole stack can take a hook. With the ends at -600 and 6500, a
        // click at 6400 is 7000 from the bottom and 100 from the top, so the top gets it. A
        // rectangle around both ends sets both.
        const double toBottom = std::abs(low.bottom - y), toTop = std::abs(high.top - y);
        if (Contains(rectangle, stack.x, high.top) || (click && toBottom > toTop)) {
            high.topHook = ValueFor(expression, high);
            // Has to follow the new topHook, which it reads. A bottom hook leaves the joint kind
            // alone.
            SleeveSwitch(high);
        }
        if (Contains(rectangle, stack.x, low.bottom) || (click && toTop > toBottom))
            low.bottomHook = ValueFor(expression, low);
    });
    return true;
}

bool ZjpbApplyCap(const std::vector<Zhu_Zjpbt*>& stacks, const sys::Bound2d& rectangle, CZongJinPaiBuTu& canvas,
                  const std::wstring& expression) {
    if (!Evaluate(expression, 1)) return false;
    const bool click = ZjpbIsClick(rectangle);
    const std::int32_t cover = CurrentColumnSettings().columnTopCover;
    Apply(stacks, canvas, [&](Zhu_Zjpbt& stack) {
        Zjpbt_Segment& high = stack.segments.back();
        // A click caps the stack at any height; a rectangle must hold the top end.
        if (!click && !Contains(rectangle, stack.x, high.top)) return;
        const int hook = ValueFor(expression, high);
        high.topHook = hook;
        high.top = high.columnTop - cover;
        SleeveSwitch(high);
        // A top piece capped below its own bottom hands its end to the piece below; it stays
        // in the stack, and saving drops its bar.
        if (high.top <= high.bottom && stack.segments.size() >= 2) {
            // With a column top of 6000, a cover of 30 and a piece starting at 6000, the new top
            // 5970 lies below that start. The piece below then ends at 5970 with the hook and the
            // joint kind.
            Zjpbt_Segment& below = stack.segments[stack.segments.size() - 2];
            below.topHook = hook;
            below.top = high.top;
            below.jointKind = high.jointKind;
        }
    });
    return true;
}

bool ZjpbApplyExtension(const std::vector<Zhu_Zjpbt*>& stacks, const sys::Bound2d& rectangle,
                        CZongJinPaiBuTu& canvas, const std::wstring& expression) {
    if (!Evaluate(expression, 1)) return false;
    const bool click = ZjpbIsClick(rectangle);
    const double y = rectangle.min.y;
    Apply(stacks, canvas, [&](Zhu_Zjpbt& stack) {
        auto& pieces = stack.segments;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Zjpbt_Segment& p = pieces[i];
            const int v = ValueFor(expression, p);
            // The next piece's bottom moves along, so the joint stays closed. With tops at 500 and
            // 3500 both caught and v = 100, the pieces meet at 600 and 3600. A negative v
            // shortens.
            const auto raiseTop = [&] {
                p.top += v;
                if (i + 1 < pieces.size()) pieces[i + 1].bottom += v;
            };
            if (Contains(rectangle, stack.x, p.top)) {
                raiseTop();
            } else if (i == 0 && Contains(rectangle, stack.x, p.bottom)) {
                // Extending the foot means going down, hence the minus. When the rectangle holds
                // both ends of the lowest piece, only its top moves.
                p.bottom -= v;
            } else if (click && p.bottom <= y && y <= p.top) {
                // A click moves the top of the piece it falls in, except near the foot of the
                // lowest one. On a piece from -600 to 500, a click at -500 with v = 100 takes the
                // foot to -700.
                if (i == 0 && std::abs(p.top - y) > std::abs(p.bottom - y))
                    p.bottom -= v;
                else
                    raiseTop();
            }
        }
    });
    return true;
}

void ZjpbApplyJointKind(const std::vector<Zhu_Zjpbt*>& stacks, const sys::Bound2d& rectangle,
                        CZongJinPaiBuTu& canvas, int mode, int kind, const std::wstring& lapText) {
    const int chosen = mode == 2 ? 0 : kind;
    Apply(stacks, canvas, [&](Zhu_Zjpbt& stack) {
        // A joint belongs to the piece above it, at its bottom, so the lowest piece is passed
        // over.
        for (std::size_t j = 1; j < stack.segments.size(); ++j) {
            Zjpbt_Segment& p = stack.segments[j];
            if (!Contains(rectangle, stack.x, p.bottom)) continue;
            p.jointKind = chosen;
            // The kind is already set here; without a readable column only the lap length keeps
            // its old value.
            if (p.columnIds.empty()) continue;
            const sys::HandledObject* object = ReadObject(nullptr, p.columnIds.front());
            if (object == nullptr || !object->IsKindOf(&CZhuGouJian::ClassDesc)) continue;
            const auto& column = static_cast<const CZhuGouJian&>(*object);
            p.lapLength = GetJointLength(CurrentColumnSettings(), p.bar.grade, p.bar.DiameterInt(), chosen,
                                         column.BlockId(), lapText.c_str(), column.SeismicGrade(),
                                         column.ConcreteGrade());
        }
    });
}

// An empty selection returns false and leaves neither a change nor an undo record. Otherwise all
// removals are undone in one step.
bool ZjpbDeleteStacks(const std::vector<Zhu_Zjpbt*>& stacks, CZongJinPaiBuTu& canvas) {
    if (stacks.empty()) return false;
    ++canvas.changeCount;
    canvas.BeginRecord();
    for (Zhu_Zjpbt* stack : stacks)
        if (stack != nullptr) canvas.RemoveShape(stack);
    canvas.EndRecord();
    return true;
}

} // namespace pellimor
