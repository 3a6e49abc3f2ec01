#include "plugins/pellimor/rebar_editor/view_left.h"

#include <cmath>

#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/rebar_editor/view_right.h"

namespace pellimor {

View_Left::View_Left(CZhuJin_GangJin* b, std::int32_t k, std::int32_t offset)
    : bar(b), sourceBar(b), kind(k), sectionOffset(offset) {
    if (b == nullptr || b->Owner() == nullptr || b->runs.empty()) return;
    position = b->RunWorldPosition(0);
    position.y += offset;
    connectionOffset = b->runs.front().crankOffset;
}

View_Left::~View_Left() {
    if (bar != sourceBar) delete bar;
}

sys::QuickDraw::IShape* View_Left::Clone(IShape* target) {
    if (target == nullptr) {
        auto* copy = new View_Left;
        copy->sourceBar = sourceBar;
        copy->bar = bar != nullptr ? static_cast<CZhuJin_GangJin*>(bar->Clone(nullptr)) : nullptr;
        copy->position = position;
        copy->connectionOffset = connectionOffset;
        copy->kind = kind;
        copy->textHeight = textHeight;
        copy->sectionOffset = sectionOffset;
        return copy;
    }
    auto* live = dynamic_cast<View_Left*>(target);
    if (live == nullptr) return nullptr;
    if (live->bar != nullptr && bar != nullptr) bar->Clone(live->bar);
    live->position = position;
    live->connectionOffset = connectionOffset;
    live->kind = kind;
    live->textHeight = textHeight;
    live->sectionOffset = sectionOffset;
    return live;
}

void View_Left::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    (void)renderer;
    (void)highlighted;
}

void View_Left::MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t* text, int textLength,
                         sys::QuickDraw* canvas) {
    (void)gripData;
    (void)text;
    (void)textLength;
    (void)canvas;
    connectionOffset = connectionOffset.Add(delta);
}

CZhuJin_GangJin* View_Left::FindLowerBarAt(sys::Point2d& offset, const std::vector<CZhuJin_GangJin*>& lowerBars,
                                           const std::vector<View_Right*>& positions) const {
    if (bar == nullptr || bar->runs.empty()) return nullptr;
    const sys::Point2d P = bar->RunWorldPosition(0);
    const sys::Point2d T = P.Add(offset);
    for (CZhuJin_GangJin* lower : lowerBars) {
        if (lower == nullptr || lower->runs.empty() || lower->Owner() == nullptr) continue;
        const sys::Point2d Q = lower->RunWorldPosition(0);
        if (!(std::abs(Q.x - T.x) < 4 && std::abs(Q.y - T.y) < 4)) continue;
        offset = sys::Point2d(Q.x - P.x, Q.y - P.y);
        for (const View_Right* v : positions) {
            if (v == nullptr || !v->hasLower || v->lower.bar != lower) continue;
            if (v->hasCurrent && v->current.bar != nullptr && v->current.bar != bar) return nullptr;
        }
        return lower;
    }
    return nullptr;
}

} // namespace pellimor
