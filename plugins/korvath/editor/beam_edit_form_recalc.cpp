// BeamEditForm::OnRecalculate (计算): the chosen bar kinds computed again through the editor's
// context, the hand edits of the other kinds kept. Nothing is written to the database.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/recalc_choice.h"
#include "plugins/korvath/editor/tip_dialog.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

int GroupType(const sys::Entity& entity) {
    const auto* group = dynamic_cast<const ZrdGroupRebar*>(&entity);
    return group != nullptr ? (group->kind & 15) : 0;
}

// Kept entities that a recalculation of the stirrups replaces.
bool IsStirrupEntity(const sys::Entity& entity) {
    const int type = GroupType(entity);
    return type == ZrdGroupRebar::kStirrupLegs || type == ZrdGroupRebar::kStirrupGroupBars;
}

bool IsDiagonalOrBent(const sys::Entity& entity) {
    const int type = GroupType(entity);
    return type == ZrdGroupRebar::kDiagonalBars || type == ZrdGroupRebar::kBentLineBars;
}

} // namespace

void BeamEditForm::OnRecalculate(ui::Control*, void*) {
    BeamCalcContext* context = CurrentEditorContext();
    if (context == nullptr) return;
    TipDialog dialog(context);
    if (dialog.ShowDialog(Hwnd()) != TipDialog::kOk) return;
    const BeamEditorState& choices = EditorState();
    Recalculate(RecalcFlags(choices.recalcTop, choices.recalcBottom, choices.recalcSide, choices.recalcStirrups));
}

void BeamEditForm::Recalculate(int flags) {
    BeamCalcContext* context = CurrentEditorContext();
    if (context == nullptr) return;
    EditorState().WithShapes([&] {
        // The shapes that survive, as copies: the canvas is cleared with its history.
        std::vector<std::unique_ptr<sys::QuickDraw::IShape>> survivors;
        for (const auto& entry : helpDraw.shapes) {
            if (entry == nullptr || (entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
            QuickEditShape* shape = AsEditShape(entry->shape);
            if (shape == nullptr) continue;
            const auto* row = dynamic_cast<const QuickRebarRowShape*>(shape);
            const int category = row != nullptr ? row->rowKind : 0;
            if (shape->Kind() < QuickEditShape::kBarRow || (flags != -1 && KeepOnRecalc(shape->Kind(), category, flags)))
                survivors.emplace_back(shape->Clone(nullptr));
        }
        helpDraw.Clear();
        for (auto& shape : survivors)
            if (shape != nullptr) helpDraw.AddShape(shape.release());
        const auto dropKept = [&](bool (*replaced)(const sys::Entity&)) {
            for (std::size_t i = helpDraw.keptEntities.size(); i-- > 0;) {
                if (!replaced(*helpDraw.keptEntities[i])) continue;
                helpDraw.keptEntities.erase(helpDraw.keptEntities.begin() + static_cast<long>(i));
                helpDraw.keptIsHanger.erase(helpDraw.keptIsHanger.begin() + static_cast<long>(i));
            }
        };
        // Kept entities give way only to what the calculation makes again: it makes no hanger
        // or spacer bars here, so those stay as they came, with every kind.
        if (flags == -1 || (flags & kRecalcStirrups) != 0) dropKept(&IsStirrupEntity);

        std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups;
        const auto t0 = std::chrono::steady_clock::now();
        // Laps the user moved get their added stirrups where only the stirrups are computed.
        BeamEditCanvas::StirrupCoverage coverage;
        if (flags != -1 && (flags & kRecalcStirrups) != 0) coverage = helpDraw.CollectTopBottomCoverage();
        context->Calculate(&bars, &rings, &groups, nullptr, nullptr, beamHandle_, flags,
                           coverage.empty() ? nullptr : &coverage);
        const auto t1 = std::chrono::steady_clock::now();
        if (std::any_of(bars.begin(), bars.end(), [](const auto& e) { return e != nullptr && IsDiagonalOrBent(*e); }))
            dropKept(&IsDiagonalOrBent);
        for (auto* list : {&rings, &bars, &groups})
            for (const auto& entity : *list)
                if (entity != nullptr) helpDraw.MakeBarShapes(*entity);
        // Surviving stirrup shapes keep the leg bars they hold, as edited or deleted with
        // them; only new stirrup shapes take the new groups' bars.
        if (flags == -1 || (flags & kRecalcStirrups) != 0) helpDraw.OfferKeptGroupBars();
        const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(t1 - t0).count();
        SetStatusText(RecalcDoneText(ms).c_str());
    });
    UpdateTitle();
    EditorState().WithShapes([&] { helpDraw.ArrangeRows(false); });
    helpDraw.ZoomExtents();
    FillPlanViewList();
}

} // namespace korvath
