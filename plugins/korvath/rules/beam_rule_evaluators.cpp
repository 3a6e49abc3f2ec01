// The rule evaluators of BeamSettings: each binds the variables a rule text may name,
// evaluates the text with the 8-bit evaluator and truncates the value to whole millimetres.
//
// The texts are read once into programs over the variables' slots (rule_variables.h).
// Variables: d the diameter (without the half millimetre), la = d x la factor, lae = d x lae
// factor (the host's anchorage tables), l and ln lengths, h the beam height, hc the support
// width, bf the flange width, W the beam width. Names match ignoring case ("laE").
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "plugins/korvath/rules/beam_rule_host.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/rules/rule_variables.h"

namespace korvath {

namespace {

using Variables = RuleVariables;

int Diameter(RebarSpec spec)
{
    return spec.DiameterMm();
}

// The limit itself is not large: 25 takes the ordinary anchorage factor, 28 the one for large
// bars.
bool Large(RebarSpec spec)
{
    return Diameter(spec) > 25;
}

// The product stays unrounded so that rule texts work with the exact value; whole millimetres are
// made only from the final result. Diameter 20 with a factor of 35 gives 700.
double La(int c, RebarSpec spec)
{
    return Diameter(spec) * static_cast<double>(RuleHost().LaFactor(c, spec.grade, Large(spec)));
}

double Lae(int c, RebarSpec spec, int seismic)
{
    return Diameter(spec) * static_cast<double>(RuleHost().LaeFactor(c, spec.grade, seismic, Large(spec)));
}

// The current floor's grade as the host gives it. Some rules below use the seismicGrade held in
// the settings instead, and the two need not agree.
int FloorSeismic()
{
    return RuleHost().CurrentFloorSeismicGrade();
}

// The text's value; DBL_MAX when it does not evaluate. The evaluator reads 8-bit texts:
// a text with a character outside ASCII is not evaluated.
double Evaluate(const std::wstring& text, const Variables& variables)
{
    return EvaluateRuleText(text, variables);
}

// Truncated toward zero. The evaluator's error value, and any value an int cannot hold
// (a text such as "1e30"), gives 0 rather than an undefined conversion.
int Truncate(double value)
{
    if (value == DBL_MAX || !std::isfinite(value)) return 0;
    const double t = std::trunc(value);
    // Compared after truncation, with both limits of int left out as well, so the conversion below
    // cannot overflow.
    if (t >= 2147483647.0 || t <= -2147483648.0) return 0;
    return static_cast<int>(t);
}

int EvaluateInt(const std::wstring& text, const Variables& variables)
{
    return Truncate(Evaluate(text, variables));
}

// Rounds a positive value to the nearest whole number, where EvaluateInt cuts it: 412.5 gives 413
// here and 412 there.
int EvaluateRounded(const std::wstring& text, const Variables& variables)
{
    const double value = Evaluate(text, variables);
    // The error value is caught before the half is added, so a text that fails gives 0 as it does
    // in EvaluateInt.
    if (value == DBL_MAX) return 0;
    return Truncate(value + 0.5);
}

// Hooks shorter than 10 are dropped and those below 50 made 50.
int HookLimits(int value)
{
    // So 9 gives 0, while 10 and 49 both give 50; negative values also end at 0.
    if (value < 10) return 0;
    if (value < 50) return 50;
    return value;
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// Position 1 takes the top bar rules, 2 the bottom bar rules and 3 those for side bars, where
// `second` picks torsion over construction; 11 and 12 ask for the plain lae length. The beam kind
// is first adjusted to the support, and the later choices use the adjusted kind.
void BeamSettings::AnchorageLength(int position, int c, BeamKind k, RebarSpec spec, int side, bool straight,
                                   int supportKind, int hc, bool second, int l, int* out) const
{
    // For a bar without grade or diameter *out keeps what the caller put there; past this line it
    // is always set.
    if (spec.grade == 0 || Diameter(spec) == 0) return;
    *out = 0;
    const int T = supportKind;
    // The support can change the rules that apply: kind 4 makes the beam an L, and kind 3 makes a
    // frame beam an LLK. JL and JCL keep their own.
    if (k != kBeamKindJL && k != kBeamKindJCL) {
        if (T == 4) k = kBeamKindL;
        else if (T == 3 && IsFrameBeamKind(k)) k = kBeamKindLLK;
    }
    // A zero width switches off the minimum taken from the support, and rule texts naming hc see 0
    // too.
    if (straight) hc = 0;
    const bool foundation = k == kBeamKindJL || k == kBeamKindJCL;
    const int d = Diameter(spec);
    const double la = La(c, spec);
    const double lae = Lae(c, spec, FloorSeismic());

    Variables variables;
    variables["la"] = la;
    variables["lae"] = lae;
    variables["d"] = d;
    variables["hc"] = hc;
    variables["l"] = l;

    // This case leaves early, so neither the support minimum nor the 600 at the end applies to it.
    if ((foundation || T == 1) && (position == 1 || position == 2)) {
        variables["l"] = 0;
        *out = EvaluateInt(jlAnchorage, variables);
        return;
    }

    // These three kinds anchor with la, the others with lae.
    const bool laKind = IsOneOf(k, {kBeamKindL, kBeamKindJZL, kBeamKindQL});
    const int factorLength = Truncate(laKind ? la : lae);
    // For a frame beam on a support of known width the bar reaches at least half the width plus
    // 5d: with hc 1200 and d 20 that is 700, so a factor length of 660 becomes 700.
    auto withMinimum = [&] {
        int value = factorLength;
        if (hc != 0 && IsFrameBeamKind(k)) value = std::max(value, Truncate(0.5 * hc + 5.0 * d));
        return value;
    };

    switch (position) {
    case 1:
        if (side == 3 && !foundation) *out = EvaluateInt(cantileverTopAnchorage, variables);
        else if (k == kBeamKindWKL || k == kBeamKindKZL) *out = factorLength;
        else *out = withMinimum();
        break;
    case 2: {
        // Bottom bars use the lBottomAnchorage text for JZL, for L and for side 1 of frame beams
        // on an ordinary support, and for L on some narrow supports under 249. `second` turns this
        // branch off.
        const bool ordinarySupport = !IsOneOf(T, {2, 3, 5});
        // At side 1 a KZL bar takes the full support width; with no width, or with `straight` set,
        // it falls back to the factor length.
        if (side == 1 && k == kBeamKindKZL) {
            *out = hc != 0 ? hc : factorLength;
        } else if (side == 3 && !foundation) {
            *out = EvaluateInt(second ? cantileverBottomAnchorage2 : cantileverBottomAnchorage, variables);
        } else if (!second && !foundation &&
                   ((k == kBeamKindL && hc < 249 && (T == 3 || (!straight && T != 5))) ||
                    (k == kBeamKindL && ordinarySupport) || k == kBeamKindJZL ||
                    (ordinarySupport && side == 1 && IsFrameBeamKind(k)))) {
            *out = EvaluateInt(lBottomAnchorage, variables);
        } else {
            *out = withMinimum();
        }
        break;
    }
    case 3:
        if (second) {
            // A torsion text naming lae gets la for these kinds, so one text serves them all.
            if (laKind) variables["lae"] = la;
            *out = EvaluateInt(torsionAnchorage, variables);
        } else {
            *out = EvaluateInt(constructionAnchorage, variables);
        }
        // The rule's result is only ever raised here: hc 800 and d 25 ask for at least 525.
        if (k == kBeamKindKZL && hc != 0 && side == 1) *out = std::max(*out, Truncate(0.5 * hc + 5.0 * d));
        break;
    case 11:
    case 12:
        *out = Truncate(lae);
        // Returns before the minimum of 600 below.
        return;
    default:
        break;
    }

    // LL and LLK get at least 600 in positions 1 to 3, other frame beams only when straight on
    // support 2 or 3. A frame beam on support 3 has become an LLK above, so it gets the minimum
    // whether straight or not.
    const bool coupling = k == kBeamKindLL || k == kBeamKindLLK;
    if (position == 1 || position == 2 || (position == 3 && coupling)) {
        if (*out < 600 && (coupling || ((T == 2 || T == 3) && straight && IsFrameBeamKind(k)))) *out = 600;
    }
}

void BeamSettings::AnchorageLa(RebarSpec spec, int c, int* out) const
{
    // Grade 0 leaves *out as the caller set it.
    if (spec.grade == 0) return;
    *out = Truncate(La(c, spec));
}

int BeamSettings::AnchorageFactorLength(int c, RebarSpec spec, bool useLa) const
{
    return Truncate(useLa ? La(c, spec) : Lae(c, spec, FloorSeismic()));
}

// Takes concrete and seismic grade from the settings themselves, not from arguments or the current
// floor.
void BeamSettings::SideBarHookLength(RebarSpec spec, int* out) const
{
    Variables variables;
    variables["lae"] = Lae(concreteGrade, spec, seismicGrade);
    variables["la"] = La(concreteGrade, spec);
    variables["d"] = Diameter(spec);
    *out = HookLimits(EvaluateInt(sideBarHook, variables));
}

void BeamSettings::BottomHookLength(BeamKind k, RebarSpec spec, int lae, int side, int supportKind, int hc, int bf,
                                    int* out) const
{
    // On support 3 a WKL is treated as a KL and uses the KL hook texts.
    if (supportKind == 3 && k == kBeamKindWKL) k = kBeamKindKL;
    // Stays null for a kind or side without a text; the hook then becomes 15d, which is 300 for d
    // 20.
    const std::wstring* text = nullptr;
    if (k == kBeamKindJL || k == kBeamKindJCL) text = &jlHook;
    else if (IsOneOf(k, {kBeamKindKL, kBeamKindLL, kBeamKindLLK, kBeamKindL}))
        text = side == 1 ? &klEndBottomHook : side == 2 ? &klMiddleBottomHook : nullptr;
    else if (k == kBeamKindWKL && side == 2) text = &wklMiddleBottomHook;
    else if (k == kBeamKindKZL) text = &kzlBottomHook;

    const int d = Diameter(spec);
    int value = 0;
    if (text != nullptr) {
        Variables variables;
        variables["d"] = d;
        variables["lae"] = lae;
        variables["bf"] = bf;
        variables["hc"] = hc;
        value = EvaluateInt(*text, variables);
    }
    const int d15 = 15 * d;
    // For KZL 15d is a minimum, for the other kinds only a substitute for 0: a rule giving 200 at
    // d 20 stays 200 for KL and becomes 300 for KZL.
    if (value == 0 || (k == kBeamKindKZL && value < d15)) value = d15;
    *out = HookLimits(value);
}

// Picks a text by kind, side and support, evaluates it, then adds beam height or step where the
// case calls for it. The order of these last steps decides the result.
void BeamSettings::TopHookLength(BeamKind k, int c, RebarSpec spec, int lae, int side, int supportKind, int flag,
                                 int h, int step, int hc, int bf, int* out) const
{
    const int T = supportKind;
    if (T == 3 && k == kBeamKindWKL) k = kBeamKindKL;
    // Taken from the support kind; since a WKL on support 3 has just become a KL, in the WKL
    // branch below this is true for support 2 only.
    const bool columnSupport = T == 2 || T == 3;
    const bool stepKind = IsOneOf(k, {kBeamKindL, kBeamKindJZL, kBeamKindQL});
    const std::wstring* text = nullptr;
    if (k == kBeamKindJL || k == kBeamKindJCL) {
        text = &jlHook;
    } else if (IsOneOf(k, {kBeamKindKL, kBeamKindLL, kBeamKindLLK, kBeamKindL, kBeamKindJZL, kBeamKindQL})) {
        // A step in the beam switches side 2 of L, JZL and QL to a text of its own.
        if (side == 1) text = &klEndTopHook;
        else if (side == 2) text = (stepKind && step != 0) ? &lStepTopHook : &klMiddleTopHook;
    } else if (k == kBeamKindWKL) {
        if (side == 1) text = columnSupport ? &wklEndTopHook : &klEndTopHook;
        else text = columnSupport ? &wklMiddleTopHook : &klMiddleTopHook;
    } else if (k == kBeamKindKZL) {
        if (flag == 0 && columnSupport) text = &kzlTopHook;
        else if (side == 1) text = &klEndTopHook;
        else if (side == 2) text = &klMiddleTopHook;
    }

    const int d = Diameter(spec);
    int value = 0;
    if (text != nullptr) {
        Variables variables;
        variables["d"] = d;
        variables["lae"] = lae;
        variables["la"] = La(c, spec);
        variables["h"] = h;
        variables["bf"] = bf;
        variables["hc"] = hc;
        value = EvaluateInt(*text, variables);
    }
    const int d15 = 15 * d;
    if (k == kBeamKindKZL) {
        // At side 1 of a column support the hook also runs down the beam height: a rule value of
        // 240 with h 700 gives 940. In the other KZL cases 15d is the minimum.
        if (side == 1 && flag == 0 && columnSupport) value += h;
        else value = std::max(value, d15);
    }
    // Added before the test for 0, so a rule giving 0 with a step of 150 ends at 150 and not at
    // 15d.
    if (IsOneOf(k, {kBeamKindWKL, kBeamKindL, kBeamKindJZL, kBeamKindQL}) && side == 2 && step != 0) value += step;
    if (value == 0) value = d15;
    *out = HookLimits(value);
}

// The result is a length only when it is not negative: column types 2 and 3 answer the codes -1
// and -2, which a caller must tell apart from a length, and type 0 answers 0.
void BeamSettings::SteelColumnHookLength(int c, BeamKind, RebarSpec spec, int* out) const
{
    switch (SteelColumnType()) {
    case 0:
        *out = 0;
        return;
    case 2:
        *out = -1;
        return;
    case 3:
        *out = -2;
        return;
    default:
        break;
    }
    Variables variables;
    variables["lae"] = Lae(c, spec, FloorSeismic());
    variables["la"] = La(c, spec);
    variables["d"] = Diameter(spec);
    *out = EvaluateInt(steelColumnHook, variables);
}

void BeamSettings::ErectionBarLap(int c, RebarSpec spec, int* out) const
{
    Variables variables;
    variables["d"] = Diameter(spec);
    // A text naming lae is given the la length here, and no separate la is bound.
    variables["lae"] = La(c, spec);
    *out = EvaluateInt(erectionBarLap, variables);
}

void BeamSettings::ThroughBarLap(int c, RebarSpec spec, BeamKind k, int* out) const
{
    Variables variables;
    const double la = La(c, spec);
    // For kind L both names stand for la, so the same text gives an L beam the lap without the
    // seismic factor.
    variables["lae"] = k == kBeamKindL ? la : Lae(c, spec, FloorSeismic());
    variables["la"] = la;
    variables["d"] = Diameter(spec);
    *out = EvaluateInt(throughBarLap, variables);
}

namespace {

Variables ExtensionVariables(int c, int l, int otherLength, RebarSpec spec, int h, int seismic)
{
    Variables variables;
    variables["l"] = l;
    // ln is the larger of the two lengths while l stays this one's own: 6000 beside 7200 gives l
    // 6000 and ln 7200, so a text "ln/3" gives 2400.
    variables["ln"] = std::max(l, otherLength);
    variables["lae"] = Lae(c, spec, seismic);
    variables["la"] = La(c, spec);
    variables["d"] = Diameter(spec);
    variables["h"] = h;
    return variables;
}

} // namespace

// Top and bottom have separate texts but share the variables; lae follows the seismic grade of the
// settings, not that of the floor.
void BeamSettings::EvaluateJLExtension(int c, int l, int otherLength, RebarSpec spec, int h, bool top,
                                       int* out) const
{
    *out = EvaluateInt(top ? jlExtensionTop : jlExtensionBottom,
                       ExtensionVariables(c, l, otherLength, spec, h, seismicGrade));
}

// Row 1 has its own text; any other row number takes the second row's.
void BeamSettings::EvaluateRowExtension(int c, int row, int l, int otherLength, RebarSpec spec, int h,
                                        int* out) const
{
    *out = EvaluateInt(row == 1 ? firstRowExtension : secondRowExtension,
                       ExtensionVariables(c, l, otherLength, spec, h, seismicGrade));
}

void BeamSettings::JLCantileverHook(int h, RebarSpec spec, bool jl, int* out) const
{
    Variables variables;
    variables["d"] = Diameter(spec);
    variables["h"] = h;
    *out = EvaluateInt(jl ? jlCantileverHook : cantileverTopHook, variables);
    // A hook longer than the beam is high is cut to 50 less than the height: 450 in a beam of 400
    // becomes 350, while exactly 400 is kept.
    if (h < *out) *out = h - 50;
}

int BeamSettings::CantileverLength(int d) const
{
    Variables variables;
    variables["d"] = d;
    return EvaluateInt(cantileverLength, variables);
}

int BeamSettings::HaunchDenseZone(int h) const
{
    Variables variables;
    variables["h"] = h;
    return EvaluateInt(haunchDenseZone, variables);
}

// The setting holds up to three expressions parted by spaces, so an expression must not contain a
// space itself. The loop collects the words and skips repeated spaces.
int BeamSettings::VariableSectionAnchorage(int c, int part, RebarSpec spec, bool useLa) const
{
    std::vector<std::wstring> words;
    std::size_t i = 0;
    while (i < variableSectionAnchorage.size()) {
        while (i < variableSectionAnchorage.size() && variableSectionAnchorage[i] == L' ') ++i;
        const std::size_t start = i;
        while (i < variableSectionAnchorage.size() && variableSectionAnchorage[i] != L' ') ++i;
        if (i > start) words.push_back(variableSectionAnchorage.substr(start, i - start));
    }
    std::wstring word;
    // With three words, part 2 reads the third, part 3 the second and other parts the first: "lae
    // 15*d 20*d" gives part 2 at d 20 the length 400. With fewer than three the first word serves
    // every part.
    if (words.size() >= 3) word = part == 2 ? words[2] : part == 3 ? words[1] : words[0];
    else if (!words.empty()) word = words[0];

    Variables variables;
    const double la = La(c, spec);
    variables["d"] = Diameter(spec);
    variables["la"] = la;
    variables["lae"] = useLa ? la : Lae(c, spec, FloorSeismic());
    return EvaluateRounded(word, variables);
}

// Joint is both input and output: kJointNone has the material table choose it and fill the stock
// lengths, while a joint already set is used as it is and the stock lengths stay untouched. The
// result is the length the joint adds to the bar.
int BeamSettings::EvaluateBeamBarRule(int part, int c, bool torsion, bool useLa, RebarSpec spec, JointType* joint,
                                      std::vector<int>* stockLengths) const
{
    if (*joint == kJointNone) {
        const wchar_t* name = part == kTopBars ? L"面筋" : part == kBottomBars ? L"底筋" : L"腰筋";
        rawMaterialTable.Lookup(name, spec, joint, stockLengths);
    }
    const int d = Diameter(spec);
    const JointType type = *joint;
    int value = 0;
    // `torsion` matters for side bars only; top and bottom bars share lapLength.
    if (type == kJointLap) {
        const std::wstring& text = part == kSideBars ? (torsion ? torsionLap : constructionLap) : lapLength;
        Variables variables;
        const double la = La(c, spec);
        variables["d"] = d;
        variables["lae"] = useLa ? la : Lae(c, spec, FloorSeismic());
        variables["la"] = la;
        value = EvaluateRounded(text, variables);
    } else if (type == kJointSingleWeld || type == kJointDoubleWeld) {
        // A weld's length is a multiple of the diameter: a factor of 10 at d 20 gives 200.
        value = RuleHost().WeldFactor(type == kJointSingleWeld ? 0 : 1) * d;
    }

    // The host keeps a length correction per joint type; both sleeve types share index 1, and -1
    // means that no correction is added.
    int changeIndex = -1;
    switch (type) {
    case kJointLap:
        changeIndex = 0;
        break;
    case kJointSleeve:
    case kJointReverseSleeve:
        changeIndex = 1;
        break;
    case kJointButtWeld:
        changeIndex = 3;
        break;
    case kJointSingleWeld:
        changeIndex = 4;
        break;
    case kJointDoubleWeld:
        changeIndex = 5;
        break;
    default:
        break;
    }
    if (changeIndex >= 0) value += RuleHost().JointLengthChange(changeIndex);
    // Weld lengths go out exact; only the other joints are rounded to tens.
    if (type == kJointSingleWeld || type == kJointDoubleWeld) return value;

    // Rounds to the nearest ten with 5 going up: 684 gives 680, 685 gives 690.
    const int rest = value % 10;
    value = value / 10 * 10 + (rest > 4 ? 10 : 0);
    return value;
}

// For callers that need only the length: the joint always comes from the material table, and the
// type found is dropped.
int BeamSettings::EvaluateBeamBarRule(int part, int c, bool torsion, bool useLa, RebarSpec spec) const
{
    JointType joint = kJointNone;
    return EvaluateBeamBarRule(part, c, torsion, useLa, spec, &joint, nullptr);
}

void BeamSettings::L135HookLength(int c, RebarSpec spec, int* out) const
{
    Variables variables;
    variables["d"] = Diameter(spec);
    // As in ErectionBarLap, the name lae stands for the la length.
    variables["lae"] = La(c, spec);
    *out = EvaluateInt(l135Hook, variables);
}

// Unlike most of the rules here this one rounds to the nearest millimetre instead of cutting.
void BeamSettings::FoldedBeamLength(int c, bool useLa, RebarSpec spec, bool anchorage, int* out) const
{
    Variables variables;
    const double la = La(c, spec);
    variables["d"] = Diameter(spec);
    variables["lae"] = useLa ? la : Lae(c, spec, FloorSeismic());
    variables["la"] = la;
    *out = EvaluateRounded(anchorage ? foldedAnchorage : foldedMinimumHook, variables);
}

void BeamSettings::HangerBarHeight(int h, int* out) const
{
    Variables variables;
    variables["h"] = h;
    *out = EvaluateInt(hangerHeight, variables);
}

void BeamSettings::HangerBarStraightPart(int d, int* out) const
{
    Variables variables;
    variables["d"] = d;
    *out = EvaluateInt(hangerStraightPart, variables);
}

namespace {

int ConnectionZone(const std::wstring& text, int l)
{
    Variables variables;
    variables["l"] = l;
    const int value = EvaluateInt(text, variables);
    // A text that fails or gives 0 is replaced by a sixth of the length: 6000 gives 1000.
    return value != 0 ? value : Truncate(l * 0.166666667);
}

} // namespace

int BeamSettings::TopBarConnectionZone(int l) const
{
    return ConnectionZone(topBarConnectionZone, l);
}

int BeamSettings::TopBarConnectionOffset(int l) const
{
    return ConnectionZone(topBarConnectionOffset, l);
}

void BeamSettings::PadLength(int w, int* out) const
{
    Variables variables;
    variables["W"] = w;
    *out = EvaluateInt(padLength, variables);
}

// The text comes from the caller, and it is compared with the default character by character, so
// the same formula spelled differently counts as typed. With the default text and h 300, the 450
// from 1.5h rises to 500, and at seismic grade 1 to 600.
void BeamSettings::EvaluateWithSeismicMinimum(const std::wstring& text, int d, int h, int l, int* out) const
{
    Variables variables;
    variables["d"] = d;
    variables["h"] = h;
    variables["l"] = l;
    *out = EvaluateInt(text, variables);
    // The detailing rules ask for 1.5h (2h at seismic grade 1) and never less than 500; a
    // rule the user typed is taken as typed.
    if (text == FloorBeamSettings::kDefaultDenseZone)
        *out = std::max(*out, FloorBeamSettings::kDenseZoneMinimum);
    if (FloorSeismic() == 1) *out = std::max(*out, 2 * h);
}

} // namespace korvath
