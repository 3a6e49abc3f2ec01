/*
 * Builds two small display texts: a cover value, with the project's value in brackets when the
 * member has none, and a member name cut out of a longer label. The name is found by counting runs
 * of digits, so only the label's shape matters, not its wording.
 */
#include "plugins/korvath/foundation/member_texts.h"

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/text_characters.h"

namespace korvath {

namespace {

constexpr std::size_t kNameCapacity = 255;
constexpr std::wstring_view kNameEnds = L",， :;：；";

} // namespace

std::wstring FormatValueOrDefault(std::uint32_t cover) {
    if (cover != 0) return std::to_wstring(cover);
    int project = 0;
    ProjectCoverText(&project, 0, nullptr);
    return L"按设置[" + std::to_wstring(project) + L"]";
}

std::wstring ExtractMemberName(std::wstring_view label) {
    int runs = 0;
    for (std::size_t i = 0; i < label.size(); ++i) {
        // Passes only the first digit of each run, so "1400" counts once.
        if (!IsDecimalDigit(label[i]) || (i > 0 && IsDecimalDigit(label[i - 1]))) continue;
        if (++runs < 2) continue;
        // Only the second run is ever judged: in "DJ1-2 1400" it is the "2" after a hyphen, which
        // does not end a name, so the whole label is returned.
        if (i > 0 && kNameEnds.find(label[i - 1]) != std::wstring_view::npos)
            return std::wstring(label.substr(0, std::min(i - 1, kNameCapacity)));
        break;
    }
    return std::wstring(label.substr(0, std::min(label.size(), kNameCapacity)));
}

} // namespace korvath
