// QuickKuaShape's in-situ annotation items: their texts from the span model, their places
// above and below the span, and the item under a point.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

namespace {

constexpr double kTextHeight = 150.0;
constexpr double kWidthFactor = 0.7;
// Above the span's name, and clear under the span's outline.
constexpr double kAbove = 300.0;
constexpr double kBelow = 60.0;

// Carries the span through the untyped user pointer of the hit test. It lives on AnnotationAt's
// stack and is valid only until that method returns.
struct Hit {
    const QuickKuaShape* span;
};

void* DrawForHit(void* user, sys::QuickDraw::IRender* pick) {
    static_cast<const Hit*>(user)->span->DrawAnnotations(pick);
    return nullptr;
}

} // namespace

// The inverse of AnnotationCode: 768 gives 2, while 300 is no multiple of 256 and 0 is below the
// range, so both give -1.
int QuickKuaShape::AnnotationIndex(int code) {
    return code >= 256 && code <= 1536 && code % 256 == 0 ? code / 256 - 1 : -1;
}

// A new item needs a letter here, a place in AnnotationPlace, a larger annotations array and a
// higher limit in AnnotationIndex.
wchar_t QuickKuaShape::AnnotationLetter(int code) {
    switch (code) {
    case 256: return L'l';
    case 512: return L'm';
    case 768: return L'n';
    case 1024: return L'o';
    case 1280: return L'p';
    case 1536: return L'q';
    default: return 0;
    }
}

void QuickKuaShape::LoadAnnotations(const BeamSpanModel& span) {
    for (std::size_t i = 0; i < annotations.size(); ++i) span.AnnotationText(annotations[i], AnnotationLetter(AnnotationCode(i)));
}

const std::wstring& QuickKuaShape::AnnotationText(int code) const {
    // Static, so the reference returned for an unknown code stays valid after the call.
    static const std::wstring none;
    const int index = AnnotationIndex(code);
    return index < 0 ? none : annotations[static_cast<std::size_t>(index)];
}

// The place and alignment are written only when the answer is true; without an outline there is
// nothing to stand on.
bool QuickKuaShape::AnnotationPlace(std::size_t index, sys::Point2d& at, int& alignment) const {
    if (outlines.empty() || outlines.front().empty()) return false;
    double low = outlines.front().front().y, high = low;
    for (const sys::Point2d& p : outlines.front()) low = std::min(low, p.y), high = std::max(high, p.y);
    const double left = startPoint.x + 50.0, right = endPoint.x - 50.0, middle = (startPoint.x + endPoint.x) / 2.0;
    // An outline from y = -150 to 150 puts the upper texts at 450 and the lower ones at -210.
    const double top = high + kAbove, bottom = low - kBelow;
    // Horizontal anchor in bits 0-1, vertical in bits 2-3 (0 baseline, 2 top).
    switch (AnnotationCode(index)) {
    case 256: at = {middle, top}, alignment = 1; break;
    // 9 is 1 + (2 << 2): centred, with the text hanging from its top so that it grows away from
    // the span.
    case 512: at = {middle, bottom}, alignment = 9; break;
    case 768: at = {left, top}, alignment = 0; break;
    case 1024: at = {right, top}, alignment = 2; break;
    case 1280: at = {left, bottom}, alignment = 8; break;
    case 1536: at = {right, bottom}, alignment = 10; break;
    default: return false;
    }
    return true;
}

void QuickKuaShape::DrawAnnotations(sys::QuickDraw::IRender* renderer) const {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFFFFF);
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        sys::Point2d at;
        int alignment = 0;
        if (annotations[i].empty() || !AnnotationPlace(i, at, alignment)) continue;
        // The code travels as a pointer value that is never dereferenced; AnnotationAt casts it
        // back to a number.
        renderer->SetItem(reinterpret_cast<const void*>(static_cast<std::intptr_t>(AnnotationCode(i))));
        renderer->SetTextKey(AnnotationCode(i));
        renderer->DrawText(annotations[i].c_str(), static_cast<int>(annotations[i].size()), at, kTextHeight, 0.0,
                           alignment, kWidthFactor);
        // Both marks are cleared after each text so that later drawing is not taken for this item.
        renderer->SetTextKey(0);
        renderer->SetItem(nullptr);
    }
}

int QuickKuaShape::AnnotationAt(sys::QuickDraw& canvas, const sys::Point2d& point) const {
    if (canvas.renderer != nullptr && canvas.renderer->Command(100, nullptr) == 1) {
        Hit hit{this};
        const auto code = reinterpret_cast<std::intptr_t>(canvas.HitTestAt(&DrawForHit, &hit, point));
        // A null hit becomes 0, which is no item code, so a miss and a foreign item both answer 0.
        return AnnotationIndex(static_cast<int>(code)) >= 0 ? static_cast<int>(code) : 0;
    }
    // No display to pick strokes on: each text's box, its characters at the width factor.
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        sys::Point2d at;
        int alignment = 0;
        if (annotations[i].empty() || !AnnotationPlace(i, at, alignment)) continue;
        // Four characters make 4 * 150 * 0.7 = 420; centred on x = 3000 the box runs from 2790 to
        // 3210.
        const double width = static_cast<double>(annotations[i].size()) * kTextHeight * kWidthFactor;
        const double x0 = at.x - width * ((alignment & 3) == 1 ? 0.5 : (alignment & 3) == 2 ? 1.0 : 0.0);
        // A top-anchored text lies below its point, the others stand on it.
        const double y0 = (alignment >> 2) == 2 ? at.y - kTextHeight : at.y;
        if (point.x >= x0 && point.x <= x0 + width && point.y >= y0 && point.y <= y0 + kTextHeight)
            return AnnotationCode(i);
    }
    return 0;
}

} // namespace korvath
