// The member's notation, its rows in the property pane, the edits the pane sends back and
// the texts typed in place in the view.
#include <algorithm>
#include <string>
#include <string_view>

#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/beam/notation_text.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/typed_level.h"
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

bool ZrdMBFouces::ParseTopElevation(const wchar_t* text, std::int32_t* offset, std::wstring* message) const {
    const std::wstring typed = text != nullptr ? text : L"";
    const std::int32_t base = static_cast<std::int32_t>(
        std::clamp<long long>(static_cast<long long>(FloorBase()) + FloorHeight(), INT32_MIN, INT32_MAX));
    sys::TypedLevel level =
        sys::ReadTypedLevel(kTopElevationRow, typed, *offset, base, sys::LevelNumbers::MetresOrMillimetres);
    if (level.taken && (level.offset < kLowestOffset || level.offset > kHighestOffset)) {
        // The two ends of 32 bits mark a top that follows the floor and a span's own tops.
        const ui::NumberField field{kTopElevationRow, kLowestOffset / 1000.0, kHighestOffset / 1000.0, 3, nullptr};
        level.taken = false;
        level.message = ui::ReadTypedNumber(field, ui::FieldNumberText(field, level.offset / 1000.0)).message;
    }
    if (message != nullptr) *message = level.message;
    if (!level.taken) return false;
    *offset = level.offset;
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
        // A text that is no elevation, or one beyond what the offset holds, keeps the beam's,
        // said on the prompt line; a level typed finer than the millimetre is said rounded.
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
        // A text that is no section keeps the beam's, said on the prompt line: the beam
        // must not be rebuilt on a size cut to 16 bits or left as it was without a word.
        // Blanks between the numbers are read past, as they are not in a notation.
        std::wstring compact = text;
        std::erase_if(compact, [](wchar_t c) { return c == L' ' || c == L'\u3000'; });
        const std::wstring refusal = SectionTextRefusal(text.c_str());
        if (!refusal.empty()) {
            sys::ShowHostPrompt(refusal.c_str());
            value->AssignString(section.SizeText().c_str());
            return false;
        }
        section.ParseText(compact.c_str());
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
        // Read without the characters it cannot take, the notation would name another beam
        // than the one typed: the old one stays and the prompt line says which they are.
        if (const std::wstring unread = UnreadNotationCharacters(text); !unread.empty()) {
            if (sys::Application* app = sys::AppInstance()) app->ShowPrompt(UnreadNotationMessage(unread).c_str());
            return;
        }
        // A side the section cannot hold or a top beyond the offset keeps the old notation, said;
        // a top finer than the millimetre is said rounded.
        const NotationNumbers numbers = CheckNotationNumbers(text);
        if (!numbers.message.empty()) sys::ShowHostPrompt(numbers.message.c_str());
        if (!numbers.taken) return;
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
    // A text the span cannot take keeps its section or top, said on the prompt line, rather
    // than putting the span back on the member's or keeping a size cut to 16 bits.
    if (topText) {
        const SpanTopText top = ReadSpanTopText(text);
        if (!top.message.empty()) sys::ShowHostPrompt(top.message.c_str());
        if (!top.taken) return;
        span.section.topOffset = top.offset;
        Rebuild(true);
        return;
    }
    const NotationNumbers numbers = CheckSpanSectionText(text);
    if (!numbers.message.empty()) sys::ShowHostPrompt(numbers.message.c_str());
    if (!numbers.taken) return;
    std::wstring t = NormalisedCopy(text);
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
