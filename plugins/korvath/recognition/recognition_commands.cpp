/*
 * Fills the layer lists of the module's beam settings from picks on the drawing, and turns a boxed
 * selection into beams by those lists. The pick commands share one loop and differ in the list
 * they fill and the entities they accept. The recognition classes each selected entity by its
 * layer, feeds texts and straight segments to a BeamRecognizer, and then runs that object's steps
 * in a fixed order inside one transaction. The layer lists are what links the two halves, so
 * recognition may run the pick loops first when no beam-line layer is known.
 */
#include "plugins/korvath/recognition/recognition_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/user/message.h"
#include "plugins/korvath/common/cad_entity_tags.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/recognition/beam_recognizer.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;

bool AnnotationEntityFilter(sys::CadEntity* item) {
    return TypeTagIs(item, "text") || TypeTagIs(item, "line") || TypeTagIs(item, "poly");
}

// `list` and `add` must name the same layer list: the loop clears and tests it through the one and
// fills it through the other.
struct PickLoop {
    const wchar_t* status;
    const wchar_t* prompt;
    sys::CadEntityFilter filter;
    std::vector<std::wstring>* list;
    bool (BeamSettings::*add)(const std::wstring&);
};

// Replaces the list by the layers picked in this loop; hides each new layer while picking.
void RunPickLoop(const PickLoop& loop) {
    sys::ShowHostPrompt(loop.status);
    sys::Editor* editor = sys::OpenEditor();
    int count = 0;
    if (editor != nullptr) {
        for (;;) {
            sys::PromptCadEntityResult answer;
            editor->GetCadEntity(answer, loop.prompt, loop.filter);
            if (answer.Status() != kPicked || answer.Item() == nullptr) break;
            // The old list goes at the first pick, before the new layer is added; clearing any
            // later would lose that layer.
            if (count == 0) loop.list->clear();
            const std::wstring& layer = answer.Item()->LayerName();
            // A layer is hidden only when `add` returns true.
            if ((ModuleBeamSettings().*loop.add)(layer)) editor->HideDrawingLayer(layer.c_str());
            ++count;
        }
    }
    // Ending without a single pick leaves the list empty too, so the earlier layers do not survive
    // a cancelled loop.
    if (count == 0) loop.list->clear();
    if (!loop.list->empty() && editor != nullptr) editor->HideDrawingLayer(nullptr);
}

void BeamLineLoop() {
    RunPickLoop({L"!拾取梁线", L"拾取梁线", &IsLineOrPolyline, &ModuleBeamSettings().beamLineLayers,
                 &BeamSettings::AddBeamLineLayer});
}

void LeaderLineLoop() {
    RunPickLoop({L"!拾取集中标注引线", L"拾取集中标注引线", &IsLineOrPolyline,
                 &ModuleBeamSettings().leaderLineLayers, &BeamSettings::AddLeaderLineLayer});
}

void HangerMarkLoop() {
    RunPickLoop({L"!拾取吊箍吊筋标注", L"拾取吊箍吊筋标注", &AnnotationEntityFilter,
                 &ModuleBeamSettings().hangerMarkLayers, &BeamSettings::AddHangerMarkLayer});
}

// The straight segments of a polyline, from the last vertex to the first first when closed.
void AddPolyline(BeamRecognizer& recognizer, const sys::CadPolyline& polyline, const sys::Matrix44& matrix,
                 int kind) {
    // Fewer than two vertices, or a closed polyline of two, give nothing. A closed one with four
    // vertices gives the segments 3-0, 0-1, 1-2 and 2-3; an open one leaves out 3-0.
    const int n = polyline.VertexCount();
    if (n < 2 || (polyline.IsClosed() && n == 2)) return;
    const auto segment = [&](int from, int to) {
        const sys::PolyVertex a = polyline.GetVertex(from);
        const sys::PolyVertex b = polyline.GetVertex(to);
        // Coinciding ends have no direction, and a bulge at either end vertex drops the segment,
        // so a straight stretch next to an arc may be left out as well.
        if (!a.NotEqual(b) || a.bulge != 0.0f || b.bulge != 0.0f) return;
        recognizer.AddSegment(matrix.TransformPoint2d(a.point), matrix.TransformPoint2d(b.point), kind);
    };
    if (polyline.IsClosed()) segment(n - 1, 0);
    for (int i = 0; i + 1 < n; ++i)
        segment(i, i + 1);
}

} // namespace

void PickBeamLineLayers() {
    BeamLineLoop();
    sys::ShowHostPrompt(L"");
    // With no leader layers this goes on to the leader loop, which in turn asks for hanger marks
    // when those are missing. Known leader layers end the chain here, even if the hanger marks are
    // empty.
    if (ModuleBeamSettings().leaderLineLayers.empty()) PickLeaderLineLayers();
}

void PickLeaderLineLayers() {
    LeaderLineLoop();
    sys::ShowHostPrompt(L"");
    if (ModuleBeamSettings().hangerMarkLayers.empty()) PickHangerMarkLayers();
}

void PickHangerMarkLayers() {
    if (!InFormworkEdition()) HangerMarkLoop();
    sys::ShowHostPrompt(L"");
}

void PickRecognitionLayers() {
    BeamLineLoop();
    LeaderLineLoop();
    if (!InFormworkEdition()) HangerMarkLoop();
    sys::ShowHostPrompt(L"");
}

void AutoRecognizeBeams() {
    RecognizeBeams(true);
}

void RecognizeBeams(bool checkLayers) {
    BeamSettings& settings = ModuleBeamSettings();
    sys::Application* app = sys::AppInstance();
    if (checkLayers && settings.beamLineLayers.empty()) {
        PickRecognitionLayers();
        // The user may have left the loops without picking, so the list is tested again.
        if (settings.beamLineLayers.empty()) {
            if (app != nullptr) app->ShowMessage(L"请先进行【拾取图层】操作", L"梁识别", MB_OK);
            return;
        }
    }
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::ShowHostPrompt(L"①请框选识别范围;②右键确认开始识别");
    sys::ShowHostPrompt(L"?框选识别范围");
    sys::PromptCadEntitysResult selection;
    editor->GetCadEntities(selection, L"框选识别范围", &AnnotationEntityFilter);
    if (selection.Status() != kPicked) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    {
        // The recogniser lives in its own block, so it is destroyed before the transaction it was
        // given is committed.
        BeamRecognizer recognizer(editor, transaction);
        const sys::Matrix44& matrix = selection.Matrix();
        for (int i = 0; i < selection.Count(); ++i) {
            sys::CadEntity* item = selection.At(i);
            if (item == nullptr) continue;
            const int kind = settings.LayerKindOf(item->LayerName());
            // Texts are taken before the layer test, since names and section texts count on layers
            // of no known kind; lines and polylines from such layers are skipped.
            if (TypeTagIs(item, "text")) {
                recognizer.AddText(*static_cast<const sys::CadText*>(item), &matrix, kind);
                continue;
            }
            if (kind == kLayerOther) continue;
            if (TypeTagIs(item, "poly")) {
                AddPolyline(recognizer, *static_cast<const sys::CadPolyline*>(item), matrix, kind);
            } else if (TypeTagIs(item, "line")) {
                const auto* line = static_cast<const sys::CadLine*>(item);
                recognizer.AddSegment(line->StartPoint(&matrix), line->EndPoint(&matrix), kind);
            }
        }
        const std::uint64_t floorId = database->CurrentFloorId();
        std::vector<sys::Entity*> members;
        // Members of the current and the next floor go into one list; a floor id of 0 is passed
        // over.
        for (std::uint64_t floor : {floorId, database->NextFloorId(floorId)}) {
            if (floor == 0) continue;
            CollectEntitiesByClass(false, BeamSupportClassNames().first(2), transaction, &members, nullptr, floor);
            CollectEntitiesByClass(false, SecondaryWallClassNames(), transaction, &members, nullptr, floor);
        }
        // The order matters: texts give the widths that pairing needs, pairing makes the pieces
        // whose ends are then resolved and extended, and beams are built from the finished pieces.
        // Marks come last because they need the beams.
        recognizer.CollectSupportsAndAnnotations(members, floorId, FloorElevation(floorId));
        recognizer.PairBeamLines();
        recognizer.ResolveBeamEnds();
        recognizer.ExtendToCrossingBeams();
        recognizer.BuildBeams();
        recognizer.AddIntersectionMarks();
    }
    transaction->Commit();
    sys::ShowHostPrompt(L"");
}

} // namespace korvath
