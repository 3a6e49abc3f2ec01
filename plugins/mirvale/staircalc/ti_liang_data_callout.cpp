// A stair beam in the flight detail: its section, its callout and the callout edited back.
#include <cstdio>
#include <optional>
#include <regex>
#include <string>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/staircalc/callout_number.h"
#include "plugins/mirvale/staircalc/stair_beam_notation.h"
#include "plugins/mirvale/staircalc/ti_liang_data.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

namespace {

constexpr int kCalloutCapacity = 100; // with its terminating zero
constexpr double kWidthFactor = 0.75;
// The beam keeps its width and height in 16 bits: a larger size would be kept as another.
constexpr ui::NumberField kSizeField{L"截面", 0.0, 65535.0, 0, L"mm"};

} // namespace

void TiLiangData::DrawSection(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& o, int side,
                              int cut) const {
    if (render == nullptr || width == 0) return;
    render->SetColor(colour);
    const double W = width, H = beamHeight;
    const auto line = [&](double x0, double y0, double x1, double y1) {
        const sys::Point2d a{o.x + side * x0, o.y + y0}, b{o.x + side * x1, o.y + y1};
        render->DrawLine(a, b);
    };
    line(0, 0, W, 0);
    line(W, cut < 0 ? H + cut : H, W, 0);
    line(W, H, 0, H);
    line(0, cut > 0 ? H - cut : H, 0, 0);
}

void TiLiangData::DrawCallout(sys::QuickDraw::IRender* render, int colour, const sys::Point2d& anchor,
                              const sys::Point2d& label, int textHeight, int alignment) const {
    if (render == nullptr) return;
    render->SetColor(colour);
    render->DrawLine(anchor, label);
    wchar_t text[kCalloutCapacity] = {};
    // A longer callout is cut at the buffer's end.
    if (width == 0)
        std::swprintf(text, kCalloutCapacity, L"%ls", name.c_str());
    else if (notation.empty() || IsFormworkEdition())
        std::swprintf(text, kCalloutCapacity, L"%ls %dx%d", name.c_str(), int(width), int(beamHeight));
    else
        std::swprintf(text, kCalloutCapacity, L"%ls %dx%d\n%ls", name.c_str(), int(width), int(beamHeight),
                      notation.c_str());
    text[kCalloutCapacity - 1] = L'\0';
    const std::wstring shown(text);
    const sys::Point2d at{label.x + 20, label.y - 10};
    render->DrawMText(shown.c_str(), static_cast<unsigned>(shown.size()), &at, textHeight, 0.0, alignment,
                      kWidthFactor, textHeight + 10.0);
}

bool TiLiangData::ParseCallout(const wchar_t* text, std::wstring* said) {
    if (said != nullptr) said->clear();
    const std::wstring input = text != nullptr ? text : L"";
    // The first place where a name, a blank and the size "<digits>x<digits>" follow each other;
    // a width of 0 is the absent beam.
    static const std::wregex pattern(LR"((.*)\s(\d+)x(\d+))", std::regex::ECMAScript);
    std::wsmatch match;
    if (!std::regex_search(input, match, pattern)) {
        name = L"TL";
        width = 0;
        notation.clear();
        return true;
    }
    const std::optional<std::int32_t> w = CalloutNumber(kSizeField, match.str(2), said);
    if (!w) return false;
    const std::optional<std::int32_t> h = CalloutNumber(kSizeField, match.str(3), said);
    if (!h) return false;
    name = match[1].str();
    width = static_cast<std::uint16_t>(*w);
    beamHeight = static_cast<std::uint16_t>(*h);
    const std::wstring rest = input.substr(static_cast<std::size_t>(match.position(3) + match.length(3)));
    const std::size_t feed = rest.find(L'\n');
    notation = feed == std::wstring::npos ? rest : rest.substr(feed + 1);
    StairBeamBars dropped;
    ParseStairBeamNotation(notation, dropped);
    return true;
}

} // namespace mirvale
