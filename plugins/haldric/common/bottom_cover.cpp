#include "plugins/haldric/common/bottom_cover.h"

#include <string_view>

#include "plugins/haldric/common/bar_lengths.h"
#include "tolvek/sys/plugin/typed_bottom_cover.h"

namespace haldric {


std::wstring BottomCoverText(std::uint32_t cover) {
    if (cover != 0) return std::to_wstring(cover);
    return L"按设置[" + std::to_wstring(FoundationBottomCover()) + L"]";
}

ui::TypedNumber ReadBottomCover(const std::wstring& text) { return sys::ReadTypedBottomCover(text); }

} // namespace haldric
