#include "plugins/korvath/notation/in_situ_items.h"

#include "plugins/korvath/notation/bar_list.h"
#include "plugins/korvath/notation/notation_text_ops.h"

namespace korvath::notation {

namespace {

// The first bar list of the work text, blanked out there; empty when none.
std::wstring TakeBarList(std::wstring& work)
{
    for (std::size_t i = 0; i < work.size(); ++i) {
        const std::size_t n = ScanBarList(std::wstring_view(work).substr(i));
        if (n == 0) continue;
        std::wstring bars = work.substr(i, n);
        for (std::size_t k = i; k < i + n; ++k) work[k] = L'\n';
        return bars;
    }
    return {};
}

std::wstring Shown(const std::wstring& text, bool glyph)
{
    return glyph ? ToGradeGlyphs(text) : text;
}

} // namespace

std::wstring beamyuanwei::Format(bool glyph) const
{
    return Shown(text_, glyph);
}

bool beamyuanwei::Parse(std::wstring_view text)
{
    std::wstring work = NotationWorkText(text);
    SetText(TakeBarList(work));
    return !text_.empty();
}

std::wstring beamyuanwei_top::Format(bool glyph) const
{
    std::wstring out;
    if (elevation_ != kNoElevation) {
        if (elevation_ >= 0) out += L'+';
        out += FormatMetres(elevation_);
        if (elevation_ == 0) out += L".0";
    }
    if (!out.empty() && !text_.empty()) out += L'\n';
    out += Shown(text_, glyph);
    return out;
}

bool beamyuanwei_top::Parse(std::wstring_view text)
{
    text_.clear();
    elevation_ = kNoElevation;
    std::wstring work = NotationWorkText(text);
    SetText(TakeBarList(work));
    for (std::size_t i = 0; i < work.size(); ++i) {
        int value = 0;
        if (ParseElevationToken(std::wstring_view(work).substr(i), i > 0 ? work[i - 1] : L'\0', &value) != 0) {
            elevation_ = value;
            break;
        }
    }
    return !text_.empty() || elevation_ != kNoElevation;
}

std::wstring beamyuanwei_bottom::Format(bool glyph) const
{
    std::wstring out;
    auto line = [&](const std::wstring& text) {
        if (!out.empty()) out += L'\n';
        out += text;
    };
    if (Section.width != 0) line(Section.Format());
    if (Stirrups.denseSpacing != 0) line(Stirrups.Format(glyph));
    if (!text_.empty()) line(Shown(text_, glyph));
    if (!SideBars.IsEmpty()) line(SideBars.Format(glyph));
    if (!Tie.IsEmpty()) line(Tie.Format(glyph));
    if (Haunch.length != 0 && Haunch.height != 0) line(Haunch.Format(glyph));
    if (!Bent.IsEmpty()) line(Bent.Format(glyph));
    if (!Diagonal.IsEmpty()) line(Diagonal.Format(glyph));
    return out;
}

bool beamyuanwei_bottom::Parse(std::wstring_view text)
{
    std::wstring work = NotationWorkText(text);
    const bool items = ParseNotationItems(work, this, true);
    SetText(TakeBarList(work));
    return items || !text_.empty();
}

void beamyuanwei_bottom::ListItems(std::vector<std::pair<int, std::wstring>>& out) const
{
    if (Section.width != 0) out.emplace_back(1, Section.Format());
    if (Stirrups.denseSpacing != 0) out.emplace_back(2, Stirrups.Format(true));
    if (!text_.empty()) out.emplace_back(3, ToGradeGlyphs(text_).substr(0, 254));
    if (!SideBars.IsEmpty()) out.emplace_back(4, SideBars.Format(true));
    if (!Tie.IsEmpty()) out.emplace_back(5, Tie.Format(true));
}

} // namespace korvath::notation
