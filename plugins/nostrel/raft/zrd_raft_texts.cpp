// The raft's bar texts as the property pane shows them and reads them back.
#include <cwchar>
#include <string>

#include "plugins/nostrel/raft/spacing_spec_with_count.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace nostrel {

namespace {

// Typed bar texts are split into the raft's packed fields here, and the fields are put together
// again as text. Several settings share a byte: flags holds the tie type and the middle layer
// count, gradeAndTiePattern the concrete grade and the tie pattern. Each setter therefore changes
// its own bits and keeps the others. Hook and end lengths stay stored as expressions and are
// worked out on request for a given bar diameter.
constexpr int kMaxChairSpacing = 6500;
// The largest value that fits the seven grade bits.
constexpr int kMaxGrade = 127;
// ParseMiddleBars shifts the count left by one, so 7 becomes 0x0E, the most that three bits can
// hold.
constexpr int kMaxLayers = 7;

// A length expression of d in whole millimetres; an empty or unreadable text gives 0.
int Evaluate(const std::wstring& text, int d) {
    if (text.empty()) return 0;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    const double v = sys::EvaluateExpression(variables, text.c_str(), &sys::ExpressionBuiltinFunction);
    // Written as a negated range test so that NaN, which fails every comparison, also ends in 0.
    if (!(v > -2147483648.0 && v < 2147483647.0)) return 0;
    return static_cast<int>(v);
}

} // namespace

// Any text other than an exact match, null included, clears the bit.
void ZrdRaft::SetTieType(const wchar_t* text) {
    const bool sHook = text != nullptr && std::wcscmp(text, L"S钩") == 0;
    flags = static_cast<std::uint8_t>(sHook ? flags | kSHook : flags & ~kSHook);
}

void ZrdRaft::FormatTieSpec(wchar_t* buffer) const {
    // The buffer is left untouched when there are no ties, so the caller has to give it a content
    // first.
    if (!tieBar.IsValid() || tieSpacingX == 0 || tieSpacingY == 0) return;
    const int n = tieBar.Format(buffer, true);
    std::swprintf(buffer + n, 51, L"@%d*%d%lc", tieSpacingX, tieSpacingY,
                  static_cast<wint_t>((gradeAndTiePattern & kStaggeredTies) ? L'梅' : L'矩'));
}

// The fields are overwritten whatever the text holds: a null text leaves the values of a fresh
// spec. Pattern 0 sets the staggered bit, any other clears it.
void ZrdRaft::ParseTieSpec(const wchar_t* text) {
    sys::RebarTieSpec spec;
    if (text != nullptr) sys::RebarTieSpec::Parse(text, spec);
    tieBar = spec.bar;
    tieSpacingX = spec.spacingAcross;
    tieSpacingY = spec.spacingAlong;
    gradeAndTiePattern = static_cast<std::uint8_t>(spec.pattern == 0 ? gradeAndTiePattern | kStaggeredTies
                                                                      : gradeAndTiePattern & ~kStaggeredTies);
}

void ZrdRaft::FormatChairSpec(wchar_t* buffer) const {
    if (!chairBar.IsValid() || chairSpacing == 0) return;
    const int n = chairBar.Format(buffer, true);
    std::swprintf(buffer + n, 12, L"@%d", chairSpacing);
}

void ZrdRaft::ParseChairSpec(const wchar_t* text) {
    sys::GradeDiameter bar;
    int count = 0;
    const wchar_t* after = text != nullptr ? sys::GradeDiameter::ParsePrefix(text, &bar, &count) : nullptr;
    // Assigned before the test, so a text without a readable bar replaces the earlier chair bar
    // too.
    chairBar = bar;
    if (after == nullptr) {
        chairSpacing = 0;
        return;
    }
    // The spacing starts one character after the bar (past its "@").
    const double spacing = *after != 0 ? std::wcstod(after + 1, nullptr) : 0.0;
    // Held to 0 to 6500 and cut to whole millimetres: 1200.7 gives 1200, and 9000 gives 6500.
    chairSpacing = static_cast<std::uint16_t>(spacing <= 0 ? 0 : spacing >= kMaxChairSpacing ? kMaxChairSpacing
                                                                                            : static_cast<int>(spacing));
}

void ZrdRaft::SetBeamContinuity(bool top, bool on) {
    // Bit 2 is the top bars and bit 1 the bottom bars; the order of kTexts in BeamContinuityText
    // depends on these values.
    const std::uint8_t bit = top ? 2 : 1;
    beamContinuity = static_cast<std::uint8_t>(on ? beamContinuity | bit : beamContinuity & ~bit);
}

const wchar_t* ZrdRaft::BeamContinuityText() const {
    static const wchar_t* const kTexts[] = {L"全不通", L"底筋通", L"面筋通", L"全通"};
    return kTexts[beamContinuity & 3];
}

int ZrdRaft::MiddleLayerCount() const {
    const int count = (flags & kMiddleLayerMask) >> 1;
    // A stored 0 means no count was set and reads as 2. ParseMiddleBars never stores 0, as it
    // turns a missing count into 1.
    return count == 0 ? 2 : count;
}

void ZrdRaft::ParseMiddleBars(const wchar_t* text) {
    int count = 0;
    ParseSpacingSpecWithCount(text, &middleBars, &count);
    if (count <= 0) count = 1;
    if (count > kMaxLayers) count = kMaxLayers;
    flags = static_cast<std::uint8_t>((flags & ~kMiddleLayerMask) | (count << 1));
}

void ZrdRaft::ParseGrade(const wchar_t* text) {
    int grade = 0;
    if (text != nullptr && text[0] == L'C') {
        // Growth stops once the value reaches 1000, so a long row of digits cannot overflow. C30
        // gives 30 and C300 ends at 127; a text without the C gives 0, which makes ConcreteGrade
        // use the floor's.
        for (const wchar_t* p = text + 1; *p >= L'0' && *p <= L'9'; ++p) grade = grade < 1000 ? grade * 10 + (*p - L'0') : grade;
        if (grade > kMaxGrade) grade = kMaxGrade;
    }
    gradeAndTiePattern = static_cast<std::uint8_t>((gradeAndTiePattern & kStaggeredTies) | grade);
}

// Code 10 asks for the side bars; every other code is answered for the U bars.
bool ZrdRaft::HasEdgeBars(int code) const {
    if (code == 10) return sideBars.count > 0;
    return IsUClosure() && !ClipsOverlap() && uBars.word > 0;
}

// *length is input as well as output: without a U closure and with an empty crossLength, its
// incoming value is used, and 0 becomes 150. Thickness 600, 150 and deduction 80 then give (600 +
// 150 - 80) / 2 = 335.
void ZrdRaft::ClosureEndLength(int* length, int d, int deduction) const {
    if (IsUClosure()) {
        *length = Evaluate(endHook, d);
    } else {
        if (!crossLength.empty()) *length = Evaluate(crossLength, d);
        if (*length == 0) *length = 150;
        *length = static_cast<int>((thickness + *length - deduction) * 0.5);
    }
}

int ZrdRaft::EndLegLength(int d, int deduction) const {
    // Starting from 0 is what lets the default of 150 take effect.
    int length = 0;
    ClosureEndLength(&length, d, deduction);
    return length;
}

int ZrdRaft::SideBarHookLength(int d) const { return Evaluate(sideBarHook, d); }

// The diameter comes from the U bars themselves, while the other hook lengths take it from the
// caller.
int ZrdRaft::UBarHookLength() const { return Evaluate(uBarHook, uBars.Spec().DiameterInt()); }

int ZrdRaft::MiddleBarHookLength(int d) const { return Evaluate(middleBarHook, d); }

} // namespace nostrel
