/*
 * Prints a flight's dimension texts and turns an edited text back into fields, so the patterns
 * mirror the formats and must change with them. EditFlightText splits the key into a class bit and
 * a sub-key, hands the text to a small reader, then shifts landing depths where the stair's length
 * has to stay. EditScissorFlightText treats some sub-keys by its own rules, passes the rest on and
 * finally copies the edited flight to its partner. The readers report a refusal through `said`,
 * which separates it from a text that did not match.
 */
#include "plugins/mirvale/staircalc/flight_detail_text.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <regex>

#include "plugins/mirvale/staircalc/callout_number.h"
#include "plugins/mirvale/staircalc/lt_zz.h"
#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
#include "plugins/mirvale/staircalc/mirvale_data_ct.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/ui/text/typed_number.h"

namespace mirvale {

namespace {

constexpr int kTextCapacity = 64;

// swprintf takes the capacity in wide characters, terminator included, not in bytes; a longer
// format needs kTextCapacity checked again.
std::wstring Printed(const wchar_t* format, auto... values) {
    wchar_t text[kTextCapacity] = {};
    std::swprintf(text, kTextCapacity, format, values...);
    return text;
}

// Whole-text matches, '.' not across a line feed (ECMAScript).
bool Match(const std::wstring& text, const wchar_t* pattern, std::wsmatch& m) {
    // The groups in m are iterators into text, so the string must outlive every read of m.
    return std::regex_match(text, m, std::wregex(pattern));
}

bool SpacingSpec(const std::wstring& text, sys::RebarSpacingSpec& out) {
    // Parsed into a local first, so a text that is no valid spec leaves `out` as it was.
    sys::RebarSpacingSpec spec;
    spec.Parse(text.c_str());
    if (!spec.IsValid()) return false;
    out = spec;
    return true;
}

// The flight's first text, "<name> <two characters><thickness>", perhaps with a second line
// of three characters, a blank and the distribution bars: the name and thickness taken, the
// bars' text answered; none without that line or for a text of neither form, or for a
// thickness past its int32 (refused in `said`).
std::optional<std::wstring> EditNameThickness(MirvaleData_AT& f, const std::wstring& text, std::wstring* said) {
    std::wsmatch m;
    // The greedy name runs to the last blank that still fits: "AT 1 h=120" gives the name "AT 1"
    // and the thickness 120.
    const bool oneLine = Match(text, LR"((.*)\s..(\d+))", m);
    if (!oneLine && !Match(text, LR"((.*)\s..(\d+)\n...\s(.*))", m)) return std::nullopt;
    // Converted before either field is written, so a refused thickness leaves the name unchanged
    // too.
    const std::optional<std::int32_t> thickness = CalloutNumber(kCalloutThicknessField, m.str(2), said);
    if (!thickness) return std::nullopt;
    f.name = m[1];
    f.thickness = *thickness;
    if (oneLine) return std::nullopt;
    return std::wstring(m[3]);
}

constexpr double kLeast = INT32_MIN, kMost = INT32_MAX;
constexpr const wchar_t* kRunName = L"梯段长度";
constexpr const wchar_t* kDepthName = L"平台宽度";
constexpr const wchar_t* kFlatName = L"平段长度";
constexpr const wchar_t* kEtNames[3] = {L"下段长度", L"中间平台长度", L"上段长度"};
constexpr const wchar_t* kStepsName = L"踏步数";
constexpr const wchar_t* kHeightName = L"梯段高度";
constexpr const wchar_t* kRiserName = L"踏步高";

// A length typed over a dimension: the single-precision number at the text's front, 0 for
// none. The flight keeps its lengths in whole millimetres of an int32: a length past it is
// refused in `said`.
std::optional<float> TypedLength(const wchar_t* name, const std::wstring& text, std::wstring* said) {
    // Overflow gives an infinity and "nan" a NaN, both stopped by isfinite. The limits are
    // compared as doubles, which hold an int32 exactly: "2147483647" reads as the float 2147483648
    // and is refused.
    const float v = std::wcstof(text.c_str(), nullptr);
    if (std::isfinite(v) && std::trunc(v) >= kLeast && std::trunc(v) <= kMost) return v;
    if (said != nullptr)
        *said = sys::TypedNumberRefusal(ui::NumberField{name, kLeast, kMost, 0, nullptr}, text, v);
    return std::nullopt;
}

// A whole number of the text: its leading digits (none gives 0), within an int32.
std::optional<std::int32_t> TypedWhole(const wchar_t* name, const std::wstring& text, std::wstring* said) {
    return CalloutNumber(ui::NumberField{name, kLeast, kMost, 0, nullptr}, text, said);
}

// A length typed for the run is held in whole millimetres within an int.
std::int32_t Truncated(double v) {
    // Saturates instead of casting out of range, which would be undefined. The negated comparisons
    // also catch a NaN, which comes out as INT32_MIN; within range the fraction is dropped, 2.9 to
    // 2 and -2.9 to -2.
    if (!(v > INT32_MIN) || !(v < INT32_MAX)) return v > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// The flat lengths that each type's dimensions edit, by sub-key.
float* FlatLength(MirvaleData_AT& f, int subKey, double** wide) {
    *wide = nullptr;
    // A float field is returned, a double field goes out through `wide`, and both stay null when
    // the sub-key does not suit the flight's type. Callers must test both before writing.
    switch (subKey) {
    case 11:
        if (auto* bt = dynamic_cast<MirvaleData_BT*>(&f)) return &bt->lowerLandingLength;
        break;
    case 12:
        if (auto* ct = dynamic_cast<MirvaleData_CT*>(&f)) return &ct->upperLandingLength;
        break;
    case 13:
    case 14:
        if (auto* dt = dynamic_cast<MirvaleData_DT*>(&f)) return subKey == 13 ? &dt->lowerLandingLength : &dt->upperLandingLength;
        break;
    case 16:
        if (auto* cta = dynamic_cast<MirvaleData_TaC*>(&f)) *wide = &cta->upperLandingLength;
        break;
    case 17:
        if (auto* btb = dynamic_cast<MirvaleData_TbB*>(&f)) *wide = &btb->lowerLandingLength;
        break;
    case 18:
    case 19:
        if (auto* dtb = dynamic_cast<MirvaleData_TbD*>(&f)) return subKey == 18 ? &dtb->lowerLandingLength : &dtb->upperLandingLength;
        break;
    default: break;
    }
    return nullptr;
}

// Reads the digit groups of a riser dimension in turn: the first refusal is said and ends the
// reading. Each is a whole number within an int32; a step count must leave the flight a step
// (the riser and tread sizes are divided by it) and be one short of the int's end, since the
// dimension shows it one higher.
class RiserNumbers {
public:
    // Holds m by reference, so the match, and the text behind it, must outlive the reader.
    RiserNumbers(const std::wsmatch& m, std::wstring* said) : m_(m), said_(said) {}
    std::optional<std::int32_t> Read(int group, const wchar_t* name) { return Within(Number(group, name), name, kLeast, kMost); }
    // The step count `group` gives with `shift` added; a refusal names the number typed.
    std::optional<std::int32_t> Steps(int group, int shift) {
        // The limits are moved by the shift so that they apply to the typed number while the
        // stored count stays within 1 to INT32_MAX - 1. With shift -1 the typed range is 2 to
        // 2147483647, and 12 is stored as 11; with shift 1 it starts at 0.
        const std::optional<std::int32_t> n = Within(Number(group, kStepsName), kStepsName, 1.0 - shift, kMost - 1 - shift);
        if (!n) return std::nullopt;
        return *n + shift;
    }

private:
    std::optional<std::int32_t> Number(int group, const wchar_t* name) {
        // Once a group is refused the later ones are not converted, so `said` keeps the first
        // refusal.
        if (refused_) return std::nullopt;
        const std::optional<std::int32_t> v = TypedWhole(name, m_.str(group), said_);
        refused_ = !v;
        return v;
    }
    std::optional<std::int32_t> Within(std::optional<std::int64_t> v, const wchar_t* name, double low, double high) {
        if (!v) return std::nullopt;
        if (*v >= low && *v <= high) return static_cast<std::int32_t>(*v);
        refused_ = true;
        if (said_ != nullptr)
            *said_ = sys::TypedNumberRefusal(ui::NumberField{name, low, high, 0, nullptr},
                                             std::to_wstring(*v), static_cast<double>(*v));
        return std::nullopt;
    }

    const std::wsmatch& m_;
    std::wstring* said_;
    bool refused_ = false;
};

// The four texts the drawing writes, tried in order; the step-height group is not read.
bool EditHeight(MirvaleData_AT& f, const std::wstring& text, std::wstring* said) {
    // Taken before the edit, to be compared with the new values at the end.
    const int h0 = f.TotalHeight();
    const int first0 = f.firstRiser, last0 = f.lastRiser;
    auto* et = dynamic_cast<MirvaleData_ET*>(&f);
    std::wsmatch m;
    if (Match(text, LR"((\d+\.\d)x(\d+)=(\d+))", m)) {
        RiserNumbers read(m, said);
        // With no separate end risers the text counts stepCount + 1 risers: "150.0x12=1800" stores
        // 11 steps and the height 1800. Every group is read before a field is written, so a
        // refusal leaves the flight untouched.
        const auto steps = read.Steps(2, -1);
        const auto height = read.Read(3, kHeightName);
        if (!steps || !height) return false;
        f.firstRiser = f.lastRiser = 0;
        f.stepCount = *steps;
        // For ET this text describes the lower part, so its height goes into the field HeightText
        // prints rather than into the total.
        if (et != nullptr) f.height = *height;
        else f.SetTotalHeight(*height);
    } else if (Match(text, LR"((\d+)\+(\d+\.\d)x(\d+)\+(\d+)=(\d+))", m)) {
        RiserNumbers read(m, said);
        const auto first = read.Read(1, kRiserName);
        // Both end risers stand outside the product, so the typed count is one below stepCount:
        // "150+150.0x10+150=1800" stores 11.
        const auto steps = read.Steps(3, 1);
        const auto last = read.Read(4, kRiserName);
        const auto height = read.Read(5, kHeightName);
        if (!first || !steps || !last || !height) return false;
        f.firstRiser = *first;
        f.stepCount = *steps;
        f.lastRiser = *last;
        f.SetTotalHeight(*height);
    } else if (Match(text, LR"((\d+)\+(\d+\.\d)x(\d+)=(\d+))", m)) {
        RiserNumbers read(m, said);
        const auto first = read.Read(1, kRiserName);
        // One end riser stands outside the product, so the typed count is stepCount itself.
        const auto steps = read.Steps(3, 0);
        const auto height = read.Read(4, kHeightName);
        if (!first || !steps || !height) return false;
        f.firstRiser = *first;
        f.lastRiser = 0;
        f.stepCount = *steps;
        f.SetTotalHeight(*height);
    } else if (Match(text, LR"((\d+\.\d)x(\d+)\+(\d+)=(\d+))", m)) {
        RiserNumbers read(m, said);
        const auto steps = read.Steps(2, 0);
        const auto last = read.Read(3, kRiserName);
        const auto height = read.Read(4, kHeightName);
        if (!steps || !last || !height) return false;
        f.firstRiser = 0;
        f.stepCount = *steps;
        f.lastRiser = *last;
        f.SetTotalHeight(*height);
    } else {
        return false;
    }
    return f.TotalHeight() != h0 || f.firstRiser != first0 || f.lastRiser != last0;
}

void EditBottomLabel(MirvaleData_AT& f, const std::wstring& text) {
    auto* family = dynamic_cast<MirvaleData_TaA*>(&f);
    if (family == nullptr) {
        SpacingSpec(text, f.bottomBar);
        return;
    }
    std::wsmatch m;
    // The three-part form must be tried first: the greedy two-part pattern would also match
    // "a+b+c", taking "a+b" as the spec. The parts are judged separately, and an invalid one keeps
    // its old value.
    if (Match(text, LR"((.*)\+(.*)\+(.*))", m)) {
        SpacingSpec(m[1], f.bottomBar);
        const sys::GradeDiameter a = sys::GradeDiameter::FromText(std::wstring(m[2]).c_str());
        const sys::GradeDiameter b = sys::GradeDiameter::FromText(std::wstring(m[3]).c_str());
        if (a.IsValid()) family->addedBar1 = a;
        if (b.IsValid()) family->addedBar2 = b;
    } else if (Match(text, LR"((.*)\+(.*))", m)) {
        SpacingSpec(m[1], f.bottomBar);
        const sys::RebarCountSpec counted = sys::RebarCountSpec::FromText(std::wstring(m[2]).c_str());
        // A single counted part sets both added bars to the same grade and diameter.
        if (counted.IsValid()) family->addedBar1 = family->addedBar2 = counted.Spec();
    } else if (SpacingSpec(text, f.bottomBar)) {
        // A plain spec means no added bars; they are cleared only once the whole text has parsed,
        // so a bad text does not lose them.
        family->addedBar1.Clear();
        family->addedBar2.Clear();
    }
}

} // namespace

std::wstring HeightText(const MirvaleData_AT& f) {
    // A flight of t steps has t + 1 risers, and an end riser given on its own leaves the product:
    // t - 1 equal risers remain with both, t with one, t + 1 with none. For H = 1800, t = 11 and
    // both ends 150, 1500 / 10 prints "150+150.0x10+150=1800".
    const int H = f.TotalHeight(), first = f.firstRiser, last = f.lastRiser, t = f.stepCount;
    if (first != 0 && last != 0)
        return Printed(L"%d+%0.1fx%d+%d=%d", first, double(float(H - first - last) / float(t - 1)), t - 1, last, H);
    if (first != 0) return Printed(L"%d+%0.1fx%d=%d", first, double(float(H - first) / float(t)), t, H);
    if (last != 0) return Printed(L"%0.1fx%d+%d=%d", double(float(H - last) / float(t)), t, last, H);
    if (f.TypeCode() == MirvaleData_ET::kTypeCode)
        return Printed(L"%0.1fx%d=%d", double(float(f.height) / float(t + 1)), t + 1, f.height);
    return Printed(L"%0.1fx%d=%d", double(float(H) / float(t + 1)), t + 1, H);
}

std::wstring UpperHeightText(const MirvaleData_AT& f) {
    const auto* et = dynamic_cast<const MirvaleData_ET*>(&f);
    if (et == nullptr) return {};
    // As below, one riser more than steps: 9 upper steps over 1600 print "160.0x10=1600".
    const int n = et->upperStepCount + 1;
    return Printed(L"%0.1fx%d=%d", double(float(et->upperHeight) / float(n)), n, et->upperHeight);
}

std::wstring LevelText(double mm) {
    // Cut to whole millimetres before the division, so -450.7 prints "-0.45m"; a value that is not
    // finite prints as 0.
    const double whole = std::isfinite(mm) ? std::trunc(mm) : 0.0;
    return Printed(L"%0.2fm", whole / 1000.0);
}

bool EditFlightText(std::vector<LT_ZZ*>& flights, std::size_t index, std::uint32_t key, const std::wstring& text,
                    std::wstring* said) {
    // Cleared on entry so that a text found here afterwards belongs to this edit.
    if (said != nullptr) said->clear();
    if (index >= flights.size() || flights[index] == nullptr || flights[index]->flight == nullptr) return false;
    LT_ZZ& a = *flights[index];
    MirvaleData_AT& f = *a.flight;
    const int sub = static_cast<int>(key & 0xFF);
    const std::size_t n = flights.size();
    // Run and depth before the edit; the limits and depth changes below are measured from them.
    const int L = f.TotalLength();
    const int D = a.platform.width;
    const bool family = f.TypeCode() > 20;
    // Moves the change of this flight's run into the depths of the landings from it on, so
    // that the stair keeps its length: the same change where the parity matches, the
    // opposite one elsewhere.
    auto shiftDepths = [&](double change) {
        // `change` is the old run minus the new one. A run going from 2800 to 3000 passes -200:
        // the edited flight's landing loses 200, the next gains 200, and so on. A null entry is
        // skipped but still counts for the parity.
        for (std::size_t j = index; j < n; ++j) {
            if (flights[j] == nullptr) continue;
            const float c = static_cast<float>(change);
            const float depth = static_cast<float>(flights[j]->platform.width) + ((j - index) % 2 == 0 ? c : -c);
            flights[j]->platform.width = Truncated(depth);
        }
    };

    if (key & kFlightTextClass) {
        std::wsmatch m;
        switch (sub) {
        case 1:
            if (const auto bars = EditNameThickness(f, text, said)) SpacingSpec(*bars, f.distributionBar);
            return false;
        case 2: EditBottomLabel(f, text); return false;
        case 3: SpacingSpec(text, f.topBarLow); return false;
        case 4: SpacingSpec(text, f.topBarHigh); return false;
        case 5: return EditHeight(f, text, said);
        case 6: {
            const std::optional<float> v = TypedLength(kRunName, text, said);
            if (!v) return false;
            // A run between flights keeps the stair's length: its landing has to take the
            // change, and a run outside these limits is rejected without a word.
            if (n != 1 && !family) {
                // The upper limit leaves the flight's own landing at least 200 deep, the lower one
                // gives 100 per step. With 11 steps, L = 3080 and D = 1400 the run may be 1100 to
                // 4280, and 4280 leaves 1400 - 1200 = 200.
                if (*v < 100.0f * f.stepCount || *v > L - 200 + D) return false;
                // Must use L, since SetTotalLength below replaces the run.
                shiftDepths(double(L) - *v);
            }
            f.SetTotalLength(Truncated(*v));
            return true;
        }
        case 8: {
            const std::optional<float> v = TypedLength(kDepthName, text, said);
            if (!v) return false;
            const int old = D;
            a.platform.width = Truncated(*v);
            if (!family) {
                const float change = static_cast<float>(old) - *v;
                int sign = 1;
                // The test lowers j before the body, so the first pass is at n - 2 and a lone
                // flight gets none. The sign also flips past a null entry.
                for (std::size_t j = n >= 2 ? n - 1 : 0; j-- > 0; sign = -sign) {
                    if (flights[j] == nullptr) continue;
                    flights[j]->platform.width =
                        Truncated(static_cast<float>(flights[j]->platform.width) + sign * change);
                }
            }
            return true;
        }
        case 20: {
            auto* et = dynamic_cast<MirvaleData_ET*>(&f);
            if (et == nullptr || !Match(text, LR"((\d+\.\d)x(\d+)=(\d+))", m)) return false;
            RiserNumbers read(m, said);
            // Same counting as the lower part: "160.0x10=1600" stores 9 upper steps and the height
            // 1600.
            const auto steps = read.Steps(2, -1);
            const auto height = read.Read(3, kHeightName);
            if (!steps || !height) return false;
            const int h0 = et->TotalHeight(), first0 = et->firstRiser, last0 = et->lastRiser;
            et->firstRiser = et->lastRiser = 0;
            et->upperStepCount = *steps;
            et->upperHeight = *height;
            return et->TotalHeight() != h0 || first0 != 0 || last0 != 0;
        }
        case 21:
        case 22:
        case 23: {
            auto* et = dynamic_cast<MirvaleData_ET*>(&f);
            if (et == nullptr) return false;
            // The order of the three fields must match kEtNames, which is indexed by sub - 21.
            double* field = sub == 21 ? &et->length : sub == 22 ? &et->middleLandingLength : &et->upperLength;
            const std::optional<float> v = TypedLength(kEtNames[sub - 21], text, said);
            if (!v) return false;
            // The whole run after this one part changes: L = 4000 with a part going from 1200 to
            // 1500 gives 4300, and the landings then absorb the -300.
            const int total = Truncated(L + (*v - *field));
            if (n != 1) {
                if (*v < 100.0f * f.stepCount || total > L - 200 + D) return false;
                shiftDepths(static_cast<double>(L - total));
            }
            *field = *v;
            return true;
        }
        default: break;
        }
        // Sub-key 15 falls in this range but has no field, so FlatLength gives null twice and the
        // edit is dropped.
        if (sub >= 11 && sub <= 19) {
            double* wide = nullptr;
            float* narrow = FlatLength(f, sub, &wide);
            if (narrow == nullptr && wide == nullptr) return false;
            // Shorter than the whole run, the stepped part taking the rest; a longer one is
            // rejected without a word.
            const std::optional<std::int32_t> v = TypedWhole(kFlatName, text, said);
            if (!v || *v >= L) return false;
            if (narrow != nullptr) *narrow = static_cast<float>(*v);
            else *wide = *v;
            // L was read before the flat length was written, so the run put back is the one from
            // before the edit.
            f.SetTotalLength(L);
            return true;
        }
        return false;
    }
    if (key & 0x2000000) {
        if (sub != 1) return false;
        return a.platform.ParseCallout(text.c_str(), said);
    }
    if (key & 0x4000000) {
        if (sub != 1) return false;
        // Kept because ParseCallout overwrites the beam; a callout that leaves the width 0 gets
        // this one back.
        const int w0 = a.beams[0].width;
        if (!a.beams[0].ParseCallout(text.c_str(), said)) return false;
        if (a.beams[0].width == 0) a.beams[0].width = w0;
        // The platform takes up what the beam gains or loses: a beam going from 200 to 250 turns a
        // depth of 1400 into 1350. The depth stops at 0.
        a.platform.width = std::max(0, a.platform.width + (w0 - a.beams[0].width));
        return true;
    }
    // These bits select beams[1] to beams[3]; beams[0] is handled above because its width also
    // moves the platform depth.
    const std::uint32_t beamClasses[] = {0x8000000, 0x10000000, 0x20000000};
    for (std::size_t b = 0; b < 3; ++b) {
        if (key & beamClasses[b]) {
            if (sub != 1) return false;
            return a.beams[b + 1].ParseCallout(text.c_str(), said);
        }
    }
    return false;
}

bool EditScissorFlightText(std::vector<LT_ZZ*>& flights, std::size_t index, std::uint32_t key,
                           const std::wstring& text, std::wstring* said) {
    if (said != nullptr) said->clear();
    if (index >= flights.size() || flights[index] == nullptr || flights[index]->flight == nullptr) return false;
    LT_ZZ& a = *flights[index];
    MirvaleData_AT& f = *a.flight;
    const int sub = static_cast<int>(key & 0xFF);
    const bool flightText = (key & kFlightTextClass) != 0;
    const int L = f.TotalLength();
    bool layout = false;
    if (flightText && sub == 1) {
        // The scissor drawing takes the typed bars even when they do not parse.
        if (const auto bars = EditNameThickness(f, text, said)) {
            sys::RebarSpacingSpec spec;
            spec.Parse(bars->c_str());
            f.distributionBar = spec;
        }
        // An empty answer from EditNameThickness can mean a one-line text or a refusal; a filled
        // `said` marks the refusal and keeps the partner from being overwritten.
        if (said != nullptr && !said->empty()) return false;
    } else if (flightText && sub == 6) {
        // Half the change goes into the flight's own landing, which both flights of the pair share.
        const std::optional<float> v = TypedLength(kRunName, text, said);
        if (!v) return false;
        if (f.TypeCode() <= 20) {
            const int D = a.platform.width;
            // Since the landing takes half the change, the upper limit counts D twice and leaves
            // it at least 100 deep. For L = 3000 and D = 1400 the longest run is 5600, giving 1400
            // - 1300 = 100; a run of 3400 gives 1200.
            if (*v < 100.0f * f.stepCount || *v > L - 200 + 2 * D) return false;
            f.SetTotalLength(Truncated(*v));
            a.platform.width = Truncated(static_cast<float>(D) + static_cast<float>(L - *v) * 0.5f);
        } else {
            f.SetTotalLength(Truncated(*v));
        }
        layout = true;
    } else if (flightText && sub == 8) {
        return false; // the scissor drawing offers no landing depth
    } else if (flightText && sub >= 11 && sub <= 14) {
        // Sub-keys 11 to 14 lead to float fields, so `wide` is not looked at here.
        double* wide = nullptr;
        float* narrow = FlatLength(f, sub, &wide);
        if (narrow == nullptr) return false;
        const std::optional<std::int32_t> v = TypedWhole(kFlatName, text, said);
        if (!v) return false;
        *narrow = static_cast<float>(*v);
        f.SetTotalLength(L);
        layout = true;
    } else {
        layout = EditFlightText(flights, index, key, text, said);
        if (said != nullptr && !said->empty()) return false;
    }
    // With two flights, 0 and 1 are each other's partner; a lone flight is its own and is not
    // copied. The copy asks for a new layout even where the edit itself did not, since the partner
    // has been rewritten.
    const std::size_t partner = (index + 1) % flights.size();
    if (partner != index && flights[partner] != nullptr) {
        *flights[partner] = a;
        layout = true;
    }
    return layout;
}

} // namespace mirvale
