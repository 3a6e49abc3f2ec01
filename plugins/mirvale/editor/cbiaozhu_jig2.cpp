/*
 * Asks for two points and previews their dimension through the cursor while a third is asked for.
 * Any answer but 1 to the first two prompts ends the command; the third answer is not used.
 */
#include "plugins/mirvale/editor/cbiaozhu_jig2.h"

#include "tolvek/sys/plugin/cursor_dimension.h"

namespace mirvale {

void CBiaoZhu_Jig2::Draw(sys::QuickDraw::IRender* r, const sys::Point2d& cursor, const POINT&) {
    sys::DrawCursorDimension(r, first, second, cursor, 0.0);
}

void CmdMeasure(sys::QuickDraw* canvas) {
    if (canvas == nullptr) return;
    sys::Point2d first, second, third;
    if (canvas->GetPoint(L"指定第1点", &first, nullptr) != 1) return;
    if (canvas->GetPointWithBase(L"指定第2点", first, &second, nullptr) != 1) return;
    CBiaoZhu_Jig2 jig(first, second);
    canvas->GetPointWithJig(L"指定第3点", &jig, &third, nullptr);
}

} // namespace mirvale
