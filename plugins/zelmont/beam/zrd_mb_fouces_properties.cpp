// The member's notation, its rows in the property pane, the edits the pane sends back and
// the texts typed in place in the view.
#include <algorithm>
#include <string>
#include <string_view>

#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/beam/notation_text.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/text/typed_number.h"

namespace zelmont {

namespace {

// The heading of the beam's own rows.
constexpr const wchar_t* kBeamCategory = L"梁";

constexpr int kBeamFamily = 4;

constexpr const wchar_t* kTopElevationRow = L"顶标高(m)";

// Metres with 3 decimals, always with a point ("3" is written "3.0").
std::wstring MetresText(long long millimetres) {
    wchar_t buffer[sys::kFormatNumberBufferSize];
    sys::FormatNumber(static_cast<double>(millimetres) / 1000.0, 3, buffer);
    std::wstring s = buffer;
    if (s.find(L'.') == std::wstring::npos) s += L".0";
    return s;
}

// What 32-bit millimetres hold clear of the two marker values of a section's top offset.
constexpr long long kLowestOffset = INT32_MIN + 1LL;
constexpr long long kHighestOffset = INT32_MAX - 1LL;

} // namespace

// ----------------------------------------------------------------- notation

bool ZrdMBFouces::ParseNotation(const wchar_t* text) {
    std::wstring t = NormalisedCopy(text);
    TakeSize(t, &section);
    TakeName(t, &name);
    TakeTopOffset(t, &section);
    return section.width != 0;
}

std::wstring ZrdMBFouces::FormatNotation(wchar_t separator, bool longForm) const {
    std::wstring s;
    if (longForm) {
        if (section.HasTopOffset()) s += FormatTopOffsetText(section.topOffset);
        if (!name.empty() || !section.IsEmpty()) {
            if (!s.empty() && separator != 0) s += separator;
            s += name.substr(0, 200);
            if (!name.empty() && !section.IsEmpty()) s += L' ';
            s += section.SizeText();
        }
        return s;
    }
    s = name.empty() ? std::wstring(L"未知 ") : name.substr(0, 200) + L" ";
    s += section.Format(0);
    return s;
}

// ------------------------------------------------------------ floor texts

int ZrdMBFouces::FloorBeamGrade() const {
    return FloorConcreteGradeOf(BlockId(), kBeamFamily);
}
int ZrdMBFouces::FloorHeight() const {
    return FloorHeightOf(BlockId());
}
int ZrdMBFouces::FloorBase() const {
    return FloorBaseOf(BlockId());
}

std::wstring ZrdMBFouces::FormatGrade() const {
    if (gradeAndLock > 1) return L"C" + std::to_wstring(gradeAndLock >> 1);
    return L"默认[C" + std::to_wstring(FloorBeamGrade()) + L"]";
}

std::wstring ZrdMBFouces::FormatTopElevation(std::int32_t offset) const {
    const long long top = static_cast<long long>(FloorBase()) + FloorHeight() + offset;
    std::wstring s = offset != 0 ? MetresText(offset) : std::wstring(L"随层");
    return s + L"(" + MetresText(top) + L")";
}

namespace {

// Far past any offset: a number read further would only be refused the same.
constexpr long long kReadCap = 1000000000000LL;

// A number by the metre rule: blanks and "+" skipped, an optional "-", digits, one "." or "。" and
// at most three decimals; with a point, or a whole number below 10, metres (millimetres with the
// decimals), else the digits are millimetres ("3米", "3000" and "3.0" all give 3000). False when
// no digit is read.
bool ReadMetres(std::wstring_view text, long long* millimetres) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'+')) ++i;
    const bool negative = i < text.size() && text[i] == L'-';
    if (negative) ++i;
    long long whole = 0;
    long long fraction = 0;
    int decimals = 0;
    bool point = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            digit = true;
            if (!point)
                whole = std::min(whole * 10 + (c - L'0'), kReadCap);
            else if (decimals < 3)
                fraction = fraction * 10 + (c - L'0'), ++decimals;
        } else if ((c == L'.' || c == L'\u3002') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return false;
    for (; decimals < 3; ++decimals) fraction *= 10;
    const long long value = point || whole < 10 ? whole * 1000 + fraction : whole;
    *millimetres = negative ? -value : value;
    return true;
}

} // namespace

bool ZrdMBFouces::ParseTopElevation(const wchar_t* text, std::int32_t* offset, std::wstring* message) const {
    std::wstring typed = text != nullptr ? text : L"";
    if (typed.empty()) typed = L"0";
    std::wstring_view first = typed;
    std::wstring_view second;
    bool bracket = false;
    if (typed.starts_with(L"随层")) {
        // The level follows the word, in its bracket.
        first = std::wstring_view(typed).substr(0, 2);
        second = std::wstring_view(typed).substr(2);
        if (!second.empty() && (second.front() == L'(' || second.front() == L'（')) second.remove_prefix(1);
        bracket = true;
    } else if (const std::size_t open = typed.find_first_of(L"(（"); open != std::wstring::npos) {
        first = std::wstring_view(typed).substr(0, open);
        second = std::wstring_view(typed).substr(open + 1);
        bracket = true;
    }
    long long firstValue = 0;
    const bool readFirst = ReadMetres(first, &firstValue);
    long long value = *offset;
    if (!bracket && !readFirst) {
        value = kTopUnset;
    } else if (firstValue != *offset) {
        value = firstValue;
    } else if (long long level = 0; ReadMetres(second, &level)) {
        value = level - (static_cast<long long>(FloorBase()) + FloorHeight());
    }
    if (value != kTopUnset && (value < kLowestOffset || value > kHighestOffset)) {
        // The two ends of 32 bits mark a top that follows the floor and a span's own tops: a top
        // past them would be taken for one.
        const ui::NumberField field{kTopElevationRow, kLowestOffset / 1000.0, kHighestOffset / 1000.0, 3, nullptr};
        if (message != nullptr)
            *message = ui::ReadTypedNumber(field, ui::FieldNumberText(field, value / 1000.0)).message;
        return false;
    }
    if (message != nullptr) message->clear();
    *offset = static_cast<std::int32_t>(value);
    return true;
}

// ---------------------------------------------------------- property pane

void ZrdMBFouces::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    sys::AddTextRow(list, kBeamCategory, L"编号", number, L"梁编号", nullptr);
    sys::AddTextRow(list, kBeamCategory, L"名称", name, L"梁名称", L"");
    sys::AddTextRow(list, kBeamCategory, L"截面", section.SizeText(), L"截面", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"顶标高(m)", FormatTopElevation(TopOffset()),
                    L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)", nullptr);
    const std::wstring choices = L"默认[C" + std::to_wstring(FloorBeamGrade()) +
                                 L"]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n";
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", FormatGrade(), L"下拉选择", choices.c_str());
    sys::AddTextRow(list, sys::kMemberCategory, L"底模板", HasBottomFormwork() ? L"有" : L"无", L"下拉选择",
                    L"有\n无\n");
}

bool ZrdMBFouces::SetProperty(const wchar_t* propertyName, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(propertyName, value)) return true;
    if (IsLocked() || propertyName == nullptr || value == nullptr) return false;
    const std::wstring text = sys::TypedText(*value);
    const std::wstring_view n = propertyName;
    if (n == L"编号") {
        number = text;
    } else if (n == L"名称") {
        name = text;
    } else if (n == L"顶标高(m)") {
        // Only a top past what the offset holds keeps the beam's, said on the prompt line.
        std::int32_t offset = TopOffset();
        std::wstring message;
        const bool taken = ParseTopElevation(text.c_str(), &offset, &message);
        if (!message.empty()) sys::ShowHostPrompt(message.c_str());
        value->AssignString(FormatTopElevation(TopOffset()).c_str());
        if (!taken) return false;
        if (offset != TopOffset()) section.topOffset = offset;
        value->AssignString(FormatTopElevation(TopOffset()).c_str());
        Rebuild(true);
    } else if (n == L"截面") {
        // A side past 16 bits would rebuild the beam on a size cut to another: refused aloud, the
        // beam keeping its own. Any other text is read for its size and top, what it does not
        // hold left as it was.
        const std::wstring refusal = OversizedSideRefusal(text.c_str());
        if (!refusal.empty()) {
            sys::ShowHostPrompt(refusal.c_str());
            value->AssignString(section.SizeText().c_str());
            return false;
        }
        section.ParseText(text.c_str());
        Rebuild(true);
        value->AssignString(section.SizeText().c_str());
    } else if (n == L"砼强度") {
        if (!text.empty() && text[0] == L'默') {
            gradeAndLock = 0;
        } else {
            const double grade = text.size() > 1 ? sys::ParseDouble(text.c_str() + 1) : 0.0;
            // Bits 1-7 hold the grade: values outside them are no concrete grade.
            const int g = grade > 0 && grade < 128 ? static_cast<int>(grade) : 0;
            gradeAndLock = static_cast<std::uint8_t>(g * 2);
        }
        value->AssignString(FormatGrade().c_str());
    } else if (n == L"底模板") {
        bottomFormwork =
            static_cast<std::uint8_t>(text == L"有" ? (bottomFormwork | 1) : (bottomFormwork & ~1));
    } else {
        return false;
    }
    return true;
}

// -------------------------------------------------------- in-place texts

void ZrdMBFouces::SetTextField(int field, const wchar_t* text, int) {
    if (IsLocked() || text == nullptr) return;
    if (field == kTextNumber) {
        number = text;
        return;
    }
    if (field == kTextNotation) {
        // A side past 16 bits keeps the old notation, said; the beam is not rebuilt on a size cut
        // to another. The notation is read as it is, characters it does not take passed over.
        if (const std::wstring refusal = OversizedSideRefusal(text); !refusal.empty()) {
            sys::ShowHostPrompt(refusal.c_str());
            return;
        }
        const BeamFormSection before = section;
        ParseNotation(text);
        if (!section.SameValues(before)) Rebuild(true);
        return;
    }
    const bool sectionText = field >= kTextSpanSection && field < kTextSpanSection + 0x1000;
    const bool topText = field >= kTextSpanTop && field < kTextSpanTop + 0x1000;
    if (!sectionText && !topText) return;
    const int i = field & 0xFFF;
    if (i >= SpanCount()) return;
    BeamFormSpan& span = spans[static_cast<std::size_t>(i)];
    std::wstring t = NormalisedCopy(text);
    if (topText) {
        // The first top found, unset when none is.
        BeamFormSection top;
        TakeSpanTopOffset(t, &top);
        span.section.topOffset = top.topOffset;
        Rebuild(true);
        return;
    }
    if (const std::wstring refusal = OversizedSideRefusal(text); !refusal.empty()) {
        sys::ShowHostPrompt(refusal.c_str());
        return;
    }
    BeamFormSection read;
    if (!TakeSize(t, &read)) read = BeamFormSection();
    if (read.width == section.width && read.height == section.height && read.endHeight == section.endHeight) {
        read.width = read.height = read.endHeight = 0;
    }
    span.section.width = read.width;
    span.section.height = read.height;
    span.section.endHeight = read.endHeight;
    BeamFormSection top;
    if (TakeTopOffset(t, &top)) span.section.topOffset = top.topOffset;
    Rebuild(true);
}

} // namespace zelmont
