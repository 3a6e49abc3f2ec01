/*
 * Words a cap's bottom cover for its row and reads a typed one back, with 0 standing for the
 * project's cover in both directions.
 */
#include "plugins/haldric/common/bottom_cover.h"

#include <cmath>

#include "plugins/haldric/common/bar_lengths.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace haldric {

namespace {

constexpr double kLeastCover = 10;
constexpr double kMostCover = 250;

} // namespace

std::wstring BottomCoverText(std::uint32_t cover) {
    if (cover != 0) return std::to_wstring(cover);
    return L"按设置[" + std::to_wstring(FoundationBottomCover()) + L"]";
}

std::uint32_t TypedBottomCover(const std::wstring& text) {
    // Cut before the range is tested: 250.5 becomes 250 and is taken, 9.9 becomes 9 and gives 0.
    const double cover = std::trunc(sys::ReadTypedDecimalAsConverted(text));
    return cover >= kLeastCover && cover <= kMostCover ? static_cast<std::uint32_t>(cover) : 0;
}

} // namespace haldric
