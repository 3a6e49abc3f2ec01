/*
 * Lets the user point at drawn items to settle the notation of the bars placed next. PickBarLayers
 * collects layer names in two passes, while PickBarLinesAndNotation sorts picked polylines and
 * texts into lines and notation records and resolves them to one notation for each direction. Both
 * store their results in the same module-wide choices, which the placement commands read
 * afterwards.
 */
#include "plugins/gravik/commands/pick_bar_lines.h"

#include <cmath>
#include <vector>

#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/placement/notation_resolution.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/app/application.h"

namespace gravik {

namespace {

bool IsPolyOrText(sys::CadEntity* item) {
    return item != nullptr && (item->HasTag("poly") || item->HasTag("text"));
}

constexpr int kLayersPerPass = 10;

} // namespace

void PickBarLayers() {
    SlabRebarChoices& choices = ModuleSlabRebarChoices();
    // Emptied before the editor is checked, so a run without an editor also leaves both lists
    // empty.
    choices.bottomBarLayers.clear();
    choices.topBarLayers.clear();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return;
    struct Pass {
        const wchar_t* spoken;
        const wchar_t* prompt;
        std::vector<std::wstring>* layers;
    };
    // Each pass carries a pointer to its own target list, so one loop serves both.
    const Pass passes[] = {{L"?拾取底筋图层", L"拾取底筋图层", &choices.bottomBarLayers},
                           {L"?拾取盖筋图层", L"拾取盖筋图层", &choices.topBarLayers}};
    for (const Pass& pass : passes) {
        if (sys::Application* app = Host()) app->ShowPrompt(pass.spoken);
        for (int i = 0; i < kLayersPerPass; ++i) {
            sys::PromptCadEntityResult picked;
            editor->GetCadEntity(picked, pass.prompt, &IsPolyOrText);
            // Ends this pass only: cancelling the bottom-bar pass moves on to the top-bar pass.
            if (picked.Status() != 1 || picked.Item() == nullptr) break;
            const std::wstring layer = picked.Item()->LayerName();
            pass.layers->push_back(layer);
            // Layers hidden in the first pass stay hidden through the second, as the reset comes
            // after both.
            editor->HideDrawingLayer(layer.c_str());
        }
    }
    editor->HideDrawingLayer(nullptr);
}

void PickBarLinesAndNotation(int) {
    SlabRebarChoices& choices = ModuleSlabRebarChoices();
    DirectionNotations notations;
    notations.Reset(L"", ModuleSlabRebarPageData().Bottom);
    // Stored ahead of the returns below, so a missing document or editor also leaves the panel's
    // notation and not that of the previous placement.
    choices.xNotation = notations.x;
    choices.yNotation = notations.y;
    sys::Document* document = OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr) return;
    sys::PromptCadEntitysResult picked;
    editor->GetCadEntities(picked, L"选取钢筋线与配筋", &IsPolyOrText);
    if (picked.Status() <= 0) return;
    const sys::Matrix44& matrix = picked.Matrix();
    std::vector<BarLine> lines;
    std::vector<NotationRecord> spaced, other;
    for (int i = 0; i < picked.Count(); ++i) {
        sys::CadEntity* item = picked.At(i);
        if (item == nullptr) continue;
        if (item->HasTag("poly")) {
            BarLine line;
            if (BarLineFromPolyline(*static_cast<const sys::CadPolyline*>(item), &matrix, line.start, line.end))
                lines.push_back(line);
        } else if (item->HasTag("text")) {
            const auto* text = static_cast<const sys::CadText*>(item);
            // The text's angle becomes a unit vector, 0 giving (1, 0) and a quarter turn (0, 1),
            // so a notation carries a direction like the bar lines. The text is put in upper case
            // before it is classified.
            NotationRecord record{sys::Point2d(std::cos(text->Angle()), std::sin(text->Angle())),
                                  ToUpperAscii(text->Text())};
            bool keep = false;
            // A spacing notation is kept whatever the flag says; another text needs keep to be
            // set, and the rest is dropped.
            const bool isSpacing = ClassifyNotationText(record.text, &keep);
            if (isSpacing)
                spaced.push_back(record);
            else if (keep)
                other.push_back(record);
        }
    }
    std::uint64_t floor = 0;
    if (sys::Database* database = document->GetDatabase()) floor = database->CurrentFloorId();
    // The notations go in with the panel's value and come out resolved, which is why they are
    // stored a second time below.
    ResolveDirectionNotations(notations, lines, spaced, other, ModuleSlabFloorSettings()[floor].BottomBars);
    choices.xNotation = notations.x;
    choices.yNotation = notations.y;
}

} // namespace gravik
