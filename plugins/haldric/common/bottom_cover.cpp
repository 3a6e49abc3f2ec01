#include "plugins/haldric/common/bottom_cover.h"

#include <cmath>
#include <cwchar>

#include "plugins/haldric/common/bar_lengths.h"

namespace haldric {

namespace {

constexpr double kLeast = 10;
constexpr double kMost = 250;

} // namespace

std::wstring BottomCoverText(std::uint32_t cover) {
    if (cover != 0) return std::to_wstring(cover);
    return L"按设置[" + std::to_wstring(FoundationBottomCover()) + L"]";
}

std::uint32_t BottomCoverFromText(const std::wstring& text) {
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(value)) return 0;
    const double n = std::trunc(value);
    return n >= kLeast && n <= kMost ? static_cast<std::uint32_t>(n) : 0;
}

} // namespace haldric
