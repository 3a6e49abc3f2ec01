#include "plugins/korvath/beam/span_formwork_texts.h"

#include "plugins/korvath/beam/beam_span_model.h"
#include "tolvek/ui/text/text_string.h"

namespace korvath {

namespace {

constexpr std::size_t kTopCapacity = 9;
constexpr std::size_t kBottomCapacity = 255;

} // namespace

std::wstring FormworkTopOffsetText(int offsetMillimetres)
{
    ui::String text;
    if (offsetMillimetres >= 0) text.push_back(L'+');
    text.AppendDouble(offsetMillimetres * 0.001, -2);
    std::wstring out(text.begin(), text.end());
    if (out.size() > kTopCapacity) out.resize(kTopCapacity);
    return out;
}

std::wstring FormworkBottomText(const BeamSpanModel& span)
{
    std::wstring out;
    const notation::BeamSection& section = span.bottomNote.Section;
    if (!section.IsEmpty()) out = section.Format();
    const notation::HaunchSpec& haunch = span.bottomNote.Haunch;
    if (!haunch.IsEmpty()) {
        if (!out.empty()) out += L'\n';
        out += haunch.FormatSize();
    }
    if (out.size() > kBottomCapacity) out.resize(kBottomCapacity);
    return out;
}

std::wstring SpanTopNoteText(const BeamSpanModel& span, bool formwork)
{
    if (!formwork) return span.topNote.IsEmpty() ? std::wstring() : span.topNote.Format(true);
    const int elevation = span.topNote.GetElevation();
    return elevation != notation::beamyuanwei_top::kNoElevation ? FormworkTopOffsetText(elevation) : std::wstring();
}

std::wstring SpanBottomNoteText(const BeamSpanModel& span, bool formwork)
{
    if (!formwork) return span.bottomNote.IsEmpty() ? std::wstring() : span.bottomNote.Format(true);
    return FormworkBottomText(span);
}

} // namespace korvath
