// STUB: the groups draw each bar as its line from foot to top (vertical and strengthening) or
// along its edge at its level (horizontal), in the group's colour; the marks, hooks, joints,
// texts and their in-place edits of the wall elevation belong to the elevation's group drawing
// work that follows the editing form.
#include "plugins/durvane/elevation/qiang_gj_shapes.h"

#include <cmath>

#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"

namespace durvane {

namespace {

constexpr int kVerticalColour = 0xFF7402;
constexpr int kHorizontalColour = 0x00C000;
constexpr int kStrengtheningColour = 0x7C7A41;
constexpr int kHighlightColour = 0xFF0000;

void VerticalLine(sys::QuickDraw::IRender* renderer, float x, double bottom, double top) {
    const sys::Point2d a(x, bottom), b(x, top);
    renderer->DrawLine(&a, &b);
}

void DrawItems(const std::vector<LiJinGroupItem>& items, sys::QuickDraw::IRender* renderer) {
    for (const LiJinGroupItem& item : items) {
        if (item.hasUpper && item.upper.bar != nullptr) {
            if (auto* bar = dynamic_cast<CQiang_LiJin*>(item.upper.bar); bar != nullptr && !bar->points.empty())
                VerticalLine(renderer, item.upper.position, bar->points[0].bottom.z, bar->TopElevation(0));
            else if (auto* zq = dynamic_cast<CQiang_ZQJin*>(item.upper.bar); zq != nullptr && !zq->points.empty())
                VerticalLine(renderer, item.upper.position, zq->points[0].bottom.z, zq->TopElevation(0));
        }
        if (item.hasLower && item.lower.bar != nullptr) {
            if (auto* bar = dynamic_cast<CQiang_LiJin*>(item.lower.bar); bar != nullptr && !bar->points.empty())
                VerticalLine(renderer, item.lower.position, bar->points[0].bottom.z, bar->TopElevation(0));
            else if (auto* zq = dynamic_cast<CQiang_ZQJin*>(item.lower.bar); zq != nullptr && !zq->points.empty())
                VerticalLine(renderer, item.lower.position, zq->points[0].bottom.z, zq->TopElevation(0));
        }
    }
}

} // namespace

WallBar* LiJinGroupItem::MainBar() const {
    if (hasUpper) return upper.bar;
    if (hasLower) return lower.bar;
    return nullptr;
}

void LiJinGroupItem::JoinParts() {
    if (!hasUpper || !hasLower) return;
    auto* up = dynamic_cast<CQiang_LiJin*>(upper.bar);
    auto* low = dynamic_cast<CQiang_LiJin*>(lower.bar);
    if (up == nullptr || low == nullptr || up->points.empty() || low->points.empty()) return;
    up->points[0].bottom.z = low->points[0].top.z;
}

std::unique_ptr<SpJinGroupItem> SpJinGroupItem::Clone() const {
    auto copy = std::make_unique<SpJinGroupItem>();
    copy->edge = edge;
    copy->canvas = canvas;
    if (bar != nullptr) copy->bar.reset(static_cast<CQiang_SPGangJin*>(bar->Clone(nullptr)));
    return copy;
}

sys::QuickDraw::IShape* Qiang_LiJin_Zu_Shape::Clone(IShape* target) {
    auto* shape = target != nullptr ? dynamic_cast<Qiang_LiJin_Zu_Shape*>(target) : new Qiang_LiJin_Zu_Shape(canvas);
    if (shape == nullptr) return nullptr;
    shape->canvas = canvas;
    shape->items = items;
    return shape;
}

void Qiang_LiJin_Zu_Shape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr || (canvas != nullptr && !canvas->ShowsVerticalBars())) return;
    renderer->SetColor(highlighted ? kHighlightColour : canvas != nullptr ? canvas->GroupColour(this, kVerticalColour) : kVerticalColour);
    DrawItems(items, renderer);
}

sys::QuickDraw::IShape* Qiang_ZQJin_Zu_Shape::Clone(IShape* target) {
    auto* shape = target != nullptr ? dynamic_cast<Qiang_ZQJin_Zu_Shape*>(target) : new Qiang_ZQJin_Zu_Shape(canvas);
    if (shape == nullptr) return nullptr;
    shape->canvas = canvas;
    shape->items = items;
    return shape;
}

void Qiang_ZQJin_Zu_Shape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr || (canvas != nullptr && !canvas->ShowsVerticalBars())) return;
    renderer->SetColor(highlighted ? kHighlightColour : canvas != nullptr ? canvas->GroupColour(this, kStrengtheningColour) : kStrengtheningColour);
    DrawItems(items, renderer);
}

sys::QuickDraw::IShape* Qiang_SpJin_Zu_Shape::Clone(IShape* target) {
    auto* shape = target != nullptr ? dynamic_cast<Qiang_SpJin_Zu_Shape*>(target) : new Qiang_SpJin_Zu_Shape(canvas);
    if (shape == nullptr) return nullptr;
    shape->canvas = canvas;
    shape->items.clear();
    for (const std::unique_ptr<SpJinGroupItem>& item : items)
        if (item != nullptr) shape->items.push_back(item->Clone());
    return shape;
}

void Qiang_SpJin_Zu_Shape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr || canvas == nullptr || !canvas->ShowsHorizontalBars()) return;
    renderer->SetColor(highlighted ? kHighlightColour : canvas->GroupColour(this, kHorizontalColour));
    for (const std::unique_ptr<SpJinGroupItem>& item : items) {
        if (item == nullptr || item->bar == nullptr || item->bar->RunCount() == 0) continue;
        QiangBarPath& path = item->bar->RunPath(0);
        const auto e = static_cast<std::size_t>(item->edge);
        if (e + 1 >= path.size()) continue;
        const double x1 = canvas->PositionAlongRow(path[e].point);
        const double x2 = canvas->PositionAlongRow(path[e + 1].point);
        for (std::int32_t level : item->bar->RunIndices(0)) {
            const sys::Point2d a(x1, level), b(x2, level);
            renderer->DrawLine(&a, &b);
        }
    }
}

sys::QuickDraw::IShape* Line_TuY::Clone(IShape* target) {
    auto* shape = target != nullptr ? dynamic_cast<Line_TuY*>(target) : new Line_TuY(canvas);
    if (shape == nullptr) return nullptr;
    shape->canvas = canvas;
    shape->start = start;
    shape->end = end;
    return shape;
}

void Line_TuY::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr) return;
    renderer->SetColor(highlighted ? kHighlightColour : 0xFFFFFF);
    const sys::Point2d a(start.x, start.y), b(end.x, end.y);
    renderer->DrawLine(&a, &b);
}

void Line_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    grips->Add(sys::Point2d(start.x, start.y), reinterpret_cast<void*>(std::intptr_t{1}), false);
    grips->Add(sys::Point2d(end.x, end.y), reinterpret_cast<void*>(std::intptr_t{2}), false);
}

void Line_TuY::MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t*, int, sys::QuickDraw*) {
    sys::Point3d& point = reinterpret_cast<std::intptr_t>(gripData) == 1 ? start : end;
    point.x += delta.x;
    point.y += delta.y;
}

} // namespace durvane
