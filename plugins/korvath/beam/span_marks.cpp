// The marks of a span where secondary beams rest on it: finding or adding one at a
// position, completing them from the module's rules, and copying them between spans.
#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "tolvek/sys/geometry/number_text.h"

namespace korvath {

namespace {

// The flag of a mark buffer that asks the rules for a complete mark.
constexpr std::uint8_t kAutomaticRequest = 127;

// Length of the dense stirrup zone at each end of a span, from the floor's rule.
int DenseZoneLength(const FloorBeamSettings& rules, int width, int height, int length)
{
    int dense = 0;
    ModuleBeamSettings().EvaluateWithSeismicMinimum(rules.denseZone, width, height, length, &dense);
    return dense;
}

// The additional-stirrup count text for the spacing, and on a request the hanger bars'
// default spec and bend angle; the rules take the request flag from the record they read.
void MarkBarsFromSettings(const FloorBeamSettings& rules, const notation::BeamSection& section, int spacing,
                          JunctionHangerSettings* buffer)
{
    FloorBeamSettings request;
    request.hangerBars = rules.hangerBars;
    request.hangerBars.attr = buffer->attr;
    ModuleBeamSettings().SelectBeamMouthHangerBars(request, section.height, spacing, buffer);
}

JunctionHangerSettings MarkBuffer(std::uint8_t flag)
{
    JunctionHangerSettings buffer;
    buffer.Reset();
    buffer.attr = flag;
    return buffer;
}

bool HasHangerBars(const SpanMark& mark) { return mark.hangerBar.IsSet(); }

} // namespace

void BeamSpanModel::FindOrAddMark(int position, int width, bool automatic, ZrdFoucs* beam, RebarSpecN hangerBars)
{
    SpanMark* mark = nullptr;
    for (SpanMark& m : marks) {
        if (std::abs(static_cast<double>(position) - m.position) < m.width * 0.5) {
            mark = &m;
            break;
        }
    }
    if (mark != nullptr) {
        if (HasHangerBars(*mark) || !automatic) return;
    } else {
        SpanMark added;
        added.position = position;
        // The width is stored in 16 bits; one beyond is held at the limit, not wrapped.
        added.width = static_cast<std::uint16_t>(std::clamp(width, 0, 0xFFFF));
        marks.push_back(added);
        mark = &marks.back();
    }
    if (!hangerBars.spec.IsEmpty()) mark->hangerBar = hangerBars;
    CompleteMark(beam, MarkBuffer(automatic ? kAutomaticRequest : 0), *mark);
}

void BeamSpanModel::CompleteMark(ZrdFoucs* beam, JunctionHangerSettings buffer, SpanMark& mark)
{
    notation::BeamSection section;
    QueryBeamSpan(*this, kSpanSection, beam, &section);
    StirrupSpec stirrups;
    QueryBeamSpan(*this, kSpanStirrups, beam, &stirrups);
    const FloorBeamSettings& rules = BeamSettings::CurrentFloorBeamSettings();

    int spacing = stirrups.denseSpacing;
    if (stirrups.normalSpacing != 0) {
        const int length = static_cast<int>(Length());
        const int dense = DenseZoneLength(rules, section.width, section.height, length);
        if (dense < mark.position && mark.position < length - dense) spacing = stirrups.normalSpacing;
    }

    const bool automatic = buffer.attr == kAutomaticRequest;
    MarkBarsFromSettings(rules, section, spacing, &buffer);
    const double count = buffer.bars.empty() ? 0.0 : sys::ParseDouble(buffer.bars.c_str());
    // The count is stored in a byte: a table entry beyond it is held at the byte's limit.
    mark.extraStirrups = !(count >= 1.0) ? 0 : static_cast<std::uint8_t>(std::min(count, 255.0));

    if (!automatic) return;
    mark.text = ModuleBeamSettings().hangerBars.bars.substr(0, SpanMark::kMaxText);
    mark.hangerFlag = buffer.attr;
    if (mark.hangerBar.spec.IsEmpty()) mark.hangerBar = buffer.spec;
    if (mark.hangerBar.spec.IsEmpty()) mark.hangerFlag = 0;
}

void BeamSpanModel::RefreshMarks(ZrdFoucs* beam)
{
    for (SpanMark& mark : marks) CompleteMark(beam, MarkBuffer(mark.hangerFlag != 0 ? kAutomaticRequest : 0), mark);
}

void BeamSpanModel::GetMarks(std::vector<SpanMark>* out) const { *out = marks; }

void BeamSpanModel::CopyAnnotationsFrom(BeamSpanModel& target, const BeamSpanModel& source, bool reversed)
{
    // Taken before the target changes: a span may mirror its own notes and marks.
    const std::vector<SpanMark> sourceMarks = source.marks;
    const notation::beamyuanwei notes[4] = {source.supportNotes[0], source.supportNotes[1], source.supportNotes[2],
                                            source.supportNotes[3]};
    target.topNote = source.topNote;
    target.bottomNote = source.bottomNote;
    // The bottom note holds the span's own section: the outline and the solid follow it.
    target.ResetCaches();
    target.marks.clear();
    if (!reversed) {
        target.marks = sourceMarks;
        for (int i = 0; i < 4; ++i) target.supportNotes[i] = notes[i];
        return;
    }
    target.supportNotes[0] = notes[2];
    target.supportNotes[1] = notes[3];
    target.supportNotes[2] = notes[0];
    target.supportNotes[3] = notes[1];
    if (sourceMarks.empty()) return;
    const auto sourceLength = static_cast<std::int64_t>(source.Length());
    const auto targetLength = static_cast<std::int64_t>(target.Length());
    for (const SpanMark& mark : sourceMarks) {
        const std::int64_t position = sourceLength - mark.position;
        if (position < 0 || position > targetLength) continue;
        SpanMark mirrored = mark;
        mirrored.position = static_cast<std::int32_t>(position);
        target.marks.push_back(mirrored);
    }
}

} // namespace korvath
