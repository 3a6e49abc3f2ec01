/*
 * Joins the bars of the edited floor and of the floors above and below into bar positions by where
 * they stand in plan, spaces them along x, and draws storey bands behind them. Build reads the
 * editor's columns and bars, stores the levels and heights that DrawUnder later reads, and hands
 * the finished shapes to the canvas, so drawing relies on Build having run for the present column.
 * A pick sets the highlight shared with the section canvas, and a click on the stirrup check box
 * becomes an undoable edit.
 */
#include "plugins/pellimor/rebar_editor/view_quick_right.h"

#include <cwchar>
#include <list>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/storey_band_text.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace pellimor {

namespace {

constexpr int kLevelLine = 0xd2691e;
constexpr int kLevelText = 0xffa500;
constexpr int kHeightText = 0x00ffff;
constexpr int kNameText = 0xffffff;
constexpr double kNear = 5;

// Compared squared and strictly: offsets of 3 and 3 give 18 and match, while 3 and 4 give exactly
// 25 and do not.
bool Near(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < kNear * kNear;
}

sys::Point2d PlanPoint(const CZhuJin_GangJin& bar) { return bar.RunWorldPosition(0); }
// Where the bar stands at its column's top: a leaning column carries its bars over by its lean.
sys::Point2d TopPoint(const CZhuJin_GangJin& bar) {
    sys::Point2d p = PlanPoint(bar);
    if (const CZhuGouJian* column = bar.Owner()) column->ApplyTiltToPoint(p);
    return p;
}
// Where the bar's foot meets the bar below: the crank of its first run is added to its plan point,
// so a bar at x 460 cranked by 40 connects at 500. Needs at least one run, which Usable checks
// beforehand.
sys::Point2d ConnectionPoint(const CZhuJin_GangJin& bar) {
    return PlanPoint(bar).Add(bar.runs.front().crankOffset);
}
// The matching reads the first run and looks to the owner for the lean, so a bar lacking either is
// left out before it reaches a list.
bool Usable(const CZhuJin_GangJin* bar) { return bar != nullptr && !bar->runs.empty() && bar->Owner() != nullptr; }

void ViewQuickRightText(sys::QuickDraw::IRender* r, const std::wstring& text, double x, double y, double height) {
    const sys::Point2d at(x, y);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, 0, 1, 1.0);
}

std::wstring MemberName(const CZhuGouJian& column) {
    std::wstring name;
    column.GetLabel(&name);
    return name;
}

std::wstring FloorName(const CZhuGouJian& column) {
    std::wstring name;
    GetFloorInfo(column.BlockId(), &name, nullptr, nullptr);
    return name;
}

} // namespace

// Pointers to the canvas's own shapes, not copies; stirrup zones fail the cast and are skipped.
std::vector<View_Right*> CollectBarPositionShapes(const sys::QuickDraw& canvas) {
    std::vector<View_Right*> out;
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        if (auto* position = dynamic_cast<View_Right*>(it.Shape())) out.push_back(position);
    return out;
}

std::vector<std::unique_ptr<View_Right>> View_Quick_Right::CollectBarPositions() const {
    std::vector<std::unique_ptr<View_Right>> out;
    if (editor == nullptr || editor->column == nullptr) return out;
    const std::uint64_t floor = editor->column->BlockId();
    std::vector<CZhuJin_GangJin*> current, upper, lower;
    // A bar that claims a dowel erases it here, so no second bar can take it, and whatever is left
    // in dowels after the loop stands alone.
    std::list<CZhuJin_GangJin*> dowels, raisedDowels;
    for (const auto& piece : editor->currentPieces) {
        if (!Usable(piece.get())) continue;
        // A dowel of a construction column that starts above the column bottom laps onto the
        // bar it stands beside: it is shown with that bar, never on its own.
        if (piece->HasBottomLap())
            raisedDowels.push_back(piece.get());
        else if (piece->barSet.isDowel)
            dowels.push_back(piece.get());
        else
            current.push_back(piece.get());
    }
    // Dowels of the neighbouring floors are dropped, so they can never be joined as an upper or
    // lower run.
    for (const auto& piece : editor->upperPieces)
        if (Usable(piece.get()) && !piece->barSet.isDowel) upper.push_back(piece.get());
    for (const auto& piece : editor->lowerPieces)
        if (Usable(piece.get()) && !piece->barSet.isDowel) lower.push_back(piece.get());

    // The first match in the editor's order wins, and the bar stays in the list, so a later
    // position may find it too.
    auto upperAt = [&](const sys::Point2d& p) -> CZhuJin_GangJin* {
        for (CZhuJin_GangJin* u : upper)
            if (Near(ConnectionPoint(*u), p)) return u;
        return nullptr;
    };
    for (CZhuJin_GangJin* bar : current) {
        auto v = std::make_unique<View_Right>();
        v->undoTargets = &editor->undoMasks;
        v->floorsShown = &editor->floorsShown;
        // The edited floor's id goes to the runs of bars from the floors above and below as well,
        // so a position has one reference floor.
        v->current.Init(floor, bar, kCurrentRun);
        v->hasCurrent = true;
        const sys::Point2d p = PlanPoint(*bar);
        // Section dots must go through the column's placement before they compare with the bar's
        // world point.
        for (const DianJin_Base& dot : editor->column->sectionBarDots)
            if (Near(editor->column->placement.TransformPoint2d(dot.Position()), p)) {
                v->highStub = dot.IsHighStub();
                break;
            }
        // A bar above is looked for only when this one is marked as continuing, and at its top
        // point, so that bars of a leaning column still find their partner.
        if (bar->barSet.topHook == kTopContinues)
            if (CZhuJin_GangJin* u = upperAt(TopPoint(*bar))) {
                v->upper.Init(floor, u, kUpperRun);
                v->hasUpper = true;
            }
        // Here it is the lower bar that must be marked as continuing, and its top is compared with
        // the foot of the edited bar, crank included.
        for (CZhuJin_GangJin* l : lower)
            if (l->barSet.topHook == kTopContinues && Near(TopPoint(*l), ConnectionPoint(*bar))) {
                v->lower.Init(floor, l, kLowerRun);
                v->hasLower = true;
                break;
            }
        for (auto it = dowels.begin(); it != dowels.end(); ++it)
            if (Near(PlanPoint(**it), p)) {
                v->dowel.Init(floor, *it, kDowelRun);
                v->hasDowel = true;
                dowels.erase(it);
                break;
            }
        for (auto it = raisedDowels.begin(); it != raisedDowels.end(); ++it)
            if (Near(PlanPoint(**it), p)) {
                v->raisedDowel.Init(floor, *it, kRaisedDowelRun);
                v->hasRaisedDowel = true;
                raisedDowels.erase(it);
                break;
            }
        out.push_back(std::move(v));
    }
    // hasCurrent stays false for these, which makes the dowel the position's main bar. The bar
    // above is sought at the plan point, without the column's lean.
    for (CZhuJin_GangJin* dowel : dowels) {
        auto v = std::make_unique<View_Right>();
        v->undoTargets = &editor->undoMasks;
        v->floorsShown = &editor->floorsShown;
        v->dowel.Init(floor, dowel, kDowelRun);
        v->hasDowel = true;
        if (dowel->barSet.topHook == kTopContinues)
            if (CZhuJin_GangJin* u = upperAt(PlanPoint(*dowel))) {
                v->upper.Init(floor, u, kUpperRun);
                v->hasUpper = true;
            }
        out.push_back(std::move(v));
    }
    return out;
}

void View_Quick_Right::Build(bool withStirrups) {
    if (editor == nullptr || editor->column == nullptr) return;
    const CZhuGouJian& column = *editor->column;
    // With no column above or below, the height keeps its former value; DrawUnder tests the same
    // lists before it uses either one.
    if (!editor->upperColumns.empty())
        upperHeight = editor->upperColumns.front()->section.Height(editor->upperColumns.front()->BlockId());
    if (!editor->lowerColumns.empty())
        lowerHeight = editor->lowerColumns.front()->section.Height(editor->lowerColumns.front()->BlockId());
    int storey = 0, elevation = 0;
    GetFloorInfo(column.BlockId(), nullptr, &storey, &elevation);
    floorElevation = elevation;
    // Canvas heights count from the edited floor: a storey of 3000 with a bottom offset of 0 and a
    // top offset of -50 gives a column from 0 to 2950.
    columnBottomY = column.section.bottomOffset;
    columnTopY = storey + column.section.topOffset;
    std::int32_t i = 0;
    for (std::unique_ptr<View_Right>& position : CollectBarPositions()) {
        // Three positions stand at 1000, 1300 and 1600 and leave lastBarX at 1600; with no
        // position lastBarX is not touched.
        position->x = static_cast<float>(1000 + 300 * i);
        lastBarX = 1000 + 300 * i;
        AddShape(position.release());
        ++i;
    }
    if (withStirrups && !column.stirrupRebarIds.empty()) {
        std::unique_ptr<View_GuJin> stirrups =
            View_GuJin::ForColumn(column, editor->upperColumns.empty() ? nullptr : editor->upperColumns.front());
        stirrups->undoTargets = &editor->undoMasks;
        stirrups->currentBars = &editor->currentPieces;
        stirrups->canvasBottom = columnBottomY;
        stirrups->canvasTop = columnTopY;
        // The extension depends on a single column above whose outline, stirrup and bar dot counts
        // equal the edited column's, for example 1, 3 and 12 in both. Counts are compared, not
        // shapes.
        if (editor->upperColumns.size() == 1) {
            const CZhuGouJian& upper = *editor->upperColumns.front();
            stirrups->offersExtension = upper.sectionOutlines.size() == column.sectionOutlines.size() &&
                                        upper.sectionStirrups.size() == column.sectionStirrups.size() &&
                                        upper.sectionBarDots.size() == column.sectionBarDots.size();
        }
        AddShape(stirrups.release());
    }
}

View_GuJin* View_Quick_Right::FindStirrupView() const {
    for (auto it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next())
        if (auto* view = dynamic_cast<View_GuJin*>(it.Shape())) return view;
    return nullptr;
}

void View_Quick_Right::DrawStoreyBand(IRender* r, std::int32_t y0, std::int32_t y1, double left, double right,
                                      const std::wstring& memberName, const std::wstring& floorName) {
    r->SetColor(kLevelLine);
    for (const std::int32_t y : {y0, y1}) {
        const sys::Point2d a(left, y), b(right, y);
        r->DrawLine(a, b);
    }
    r->SetColor(kLevelText);
    for (const std::int32_t y : {y0, y1}) {
        // A level mark with its tip on the line: for y = 0 it runs from (-860, 30) down to (-830,
        // 0), up to (-800, 30) and back left to (-1100, 30), with the text starting at 50.
        const sys::Point2d p(-860, y + 30), q(p.x + 30, p.y - 30), s(p.x + 60, p.y), t(p.x - 240, p.y);
        r->DrawLine(p, q);
        r->DrawLine(q, s);
        r->DrawLine(s, t);
        // y counts from the edited floor, so that floor's elevation serves the bands above and
        // below as well.
        ViewQuickRightText(r, StoreyElevationText(floorElevation, y), -860, y + 50, textHeight);
    }
    r->SetColor(kHeightText);
    wchar_t height[24] = {};
    std::swprintf(height, 24, L"%dmm", y1 - y0);
    sys::QuickDimension dimension;
    dimension.textFormat = height;
    dimension.textHeight = textHeight;
    dimension.color = kHeightText;
    dimension.DrawOffset(r, sys::Point2d(-400, y0), sys::Point2d(-400, y1), 100);
    r->SetColor(kNameText);
    // Halved as a double, so levels 0 and 2975 put the name at 1487.5.
    const double middle = (y0 + y1) / 2.0;
    ViewQuickRightText(r, memberName, -860, middle, textHeight);
    ViewQuickRightText(r, StoreyFloorLabel(floorName), -860, middle + 110, textHeight);
}

void View_Quick_Right::DrawUnder(IRender* renderer, bool forExtents) {
    // The level lines run across the whole window; they are no part of the drawing's extents.
    // The hover thread draws here too (for its snaps): nothing may be written.
    if (forExtents || renderer == nullptr || editor == nullptr || editor->column == nullptr) return;
    RECT client{};
    if (Window() != nullptr) GetClientRect(Window(), &client);
    sys::Point2d left(0, 0), right(client.right, 0);
    // The window's left and right edges go in as client coordinates, and the x values held
    // afterwards become the ends of the level lines. Without a window both points start out equal.
    renderer->Command(10, &left);
    renderer->Command(10, &right);
    const CZhuGouJian& column = *editor->column;
    // The band stands on the edited column's top: a top of 3000 and an upper height of 3300 give
    // 3000 to 6300.
    if (!editor->upperPieces.empty() && !editor->upperColumns.empty()) {
        const CZhuGouJian& upper = *editor->upperColumns.front();
        DrawStoreyBand(renderer, columnTopY, columnTopY + upperHeight, left.x, right.x, MemberName(upper),
                       FloorName(upper));
    }
    DrawStoreyBand(renderer, columnBottomY, columnTopY, left.x, right.x, MemberName(column), FloorName(column));
    if (!editor->lowerPieces.empty() && !editor->lowerColumns.empty()) {
        const CZhuGouJian& lower = *editor->lowerColumns.front();
        DrawStoreyBand(renderer, columnBottomY - lowerHeight, columnBottomY, left.x, right.x, MemberName(lower),
                       FloorName(lower));
    }
}

void View_Quick_Right::OnShapePicked(IShape* shape, const sys::Point2d& world) {
    // Set before any redraw, since View_Right::Draw compares itself with this value to turn red.
    CrossViewHighlight() = shape;
    if (editor == nullptr) return;
    if (auto* stirrups = dynamic_cast<View_GuJin*>(shape)) {
        ClearSelection();
        // The pick renderer is the one the hover thread uses: the hit test runs where the
        // hover threads are stopped.
        bool toggled = false;
        // toggled is captured by reference and read right after the call, so this relies on the
        // lambda having finished when the call returns.
        editor->RunOnWindowThread([this, stirrups, &world, &toggled] {
            if (!stirrups->offersExtension || HitTestAt(&View_GuJin::PickCheckBox, stirrups, world) == nullptr)
                return;
            // The 2 names the elevation as the view this undo goes back to. The old state must be
            // recorded before the toggle, or undo would bring back the new one.
            editor->undoMasks.push_back(2);
            BeginRecord();
            RecordModify(stirrups);
            stirrups->ToggleExtension();
            EndRecord();
            toggled = true;
        });
        if (toggled) Redraw();
    }
    // The section's own selection gives way to the new mark, and the redraw makes the mark show
    // there.
    editor->leftView.ClearSelection();
    editor->leftView.Redraw();
}

} // namespace pellimor
