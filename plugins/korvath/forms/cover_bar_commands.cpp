/*
 * Lays cover bars in rounds, each with a fresh pick: the bar data first, then the place, then one
 * transaction around whatever the round lays. Both commands end in LayCoverBarAlongLine, which
 * gathers the supports near a line, has PlaceCoverBar work out the bar and adds a ZrdCover to the
 * floor. The point command hands it one line, the beam command one for each usable span of the
 * beam. The roof-slab form must be visible for a command to start, and it gets the bar data by
 * message along the way.
 */
#include "plugins/korvath/forms/cover_bar_commands.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/forms/foot_form/footing_pick.h"
#include "plugins/korvath/forms/roof_ban_form.h"
#include "plugins/korvath/forms/roof_slab_commands.h"
#include "plugins/korvath/roof/cover_bar_layout.h"
#include "plugins/korvath/roof/zrd_cover.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;
// A span chained to the next one is laid with it.
constexpr std::uint8_t kChainedSpan = 0x20;

const char* const kBeamOnly[] = {"ZrdFoucs", nullptr};
// Unlike kBeamOnly this list has no closing null, so it must go through ClassNameList and not to a
// prompt that expects one.
const char* const kSupportClasses[] = {"CZhuGouJian", "CQiangGouJian", "ZrdFoucs"};

} // namespace

// The form is asked after the drawing has been read, because the test at the end looks at what is
// still zero by then. Without an editor the selection is skipped and only the form can fill the
// data.
void PickCoverBarData(CoverBarPick* pick, sys::Editor* editor) {
    if (pick == nullptr) return;
    sys::ShowHostPrompt(L"!拾取盖筋数据");
    if (editor != nullptr) {
        sys::PromptCadEntitysResult answer;
        editor->GetCadEntities(answer, L"拾取盖筋数据", &IsDrawingEdgeOrTextEntity);
        if (answer.Status() == kPicked && answer.Count() > 0) {
            DrawingPick drawing = ReadDrawingPick(answer, editor);
            pick->texts = std::move(drawing.texts);
            for (const auto& [from, to] : drawing.pieces)
                pick->pieces.emplace_back(from, to);
            pick->Read();
        }
    }
    // One zero is enough to ask: a diameter of 12 with a left length of 0 still sends the data.
    // SendMessageW returns only after the form has handled the message, so the pointer into the
    // pick holds for the whole call.
    if (pick->data.bars.spec.DiameterMm() == 0 || pick->data.leftLength == 0)
        if (const HWND form = RoofSlabFormWindow())
            SendMessageW(form, RoofBanForm::kCoverBarData, 0, reinterpret_cast<LPARAM>(&pick->data));
}

// The caller owns the transaction and commits it. False also comes back without a database or
// transaction, or when the finished bar could not be appended.
bool LayCoverBarAlongLine(CoverBarPick& pick, sys::Transaction* transaction, const sys::Point2d& start,
                          const sys::Point2d& end, bool fromBeam) {
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr || transaction == nullptr) return false;
    const DirectedSegment* reference = pick.hasReference ? &pick.reference : nullptr;
    sys::Bound2d box(start, end);
    // Only the search box ignores the reference for a beam's span; MakeCoverLine below gets it in
    // both cases.
    if (!fromBeam && reference != nullptr) {
        box.Extend(reference->start);
        box.Extend(reference->end);
    }
    std::vector<sys::Entity*> members;
    CollectEntitiesByClass(false, ClassNameList(kSupportClasses), transaction, &members, &box,
                           database->CurrentFloorId());
    const CoverLine line = MakeCoverLine(start, end, reference);
    std::vector<CoverSupport> supports;
    std::vector<DirectedSegment> loose;
    for (sys::Entity* member : members) {
        if (member == nullptr) continue;
        BeamSupport support;
        GatherBeamSupports(&support, member, 0, true, false);
        CollectCoverSupports(support, line, &supports, &loose);
    }
    CoverBarPlacement placement;
    // PlaceCoverBar and the form work on a copy, so pick.data stays as picked for the next span of
    // the same beam.
    RoofCoverBarSet data = pick.data;
    if (!PlaceCoverBar(line, std::move(supports), loose, ModuleRoofSlabSettings().project, &data, &placement))
        return false;
    // Sent before the ZrdCover is built from the data, so that whatever the form writes into it
    // goes into the bar.
    if (const HWND form = RoofSlabFormWindow())
        SendMessageW(form, RoofBanForm::kCoverBarName, 0, reinterpret_cast<LPARAM>(&data));
    ZrdCover cover(data, placement.lineFar, placement.lineMid, placement.leftPoint, placement.rightPoint,
                   placement.leftHook, placement.rightHook);
    return AppendEntityToFloor(&cover, transaction) != 0;
}

// The smaller of the two counts limits the loop: a property of 3 with 2 stored spans gives spans 0
// and 1. If the property can't be read, there are no lines.
std::vector<std::pair<sys::Point2d, sys::Point2d>> BeamCoverLines(const ZrdFoucs& beam) {
    std::vector<std::pair<sys::Point2d, sys::Point2d>> lines;
    std::int32_t count = 0;
    if (!beam.GetProperty(kBeamSpanCount, &count)) count = 0;
    for (std::int32_t i = 0; i < count && i < beam.SpanCount(); ++i) {
        const BeamSpanModel& span = beam.spans[static_cast<std::size_t>(i)];
        // The size test also protects front() and back(), which need a point to return. The flag
        // is tested as a bit: 0x28 contains 0x20 and is left out, 0x08 is kept.
        if (span.centreLine.size() < 2 || span.HasArcSegment() || (span.flags & kChainedSpan) != 0) continue;
        lines.emplace_back(span.centreLine.front().point, span.centreLine.back().point);
    }
    return lines;
}

void DrawCoverBar() {
    if (!RoofSlabFormVisible()) return;
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①拾取盖筋数据；②指定布筋范围终点");
    for (;;) {
        CoverBarPick pick;
        PickCoverBarData(&pick, editor);
        sys::PromptPointResult first;
        sys::Point3d base;
        // Giving no start or end point ends the command. Both breaks come before BeginTransaction,
        // so no transaction is left open.
        if (!sys::AskPickedPoint(*editor, L"指定布筋起点", nullptr, first, &base)) break;
        sys::PromptPointResult second;
        sys::Point3d end;
        if (!sys::AskPickedPointFrom(*editor, L"指定布筋终点", &base, second, &end)) break;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) break;
        LayCoverBarAlongLine(pick, transaction, sys::Point2d(base.x, base.y), sys::Point2d(end.x, end.y), false);
        transaction->Commit();
    }
    sys::ShowHostPrompt(L"");
}

void LayCoverBarsOnBeams() {
    if (!RoofSlabFormVisible()) return;
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::ShowHostPrompt(L"①拾取盖筋数据；②选择梁构件");
    for (;;) {
        CoverBarPick pick;
        PickCoverBarData(&pick, editor);
        sys::PromptEntityResult answer;
        editor->GetEntity(answer, L"选择梁构件", kBeamOnly);
        if (answer.Status() != kPicked) break;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) break;
        sys::HandledObject* object = transaction->GetObject(answer.EntityId(), false);
        // The cast below is valid only for a ZrdFoucs, hence the check on the object itself. All
        // spans share one pick and one transaction, which is committed even if no bar was laid.
        if (object != nullptr && object->IsKindOf(&ZrdFoucs::ClassDesc))
            for (const auto& [from, to] : BeamCoverLines(*static_cast<const ZrdFoucs*>(object)))
                LayCoverBarAlongLine(pick, transaction, from, to, true);
        transaction->Commit();
    }
    sys::ShowHostPrompt(L"");
}

} // namespace korvath
