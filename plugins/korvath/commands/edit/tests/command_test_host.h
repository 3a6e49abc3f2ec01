// A host for driving the beam edit commands in a test: an editor that answers the prompts
// from scripts and records them, and the host's real database (transactions, the floor
// list, undo) behind a document. The library is pointed at it for the host's life.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_lines_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath::testing {

// An unanswered prompt ends the command the way a right click does (status 0).
class ScriptedEditor final : public NullEditor {
public:
    // Each queue is answered from the front. The three point prompts share this one, so clicks are
    // scripted in the order the command asks, whichever call it uses.
    std::deque<sys::PromptPointResult> points;
    std::deque<sys::PromptEntityResult> entities;
    std::deque<sys::PromptEntitysResult> entityLists;
    std::deque<sys::PromptCadEntitysResult> cadLists;
    std::deque<sys::PromptLineResult> lines;
    // Each entry pairs the status of the answer with the parts picked.
    std::deque<std::pair<int, std::vector<sys::PromptPart>>> parts;
    // Holds the prompts in the order asked, unanswered ones included, so a test can check mode
    // texts and how often a loop came round.
    std::vector<std::wstring> prompts;
    int hideCalls = 0;

    // The jig is ignored: no preview is drawn, and the jig sees just the points that the command
    // itself passes to it.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override
    {
        return Next(points, out, prompt);
    }
    sys::PromptPointResult& GetPointFrom(sys::PromptPointResult& out, const wchar_t* prompt, const sys::Point3d*) override
    {
        return Next(points, out, prompt);
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override
    {
        return Next(points, out, prompt);
    }
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt, sys::PromptFilter) override
    {
        return Next(entities, out, prompt);
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override
    {
        return Next(entityLists, out, prompt);
    }
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter) override
    {
        return Next(cadLists, out, prompt);
    }
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override
    {
        // Has no queue: the prompt is recorded and the result is a default one, as for an
        // unanswered prompt.
        prompts.emplace_back(prompt);
        return out = sys::PromptCadEntityResult();
    }
    // A beam measures as the outlines of its spans.
    void MeasureEntity(sys::Bound3d& out, sys::Entity* entity) override
    {
        // Null and entities of other classes leave the box as it came in. The box is extended and
        // not reset, so measuring several beams into one gives their union.
        if (entity == nullptr || !entity->IsKindOf(&ZrdFoucs::ClassDesc)) return;
        auto* beam = static_cast<ZrdFoucs*>(entity);
        for (BeamSpanModel& span : beam->spans) {
            std::vector<sys::Point2d> outline;
            span.GetOutline(outline, beam);
            for (const sys::Point2d& p : outline) out.Extend(p.ToPoint3d());
        }
    }
    // Counts calls whatever the argument, null included; nothing is hidden.
    void SetHidden(const std::vector<sys::Entity*>*) override { ++hideCalls; }
    sys::PromptPartsResult& GetParts(sys::PromptPartsResult& out, const wchar_t* prompt, int,
                                     sys::CadEntityFilter) override
    {
        prompts.emplace_back(prompt);
        // Without a script the caller's result comes back untouched, whereas Next overwrites it
        // with a default one.
        if (parts.empty()) return out;
        out.Set(parts.front().first, nullptr, 0);
        out.Parts() = parts.front().second;
        parts.pop_front();
        return out;
    }
    sys::PromptLineResult& GetLine(sys::PromptLineResult& out, const wchar_t* prompt, int, sys::DrawJig*) override
    {
        return Next(lines, out, prompt);
    }

private:
    // Common path of the queued prompts: record the text, then hand over the next answer. An empty
    // queue assigns a default result, so a result object the caller reuses cannot keep its earlier
    // answer and an interactive loop comes to an end.
    template <typename R>
    R& Next(std::deque<R>& queue, R& out, const wchar_t* prompt)
    {
        prompts.emplace_back(prompt);
        if (queue.empty()) return out = R();
        out = queue.front();
        queue.pop_front();
        return out;
    }
};

// Holds plain pointers that it does not own. The database must be set before Undo, Redo or
// CurrentLayer is called, as they use it without a test.
class DatabaseDocument final : public NullDocument {
public:
    sys::InDatabase* database = nullptr;
    ScriptedEditor* editor = nullptr;
    sys::Database* GetDatabase() override { return database; }
    bool Undo() override { return database->Undo(); }
    bool Redo() override { return database->Redo(); }
    sys::Editor* GetEditor() override { return editor; }
    std::int64_t CurrentLayer() override { return database->CurrentLayer(); }
};

// Ties application, document, editor and database together for one test. A test stores its beams,
// scripts the answers, calls the command and then inspects the beams and the recorded prompts. The
// members point at one another, so a host must stay where it was built.
class CommandHost {
public:
    FakeApplication app;
    DatabaseDocument document;
    ScriptedEditor editor;
    sys::InDatabase database{nullptr};

    // Runs after all members, appInstance_ included, are built; the document can be reached
    // through the application from here on.
    CommandHost()
    {
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
    }

    // Answers for the scripted prompts.
    void Click(double x, double y) { editor.points.emplace_back(1, nullptr, 0, sys::Point3d{x, y, 0}, sys::Point2d{}); }
    // Status 3 carries a key, 2 typed text and 1 a pick. Click, Key(kKeySpace), Click, for
    // example, gives BBRK a start point, a mode switch and an end point.
    void Key(int key) { editor.points.emplace_back(3, nullptr, key, sys::Point3d{}, sys::Point2d{}); }
    void Type(const wchar_t* text) { editor.points.emplace_back(2, text, 0, sys::Point3d{}, sys::Point2d{}); }
    // The point matters to commands that read where the entity was hit, such as BZH; for others
    // the origin will do.
    void PickEntity(std::uint64_t id, double x = 0, double y = 0)
    {
        editor.entities.emplace_back(1, nullptr, 0, sys::Point3d{x, y, 0}, id);
    }
    // EntityKey(kKeyF1) as the first answer takes BCite from match to non-match mode.
    void EntityKey(int key) { editor.entities.emplace_back(3, nullptr, key, sys::Point3d{}, 0); }
    // EntityText(L"3") puts BCite into break mode for the next picked beam.
    void EntityText(const wchar_t* text) { editor.entities.emplace_back(2, text, 0, sys::Point3d{}, 0); }
    // The ids reach the command in the order given here, which is the order BCLR and BCite work
    // through them.
    void PickEntities(std::vector<std::uint64_t> ids)
    {
        editor.entityLists.emplace_back(1, nullptr, 0, std::move(ids), sys::Bound3d{});
    }
    // The answer has status 3 and no ids, so BCLR changes nothing and the selection loop of BCite
    // ends.
    void EntitiesKey(int key) { editor.entityLists.emplace_back(3, nullptr, key, std::vector<std::uint64_t>{}, sys::Bound3d{}); }
    void EntitiesText(const wchar_t* text)
    {
        editor.entityLists.emplace_back(2, text, 0, std::vector<std::uint64_t>{}, sys::Bound3d{});
    }

    // A beam stored on the current floor in a transaction of its own; its id.
    std::uint64_t Store(ZrdFoucs& beam)
    {
        sys::Transaction* transaction = database.BeginTransaction();
        const std::uint64_t id = transaction->AddObject(&beam);
        // Adding the object gives it an id, but the floor list is separate: without this step
        // FloorBeams and SupportEdgeList, which walk that list, would not find the beam.
        Floor()->AppendEntity(&beam);
        transaction->Commit();
        return id;
    }
    // Null when the current floor id yields no block table; Store and FloorBeams rely on there
    // being one.
    sys::BlockTable* Floor() { return dynamic_cast<sys::BlockTable*>(database.GetObject(database.CurrentFloorId())); }
    // The stored beam, null when it is gone or erased.
    ZrdFoucs* Beam(std::uint64_t id)
    {
        sys::HandledObject* object = database.GetObject(id);
        return object != nullptr && object->IsKindOf(&ZrdFoucs::ClassDesc) ? static_cast<ZrdFoucs*>(object) : nullptr;
    }
    // The beams listed on the current floor that are stored and not erased, in floor order.
    std::vector<std::uint64_t> FloorBeams()
    {
        std::vector<std::uint64_t> ids;
        sys::BlockTable* floor = Floor();
        for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
            // The floor list can also name other entities or erased beams, so each id is checked
            // through Beam before it counts.
            if (Beam(floor->EntityAt(i)) != nullptr) ids.push_back(floor->EntityAt(i));
        }
        return ids;
    }

private:
    // Declared last, so it is built after the application it points at and destroyed before it.
    ScopedAppInstance appInstance_{&app};
};

// Straight spans along y = `y` between consecutive stations, 300 wide, named KL1.
inline void AddSpans(ZrdFoucs& beam, const std::vector<double>& stations, double y = 0)
{
    // A section the test has already set is kept; the default applies only to a beam without one.
    if (beam.notation.Section.IsEmpty()) beam.notation.Section.Set(300, 600);
    // Stations 0, 3000 and 7000 give two spans, 0 to 3000 and 3000 to 7000. A single station or
    // none adds no span.
    for (std::size_t i = 1; i < stations.size(); ++i)
        beam.AppendSpan(BeamSpanModel(sys::Point2d(stations[i - 1], y), sys::Point2d(stations[i], y)));
}

} // namespace korvath::testing
