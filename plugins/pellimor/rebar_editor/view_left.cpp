/*
 * Draws a single bar dot and turns the end of a grip drag into a new connection at the bar's foot.
 * The constructor stores the plan position and crank offset, so drawing needs little more than
 * these fields, the bar's diameter and the shape picked in the other view. MoveGrip does the real
 * work: it opens an undo record on both canvases, lets FindLowerBarAt snap the offset, writes it
 * into the bar and then relinks the matching elevation shape to a lower bar or a dowel. A live dot
 * shares its bar with the editor, while a clone made for undo owns a copy; comparing bar with
 * sourceBar tells the two apart.
 */
#include "plugins/pellimor/rebar_editor/view_left.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/view_quick_left.h"
#include "plugins/pellimor/rebar_editor/view_quick_right.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

constexpr int kEditedColour = 0xffff00;
constexpr int kLowerColour = 0x4682b4;
constexpr int kUpperColour = 0xffb6c1;
constexpr int kMarkedColour = 0xff0000;
constexpr int kOffsetColour = 0xffffff;
constexpr int kDiameterColour = 0x4682b4;

void DiameterText(sys::QuickDraw::IRender* r, int d, const sys::Point2d& at) {
    // Sixteen characters hold any 32-bit number: at most 11 with the sign, plus the terminator.
    wchar_t text[16] = {};
    std::swprintf(text, 16, L"%d", d);
    r->SetColor(kDiameterColour);
    r->DrawText(text, static_cast<int>(std::wcslen(text)), at, 12, 0, 5, 1.0);
}

} // namespace

View_Left::View_Left(CZhuJin_GangJin* b, std::int32_t k, std::int32_t offset)
    : bar(b), sourceBar(b), kind(k), sectionOffset(offset) {
    // Set here, not while drawing: the canvas's hover thread draws the dots too.
    if (k == kEditedBarDot || k == kUpperBarDot) textHeight = 12;
    // Without a bar, an owner or a run, the position and the connection offset keep their
    // defaults.
    if (b == nullptr || b->Owner() == nullptr || b->runs.empty()) return;
    position = b->RunWorldPosition(0);
    // Only the position is raised. The connection offset is relative to it and so moves along.
    position.y += offset;
    connectionOffset = b->runs.front().crankOffset;
}

View_Left::~View_Left() {
    // The pointers differ only in a clone that made its own copy; a live dot must leave the
    // editor's bar alone.
    if (bar != sourceBar) delete bar;
}

sys::QuickDraw::IShape* View_Left::Clone(IShape* target) {
    if (target == nullptr) {
        auto* copy = new View_Left;
        copy->sourceBar = sourceBar;
        // The bar is copied as well, since a shared one would change together with the live dot
        // and the saved state would be lost.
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
    // The state is poured into the bar the target already has, and sourceBar is left as it is.
    // Pointers that other views hold to that bar therefore stay valid after an undo.
    if (live->bar != nullptr && bar != nullptr) bar->Clone(live->bar);
    live->position = position;
    live->connectionOffset = connectionOffset;
    live->kind = kind;
    live->textHeight = textHeight;
    live->sectionOffset = sectionOffset;
    return live;
}

void View_Left::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    // Also run on the canvas's hover thread: reads only.
    if (renderer == nullptr) return;
    int colour = 0;
    switch (kind) {
    case kEditedBarDot:
    case kEditedBarAboveDot: colour = kEditedColour; break;
    case kLowerBarDot: colour = kLowerColour; break;
    case kUpperBarDot: colour = kUpperColour; break;
    default: return;
    }
    // The highlight can be any shape of either view, hence the cast; only an elevation shape whose
    // main bar is this same object marks the dot.
    const auto* marked = dynamic_cast<const View_Right*>(CrossViewHighlight());
    if (highlighted || (marked != nullptr && bar != nullptr && marked->MainBar() == bar)) colour = kMarkedColour;
    renderer->SetColor(colour);
    const int d = bar != nullptr ? bar->barSet.gradeDiameter.DiameterInt() : 0;
    if (kind == kEditedBarDot || kind == kUpperBarDot) {
        renderer->FillCircle(position, 8);
        DiameterText(renderer, d, position);
        // Offsets of at most 1 in both directions count as no crank. (0.8, 0.9) draws nothing
        // more, while (0, 25) adds a square of side 14 around the connection point and a line to
        // it.
        if (std::abs(connectionOffset.x) > 1 || std::abs(connectionOffset.y) > 1) {
            const sys::Point2d p = position.Add(connectionOffset);
            renderer->SetColor(kOffsetColour);
            const sys::PolyVertex square[4] = {
                {{p.x - 7, p.y - 7}, 0}, {{p.x + 7, p.y - 7}, 0}, {{p.x + 7, p.y + 7}, 0}, {{p.x - 7, p.y + 7}, 0}};
            renderer->DrawBulgePolyline(square, 4, 1, true);
            const sys::PolyVertex line[2] = {{{position.x, position.y}, 0}, {{p.x, p.y}, 0}};
            renderer->DrawBulgePolyline(line, 2, 3, false);
        }
        return;
    }
    renderer->DrawArc(position, 10, 0, 2 * 3.14159265358979323846, 1);
    // The text sits 18 above the centre to clear the ring of radius 10. The edited bar's ring in
    // the upper section gets no text.
    if (kind == kLowerBarDot) DiameterText(renderer, d, sys::Point2d(position.x, position.y + 18));
}

void View_Left::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr || kind != kEditedBarDot || bar == nullptr || bar->JointType() == 0) return;
    // The value 1 is only a marker; MoveGrip does not read its grip data.
    grips->Add(position.Add(connectionOffset), reinterpret_cast<void*>(std::intptr_t{1}), true);
}

void View_Left::MoveGrip(void*, const sys::Point2d& delta, const wchar_t*, int, sys::QuickDraw* canvas) {
    auto* section = dynamic_cast<View_Quick_Left*>(canvas);
    Form_ZGangJin* editor = section != nullptr ? section->editor : nullptr;
    if (editor == nullptr || bar == nullptr || bar->runs.empty()) {
        // While dragging: only the connection point follows.
        connectionOffset = connectionOffset.Add(delta);
        return;
    }
    View_Quick_Right& elevation = editor->rightView;
    // Looked up by sourceBar, the editor's own object. When no elevation shape is found, only the
    // offset and the bar change.
    View_Right* v = editor->FindElevationShape(sourceBar);
    const std::uint64_t floor = editor->column != nullptr ? editor->column->BlockId() : 0;
    // One entry covers the records of both canvases, so a single undo takes back both; the new
    // step also ends what could be redone.
    editor->undoMasks.push_back(3);
    editor->redoMasks.clear();
    canvas->BeginRecord();
    // Both records are taken before the first change below, as they have to hold the old state.
    canvas->RecordModify(this);
    elevation.BeginRecord();
    if (v != nullptr) elevation.RecordModify(v);

    connectionOffset = connectionOffset.Add(delta);
    // The offset is passed by reference and may be snapped, so it is written into the bar only
    // after this call.
    CZhuJin_GangJin* lower = FindLowerBarAt(connectionOffset, editor->LowerBars(), CollectBarPositionShapes(elevation));
    bar->runs.front().crankOffset = connectionOffset;
    if (v != nullptr) {
        // From dowel to lower bar: the dowel's piece leaves the editor before the lower run is set
        // up, and the runs are joined once both flags are right.
        if (v->hasDowel && lower != nullptr) {
            v->hasDowel = false;
            editor->RemovePiece(v->dowel.sourceBar);
            v->lower.Init(floor, lower, kLowerRun);
            v->hasLower = true;
            v->ConnectRuns();
        } else if (!v->hasDowel && v->hasLower && lower == nullptr) {
            const CZhuJin_GangJin* formerLower = v->lower.bar;
            v->hasLower = false;
            CZhuJin_GangJin* dowel = editor->AddPiece(v->MakeDowel(formerLower));
            if (dowel != nullptr) {
                v->dowel.Init(floor, dowel, kDowelRun);
                v->hasDowel = true;
            }
        } else if (!v->hasDowel && v->hasLower) {
            v->lower.Release();
            v->lower.bar = v->lower.sourceBar = lower;
            v->ConnectRuns();
        }
    }
    canvas->EndRecord();
    elevation.EndRecord();
    elevation.Redraw();
    canvas->Redraw();
}

CZhuJin_GangJin* View_Left::FindLowerBarAt(sys::Point2d& offset, const std::vector<CZhuJin_GangJin*>& lowerBars,
                                           const std::vector<View_Right*>& positions) const {
    if (bar == nullptr || bar->runs.empty()) return nullptr;
    const sys::Point2d P = bar->RunWorldPosition(0);
    const sys::Point2d T = P.Add(offset);
    // The first bar in reach decides, even if another lies closer. With P (100, 100) and offset
    // (3, -52) the target is (103, 48); a bar at (100, 50) is off by 3 and 2, so the offset
    // becomes (0, -50). A difference of exactly 4 is out of reach.
    for (CZhuJin_GangJin* lower : lowerBars) {
        if (lower == nullptr || lower->runs.empty() || lower->Owner() == nullptr) continue;
        const sys::Point2d Q = lower->RunWorldPosition(0);
        if (!(std::abs(Q.x - T.x) < 4 && std::abs(Q.y - T.y) < 4)) continue;
        offset = sys::Point2d(Q.x - P.x, Q.y - P.y);
        for (const View_Right* v : positions) {
            if (v == nullptr || !v->hasLower || v->lower.bar != lower) continue;
            // Another bar already stands on this one, so the answer is null and no further bar is
            // tried; the offset stays snapped. A position held by this dot's own bar is no
            // obstacle.
            if (v->hasCurrent && v->current.bar != nullptr && v->current.bar != bar) return nullptr;
        }
        return lower;
    }
    return nullptr;
}

} // namespace pellimor
