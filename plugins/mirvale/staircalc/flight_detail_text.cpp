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

std::wstring Printed(const wchar_t* format, auto... values) {
    wchar_t text[kTextCapacity] = {};
    std::swprintf(text, kTextCapacity, format, values...);
    return text;
}

// Whole-text matches, '.' not across a line feed (ECMAScript).
bool Match(const std::wstring& text, const wchar_t* pattern, std::wsmatch& m) {
    return std::regex_match(text, m, std::wregex(pattern));
}

bool SpacingSpec(const std::wstring& text, sys::RebarSpacingSpec& out) {
    sys::RebarSpacingSpec spec;
    spec.Parse(text.c_str());
    if (!spec.IsValid()) return false;
    out = spec;
    return true;
}

// The flight's first text, "<name> <two characters><thickness>", perhaps with a second line
// of three characters, a blank and the distribution bars: the name and thickness taken, the
// bars' text answered; none without that line or for a text of neither form. The thickness is
// read by the one rule for typed numbers: a refusal, said in `said`, takes nothing of the text.
std::optional<std::wstring> EditNameThickness(MirvaleData_AT& f, const std::wstring& text, std::wstring* said) {
    std::wsmatch m;
    const bool oneLine = Match(text, LR"((.*)[ \t]..(\S+))", m);
    if (!oneLine && !Match(text, LR"((.*)[ \t]..(\S+)\n...\s(.*))", m)) return std::nullopt;
    const std::optional<std::int32_t> thickness = TypedCalloutNumber(kCalloutThicknessField, m.str(2), said);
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

// A length typed over a dimension, in whole millimetres from low to high, read by the one
// rule for typed numbers: a refusal or a rounding is said in `said`.
std::optional<std::int32_t> TypedLength(const wchar_t* name, double low, double high, const std::wstring& text,
                                        std::wstring* said) {
    return TypedCalloutNumber(ui::NumberField{name, low, high, 0, nullptr}, text, said);
}

// A length typed for the run is held in whole millimetres within an int.
std::int32_t Truncated(double v) {
    if (!(v > INT32_MIN) || !(v < INT32_MAX)) return v > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// The flat lengths that each type's dimensions edit, by sub-key.
float* FlatLength(MirvaleData_AT& f, int subKey, double** wide) {
    *wide = nullptr;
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

// A number of the riser dimension as it stands between its "+", "x" and "=": the notation stays a
// text, each number in it is read by the one rule for typed numbers (a blank around a sign
// leaves the text of no form, as before).
constexpr const wchar_t* kRiserPart = LR"(([^x+=\s]+))";
constexpr const wchar_t* kStepsName = L"踏步数";
constexpr const wchar_t* kHeightName = L"梯段高度";
constexpr const wchar_t* kRiserName = L"踏步高";

// Reads the captured numbers in turn: the first refusal is said and ends the reading; else the
// last rounding, if any, is said.
class RiserNumbers {
public:
    RiserNumbers(const std::wsmatch& m, std::wstring* said) : m_(m), said_(said) {}
    std::optional<std::int32_t> Read(int group, const wchar_t* name, double low, double high = kMost) {
        if (refused_) return std::nullopt;
        std::wstring message;
        const std::optional<std::int32_t> v = TypedLength(name, low, high, m_.str(group), &message);
        if (!v) {
            refused_ = true;
            if (said_ != nullptr) *said_ = message;
        } else if (!message.empty() && said_ != nullptr) {
            *said_ = message;
        }
        return v;
    }

private:
    const std::wsmatch& m_;
    std::wstring* said_;
    bool refused_ = false;
};

// The step counts each form takes keep the flight at least one step, and the counts shown
// after it (stepCount + 1, stepCount - 1) within an int.
bool EditHeight(MirvaleData_AT& f, const std::wstring& text, std::wstring* said) {
    const int h0 = f.TotalHeight();
    const int first0 = f.firstRiser, last0 = f.lastRiser;
    auto* et = dynamic_cast<MirvaleData_ET*>(&f);
    const std::wstring n = kRiserPart;
    std::wsmatch m;
    if (Match(text, (n + L"x" + n + L"=" + n).c_str(), m)) {
        RiserNumbers read(m, said);
        const auto steps = read.Read(2, kStepsName, 2), height = read.Read(3, kHeightName, 1);
        if (!steps || !height) return false;
        f.firstRiser = f.lastRiser = 0;
        f.stepCount = *steps - 1;
        if (et != nullptr) f.height = *height;
        else f.SetTotalHeight(*height);
    } else if (Match(text, (n + L"\\+" + n + L"x" + n + L"\\+" + n + L"=" + n).c_str(), m)) {
        RiserNumbers read(m, said);
        const auto first = read.Read(1, kRiserName, 1), steps = read.Read(3, kStepsName, 1, kMost - 1);
        const auto last = read.Read(4, kRiserName, 1), height = read.Read(5, kHeightName, 1);
        if (!first || !steps || !last || !height) return false;
        f.firstRiser = *first;
        f.stepCount = *steps + 1;
        f.lastRiser = *last;
        f.SetTotalHeight(*height);
    } else if (Match(text, (n + L"\\+" + n + L"x" + n + L"=" + n).c_str(), m)) {
        RiserNumbers read(m, said);
        const auto first = read.Read(1, kRiserName, 1), steps = read.Read(3, kStepsName, 1);
        const auto height = read.Read(4, kHeightName, 1);
        if (!first || !steps || !height) return false;
        f.firstRiser = *first;
        f.lastRiser = 0;
        f.stepCount = *steps;
        f.SetTotalHeight(*height);
    } else if (Match(text, (n + L"x" + n + L"\\+" + n + L"=" + n).c_str(), m)) {
        RiserNumbers read(m, said);
        const auto steps = read.Read(2, kStepsName, 1), last = read.Read(3, kRiserName, 1);
        const auto height = read.Read(4, kHeightName, 1);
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
    if (Match(text, LR"((.*)\+(.*)\+(.*))", m)) {
        SpacingSpec(m[1], f.bottomBar);
        const sys::GradeDiameter a = sys::GradeDiameter::FromText(std::wstring(m[2]).c_str());
        const sys::GradeDiameter b = sys::GradeDiameter::FromText(std::wstring(m[3]).c_str());
        if (a.IsValid()) family->addedBar1 = a;
        if (b.IsValid()) family->addedBar2 = b;
    } else if (Match(text, LR"((.*)\+(.*))", m)) {
        SpacingSpec(m[1], f.bottomBar);
        const sys::RebarCountSpec counted = sys::RebarCountSpec::FromText(std::wstring(m[2]).c_str());
        if (counted.IsValid()) family->addedBar1 = family->addedBar2 = counted.Spec();
    } else if (SpacingSpec(text, f.bottomBar)) {
        family->addedBar1.Clear();
        family->addedBar2.Clear();
    }
}

} // namespace

std::wstring HeightText(const MirvaleData_AT& f) {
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
    const int n = et->upperStepCount + 1;
    return Printed(L"%0.1fx%d=%d", double(float(et->upperHeight) / float(n)), n, et->upperHeight);
}

std::wstring LevelText(double mm) {
    const double whole = std::isfinite(mm) ? std::trunc(mm) : 0.0;
    return Printed(L"%0.2fm", whole / 1000.0);
}

bool EditFlightText(std::vector<LT_ZZ*>& flights, std::size_t index, std::uint32_t key, const std::wstring& text,
                    std::wstring* said) {
    if (said != nullptr) said->clear();
    if (index >= flights.size() || flights[index] == nullptr || flights[index]->flight == nullptr) return false;
    LT_ZZ& a = *flights[index];
    MirvaleData_AT& f = *a.flight;
    const int sub = static_cast<int>(key & 0xFF);
    const std::size_t n = flights.size();
    const int L = f.TotalLength();
    const int D = a.platform.width;
    const bool family = f.TypeCode() > 20;
    // Moves the change of this flight's run into the depths of the landings from it on, so
    // that the stair keeps its length: the same change where the parity matches, the
    // opposite one elsewhere.
    auto shiftDepths = [&](double change) {
        for (std::size_t j = index; j < n; ++j) {
            if (flights[j] == nullptr) continue;
            const float c = static_cast<float>(change);
            const float depth = static_cast<float>(flights[j]->platform.width) + ((j - index) % 2 == 0 ? c : -c);
            flights[j]->platform.width = Truncated(depth);
        }
    };

    if (key & 0x1000000) {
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
            // A run between flights keeps the stair's length: its landing has to take the change.
            const bool kept = n != 1 && !family;
            const auto v = TypedLength(kRunName, kept ? 100.0 * f.stepCount : kLeast, kept ? L - 200.0 + D : kMost,
                                       text, said);
            if (!v) return false;
            if (kept) shiftDepths(double(L) - *v);
            f.SetTotalLength(*v);
            return true;
        }
        case 8: {
            const auto typed = TypedLength(kDepthName, kLeast, kMost, text, said);
            if (!typed) return false;
            const float v = static_cast<float>(*typed);
            const int old = D;
            a.platform.width = *typed;
            if (!family) {
                const float change = static_cast<float>(old) - v;
                int sign = 1;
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
            const std::wstring n = kRiserPart;
            if (et == nullptr || !Match(text, (n + L"x" + n + L"=" + n).c_str(), m)) return false;
            RiserNumbers read(m, said);
            const auto steps = read.Read(2, kStepsName, 2), height = read.Read(3, kHeightName, 1);
            if (!steps || !height) return false;
            const int h0 = et->TotalHeight(), first0 = et->firstRiser, last0 = et->lastRiser;
            et->firstRiser = et->lastRiser = 0;
            et->upperStepCount = *steps - 1;
            et->upperHeight = *height;
            return et->TotalHeight() != h0 || first0 != 0 || last0 != 0;
        }
        case 21:
        case 22:
        case 23: {
            auto* et = dynamic_cast<MirvaleData_ET*>(&f);
            if (et == nullptr) return false;
            double* field = sub == 21 ? &et->length : sub == 22 ? &et->middleLandingLength : &et->upperLength;
            // The stair's new length L + (v - field), truncated, at most L - 200 + D.
            const bool kept = n != 1;
            const auto v = TypedLength(kEtNames[sub - 21], kept ? 100.0 * f.stepCount : kLeast,
                                       kept ? std::ceil(*field) - 200.0 + D : kMost, text, said);
            if (!v) return false;
            const int total = Truncated(L + (*v - *field));
            if (kept) shiftDepths(static_cast<double>(L - total));
            *field = *v;
            return true;
        }
        default: break;
        }
        if (sub >= 11 && sub <= 19) {
            double* wide = nullptr;
            float* narrow = FlatLength(f, sub, &wide);
            if (narrow == nullptr && wide == nullptr) return false;
            // Shorter than the whole run: the stepped part takes the rest.
            const auto v = TypedLength(kFlatName, 0.0, L - 1.0, text, said);
            if (!v) return false;
            if (narrow != nullptr) *narrow = static_cast<float>(*v);
            else *wide = *v;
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
        const int w0 = a.beams[0].width;
        if (!a.beams[0].ParseCallout(text.c_str(), said)) return false;
        if (a.beams[0].width == 0) a.beams[0].width = w0;
        a.platform.width = std::max(0, a.platform.width + (w0 - a.beams[0].width));
        return true;
    }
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
    } else if (flightText && sub == 6) {
        // Half the change goes into the flight's own landing, which both flights of the pair share.
        const bool kept = f.TypeCode() <= 20;
        const int D = a.platform.width;
        const auto v = TypedLength(kRunName, kept ? 100.0 * f.stepCount : kLeast, kept ? L - 200.0 + 2.0 * D : kMost,
                                   text, said);
        if (!v) return false;
        f.SetTotalLength(*v);
        if (kept) a.platform.width = Truncated(static_cast<float>(D) + static_cast<float>(L - *v) * 0.5f);
        layout = true;
    } else if (flightText && sub == 8) {
        return false; // the scissor drawing offers no landing depth
    } else if (flightText && sub >= 11 && sub <= 14) {
        double* wide = nullptr;
        float* narrow = FlatLength(f, sub, &wide);
        if (narrow == nullptr) return false;
        const auto v = TypedLength(kFlatName, 0.0, kMost, text, said);
        if (!v) return false;
        *narrow = static_cast<float>(*v);
        f.SetTotalLength(L);
        layout = true;
    } else {
        layout = EditFlightText(flights, index, key, text, said);
    }
    const std::size_t partner = (index + 1) % flights.size();
    if (partner != index && flights[partner] != nullptr) {
        *flights[partner] = a;
        layout = true;
    }
    return layout;
}

} // namespace mirvale
