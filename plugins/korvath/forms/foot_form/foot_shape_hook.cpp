/*
 * Draws the footing's block with its bar lines and texts, and turns an edited text into a change
 * of the hook's own params. Bar texts are drawn under a tag, and SetText uses the tag it gets to
 * find the value. Bar direction 1 is X and 2 is Y for both showing and editing.
 */
#include "plugins/korvath/forms/foot_form/foot_shape_hook.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "plugins/korvath/forms/foot_form/foot_shape_io.h"
#include "plugins/korvath/forms/foot_form/footing_picture.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace korvath {

namespace {

using Monitor = ui::ShapeControl::Monitor;

constexpr std::uint32_t kBars = 0xFF00FF;
constexpr std::uint32_t kBarText = 0xD80000;

int PictureFont(Monitor* monitor) {
    // Asked once; the canvas keeps its fonts for the module's life.
    static const int font = monitor->GetFont(L"Arial", 100);
    return font;
}

} // namespace

void FootShapeHook::Draw(Monitor* m) {
    using namespace picture;
    const int font = PictureFont(m);
    DrawBlock(m, params, font);
    // Checked after DrawBlock, so hiding the bars leaves the block itself visible.
    if (list_ != nullptr && list_->barsHidden) return;
    Line(m, 30, 200, 970, 200, kBars, 15);
    Text(m, kBarsX, params.BarsText(1), 420, 195, font, 0, kBelow, kBarText);
    Line(m, 800, 30, 800, 970, kBars, 10);
    Text(m, kBarsY, params.BarsText(2), 805, 600, font, kUpright, kBelow, kBarText);
}

void FootShapeHook::SetText(int tag, const wchar_t* text, int length) {
    // A null text counts as empty and a negative length as 0.
    const std::wstring_view typed = text != nullptr ? std::wstring_view(text, static_cast<std::size_t>(std::max(length, 0)))
                                                    : std::wstring_view();
    // The bar tags are tried only when EditBlock answers false.
    if (!picture::EditBlock(params, tag, typed) && (tag == kBarsX || tag == kBarsY))
        params.SetBarsText(typed, tag == kBarsX ? 1 : 2);
    if (list_ != nullptr) list_->changed = true;
}

} // namespace korvath
