// A wall vertex's elevation offset from its shown text.
#include "plugins/durvane/wall/elevation_text_edit.h"

#include <string>

#include "plugins/durvane/wall/member_level_text.h"

namespace durvane {

std::optional<std::int32_t> VertexElevationOffsetFromText(const wchar_t* t, std::int32_t current,
                                                          std::int32_t reference) {
    const std::wstring text = t != nullptr ? t : L"";
    if (text.find(L'(') == std::wstring::npos && text != L"随层") {
        return std::nullopt;
    }
    return EditedLevelOffset(text, current, reference);
}

} // namespace durvane
