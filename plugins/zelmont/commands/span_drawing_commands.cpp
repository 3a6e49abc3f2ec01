/*
 * Two drawing commands here turn user input into stored beam members. Drawing by points reads a
 * notation, collects clicked spans in the jig and stores one member per round; window recognition
 * builds members from a selected piece of the imported drawing and stores them in one transaction.
 * Both load the known beam sections before building and remember the sections of what they stored.
 * They lean on module state: the last notation becomes the next prompt's default, and recognition
 * asks for picked layers before it starts.
 */
#include "plugins/zelmont/commands/span_drawing_commands.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/beam_form_section.h"
#include "plugins/zelmont/beam/neighbour_plan_index.h"
#include "plugins/zelmont/beam/notation_text.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/commands/command_support.h"
#include "plugins/zelmont/commands/pt_pick_jig.h"
#include "plugins/zelmont/common/host_access.h"
#include "plugins/zelmont/common/module_state.h"
#include "plugins/zelmont/recognition/known_beam_sections.h"
#include "plugins/zelmont/recognition/path_recognition.h"
#include "plugins/zelmont/recognition/recognition_layers.h"
#include "plugins/zelmont/recognition/window_recognition.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace zelmont {

namespace {

// Counted in wchar_t elements, line breaks included. A longer text keeps its head and loses its
// tail.
constexpr std::size_t kAnnotationCapacity = 300;

// The filters refuse a null entity first, so HasTag is not called through a null pointer.
bool TextsOnly(sys::CadEntity* e) {
    return e != nullptr && e->HasTag("text");
}
bool RecognisedKinds(sys::CadEntity* e) {
    return e != nullptr && (e->HasTag("text") || e->HasTag("line") || e->HasTag("poly"));
}
bool LinesOnly(sys::CadEntity* e) {
    return e != nullptr && (e->HasTag("line") || e->HasTag("poly"));
}

// Without an application instance the message is dropped; the caller returns either way.
void ReportMissingLayers() {
    if (sys::Application* app = sys::AppInstance()) {
        app->ShowMessage(L"请先进行【拾取图层】操作", L"梁识别", MB_OK | MB_ICONWARNING);
    }
}

// The annotation text of one prompt answer; false when the command is to end.
bool AnnotationText(sys::Editor& editor, std::wstring* text) {
    // A reference into module state, read here but not changed: the caller sets the new default
    // after the notation has been parsed.
    std::wstring& last = Module().lastBeamNotation;
    const std::wstring prompt = last.empty() ? std::wstring(L"选择集中标注") : L"选择集中标注[" + last + L"]";
    sys::PromptCadEntitysResult r;
    editor.GetCadEntities(r, prompt.c_str(), TextsOnly);
    // A typed text is the notation as typed; only a size with a side past the 16 bits the section
    // holds is refused, said, and asked again: read, it would be cut to another size.
    while (r.Status() == 2) {
        // An empty refusal means the sides fit. "KL2 300x70000" is refused because 70000 exceeds
        // 65535, and the same prompt with the same default is shown again.
        const std::wstring refusal = OversizedSideRefusal(r.TypedText().c_str());
        if (refusal.empty()) break;
        ShowPromptText(refusal.c_str());
        // Start from an empty result so that nothing of the refused answer remains in the next
        // one.
        r = sys::PromptCadEntitysResult();
        editor.GetCadEntities(r, prompt.c_str(), TextsOnly);
    }
    if (r.Status() == 2) {
        *text = r.TypedText();
    } else if (r.Status() == 1) {
        // Several picked texts become one notation, one line each. If none of the picks is a text,
        // the result is empty but still returned as true, and the parser decides.
        text->clear();
        for (int i = 0; i < r.Count(); ++i) {
            const sys::CadEntity* e = r.At(i);
            if (e == nullptr || !e->HasTag("text")) continue;
            *text += static_cast<const sys::CadText*>(e)->Text() + L"\r\n";
        }
    } else if (r.Status() == 0 && last.size() > 2) {
        *text = last;
    } else {
        // Also reached on status 0 when the remembered notation has two characters or fewer:
        // confirming without a usable default ends the command.
        return false;
    }
    if (text->size() > kAnnotationCapacity) text->resize(kAnnotationCapacity);
    return true;
}

// Picks enter through the Add function that beamLines selects, while clearing and the emptiness
// test work on list, so both arguments must name the same layer set.
void PickLayers(const wchar_t* hint, const wchar_t* prompt, LayerNameSet& list, bool beamLines) {
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return;
    ShowPromptText(hint);
    bool first = true;
    bool picked = false;
    while (true) {
        sys::PromptCadEntityResult r;
        editor->GetCadEntity(r, prompt, LinesOnly);
        if (r.Status() != 1 || r.Item() == nullptr) break;
        // The old layers go at the first successful pick, so a new round replaces them instead of
        // adding to them.
        if (first) list.clear();
        first = false;
        picked = true;
        const std::wstring layer = r.Item()->LayerName();
        if (beamLines ? AddBeamLineLayer(layer) : AddAnnotationLayer(layer))
            editor->HideDrawingLayer(layer.c_str());
    }
    // Ending at the first prompt empties the list too: starting the command and leaving at once
    // discards layers picked earlier.
    if (!picked) list.clear();
    if (!list.empty()) editor->HideDrawingLayer(nullptr);
    ShowPromptText(L"");
}

} // namespace

void PickAnnotationLayers() {
    PickLayers(L"!拾取集中标注引线", L"拾取集中标注引线", Module().annotationLayers, false);
}

void PickBeamLineLayers() {
    PickLayers(L"!拾取梁线", L"拾取梁线", Module().beamLineLayers, true);
    // Annotation layers are asked for here when none are held; otherwise just the beam lines are
    // renewed.
    if (Module().annotationLayers.empty()) PickAnnotationLayers();
}

// Each outer round makes at most one member. Spans gather in the jig and the database is not
// opened for writing until the path is finished, so an abandoned round leaves no transaction
// behind.
void OnMBBDrawPT() {
    ShowPromptText(L"①连续左键拾取跨点；②右键结束一跨绘制");
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    while (database != nullptr && editor != nullptr) {
        std::wstring text;
        if (!AnnotationText(*editor, &text)) break;
        auto member = std::make_unique<ZrdMBFouces>();
        LoadKnownBeamSections();
        // Without a section or a beam of that name on the floor the notation is passed over:
        // the prompt comes again, without a default.
        if (!member->ParseNotation(text.c_str())) {
            Module().lastBeamNotation.clear();
            if (!LookupKnownSection(member.get())) continue;
        }
        // The default is kept in the member's own short form: "KL1 300*600" comes back as "KL1
        // 300x600".
        Module().lastBeamNotation = member->FormatNotation(0, false);
        // Half the width, truncated, plus one: 300 gives 151, and 255 gives 127 + 1 = 128, so the
        // previewed outline does not fall inside the real one.
        PTPickJig jig(static_cast<int>(member->section.width * 0.5) + 1);
        bool endCommand = false;
        while (true) {
            sys::PromptPointResult start;
            sys::Point2d p;
            if (!PickedPoint(*editor, L"指定梁跨起点", &jig, start, &p)) {
                endCommand = jig.spans.empty();
                break;
            }
            jig.AddPoint(p);
            sys::PromptPointResult end;
            if (!PickedPoint(*editor, L"指定梁跨终点", &jig, end, &p)) {
                jig.rubber = false;
                // The start point has already opened a span, which must go when its end is not
                // picked. If finished spans remain they make the member; if none do, the command
                // ends.
                jig.spans.pop_back();
                endCommand = jig.spans.empty();
                break;
            }
            jig.AddPoint(p);
            jig.CloseSpan();
        }
        if (endCommand) break;
        if (jig.spans.empty() || !BuildSpansAlongPath(member.get(), jig.spans, editor)) continue;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) break;
        const std::uint64_t id = StoreOnCurrentFloor(*database, *transaction, member.get());
        // The unique_ptr still owns the local member and frees it after this round, so the rebuild
        // must act on the stored object fetched by id. A failed fetch gives null and skips it.
        if (auto* stored = dynamic_cast<ZrdMBFouces*>(transaction->GetObject(id, true))) {
            stored->Rebuild(false);
            RememberBeamSection(*stored);
        }
        transaction->Commit();
    }
    ClearRecognitionCaches();
    ShowPromptText(L"");
}

void OnMBAutoDraw() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    if (!HasPickedLayers(1)) {
        // With a borrowed layer list the user is told about the missing layers and is not offered
        // picking here.
        if (Module().borrowedBeamLineLayers != nullptr) {
            ReportMissingLayers();
            return;
        }
        PickBeamLineLayers();
    }
    // Checked again because picking can be left without a choice.
    if (!HasPickedLayers(1)) {
        ReportMissingLayers();
        return;
    }
    ShowPromptText(L"①请框选识别范围;②右键确认开始识别");
    ShowPromptText(L"?框选识别范围");
    sys::PromptCadEntitysResult selection;
    editor->GetCadEntities(selection, L"框选识别范围", RecognisedKinds);
    if (selection.Status() != 1) {
        ShowPromptText(L"");
        return;
    }
    LoadKnownBeamSections();
    std::vector<ZrdMBFouces> members;
    RecognizeBeamsInWindow(selection, &members, editor);
    const int height = FloorHeightOf(0);
    if (!members.empty()) {
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction != nullptr) {
            std::vector<std::uint64_t> ids;
            for (ZrdMBFouces& m : members) {
                if (m.SpanCount() == 0) continue;
                const std::uint64_t id = StoreOnCurrentFloor(*database, *transaction, &m);
                if (id != 0) ids.push_back(id);
            }
            // Storing, registering and rebuilding are separate passes: a member is rebuilt once
            // all the stored ones are registered as neighbours, whatever their order in the
            // window.
            ClearBeamFormNeighbours();
            std::vector<ZrdMBFouces*> stored;
            for (std::uint64_t id : ids) {
                auto* m = dynamic_cast<ZrdMBFouces*>(transaction->GetObject(id, true));
                if (m == nullptr) continue;
                AddBeamFormNeighbour(m, height);
                RememberBeamSection(*m);
                stored.push_back(m);
            }
            BeginJunctionBatch(BeamFormNeighbours());
            {
                // Cutting moves no member, so one plan index serves the whole batch.
                ScopedNeighbourPlanIndex index(*database, database->CurrentFloorId());
                for (ZrdMBFouces* m : stored)
                    m->Rebuild(false);
            }
            transaction->Commit();
            // The neighbour list holds raw pointers to objects opened in this transaction, so it
            // is emptied before the next command can meet them.
            ClearJunctionBatch();
            ClearBeamFormNeighbours();
        }
    }
    ShowPromptText(L"");
}

} // namespace zelmont
