// A platform slab in the flight and landing details: its section, its callout and the callout
// edited back.
#include <cstdio>
#include <optional>
#include <regex>
#include <string>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/staircalc/callout_number.h"
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

namespace {

constexpr int kShortCallout = 100;
constexpr int kLongCallout = 255;
constexpr double kWidthFactor = 0.75;

} // namespace

void PingTaiBanData::DrawSection(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& o,
                                 int side) const {
    if (render == nullptr || slabThickness == 0) return;
    render->SetColor(colour);
    const double D = width, H = slabThickness;
    const auto line = [&](double x0, double y0, double x1, double y1) {
        const sys::Point2d a{o.x + side * x0, o.y + y0}, b{o.x + side * x1, o.y + y1};
        render->DrawLine(a, b);
    };
    line(0, 0, D, 0);
    line(D, H, 0, H);
}

void PingTaiBanData::DrawCallout(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& anchor,
                                 int textHeight, int alignment) const {
    if (render == nullptr) return;
    render->SetColor(colour);
    wchar_t text[kLongCallout + 1] = {};
    // A longer callout is cut at its form's limit.
    if (width == 0)
        std::swprintf(text, kShortCallout + 1, L"%ls", name.c_str());
    else if (notation.empty() || IsFormworkEdition())
        std::swprintf(text, kShortCallout + 1, L"%ls H=%d", name.c_str(), int(slabThickness));
    else
        std::swprintf(text, kLongCallout + 1, L"%ls H=%d\n%ls", name.c_str(), int(slabThickness), notation.c_str());
    text[kLongCallout] = L'\0';
    const std::wstring shown(text);
    const sys::Point2d at{anchor.x, anchor.y - 240};
    render->SetTextKey(kCalloutTag);
    render->DrawMText(shown.c_str(), static_cast<unsigned>(shown.size()), &at, textHeight, 0.0, alignment,
                      kWidthFactor, textHeight + 10.0);
}

bool PingTaiBanData::ParseCallout(const wchar_t* text, std::wstring* said) {
    if (said != nullptr) said->clear();
    const std::wstring input = text != nullptr ? text : L"";
    // The first place where a blank, two characters ("H=") and digits follow a name: the
    // digits are the thickness, what comes after them the notation.
    static const std::wregex pattern(LR"((.*)\s..(\d+))", std::regex::ECMAScript);
    std::wsmatch match;
    if (!std::regex_search(input, match, pattern)) {
        name = L"TB";
        notation.clear();
        return true;
    }
    const std::optional<std::int32_t> thickness = CalloutNumber(kCalloutThicknessField, match.str(2), said);
    if (!thickness) return false;
    name = match[1].str();
    slabThickness = *thickness;
    std::wstring rest = input.substr(static_cast<std::size_t>(match.position(2) + match.length(2)));
    // Less the line feed, or whatever else, that ended the digits.
    if (!rest.empty()) rest.erase(0, 1);
    while (!rest.empty() && rest.back() == L'\n') rest.pop_back();
    notation = rest;
    return true;
}

} // namespace mirvale
