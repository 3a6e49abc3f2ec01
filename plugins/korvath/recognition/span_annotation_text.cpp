/*
 * Writes a normalised copy of an annotation text into the span's note for the given position code,
 * then resets the span's caches so that they are not left over from the old note.
 */
#include "plugins/korvath/recognition/span_annotation_text.h"

#include <string>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/specs/notation_text.h"

namespace korvath {

void SetAnnotationText(BeamSpanModel& span, int code, std::wstring_view text, ZrdFoucs* /*beam*/) {
    std::wstring plain(text);
    NormalizeNotationText(plain);
    switch (code) {
    case kAnnotationTopMiddle:
        span.topNote.Parse(plain);
        break;
    case kAnnotationBottomMiddle:
        span.bottomNote.Parse(plain);
        break;
    // The support items: start, start second row, end, end second row.
    case kAnnotationTopLeft:
        span.supportNotes[0].Parse(plain);
        break;
    case kAnnotationBottomLeft:
        // Support notes run start before end, unlike the codes: 1280 goes to item 1, 1024 to item
        // 2.
        span.supportNotes[1].Parse(plain);
        break;
    case kAnnotationTopRight:
        span.supportNotes[2].Parse(plain);
        break;
    case kAnnotationBottomRight:
        span.supportNotes[3].Parse(plain);
        break;
    default:
        // An unknown code leaves before the reset, so the span stays untouched.
        return;
    }
    span.ResetCaches();
}

} // namespace korvath
