#include "plugins/korvath/foundation/bottom_cover_row.h"

#include <string_view>

#include "plugins/korvath/foundation/member_texts.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/text/typed_number.h"

namespace korvath {

namespace {

constexpr const wchar_t* kBottomCoverRow = L"底保护层";
constexpr ui::NumberField kCoverField{kBottomCoverRow, kMemberCoverMin, kMemberCoverMax, 0, L"mm"};
// The project's cover is asked for with 0 alone.
constexpr ui::NumberField kProjectCoverField{kBottomCoverRow, 0.0, 0.0, 0, L"mm"};

} // namespace

void AddBottomCoverRow(sys::EntityPropertyList* list, const wchar_t* category, std::uint8_t cover) {
    sys::AddTextRow(list, category, kBottomCoverRow, FormatValueOrDefault(cover),
                    L"支持格式：[0]按项目设置\n或数字范围：[10,250]", L"");
}

ui::TypedNumber ReadBottomCover(const std::wstring& text) {
    std::wstring_view typed = text;
    while (!typed.empty() && (typed.front() == L' ' || typed.front() == L'\u3000')) typed.remove_prefix(1);
    // A blank row, the row's own text of the project's cover, or 0.
    const ui::TypedNumber zero = ui::ReadTypedNumber(kProjectCoverField, typed);
    if (typed.empty() || typed.starts_with(L"按设置") || (zero.taken && zero.message.empty())) {
        ui::TypedNumber project;
        project.taken = true;
        return project;
    }
    return ui::ReadTypedNumber(kCoverField, typed);
}

std::optional<bool> ApplyBottomCoverRow(const wchar_t* name, const std::wstring& text, std::uint8_t* cover,
                                        std::wstring* shown) {
    if (!sys::RowIs(name, kBottomCoverRow)) return std::nullopt;
    const ui::TypedNumber read = ReadBottomCover(text);
    if (!read.message.empty()) sys::ShowHostPrompt(read.message.c_str());
    if (read.taken) *cover = static_cast<std::uint8_t>(read.value);
    *shown = FormatValueOrDefault(*cover);
    return read.taken;
}

} // namespace korvath
