/*
 * Changes bar records in memory for the wall commands: closing tops, running bars through, sizing
 * joints and moving stub heights. Typed formulas pass through one evaluator that turns failure
 * into an empty result, and their values are narrowed to 32 bits by one helper. The list functions
 * hand back owned copies, which the caller stores. ModifyWallStubs does the larger work: it sorts
 * the copies by stub level, moves each bottom and then lets the bar that it meets below reach up
 * to it; ApplyStubHeights is its plain-number form.
 */
#include "plugins/durvane/barcommands/wall_bar_command_rules.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <regex>

#include "plugins/durvane/writeback/vertical_write_back.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace durvane {

namespace {

constexpr std::int32_t kNoHook = CQiang_LiJin::kStraightEnd;
constexpr std::int32_t kShortestHook = 50;
constexpr std::uint8_t kCoupler = 2;
constexpr std::uint8_t kReverseThread = 6;
constexpr std::uint8_t kLap = 3;
// Bars of this kind are passed over by running through and by the stub changes.
constexpr std::uint8_t kUntouched = 7;

// DBL_MAX is the evaluator's sign of failure; infinities and NaN, as from a division by zero, are
// turned into no value too.
std::optional<double> Evaluate(const std::wstring& text, std::initializer_list<std::pair<const char*, double>> vars) {
    sys::ExpressionVariables variables;
    for (const auto& [name, value] : vars) sys::SetExpressionVariable(variables, name, value);
    const double v = sys::EvaluateExpression(variables, text.c_str(), &sys::ExpressionBuiltinFunction);
    if (v == DBL_MAX || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Truncates towards zero, and gives 0 for a value outside the range or NaN, which fails both
// comparisons. The int32 minimum is excluded as well, so std::abs of a result is defined.
std::int32_t Held(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<std::int32_t>(v);
}

// The top hook when its magnitude lies from 50 to 2999, else 0.
std::int32_t HookForJoint(std::int32_t topLeg) {
    // In 64 bits: a stored leg may be the int32 minimum, whose negation does not fit.
    const long long m = topLeg < 0 ? -static_cast<long long>(topLeg) : topLeg;
    // The straight-end value 65535 lies outside this range, so a bar without a hook counts as hook
    // 0.
    return m >= 50 && m <= 2999 ? topLeg : 0;
}

} // namespace

// Rounds halves away from zero, then applies the minimum while keeping the sign: with d = 16, 12*d
// gives 192, 2*d gives 32 and so 50, and -2*d gives -50. A result of 0 stays 0 and means no hook.
std::int32_t EvalHookLength(double diameter, const std::wstring& formula) {
    const std::optional<double> v = Evaluate(formula, {{"d", diameter}});
    if (!v) return 0;
    std::int32_t h = Held(std::trunc(*v + (*v < 0 ? -0.5 : 0.5)));
    if (h != 0 && std::abs(h) < kShortestHook) h = h < 0 ? -kShortestHook : kShortestHook;
    return h;
}

// Unlike EvalHookLength, it applies no minimum and keeps a failed text apart from a value of 0.
std::optional<std::int32_t> EvalHookText(double diameter, const std::wstring& text) {
    const std::optional<double> v = Evaluate(text, {{"d", diameter}});
    if (!v) return std::nullopt;
    return Held(std::trunc(*v + (*v < 0 ? -0.5 : 0.5)));
}

// For a top offset of 100, a cover of 50 and a hook of -400, the top becomes 50, the leg 400 and
// the side flag true. The leg is stored without its sign, so the flag alone carries the direction.
void CloseBarTop(CQiang_LiJin& bar, const TopClosing& c) {
    if (bar.points.empty()) return;
    QiangBarPoint& record = bar.points[0];
    record.topLegSide = c.hook < 0;
    record.top.z = static_cast<double>(c.wallTopOffset) - c.cover;
    // The negation of the int32 minimum does not fit, so it becomes the maximum.
    const std::int32_t magnitude = c.hook == INT32_MIN ? INT32_MAX : std::abs(c.hook);
    bar.topLeg = magnitude == 0 ? kNoHook : magnitude;
    // The two conditions exclude each other at the same threshold, so a joint changed here is not
    // changed back below. At the default threshold no hook is long enough, and a reverse-thread
    // joint becomes a coupler.
    if (bar.jointKind == kCoupler && HookForJoint(bar.topLeg) >= c.reverseThreadAbove) bar.jointKind = kReverseThread;
    if (bar.jointKind == kReverseThread && HookForJoint(bar.topLeg) < c.reverseThreadAbove) bar.jointKind = kCoupler;
}

void RunThrough(CQiang_LiJin& bar) {
    if (bar.IsDowel() || bar.jointKind == kUntouched) return;
    bar.jointKind = 0;
    bar.jointLength = 0;
}

std::vector<std::unique_ptr<CQiang_LiJin>> RunThroughWallBars(const std::vector<const CQiang_LiJin*>& bars) {
    std::vector<std::unique_ptr<CQiang_LiJin>> copies;
    for (const CQiang_LiJin* bar : bars) {
        if (bar == nullptr) continue; // a missing bar object is ignored
        for (std::size_t k = 0; k < bar->points.size(); ++k) {
            // The unique_ptr takes over the copy; the source bar is left alone. Dowel and kind-7
            // records are copied too, with their joints unchanged.
            std::unique_ptr<CQiang_LiJin> copy(bar->CopyWithPoint(nullptr, static_cast<int>(k)));
            RunThrough(*copy);
            copies.push_back(std::move(copy));
        }
    }
    return copies;
}

std::int32_t WallJointLength(int kind, int diameter, double lae, const std::wstring& lapFormula,
                             double singleWeldFactor, double doubleWeldFactor) {
    if (kind == kLap) {
        const std::optional<double> v = Evaluate(lapFormula, {{"d", double(diameter)}, {"Lae", lae}});
        std::int32_t n = v ? Held(std::trunc(*v + 0.5)) : 0;
        // The second remainder makes the rest 0 to 4 for negative values too: 812 has rest 2 and
        // becomes 810, 813 has rest 3 and becomes 815. A formula that fails counts as 0 and ends
        // at the minimum of 300.
        const std::int32_t rest = ((n % 5) + 5) % 5;
        n = rest >= 3 ? n - rest + 5 : n - rest;
        return n < 300 ? 300 : n;
    }
    if (kind == 4) return Held(diameter * singleWeldFactor);
    if (kind == 5) return Held(diameter * doubleWeldFactor);
    return 0;
}

std::optional<std::pair<std::int32_t, std::int32_t>> StubPair(const std::wstring& text) {
    static const std::wregex pair(L"(\\d+),(\\d+)");
    std::wsmatch m;
    if (!std::regex_search(text, m, pair)) return std::nullopt;
    auto number = [](const std::wstring& s) {
        // wcstoll stops at its own limit for longer digit strings, so the cap below covers them as
        // well.
        const long long v = std::wcstoll(s.c_str(), nullptr, 10);
        return static_cast<std::int32_t>(v > INT32_MAX ? INT32_MAX : v);
    };
    return std::make_pair(number(m[1].str()), number(m[2].str()));
}

std::wstring StubHeights::Prompt() const {
    return L"选择钢筋" + std::to_wstring(low) + L"," + std::to_wstring(high);
}

// The first number becomes low and the second high, in typed order, even when the first is larger.
bool StubHeights::Take(const std::wstring& text) {
    const auto pair = StubPair(text);
    if (!pair) return false;
    low = pair->first;
    high = pair->second;
    return true;
}

// With counts of 5 at 0, 8 at 750 and 6 at 1500, the two highest levels are compared and 750 wins,
// so the records at 750 and 1500 are both high. With a single level every record is high.
std::int32_t DividingStubLevel(const std::map<std::int32_t, int>& histogram) {
    if (histogram.empty()) return 0;
    auto highest = std::prev(histogram.end());
    if (histogram.size() <= 2) return highest->first;
    auto second = std::prev(highest);
    return second->second > highest->second ? second->first : highest->first;
}

std::vector<std::unique_ptr<CQiang_LiJin>> ApplyStubHeights(std::vector<std::unique_ptr<CQiang_LiJin>> copies,
                                                             std::int32_t o, const StubHeights& stubs) {
    return ModifyWallStubs(std::move(copies), o, 0, stubs, L"");
}

// A trial with sample values only: a formula may still fail for a particular record, which
// ModifyWallStubs then leaves where it is.
bool StubFormulaEvaluates(const std::wstring& formula) {
    return Evaluate(formula, {{"b", 100.0}, {"H", 100.0}}).has_value();
}

std::vector<std::unique_ptr<CQiang_LiJin>> ModifyWallStubs(std::vector<std::unique_ptr<CQiang_LiJin>> copies,
                                                           std::int32_t o, double bottomMetres,
                                                           const StubHeights& stubs, const std::wstring& formula,
                                                           std::vector<LowerWallBars>* below) {
    auto ordinary = [](const CQiang_LiJin& b) { return !b.IsDowel() && b.jointKind != kUntouched; };
    auto stub = [o](const CQiang_LiJin& b) { return Held(b.points[0].bottom.z - o); };
    std::map<std::int32_t, int> histogram;
    // The levels are counted before anything moves, since a move changes the level that the split
    // depends on.
    for (const auto& c : copies)
        if (c != nullptr && !c->points.empty() && ordinary(*c)) ++histogram[stub(*c)];
    const std::int32_t dividing = DividingStubLevel(histogram);
    std::vector<std::unique_ptr<CQiang_LiJin>> high, low, kept;
    for (auto& c : copies) {
        if (c == nullptr) continue;
        if (c->points.empty() || !ordinary(*c))
            kept.push_back(std::move(c));
        else if (stub(*c) >= dividing)
            high.push_back(std::move(c));
        else
            low.push_back(std::move(c));
    }
    const bool numberMode = formula.empty();
    auto move = [&](CQiang_LiJin& c, std::int32_t number) {
        QiangBarPoint& record = c.points[0];
        std::int32_t v = number;
        if (numberMode) {
            record.bottom.z = static_cast<double>(o) + number;
        } else {
            // H is read before the bottom moves, and the value is a rise, not a new height. When
            // it fails, the bar below is left alone too.
            const auto value = Evaluate(formula, {{"b", bottomMetres}, {"H", record.bottom.z - o}});
            if (!value) return;
            v = Held(std::trunc(*value));
            record.bottom.z += v;
        }
        // A copy with no bar below has nothing to meet, so only its own bottom moves.
        if (c.LowerBar(0) == nullptr) return;
        const sys::Point2d p = sys::Point2d(record.bottom.x, record.bottom.y) + record.offset;
        for (auto& g : kept) {
            if (g->points.empty() || g->jointKind == kUntouched) continue;
            const sys::Point2d q(g->points[0].bottom.x, g->points[0].bottom.y);
            const double dx = q.x - p.x, dy = q.y - p.y;
            // Squared distances are compared, so 100 means 10 mm.
            if (dx * dx + dy * dy > 100.0) continue;
            g->dowelStub = numberMode ? v : Held(static_cast<double>(g->dowelStub) + v);
            g->points[0].top.z = record.bottom.z;
            return;
        }
        if (below == nullptr) return;
        const sys::Point2d q = sys::Point2d(record.top.x, record.top.y) + record.offset;
        for (LowerWallBars& wall : *below) {
            for (std::size_t i = 0; i < wall.copies.size() && i < wall.sources.size(); ++i) {
                // The walls below must hold no null copies, since each is dereferenced unchecked.
                CQiang_LiJin& g = *wall.copies[i];
                if (wall.sources[i] != record.lowerLink || g.points.empty() || g.IsDowel() || g.EndsBelowWallItem())
                    continue;
                const double dx = g.points[0].bottom.x - q.x, dy = g.points[0].bottom.y - q.y;
                if (dx * dx + dy * dy > 100.0) continue;
                g.points[0].top.z = record.bottom.z;
                return;
            }
        }
    };
    // The moves come before the lists are joined, because each one searches the kept copies. If a
    // high and a low copy meet the same kept one, the low one acts last.
    for (auto& c : high) move(*c, stubs.high);
    for (auto& c : low) move(*c, stubs.low);
    for (auto* part : {&low, &kept})
        for (auto& c : *part) high.push_back(std::move(c));
    return high;
}

// Looks for %s only when there is no %d, replaces just the first one found, and returns a format
// with neither unchanged.
std::wstring PromptWithValue(const std::wstring& format, const std::wstring& value) {
    std::size_t at = format.find(L"%d");
    if (at == std::wstring::npos) at = format.find(L"%s");
    if (at == std::wstring::npos) return format;
    return format.substr(0, at) + value + format.substr(at + 2);
}

} // namespace durvane
