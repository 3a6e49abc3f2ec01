// A host for running the module's commands in a test: an editor that answers its prompts
// from scripts and records them, a database whose transaction stores copies of what is
// added (as the real one does) on one floor, and the application and document around them.
#pragma once

#include <cstdarg>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace zelmont::testing {

// Point prompts answered from a script: a point (status 1), a typed text (status 2, with the
// point under the cursor), a key (status 3) or a cancel.
struct PointAnswer {
    // Field order matters: the CommandHost helpers fill this by position as status, point, key,
    // text.
    int status = 1;
    sys::Point2d point;
    int key = 0;
    std::wstring text;
};

// Each kind of prompt takes answers from the front of its own queue, so order counts within a kind
// but not between kinds. An empty queue answers with a default result, which ends the point and
// entity loops of the commands. For the annotation prompt a default result means accepting the
// remembered notation, so a test that wants to end there queues status -1.
class ScriptedEditor final : public sys::Editor {
public:
    std::deque<PointAnswer> points;
    std::deque<sys::PromptEntityResult> entities;
    std::deque<sys::PromptEntitysResult> entityLists;
    std::deque<sys::PromptCadEntitysResult> cadLists;
    std::deque<sys::PromptLineResult> lines;
    // Prompts of the recorded kinds in the order asked, across the queues. Texts shown with
    // ShowPromptText are found in the application's own prompts instead.
    std::vector<std::wstring> prompts;

    // The jig is ignored, so previews are not drawn during a scripted command; tests call a jig's
    // Draw directly.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt,
                                     sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        if (points.empty()) return out = sys::PromptPointResult();
        const PointAnswer a = points.front();
        points.pop_front();
        return out = sys::PromptPointResult(a.status, a.text.c_str(), a.key, a.point.ToPoint3d(), {});
    }
    // Neither recorded nor scripted: out goes back as the caller passed it.
    sys::PromptPointResult& GetPointFrom(sys::PromptPointResult& out, const wchar_t*,
                                         const sys::Point3d*) override {
        return out;
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t*) override {
        return out;
    }
    // The filter is not applied, so a script can hand a command an entity of the wrong kind and
    // exercise the command's own checks.
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt,
                                       sys::PromptFilter) override {
        return Next(entities, out, prompt);
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        return Next(entityLists, out, prompt);
    }
    sys::PromptCadEntitysResult& GetCadEntitiesInBox(sys::PromptCadEntitysResult& out, const sys::Bound2d&,
                                                     sys::CadEntityFilter) override {
        return out;
    }
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter) override {
        return Next(cadLists, out, prompt);
    }
    // There is no queue for this prompt: it is recorded and answered with an empty result. Layer
    // picking therefore ends at its first prompt, and a test that needs layers adds them directly.
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter) override {
        prompts.emplace_back(prompt);
        return out = sys::PromptCadEntityResult();
    }
    LRESULT ShowDialog(ui::Control*) override { return 0; }
    LRESULT ShowPanel(ui::Control*) override { return 0; }
    void GetViewMatrix(sys::Matrix44&) override {}
    void SetStandardView(int) override {}
    void SetViewRotation(const sys::Point2d&) override {}
    void MeasureDrawable(sys::Bound2d&, sys::CadEntity*) override {}
    void MeasureEntity(sys::Bound3d&, sys::Entity*) override {}
    void SetHidden(const std::vector<sys::Entity*>*) override {}
    sys::PromptPartsResult& GetParts(sys::PromptPartsResult& out, const wchar_t*, int,
                                     sys::CadEntityFilter) override {
        return out;
    }
    bool QueryRegions(sys::RegionSet*, const sys::Point2d&, std::vector<sys::Point2d>&) override {
        return false;
    }
    bool FindRegion(const sys::Point2d&, std::vector<sys::Point2d>&, const char* const*) override {
        return false;
    }
    sys::RegionSet* BuildRegions(const char* const*) override { return nullptr; }
    void FreeRegions(sys::RegionSet*) override {}
    sys::PromptLineResult& GetLine(sys::PromptLineResult& out, const wchar_t* prompt, int,
                                   sys::DrawJig*) override {
        return Next(lines, out, prompt);
    }
    sys::PromptLinesResult& GetLines(sys::PromptLinesResult& out, const wchar_t*, int,
                                     sys::DrawJig*) override {
        return out;
    }
    double MeasureText(const wchar_t*, float, float) override { return 0; }
    LRESULT RunOnUiThread(sys::ViewThreadFunction, LPARAM) override { return 0; }
    int PickInView(sys::EntityDrawFunction, sys::Entity*, const sys::Bound3d&,
                   std::vector<sys::DepthHit>&) override {
        return 0;
    }
    void HideDrawingLayer(const wchar_t*) override {}
    void DropCachedDrawing(sys::Entity*) override {}

private:
    // The prompt is recorded before the queue is looked at, so the one asked after the last answer
    // shows up too: two scripted F1 answers give three recorded prompts.
    template <typename R> R& Next(std::deque<R>& queue, R& out, const wchar_t* prompt) {
        prompts.emplace_back(prompt);
        if (queue.empty()) return out = R();
        // Copied into the caller's result before the pop, so the returned reference does not point
        // into the queue.
        out = queue.front();
        queue.pop_front();
        return out;
    }
};

// Stores copies of added objects; writing copies are the stored objects themselves.
class CopyingDatabase final : public sys::Database, public sys::Transaction {
public:
    korvath::testing::FakeFloor floor;
    // Owns the copies. Erased objects stay in the map, so a pointer a test obtained earlier can
    // still be asked whether its object is erased.
    std::map<std::uint64_t, std::unique_ptr<sys::HandledObject>> objects;
    // Starts well away from 10, the floor's handle, which GetObject answers before it looks in the
    // map.
    std::uint64_t nextHandle = 1000;
    // Counted apart, so a test can tell a command that opened no transaction from one that opened
    // it and changed nothing.
    int begun = 0;
    int committed = 0;

    CopyingDatabase() { floor.SetHandle(10); }

    sys::Transaction* BeginTransaction() override {
        ++begun;
        return this;
    }
    std::uint64_t CurrentFloorId() override { return 10; }
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        if (handle == 10) return &floor;
        auto it = objects.find(handle);
        // An erased object is reported as absent, which also drops it from Members.
        return it == objects.end() || it->second->IsErased() ? nullptr : it->second.get();
    }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
    // The write flag makes no difference: the stored object itself is returned in both cases.
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return GetObject(handle); }
    // The caller keeps its own object and gets the handle written into it; the map receives a
    // clone with the same handle. Handles count up from 1000, and null gives 0, which the commands
    // take as not stored.
    std::uint64_t AddObject(sys::HandledObject* object) override {
        if (object == nullptr) return 0;
        const std::uint64_t handle = nextHandle++;
        object->SetHandle(handle);
        std::unique_ptr<sys::HandledObject> copy(object->Clone(nullptr));
        copy->SetHandle(handle);
        // Everything the commands store goes onto the one floor, whose entity list takes the
        // stored object as the program's does: the neighbours of a member look for it there.
        if (auto* entity = dynamic_cast<sys::Entity*>(copy.get())) entity->SetBlockHandle(10);
        objects[handle] = std::move(copy);
        return handle;
    }
    void Commit() override { ++committed; }

    // A member stored on the floor directly, as if drawn earlier.
    ZrdMBFouces* Store(const ZrdMBFouces& member) {
        // AddObject writes the new handle into the object passed, so despite the const reference
        // the member must not itself be defined const. Temporaries work, as the copy is what
        // stays.
        const std::uint64_t id = AddObject(const_cast<ZrdMBFouces*>(&member));
        auto* stored = static_cast<ZrdMBFouces*>(objects[id].get());
        stored->SetBlockHandle(10);
        floor.entities.push_back(id);
        return stored;
    }
    // Follows the floor's entity list, so members come in the order they were put on the floor.
    // Erased entries and other kinds of object fall out through the null check.
    std::vector<ZrdMBFouces*> Members() {
        std::vector<ZrdMBFouces*> out;
        for (std::uint64_t id : floor.entities) {
            if (auto* m = dynamic_cast<ZrdMBFouces*>(GetObject(id))) out.push_back(m);
        }
        return out;
    }
};

// Hands out the database and editor it is pointed at without owning them. The RunCommand calls do
// nothing, so tests call the command functions themselves.
class CommandDocument final : public sys::Document {
public:
    CopyingDatabase* database = nullptr;
    ScriptedEditor* editor = nullptr;
    sys::Database* GetDatabase() override { return database; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    void OnDatabaseChanged(std::uint32_t) override {}
    sys::Editor* GetEditor() override { return editor; }
    void RunCommand(sys::CommandFunction) override {}
    void RunCommandThen(sys::CommandFunction, sys::CompletionCallback) override {}
    void RunCommandByName(const char*) override {}
    void Query(int, void*, ...) override {}
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>*) override { return false; }
    sys::PartitionTask* GetPartitions(std::uint64_t) override { return nullptr; }
    std::int64_t CurrentLayer() override { return 0; }
};

// Makes its own application the current one for its lifetime, so the commands find the scripted
// editor and database through the usual lookup. Module state is outside its reach: a test that
// changes the remembered notation or the layer lists has to put them back itself.
class CommandHost {
public:
    korvath::testing::FakeApplication app;
    CommandDocument document;
    CopyingDatabase database;
    ScriptedEditor editor;

    CommandHost() {
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
        // Read before the switch, or the destructor would have nothing but this host's own
        // application to restore.
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app);
    }
    ~CommandHost() { sys::SetAppInstance(previous_); }
    // The document points at sibling members, so a copy would refer to the original's database and
    // editor, and its destructor would restore the instance a second time.
    CommandHost(const CommandHost&) = delete;
    CommandHost& operator=(const CommandHost&) = delete;

    void Click(double x, double y) { editor.points.push_back({1, {x, y}, 0, {}}); }
    // The point stays at the origin; commands look at the key when the status is 3.
    void Key(int key) { editor.points.push_back({3, {}, key, {}}); }
    // A text typed and confirmed with the cursor at (x, y).
    void Type(const std::wstring& text, double x = -777, double y = -777) {
        editor.points.push_back({2, {x, y}, 0, text});
    }
    // Unlike an exhausted queue, a cancel holds a place in the script, so points queued after it
    // answer later prompts.
    void Cancel() { editor.points.push_back({0, {}, 0, {}}); }
    // Goes into the entity queue, apart from the clicks. The position matters to commands that
    // read it back, such as the straight/arc switch.
    void PickEntity(std::uint64_t id, double x, double y) {
        editor.entities.emplace_back(1, nullptr, 0, sys::Point3d{x, y, 0}, id);
    }

private:
    sys::Application* previous_ = nullptr;
};

} // namespace zelmont::testing
