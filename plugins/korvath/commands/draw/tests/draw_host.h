// A host for running the drawing commands in a test: an editor that answers its prompts from
// scripts and records them, a database whose transactions store copies of what is added (as
// the real one does) on two floors, an application that records prompts and messages, and a
// span builder whose spans the test sets.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/commands/draw/drawn_span_builder.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath::drawtest {

// The helpers of DrawHost set status 0 for a right click, 1 for a picked point, 2 for typed text
// and 3 for a key; the fields a status does not use keep their defaults.
struct PointAnswer {
    int status = 1;
    sys::Point2d point;
    int key = 0;
    std::wstring text;
};

// Answers leave their queues from the front, one per prompt. A queue that has run dry gives a
// default-constructed result, so a command that asks once more than the test planned ends its
// picking instead of waiting.
class ScriptedEditor final : public testing::NullEditor {
public:
    std::deque<PointAnswer> points;
    std::deque<sys::PromptCadEntitysResult> cadPicks;
    // What GetCadEntitiesInBox answers: every item of this list whose filter passes.
    std::vector<sys::CadEntry*> drawing;
    std::vector<std::wstring> prompts;
    // One entry per call of GetPoint or GetPointPlain. GetPointFrom adds none, so this list can be
    // shorter than prompts, which also holds the annotation requests.
    std::vector<bool> jigGiven;
    std::vector<sys::Bound2d> boxes;

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt,
                                     sys::DrawJig* jig) override {
        jigGiven.push_back(jig != nullptr);
        return NextPoint(out, prompt);
    }
    // The base point is ignored: the scripted answer is the same wherever the rubber band would
    // start.
    sys::PromptPointResult& GetPointFrom(sys::PromptPointResult& out, const wchar_t* prompt,
                                         const sys::Point3d*) override {
        return NextPoint(out, prompt);
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        jigGiven.push_back(false);
        return NextPoint(out, prompt);
    }
    sys::PromptCadEntitysResult& GetCadEntitiesInBox(sys::PromptCadEntitysResult& out,
                                                     const sys::Bound2d& box,
                                                     sys::CadEntityFilter filter) override {
        // The box is recorded but does not narrow the answer, so a test checks the box itself and
        // must not expect distant entries to be left out.
        boxes.push_back(box);
        // A fresh list per call, in a deque: adding at its end leaves the earlier lists where they
        // are, so the array behind a result handed out before is not moved by a later query.
        found_.emplace_back();
        for (sys::CadEntry* entry : drawing) {
            // A null filter lets everything through.
            if (filter == nullptr || filter(entry->entity.get())) found_.back().push_back(entry);
        }
        return out =
                   sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(),
                                               static_cast<int>(found_.back().size()), found_.back().data());
    }
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter) override {
        // The prompt is recorded before the queue is looked at, so a request that finds no pick
        // still counts. The filter is not applied to the scripted entries.
        prompts.emplace_back(prompt);
        if (cadPicks.empty()) return out = sys::PromptCadEntitysResult();
        out = cadPicks.front();
        cadPicks.pop_front();
        return out;
    }
    void MeasureEntity(sys::Bound3d& out, sys::Entity* entity) override {
        sys::Bound2d box;
        // The result stays empty for a null entity, for one that does not give property 2, and for
        // one whose box is empty. Otherwise it is the plan box lifted to 3D.
        out.SetEmpty();
        if (entity != nullptr && entity->GetProperty(2, &box) && !box.IsEmpty())
            out = sys::Bound3d(box.min.ToPoint3d(), box.max.ToPoint3d());
    }

private:
    sys::PromptPointResult& NextPoint(sys::PromptPointResult& out, const wchar_t* prompt) {
        prompts.emplace_back(prompt);
        if (points.empty()) return out = sys::PromptPointResult();
        // Copied, not referenced, because pop_front destroys the element.
        const PointAnswer a = points.front();
        points.pop_front();
        return out = sys::PromptPointResult(a.status, a.text.c_str(), a.key, a.point.ToPoint3d(), {});
    }
    std::deque<std::vector<sys::CadEntry*>> found_;
};

// Floors 10 and 20 (20 above 10, 10 current); added objects are stored as copies.
class CopyingDatabase final : public sys::Database, public sys::Transaction {
public:
    testing::FakeFloor floor;
    testing::FakeFloor upper;
    bool hasUpper = true;
    // Owned copies of what the commands add, by handle. The borrowed map beside it holds plain
    // pointers to members of the test, which must live as long as they are looked up.
    std::map<std::uint64_t, std::unique_ptr<sys::HandledObject>> objects;
    std::map<std::uint64_t, sys::HandledObject*> borrowed;
    // Starts well above 10 and 20, the floors' fixed handles, which GetObject answers first.
    std::uint64_t nextHandle = 1000;
    int begun = 0;
    int committed = 0;

    CopyingDatabase() {
        floor.SetHandle(10);
        upper.SetHandle(20);
    }
    // The database is its own transaction, and an added object is stored at once. Commit merely
    // counts, so a test that cares about committing has to check the counter.
    sys::Transaction* BeginTransaction() override {
        ++begun;
        return this;
    }
    std::uint64_t CurrentFloorId() override { return 10; }
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        if (handle == 10) return &floor;
        if (handle == 20) return &upper;
        // A borrowed member is returned even if it is erased; a stored copy that has been erased
        // reads as null.
        if (auto b = borrowed.find(handle); b != borrowed.end()) return b->second;
        auto it = objects.find(handle);
        return it == objects.end() || it->second->IsErased() ? nullptr : it->second.get();
    }
    // 0 means no such floor. With hasUpper false, floor 10 has no floor above it, though GetObject
    // still answers handle 20.
    std::uint64_t NextFloorId(std::uint64_t floorId) override { return floorId == 10 && hasUpper ? 20 : 0; }
    std::uint64_t PreviousFloorId(std::uint64_t floorId) override { return floorId == 20 ? 10 : 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        if (object == nullptr) return 0;
        const std::uint64_t handle = nextHandle++;
        // The caller's object gets the handle too, so the caller can list it on a floor; nothing
        // is listed here. The copy is given the same handle explicitly, and changes made to the
        // original afterwards do not reach it.
        object->SetHandle(handle);
        std::unique_ptr<sys::HandledObject> copy(object->Clone(nullptr));
        copy->SetHandle(handle);
        objects[handle] = std::move(copy);
        return handle;
    }
    void Commit() override { ++committed; }

    // A member of the test's own, listed on a floor.
    void Place(sys::Entity* member, testing::FakeFloor& on) {
        // Gives the member a handle, its floor as block, and an entry in that floor's list,
        // without taking ownership. Placed members and added objects share one handle sequence.
        const std::uint64_t handle = nextHandle++;
        member->SetHandle(handle);
        member->SetBlockHandle(on.Handle());
        borrowed[handle] = member;
        on.entities.push_back(handle);
    }
    // Goes through the lower floor's list in order, so placed members of type T are returned as
    // well, ahead of what a command lists later. Handles that resolve to nothing, such as erased
    // copies, are skipped by the cast.
    template <typename T> std::vector<T*> Stored() {
        std::vector<T*> out;
        for (std::uint64_t id : floor.entities) {
            if (auto* m = dynamic_cast<T*>(GetObject(id))) out.push_back(m);
        }
        return out;
    }
};

class ScriptedDocument final : public testing::NullDocument {
public:
    CopyingDatabase* database = nullptr;
    ScriptedEditor* editor = nullptr;
    std::int64_t layer = 0;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
    std::int64_t CurrentLayer() override { return layer; }
};

struct Message {
    std::wstring text;
    std::wstring caption;
};

class RecordingApplication final : public testing::NullApplication {
public:
    sys::Document* document = nullptr;
    std::vector<std::wstring> shownPrompts;
    std::vector<Message> messages;

    sys::Document* GetDocument() override { return document; }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t) override {
        messages.push_back({text, caption});
        return 0;
    }
    LRESULT ShowPrompt(const wchar_t* text) override {
        shownPrompts.emplace_back(text);
        return 0;
    }
};

// What the builders made by a ScriptedBuilders were handed, and the spans they give: each
// builder returns the straight span between its path's ends unless the test set spans.
struct BuilderLog {
    // One entry per builder made, in order of making. The counts below grow by one entry per call
    // instead, so a builder that is called twice adds two.
    std::vector<std::vector<sys::Segment2d>> paths;
    std::vector<std::size_t> memberCounts;
    std::vector<std::size_t> lineCounts;
    std::vector<std::size_t> textCounts;
    std::vector<int> topOffsets;
    int finished = 0;
    bool noSpans = false;
};

class ScriptedBuilder final : public DrawnSpanBuilder {
public:
    ScriptedBuilder(BuilderLog& log, std::vector<sys::Segment2d> path) : log_(log), path_(std::move(path)) {}
    void AddSupports(const std::vector<sys::Entity*>& members, std::uint64_t, int, int topOffset,
                     std::int64_t, bool) override {
        log_.memberCounts.push_back(members.size());
        log_.topOffsets.push_back(topOffset);
    }
    void AddDrawingItems(const std::vector<sys::Segment2d>& lines, const std::vector<sys::CadEntity*>& texts,
                         sys::Editor*, const sys::PromptCadEntitysResult&) override {
        log_.lineCounts.push_back(lines.size());
        log_.textCounts.push_back(texts.size());
    }
    // One two-point span per segment: a path (0,0)-(3000,0)-(6000,0) gives two spans that meet at
    // 3000. With noSpans set, out is left untouched.
    void BuildSpans(std::vector<BeamSpanModel>* out) override {
        if (log_.noSpans) return;
        for (const sys::Segment2d& s : path_)
            out->emplace_back(s.start, s.end);
    }
    void FinishSpan(BeamSpanModel&, const sys::Point2d&, const sys::Point2d&, double, ZrdFoucs&) override {
        ++log_.finished;
    }

private:
    BuilderLog& log_;
    std::vector<sys::Segment2d> path_;
};

// The maker and its builders hold the log by reference, so the log has to outlive them. The
// section and the last argument are ignored.
inline DrawnSpanBuilderMaker ScriptedBuilders(BuilderLog& log) {
    return [&log](const std::vector<sys::Segment2d>& path, const notation::BeamSection&, int) {
        log.paths.push_back(path);
        return std::make_unique<ScriptedBuilder>(log, path);
    };
}

class DrawHost {
public:
    RecordingApplication app;
    ScriptedDocument document;
    CopyingDatabase database;
    ScriptedEditor editor;

    // The members point at one another from here on, so a host has to stay where it was built: a
    // copy would still point into the first one.
    DrawHost() {
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
    }

    void Click(double x, double y) { editor.points.push_back({1, {x, y}, 0, {}}); }
    void Key(int key) { editor.points.push_back({3, {}, key, {}}); }
    void Type(const wchar_t* text) { editor.points.push_back({2, {}, 0, text}); }
    void RightClick() { editor.points.push_back({0, {}, 0, {}}); }
    // The user picks these drawing entries as the annotation.
    void PickAnnotation(std::vector<sys::CadEntry*>& entries) {
        // The result is built on the caller's own array, by pointer and count. Keep the vector
        // alive and unchanged until the command has run.
        editor.cadPicks.emplace_back(1, nullptr, 0, sys::Matrix44(), static_cast<int>(entries.size()),
                                     entries.data());
    }
    // Queues a default result, the same answer an empty queue gives, for a cancel that is followed
    // by a further pick.
    void CancelAnnotation() { editor.cadPicks.emplace_back(); }

private:
    // Declared last, so it is set up after app exists and is torn down before app goes.
    testing::ScopedAppInstance appInstance_{&app};
};

} // namespace korvath::drawtest
