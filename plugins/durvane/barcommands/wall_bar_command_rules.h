// The rules that the wall bar commands apply to one bar record, apart from their prompts and
// transactions: the closed top (墙封顶 and the editor's 封顶), running bars through (墙拉通 and
// 拉通), the joint length of a chosen joint kind, the stub heights of 修改桩长, and the prompts
// that carry a typed value.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/durvane/bars/cqiang_li_jin.h"

namespace durvane {

// The hook formula with d = the diameter; 0 when it does not evaluate, and a hook shorter than
// 50 is made 50.
std::int32_t EvalHookLength(double diameter, const std::wstring& formula);
// A hook text of the rebar editing form's 弯钩 with d = the diameter, rounded to the nearest
// whole number (halves away from zero); none when it does not evaluate.
std::optional<std::int32_t> EvalHookText(double diameter, const std::wstring& text);

// Closes the top of the bar's only record: the top `cover` below the wall's top offset t,
// the hook |h| turned inwards when h < 0 (none, 65535, when h is 0), and a coupler joint
// turned into a reverse-thread one, or back, at `reverseThreadAbove`.
struct TopClosing {
    std::int32_t wallTopOffset = 0; // InterpolateTopOffset at the record's top, truncated
    std::int32_t cover = 50;
    std::int32_t hook = 0; // signed
    std::int32_t reverseThreadAbove = 2147483647;
};
void CloseBarTop(CQiang_LiJin& bar, const TopClosing& closing);

// A bar that is no dowel piece and not of kind 7 runs through: joint kind 0, length 0.
void RunThrough(CQiang_LiJin& bar);

// 墙拉通 on one wall: a one-record copy of every record of every bar, in list and record order,
// each run through by RunThrough; the wall stores them (and merges them) again.
std::vector<std::unique_ptr<CQiang_LiJin>> RunThroughWallBars(const std::vector<const CQiang_LiJin*>& bars);

// The joint length of a chosen kind: the lap formula with d and Lae for 搭接 (rounded to 5,
// at least 300), the weld factors times d for single- and double-sided welds, else 0.
std::int32_t WallJointLength(int kind, int diameter, double lae, const std::wstring& lapFormula,
                             double singleWeldFactor = 10, double doubleWeldFactor = 5);

// The two stub heights typed at 修改桩长 ("800,1600" anywhere in the text); none when the text
// holds no pair and is a formula instead.
std::optional<std::pair<std::int32_t, std::int32_t>> StubPair(const std::wstring& text);
// The module's two stub heights of 修改桩长, shown in its prompt and kept for the next run
// when a pair was typed; a text without a pair is a formula and leaves them.
struct StubHeights {
    std::int32_t low = 750;
    std::int32_t high = 1500;
    std::wstring Prompt() const;
    // True for number mode.
    bool Take(const std::wstring& text);
};
// The level that divides the high stubs from the low ones: of the two highest levels the one
// with more records (the higher on a tie); with two levels or fewer the highest.
std::int32_t DividingStubLevel(const std::map<std::int32_t, int>& histogram);

// 修改桩长 in number mode on one wall's one-record copies (o = the wall's bottom offset): the
// records at or above the dividing level start `high` above the wall bottom, the others
// `low`; dowel pieces and kind-7 bars are kept as they are. The copies come back as the high
// list, then the low list, then the kept ones.
std::vector<std::unique_ptr<CQiang_LiJin>> ApplyStubHeights(std::vector<std::unique_ptr<CQiang_LiJin>> copies,
                                                             std::int32_t o, const StubHeights& stubs);
// The vertical bars of a wall of the floor below, as one-record copies in list and record order,
// each with the id of the bar it came from; 修改桩长 lets the bars it meets end where the changed
// bars above now start.
struct LowerWallBars {
    std::uint64_t wall = 0;
    std::vector<std::unique_ptr<CQiang_LiJin>> copies;
    std::vector<std::uint64_t> sources;
};

// The same with a formula in place of the two numbers (an empty formula is number mode): each
// moved record's bottom rises by the formula with b = the wall's bottom elevation in metres and
// H = the record's bottom above the wall bottom (a copy whose formula fails stays). A moved copy
// linked to a bar below meets it: the first kept copy (not of kind 7) whose bottom lies within
// 10 mm of the copy's bottom plus its offset takes the stub (set, or raised by the formula's
// value) and reaches up to the copy's new bottom. Without such a copy, the first copy of the
// walls below that came from the linked bar, is no dowel piece and does not end below a wall
// item, and whose bottom lies within 10 mm of the copy's top plus its offset, reaches up to it.
std::vector<std::unique_ptr<CQiang_LiJin>> ModifyWallStubs(std::vector<std::unique_ptr<CQiang_LiJin>> copies,
                                                           std::int32_t o, double bottomMetres,
                                                           const StubHeights& stubs, const std::wstring& formula,
                                                           std::vector<LowerWallBars>* below = nullptr);
// True when the formula evaluates with b = 100 and H = 100.
bool StubFormulaEvaluates(const std::wstring& formula);

// A prompt with its typed value in place of %d or %s, whole whatever the value's length.
std::wstring PromptWithValue(const std::wstring& format, const std::wstring& value);

} // namespace durvane
