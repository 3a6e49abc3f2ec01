// The rows a slab rebar group shows in the property pane and the edits it takes back. End
// texts typed there are checked against the end-text grammar at once: a text the record
// reader would turn into "0" is refused instead of being stored.
#include <limits>
#include <string>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/bars/zsteel.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace gravik {

namespace {

// GetProperties writes the rows and SetProperty finds the edited field by the same row names, so a
// name must be changed in both. Which rows appear depends on the kind, and a kind outside 1 to 7
// is shown under the first category. SetProperty returns false for a refused value and leaves the
// group as it was; names it does not handle return true. Every accepted edit ends by dropping the
// handles and runs, which were made from the old values.
const wchar_t* CategoryOf(int kind) {
    static const wchar_t* const kNames[] = {L"底筋", L"面筋", L"盖筋", L"分布筋", L"温度筋", L"加强筋", L"暗梁"};
    return kind >= 1 && kind <= 7 ? kNames[kind - 1] : kNames[0];
}

std::wstring AltSpecText(const sys::RebarAltSpacingSpec& spec) {
    // Format is not told the size of the buffer, so the array has to hold at least kFormatCapacity
    // characters.
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity + 8] = {};
    spec.Format(text, true);
    return text;
}

std::wstring CountSpecText(const sys::RebarCountSpec& spec) {
    wchar_t text[sys::RebarCountSpec::kFormatCapacity + 8] = {};
    spec.Format(text, true);
    return text;
}

std::wstring TextOf(const sys::Variant* value) {
    // A missing value and a value without a string both become the empty text.
    const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
    return text != nullptr ? text : L"";
}

} // namespace

void ZSteel::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    const wchar_t* category = CategoryOf(kind);
    auto text = [&](const wchar_t* name, const std::wstring& value) {
        const sys::Variant v = sys::Variant::FromString(value.c_str());
        list->Add(category, name, &v, L"", L"");
    };
    const bool beam = kind == kStrengtheningBars || kind == kHiddenBeam;
    text(L"编号", number);
    // The beam kinds take their bars from a count spec; their alternate spacing spec is shown as
    // the stirrups of a hidden beam instead.
    text(L"级别直径", beam ? CountSpecText(beamBars) : AltSpecText(spec));
    if (kind < 6) {
        const sys::Variant v = sys::Variant::FromUInt8(startDistance);
        list->Add(category, L"起步距", &v, L"", L"");
    }
    if (kind == kHiddenBeam) text(L"箍筋", AltSpecText(spec));
    if (kind != kDistributionBars) {
        text(L"左端", leftEnd);
        text(L"右端", rightEnd);
    }
    if (kind == kSupportTopBars && !supportMarks.empty()) {
        // The left row comes from the first mark and the right row from the last one; with a
        // single mark both come from the same entry.
        const sys::Variant front = sys::Variant::FromInt(supportMarks.front().front);
        list->Add(category, L"左标注", &front, L"前端到支座的距离", L"");
        const sys::Variant back = sys::Variant::FromInt(supportMarks.back().back);
        list->Add(category, L"右标注", &back, L"后端到支座的距离", L"");
    }
    if (kind <= 2) {
        const sys::Variant v = sys::Variant::FromString(splitInTwo ? L"是" : L"否");
        list->Add(category, L"拆分2组", &v, nullptr, L"否\n是\n");
    }
}

bool ZSteel::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (name == nullptr) return true;
    const std::wstring key = name;
    const std::wstring text = TextOf(value);
    const bool beam = kind == kStrengtheningBars || kind == kHiddenBeam;
    if (key == L"编号") {
        number = text;
    } else if (key == L"级别直径") {
        if (beam) {
            // The text is parsed into a local first, so that a failed parse leaves the stored spec
            // untouched.
            sys::RebarCountSpec parsed;
            if (parsed.Parse(text.c_str()) == nullptr) return false;
            beamBars = parsed;
        } else {
            sys::RebarAltSpacingSpec parsed;
            if (parsed.Parse(text.c_str()) == nullptr) return false;
            spec = parsed;
            // The member spacing is a copy of the one in the spec and has to follow it. The bars
            // are recounted only when it changes, so a new diameter alone keeps the count.
            if (spec.Spacing() != spacing) {
                spacing = spec.Spacing();
                barCount = static_cast<std::uint16_t>(BarCountInLength(layoutWidth, spacing, startDistance));
            }
        }
    } else if (key == L"起步距") {
        // The value's whole number, kept in a byte: refused past it, which would wrap (300 would
        // be 44), without a word.
        const std::int32_t typed = value->ToInt();
        if (typed < 0 || typed > std::numeric_limits<std::uint8_t>::max()) return false;
        startDistance = static_cast<std::uint8_t>(typed);
        // The number actually stored is written back, so the caller's value shows it in plain
        // form.
        value->AssignString(std::to_wstring(typed).c_str());
        barCount = static_cast<std::uint16_t>(BarCountInLength(layoutWidth, spacing, startDistance));
    } else if (key == L"拆分2组") {
        // Switching off drops the second list at once. Switching on only sets the flag; no pieces
        // are made here. Any other text changes neither but still clears the bars below.
        if (text == L"否") {
            splitInTwo = false;
            segments2.clear();
        } else if (text == L"是") {
            splitInTwo = true;
        }
    } else if (key == L"箍筋") {
        sys::RebarAltSpacingSpec parsed;
        if (parsed.Parse(text.c_str()) == nullptr) return false;
        spec = parsed;
    } else if (key == L"左端" || key == L"右端") {
        // An end text outside the grammar would read back as "0" the next time the record is
        // read: it is refused here rather than lost there.
        if (!text.empty() && text != L"0" && !IsValidEndText(text)) return false;
        (key == L"左端" ? leftEnd : rightEnd) = text;
    } else if (key == L"左标注" && !supportMarks.empty()) {
        const std::int32_t v = value->ToInt();
        // The edges move by the change in the mark. Going from 900 to 1000 gives d = 100, and the
        // start side moves 100 mm against the bar direction, so the bars grow longer; a smaller
        // number shortens them.
        const double d = static_cast<double>(v) - supportMarks.front().front;
        barStart = barStart - direction * d;
        firstStart = firstStart - direction * d;
        lastStart = lastStart - direction * d;
        supportMarks.front().front = v;
        value->AssignString(std::to_wstring(v).c_str());
    } else if (key == L"右标注" && !supportMarks.empty()) {
        const std::int32_t v = value->ToInt();
        // The mirror of the left mark: here a larger number moves the end side forward along the
        // bar.
        const double d = static_cast<double>(v) - supportMarks.back().back;
        barEnd = barEnd + direction * d;
        firstEnd = firstEnd + direction * d;
        lastEnd = lastEnd + direction * d;
        supportMarks.back().back = v;
        value->AssignString(std::to_wstring(v).c_str());
    } else {
        // A mark row on a group without marks also ends here, before the bars are cleared.
        return true;
    }
    rebarIds.clear();
    runs.clear();
    return true;
}

} // namespace gravik
