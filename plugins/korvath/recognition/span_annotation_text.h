// SetAnnotationText: hands one in-situ annotation text of a drawn span to the span, which
// parses it into the item that the position code names.
#pragma once

#include <string_view>

namespace korvath {

class BeamSpanModel;
class ZrdFoucs;

// Position codes of the in-situ annotation items.
enum AnnotationCode : int {
    kAnnotationTopMiddle = 256,
    kAnnotationBottomMiddle = 512,
    kAnnotationTopLeft = 768,
    kAnnotationTopRight = 1024,
    kAnnotationBottomLeft = 1280,
    kAnnotationBottomRight = 1536,
};

// Other codes do nothing; beam may be null.
void SetAnnotationText(BeamSpanModel& span, int code, std::wstring_view text, ZrdFoucs* beam);

} // namespace korvath
