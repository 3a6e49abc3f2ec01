/*
 * Draws the bar groups of a wall elevation, copies them for undo and passes typed texts on to
 * their bars. Draw settles colours, span and positions and leaves the lines to the slot and run
 * functions, which key their texts by item index. SetText gets such a key back, cuts the code out
 * of it, checks the text and runs the edit inside an undo record. Clone works both ways: without a
 * target it makes a snapshot, with one it restores. Vertical and strengthening snapshots also save
 * the state of bars they merely point at, while horizontal groups copy the bars they own.
 */
#include "plugins/durvane/elevation/qiang_gj_shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/elevation/qiang_gj_group_texts.h"
#include "plugins/durvane/forms/form_qgang_jin.h"

namespace durvane {

namespace {

constexpr int kDowelColour = 0x008000;
constexpr int kBarColour = 0xFFFF00;
constexpr int kHorizontalColour = 0x0D5E5C;
constexpr int kStrengtheningColour = 0x7C7A41;
constexpr int kHighlightColour = 0xFF0000;

ElevationSpan SpanOf(const CQiangGouJian_CS_Zu* canvas) {
    if (canvas == nullptr) return {};
    return {canvas->bottom, canvas->top};
}

// A typed text on a group: the change as one undo record of the canvas, counted as an edit of
// the form; without a canvas the change alone.
template <typename Change>
void Recorded(sys::QuickDraw* quick, sys::QuickDraw::IShape* shape, CQiangGouJian_CS_Zu* canvas, Change change) {
    // With no canvas to record on, the change is made directly and the form's edit count stays as
    // it was.
    if (quick == nullptr) {
        change();
        return;
    }
    quick->BeginRecord();
    if (canvas != nullptr && canvas->form != nullptr) ++canvas->form->editCount;
    // The shape has to be recorded before the change runs, since the record is meant to hold the
    // bars as they were.
    quick->RecordModify(shape);
    change();
    quick->EndRecord();
}

// The length is passed along, so the text needs no terminator; a null text counts as an empty one.
std::wstring Typed(const wchar_t* text, unsigned length) {
    return text == nullptr ? std::wstring() : std::wstring(text, length);
}

// Copying the items copies just the bar pointers, which still lead to the live bars. SaveBars then
// gives the copy bars of its own, so later edits do not reach the snapshot.
std::vector<LiJinGroupItem> Snapshot(const std::vector<LiJinGroupItem>& items) {
    std::vector<LiJinGroupItem> copy = items;
    for (LiJinGroupItem& item : copy) item.SaveBars();
    return copy;
}

// A live group takes the snapshot's items and its bars their saved state.
void Restore(std::vector<LiJinGroupItem>& live, const std::vector<LiJinGroupItem>& snapshot) {
    // The assignment shares the saved bars with the snapshot. RestoreBars drops the live group's
    // share afterwards, while the snapshot keeps its own and can be restored again.
    live = snapshot;
    for (LiJinGroupItem& item : live) item.RestoreBars();
}

// A snapshot (no target) keeps the bars' state beside the pointers; restoring it into the live
// group puts that state back into the bars the form holds.
template <class Shape> sys::QuickDraw::IShape* CloneBarPairGroup(Shape& self, sys::QuickDraw::IShape* target) {
    if (target == nullptr) {
        auto* shape = new Shape(self.canvas);
        shape->items = Snapshot(self.items);
        return shape;
    }
    auto* shape = dynamic_cast<Shape*>(target);
    // A target of another shape type is refused before anything in it is changed.
    if (shape == nullptr) return nullptr;
    shape->canvas = self.canvas;
    Restore(shape->items, self.items);
    return shape;
}

} // namespace

// The upper bar stands for the item whenever hasUpper is set; the dowel is taken only for an item
// without one. The result is null when the item has neither.
WallBar* LiJinGroupItem::MainBar() const {
    if (hasUpper) return upper.bar;
    if (hasLower) return lower.bar;
    return nullptr;
}

void LiJinGroupItem::SaveBars() {
    for (Part* part : {&upper, &lower}) {
        // An older saved state is dropped first, so a part without a bar ends up with nothing
        // saved.
        part->saved.reset();
        if (part->bar != nullptr)
            part->saved.reset(static_cast<const WallBar*>(part->bar->Clone(nullptr)));
    }
}

void LiJinGroupItem::RestoreBars() {
    for (Part* part : {&upper, &lower}) {
        // The state is written into the existing bar object and the pointer stays the same, so
        // whoever else holds that bar sees the restored values. A part with nothing saved is left
        // alone.
        if (part->bar != nullptr && part->saved != nullptr) part->saved->Clone(part->bar);
        part->saved.reset();
    }
}

// Works on pairs of CQiang_LiJin that both have points, and leaves other items unchanged. With a
// dowel top at 700 the upper bar's bottom becomes 700; its stored top does not move, so the bar's
// length changes.
void LiJinGroupItem::JoinParts() {
    if (!hasUpper || !hasLower) return;
    auto* up = dynamic_cast<CQiang_LiJin*>(upper.bar);
    auto* low = dynamic_cast<CQiang_LiJin*>(lower.bar);
    if (up == nullptr || low == nullptr || up->points.empty() || low->points.empty()) return;
    up->points[0].bottom.z = low->points[0].top.z;
}

// The copy gets a bar of its own, so the two items can be edited apart. The canvas pointer is
// shared, and an item without a bar yields a copy without one.
std::unique_ptr<SpJinGroupItem> SpJinGroupItem::Clone() const {
    auto copy = std::make_unique<SpJinGroupItem>();
    copy->edge = edge;
    copy->canvas = canvas;
    if (bar != nullptr) copy->bar.reset(static_cast<CQiang_SPGangJin*>(bar->Clone(nullptr)));
    return copy;
}

sys::QuickDraw::IShape* Qiang_LiJin_Zu_Shape::Clone(IShape* target) {
    return CloneBarPairGroup(*this, target);
}

void Qiang_LiJin_Zu_Shape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    // Without a canvas the group is still drawn, in the default colours and with a span of 0 to 0.
    if (renderer == nullptr || (canvas != nullptr && !canvas->ShowsVerticalBars())) return;
    const int barColour = canvas != nullptr ? canvas->GroupColour(this, kBarColour) : kBarColour;
    const int dowelColour = canvas != nullptr ? canvas->GroupColour(this, kDowelColour) : kDowelColour;
    const ElevationSpan span = SpanOf(canvas);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LiJinGroupItem& item = items[i];
        const auto* bar = item.hasUpper ? dynamic_cast<const CQiang_LiJin*>(item.upper.bar) : nullptr;
        // The space below the joint shows the dowel if there is one. Otherwise it shows the gap
        // under the upper bar, except for joint kind 7, which gets neither.
        if (const auto* dowel = item.hasLower ? dynamic_cast<const CQiang_LiJin*>(item.lower.bar) : nullptr)
            DrawVerticalSlot(renderer, *dowel, item.lower.position, dowelColour, span, i);
        else if (bar != nullptr && bar->jointKind != 7)
            DrawVerticalGap(renderer, *bar, item.upper.position, highlighted, span, i);
        if (bar != nullptr) DrawVerticalSlot(renderer, *bar, item.upper.position, barColour, span, i);
    }
}

void Qiang_LiJin_Zu_Shape::SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) {
    const std::wstring typed = Typed(text, length);
    // The item index in the upper half of the key is ignored, since the edit goes to the whole
    // group: a key of (2 << 32) | 5 gives code 5. The check comes before Recorded, so a refused
    // text leaves no undo record.
    if (!VerticalGroupTextTakes(GroupTextCode(key), typed)) return;
    Recorded(quick, this, canvas, [&] { EditVerticalGroupText(items, GroupTextCode(key), typed, SpanOf(canvas)); });
}

sys::QuickDraw::IShape* Qiang_ZQJin_Zu_Shape::Clone(IShape* target) {
    return CloneBarPairGroup(*this, target);
}

void Qiang_ZQJin_Zu_Shape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr || (canvas != nullptr && !canvas->ShowsVerticalBars())) return;
    // Highlighting replaces the colour of the whole group here, dowels and bars alike.
    const int colour = highlighted ? kHighlightColour
                                   : canvas != nullptr ? canvas->GroupColour(this, kStrengtheningColour) : kStrengtheningColour;
    const ElevationSpan span = SpanOf(canvas);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LiJinGroupItem& item = items[i];
        if (const auto* dowel = item.hasLower ? dynamic_cast<const CQiang_ZQJin*>(item.lower.bar) : nullptr)
            DrawStrengtheningSlot(renderer, *dowel, item.lower.position, colour, span, i);
        if (const auto* bar = item.hasUpper ? dynamic_cast<const CQiang_ZQJin*>(item.upper.bar) : nullptr)
            DrawStrengtheningSlot(renderer, *bar, item.upper.position, colour, span, i);
    }
}

void Qiang_ZQJin_Zu_Shape::SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) {
    const std::wstring typed = Typed(text, length);
    if (!StrengtheningGroupTextTakes(GroupTextCode(key), typed)) return;
    Recorded(quick, this, canvas, [&] { EditStrengtheningGroupText(items, GroupTextCode(key), typed, SpanOf(canvas)); });
}

sys::QuickDraw::IShape* Qiang_SpJin_Zu_Shape::Clone(IShape* target) {
    auto* shape = target != nullptr ? dynamic_cast<Qiang_SpJin_Zu_Shape*>(target) : new Qiang_SpJin_Zu_Shape(canvas);
    if (shape == nullptr) return nullptr;
    shape->canvas = canvas;
    // Both directions rebuild the list from deep copies and drop null items. Restoring therefore
    // replaces the bar objects, and a pointer to one of the old bars must not be used afterwards.
    shape->items.clear();
    for (const std::unique_ptr<SpJinGroupItem>& item : items)
        if (item != nullptr) shape->items.push_back(item->Clone());
    return shape;
}

void Qiang_SpJin_Zu_Shape::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr || canvas == nullptr || !canvas->ShowsHorizontalBars()) return;
    const int colour = highlighted ? kHighlightColour : canvas->GroupColour(this, kHorizontalColour);
    // The spec label goes on the bar in the middle of the group's levels.
    auto level = [&](std::size_t i) {
        // The level is the first index of the bar's first run; an item without one sorts as level
        // 0.
        const SpJinGroupItem* item = items[i].get();
        if (item == nullptr || item->bar == nullptr || item->bar->RunCount() == 0 || item->bar->RunIndices(0).empty())
            return 0;
        return item->bar->RunIndices(0).front();
    };
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return level(a) < level(b); });
    // Levels 3000, 1000 and 2000 give the order 1, 2, 0, so item 2 at level 2000 gets the label.
    // With an even count it is the upper of the two middle bars.
    const std::size_t labelItem = order.empty() ? items.size() : order[order.size() / 2];
    for (std::size_t i = 0; i < items.size(); ++i) {
        SpJinGroupItem* item = items[i].get();
        if (item == nullptr || item->bar == nullptr || item->bar->RunCount() == 0 || item->bar->RunIndices(0).empty())
            continue;
        QiangBarPath& path = item->bar->RunPath(0);
        const auto e = static_cast<std::size_t>(item->edge);
        // An edge needs a point after it. The sign is tested on its own because -1 cast to size_t
        // plus one wraps to 0 and would pass the size test.
        if (item->edge < 0 || e + 1 >= path.size()) continue;
        double x1 = 0, x2 = 0;
        canvas->RunExtent(path, e, x1, x2);
        const std::vector<double> at = canvas->JointPositions(*item);
        std::vector<RunJoint> joints;
        // The positions cover just the joints on this edge, so k moves on only when one matches,
        // while j stays the record index used in the text key. Joints on segments 1, 0, 1 with
        // edge 1 pair the two positions with indices 0 and 2.
        for (std::size_t j = 0, k = 0; j < item->bar->joints.size() && k < at.size(); ++j)
            if (item->bar->joints[j].segment == item->edge) joints.push_back({at[k++], j});
        const double direction = canvas->RunDirection(path, e);
        // The label ends where the elevation's reading begins.
        const RunLabel label{i == labelItem, canvas->IsLeftToRight() ? x1 : x2};
        DrawHorizontalRun(renderer, *item->bar, x1, x2, level(i), colour, joints, direction, label, i);
    }
}

void Qiang_SpJin_Zu_Shape::SetText(std::uint64_t key, const wchar_t* text, unsigned length, sys::QuickDraw* quick) {
    const std::wstring typed = Typed(text, length);
    if (!HorizontalGroupTextTakes(GroupTextCode(key), typed)) return;
    Recorded(quick, this, canvas, [&] { EditHorizontalGroupText(items, GroupTextCode(key), typed); });
}

sys::QuickDraw::IShape* Line_TuY::Clone(IShape* target) {
    auto* shape = target != nullptr ? dynamic_cast<Line_TuY*>(target) : new Line_TuY(canvas);
    if (shape == nullptr) return nullptr;
    shape->canvas = canvas;
    shape->start = start;
    shape->end = end;
    return shape;
}

void Line_TuY::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFFFFF);
    const sys::Point2d a(start.x, start.y), b(end.x, end.y);
    renderer->DrawLine(a, b);
}

void Line_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    // The grip data is a plain number, not an address: 1 for the start and 2 for the end, as
    // MoveGrip reads it.
    grips->Add(sys::Point2d(start.x, start.y), reinterpret_cast<void*>(std::intptr_t{1}), false);
    grips->Add(sys::Point2d(end.x, end.y), reinterpret_cast<void*>(std::intptr_t{2}), false);
}

// An auxiliary line is no bar: its move is undone like one, but it leaves the form unchanged.
void Line_TuY::MoveGrip(void* gripData, const sys::Point2d& delta, const wchar_t*, int, sys::QuickDraw* quick) {
    if (quick != nullptr) {
        // The line is recorded before its point moves, so that undo can bring the old position
        // back.
        quick->BeginRecord();
        quick->RecordModify(this);
    }
    // Any grip number other than 1 moves the end point. Only x and y change.
    sys::Point3d& point = reinterpret_cast<std::intptr_t>(gripData) == 1 ? start : end;
    point.x += delta.x;
    point.y += delta.y;
    if (quick != nullptr) quick->EndRecord();
}

} // namespace durvane
