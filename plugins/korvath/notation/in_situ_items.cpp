#include "plugins/korvath/notation/in_situ_items.h"

#include "plugins/korvath/notation/bar_list.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/specs/wide_text_writer.h"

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

} // namespace

std::size_t beamyuanwei::GetText(wchar_t* buffer, std::size_t capacity) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { out.Put(text_); });
}

void beamyuanwei::WriteText(WideTextWriter& out, bool glyph) const
{
    glyph ? WriteGradeGlyphs(text_, out) : out.Put(text_);
}

std::wstring beamyuanwei::Format(bool glyph) const
{
    return WrittenText([&](WideTextWriter& out) { WriteText(out, glyph); });
}

std::size_t beamyuanwei::Format(wchar_t* buffer, std::size_t capacity, bool glyph) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteText(out, glyph); });
}

void beamyuanwei::FormatInto(std::wstring& out, bool glyph) const
{
    RewrittenText(out, [&](WideTextWriter& writer) { WriteText(writer, glyph); });
}

bool beamyuanwei::Parse(std::wstring_view text)
{
    std::wstring work = NotationWorkText(text);
    SetText(TakeBarList(work));
    return !text_.empty();
}

void beamyuanwei_top::WriteText(WideTextWriter& out, bool glyph) const
{
    const std::size_t start = out.Length();
    if (elevation_ != kNoElevation) {
        if (elevation_ >= 0) out.Put(L'+');
        WriteMetres(elevation_, out);
        if (elevation_ == 0) out.Put(L".0");
    }
    if (out.Length() != start && !text_.empty()) out.Put(L'\n');
    beamyuanwei::WriteText(out, glyph);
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

void beamyuanwei_bottom::WriteText(WideTextWriter& out, bool glyph) const
{
    const std::size_t start = out.Length();
    auto line = [&]() {
        if (out.Length() != start) out.Put(L'\n');
    };
    if (Section.width != 0) line(), Section.WriteText(out);
    if (Stirrups.denseSpacing != 0) line(), Stirrups.WriteText(out, glyph);
    if (!text_.empty()) line(), beamyuanwei::WriteText(out, glyph);
    if (!SideBars.IsEmpty()) line(), SideBars.WriteText(out, glyph);
    if (!Tie.IsEmpty()) line(), Tie.WriteText(out, glyph);
    if (Haunch.length != 0 && Haunch.height != 0) line(), Haunch.WriteText(out, glyph);
    if (!Bent.IsEmpty()) line(), Bent.WriteText(out, glyph);
    if (!Diagonal.IsEmpty()) line(), Diagonal.WriteText(out, glyph);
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
