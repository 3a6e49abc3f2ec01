/*
 * Writes the texts above and below a span for the ordinary and the formwork edition. The ordinary
 * edition lets the notes format themselves; the formwork edition builds its own text from the top
 * offset, or from the section and haunch. The Into functions do the work in the caller's string
 * and clear it when there is nothing to show, so no text of an earlier call survives. Their
 * namesakes wrap them around a fresh string.
 */
#include "plugins/korvath/beam/span_formwork_texts.h"

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/specs/wide_text_writer.h"
#include "tolvek/ui/text/text_string.h"

namespace korvath {

namespace {

constexpr std::size_t kTopCapacity = 9;
constexpr std::size_t kBottomCapacity = 255;

} // namespace

std::wstring FormworkTopOffsetText(int offsetMillimetres)
{
    ui::String text;
    // Only the plus is added by hand, and zero takes it too.
    if (offsetMillimetres >= 0) text.push_back(L'+');
    text.AppendDouble(offsetMillimetres * 0.001, -2);
    std::wstring out(text.begin(), text.end());
    // The cut drops trailing characters: 123456780 mm would read "+123456.78", ten characters, and
    // loses its last digit.
    if (out.size() > kTopCapacity) out.resize(kTopCapacity);
    return out;
}

void FormworkBottomTextInto(const BeamSpanModel& span, std::wstring& out)
{
    out.clear();
    WideTextWriter writer(out);
    const notation::BeamSection& section = span.bottomNote.Section;
    if (!section.IsEmpty()) section.WriteText(writer);
    const notation::HaunchSpec& haunch = span.bottomNote.Haunch;
    if (!haunch.IsEmpty()) {
        // The break only separates: a haunch without a section starts on the first line.
        if (!out.empty()) writer.Put(L'\n');
        haunch.WriteSizeText(writer);
    }
    if (out.size() > kBottomCapacity) out.resize(kBottomCapacity);
}

std::wstring FormworkBottomText(const BeamSpanModel& span)
{
    std::wstring out;
    FormworkBottomTextInto(span, out);
    return out;
}

void SpanTopNoteTextInto(const BeamSpanModel& span, bool formwork, std::wstring& out)
{
    if (!formwork) {
        if (span.topNote.IsEmpty())
            out.clear();
        else
            span.topNote.FormatInto(out, true);
        return;
    }
    const int elevation = span.topNote.GetElevation();
    // An offset of 0 is a real value and shows as "+0.0"; only the marker for an unset elevation
    // leaves the text empty.
    if (elevation != notation::beamyuanwei_top::kNoElevation)
        out = FormworkTopOffsetText(elevation);
    else
        out.clear();
}

void SpanBottomNoteTextInto(const BeamSpanModel& span, bool formwork, std::wstring& out)
{
    if (!formwork) {
        if (span.bottomNote.IsEmpty())
            out.clear();
        else
            span.bottomNote.FormatInto(out, true);
        return;
    }
    FormworkBottomTextInto(span, out);
}

std::wstring SpanTopNoteText(const BeamSpanModel& span, bool formwork)
{
    std::wstring out;
    SpanTopNoteTextInto(span, formwork, out);
    return out;
}

std::wstring SpanBottomNoteText(const BeamSpanModel& span, bool formwork)
{
    std::wstring out;
    SpanBottomNoteTextInto(span, formwork, out);
    return out;
}

} // namespace korvath
