// The in-situ texts a span shows in the formwork edition, which carries no bars: the top
// elevation offset in metres and the span's own section and haunch size.
#pragma once

#include <string>

namespace korvath {

class BeamSpanModel;

// "+" for 0 or more, then the offset in metres rounded half up to two decimals with one
// decimal kept (-100 "-0.1", 0 "+0.0", 1234 "+1.23"); at most 9 characters.
std::wstring FormworkTopOffsetText(int offsetMillimetres);

// The span's own section ("300x600"), then on a line of its own its own haunch size
// ("YL500x250"); either may be absent, so the text may be empty. At most 255 characters.
std::wstring FormworkBottomText(const BeamSpanModel& span);
// The same text in place of what `out` held, in its storage.
void FormworkBottomTextInto(const BeamSpanModel& span, std::wstring& out);

// The texts above and below a span in the plan: its top and bottom notes, or in the formwork
// edition its top offset (when the note sets one) and FormworkBottomText; empty where there
// is nothing to show.
std::wstring SpanTopNoteText(const BeamSpanModel& span, bool formwork);
std::wstring SpanBottomNoteText(const BeamSpanModel& span, bool formwork);
// The same texts in place of what `out` held, in its storage: the plan writes them every
// frame.
void SpanTopNoteTextInto(const BeamSpanModel& span, bool formwork, std::wstring& out);
void SpanBottomNoteTextInto(const BeamSpanModel& span, bool formwork, std::wstring& out);

} // namespace korvath
