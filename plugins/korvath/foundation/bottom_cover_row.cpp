/*
 * Shows the bottom cover as a text row of the property pane and turns text typed there back into a
 * cover.
 */
#include "plugins/korvath/foundation/bottom_cover_row.h"

#include <cmath>

#include "plugins/korvath/foundation/member_texts.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

namespace {

constexpr const wchar_t* kBottomCoverRow = L"底保护层";

} // namespace

void AddBottomCoverRow(sys::EntityPropertyList* list, const wchar_t* category, std::uint8_t cover) {
    sys::AddTextRow(list, category, kBottomCoverRow, FormatValueOrDefault(cover),
                    L"支持格式：[0]按项目设置\n或数字范围：[10,250]", L"");
}

std::uint8_t TypedBottomCover(const std::wstring& text) {
    const double cover = std::trunc(sys::ParseDouble(text.c_str()));
    // The negated test also sends a NaN to 0. Both limits come before the cast, as a double
    // outside a byte's range has no defined conversion; 9.9 is cut to 9 and so gives 0.
    if (!(cover >= kMemberCoverMin)) return 0;
    if (cover > kMemberCoverMax) return kMemberCoverMax;
    return static_cast<std::uint8_t>(cover);
}

std::optional<bool> ApplyBottomCoverRow(const wchar_t* name, const std::wstring& text, std::uint8_t* cover,
                                        std::wstring* shown) {
    if (!sys::RowIs(name, kBottomCoverRow)) return std::nullopt;
    *cover = TypedBottomCover(text);
    *shown = FormatValueOrDefault(*cover);
    return true;
}

} // namespace korvath
