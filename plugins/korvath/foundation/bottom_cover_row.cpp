#include "plugins/korvath/foundation/bottom_cover_row.h"

#include <string_view>

#include "plugins/korvath/foundation/member_texts.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/typed_bottom_cover.h"
#include "tolvek/ui/text/typed_number.h"

namespace korvath {

namespace {

constexpr const wchar_t* kBottomCoverRow = L"底保护层";

} // namespace

void AddBottomCoverRow(sys::EntityPropertyList* list, const wchar_t* category, std::uint8_t cover) {
    sys::AddTextRow(list, category, kBottomCoverRow, FormatValueOrDefault(cover),
                    L"支持格式：[0]按项目设置\n或数字范围：[10,250]", L"");
}

ui::TypedNumber ReadBottomCover(const std::wstring& text) { return sys::ReadTypedBottomCover(text); }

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
