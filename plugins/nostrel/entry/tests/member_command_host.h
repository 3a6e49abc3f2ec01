// A host for the raft panel's drawing commands in a test: an editor that answers point, text
// and drawing prompts from scripts and records its prompts, over the storing database of the
// calculation tests, and a panel link that fills members from a RaftPanelSettings as the
// panel's messages do.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/entry/draw_raft_commands.h"
#include "plugins/nostrel/forms/raft_panel_apply.h"
#include "plugins/nostrel/forms/raft_panel_settings.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_lines_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace nostrel::testing {

// A point (status 1), typed text (2), a key (3) or nothing (0).
struct Answer {
    // The factories below fill the members by position, so the order of these four matters to
    // them.
    int status = 1;
    sys::Point2d point;
    int key = 0;
    std::wstring text;

    static Answer Point(double x, double y) { return {1, {x, y}, 0, {}}; }
    static Answer Key(int key) { return {3, {0, 0}, key, {}}; }
    static Answer Typed(const wchar_t* text) { return {2, {0, 0}, 0, text}; }
    static Answer Cancel() { return {0, {0, 0}, 0, {}}; }
};

// Each scripted prompt takes the next answer from the front of its queue. A queue that has run dry
// gives a default-built result instead of waiting, so a script may be shorter than the command's
// run. Picks of drawing items are answered from the drawing, not from a queue. The other
// overrides, PickInView apart, are inert: they do nothing, or return zero, false, null or the
// result as it came in.
class ScriptedEditor final : public sys::Editor {
public:
    std::deque<Answer> points;
    std::deque<sys::PromptEntityResult> entities;
    std::deque<sys::PromptEntitysResult> entityLists;
    // Filled before the answer is looked up, so the prompt that ends a command is here too; a null
    // prompt is kept as an empty string.
    std::vector<std::wstring> prompts;
    // What the drawing holds: the items a box or a pick finds.
    sys::CadEntityList drawing;
    // Points into drawing, which owns the items; the list results are built from an array of such
    // pointers.
    std::vector<sys::CadEntry*> drawingIndex;
    std::vector<sys::Bound2d> boxesAsked;
    // False stands for a selection the user turns down. It governs the two prompted picks, not the
    // box query.
    bool pickAccepted = true;

    void AddDrawing(std::unique_ptr<sys::CadEntity> item) {
        sys::CadEntry entry;
        entry.entity = std::move(item);
        drawing.push_back(std::move(entry));
        // Built afresh after each push, so that no pointer depends on where the list keeps its
        // entries as it grows.
        drawingIndex.clear();
        for (sys::CadEntry& e : drawing) drawingIndex.push_back(&e);
    }

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (points.empty()) return out = sys::PromptPointResult();
        const Answer a = points.front();
        points.pop_front();
        return out = sys::PromptPointResult(a.status, a.text.c_str(), a.key, a.point.ToPoint3d(), {});
    }
    // The extra point is dropped, so one script of points serves whichever of the three point
    // calls a command makes.
    sys::PromptPointResult& GetPointFrom(sys::PromptPointResult& out, const wchar_t* prompt,
                                         const sys::Point3d*) override {
        return GetPoint(out, prompt, nullptr);
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        return GetPoint(out, prompt, nullptr);
    }
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt, sys::PromptFilter) override {
        return Next(entities, out, prompt);
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        return Next(entityLists, out, prompt);
    }
    // Gives back the whole drawing, whatever the box or the filter. A test learns from boxesAsked
    // which area was wanted, and the caller has to cope with items outside it or of another kind.
    // No prompt is recorded.
    sys::PromptCadEntitysResult& GetCadEntitiesInBox(sys::PromptCadEntitysResult& out, const sys::Bound2d& box,
                                                     sys::CadEntityFilter) override {
        boxesAsked.push_back(box);
        return out = All();
    }
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter filter) override {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (!pickAccepted) return out = sys::PromptCadEntitysResult();
        // The selection keeps what the filter lets through.
        filtered_.clear();
        for (sys::CadEntry* e : drawingIndex)
            if (filter == nullptr || filter(e->entity.get())) filtered_.push_back(e);
        return out = sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(filtered_.size()),
                                                 filtered_.data());
    }
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter filter) override {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        // The first item, in order of adding, that the filter accepts; there is no cursor position
        // to choose by.
        for (sys::CadEntry* e : drawingIndex)
            if (pickAccepted && (filter == nullptr || filter(e->entity.get())))
                return out = sys::PromptCadEntityResult(1, nullptr, 0, sys::Matrix44(), {}, e->entity.get());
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
    sys::PromptPartsResult& GetParts(sys::PromptPartsResult& out, const wchar_t*, int, sys::CadEntityFilter) override {
        return out;
    }
    bool QueryRegions(sys::RegionSet*, const sys::Point2d&, std::vector<sys::Point2d>&) override { return false; }
    bool FindRegion(const sys::Point2d&, std::vector<sys::Point2d>&, const char* const*) override { return false; }
    sys::RegionSet* BuildRegions(const char* const*) override { return nullptr; }
    void FreeRegions(sys::RegionSet*) override {}
    sys::PromptLineResult& GetLine(sys::PromptLineResult& out, const wchar_t*, int, sys::DrawJig*) override {
        return out;
    }
    sys::PromptLinesResult& GetLines(sys::PromptLinesResult& out, const wchar_t*, int, sys::DrawJig*) override {
        return out;
    }
    double MeasureText(const wchar_t*, float, float) override { return 0; }
    LRESULT RunOnUiThread(sys::ViewThreadFunction, LPARAM) override { return 0; }
    // Hits the lines the object draws within 10 of the box's corner, with the entity value
    // set before each.
    int PickInView(sys::EntityDrawFunction draw, sys::Entity* object, const sys::Bound3d& area,
                   std::vector<sys::DepthHit>& hits) override {
        // The object is drawn into a recording, and the hits are worked out from the recorded
        // calls.
        drawtest::RecordingSink sink;
        draw(&sink, object);
        // Holds for the lines up to the next SetEntity; a line drawn before the first one reports
        // 0.
        std::uint64_t value = 0;
        for (const drawtest::Call& call : sink.calls) {
            if (call.op == "SetEntity") value = static_cast<std::uint64_t>(call.args[0]);
            if (call.op != "DrawLine2d") continue;
            const sys::Point2d a(call.args[0], call.args[1]);
            const sys::Point2d b(call.args[3], call.args[4]);
            // Only the lower corner counts; the size of the area plays no part.
            const sys::Point2d p(area.min.x, area.min.y);
            const sys::Point2d d = b - a;
            // t places the foot of the perpendicular along the line. For a line from (0, 0) to
            // (100, 0) and p at (50, 5) it is 5000 / 10000 = 0.5, so the nearest point is (50, 0)
            // and the distance 5, a hit. With p at (-30, 0) it is -0.3, clamped to 0, and the
            // distance 30 is a miss. The 1e-12 avoids a division by zero for a line of no length.
            double t = ((p - a).Dot(d)) / std::max(d.Dot(d), 1e-12);
            t = std::clamp(t, 0.0, 1.0);
            // A distance of exactly 10 is a miss, and an entity with several lines nearby is
            // listed once for each.
            if ((a + d * t - p).Length() < 10) hits.push_back({0, value});
        }
        return 1;
    }
    void HideDrawingLayer(const wchar_t*) override {}
    void DropCachedDrawing(sys::Entity*) override {}

private:
    template <typename R> R& Next(std::deque<R>& queue, R& out, const wchar_t* prompt) {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (queue.empty()) return out = R();
        out = queue.front();
        queue.pop_front();
        return out;
    }
    sys::PromptCadEntitysResult All() {
        return sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(drawingIndex.size()),
                                           drawingIndex.data());
    }
    // A member because the result is given a pointer to its data, which has to outlive the call;
    // the next pick overwrites it.
    std::vector<sys::CadEntry*> filtered_;
};

// The panel's handling of the commands' messages, on settings of the test's own.
struct PanelDouble {
    // Changed by a run as well as read: the pit name, for one, moves on to its next number, so
    // tests look here afterwards.
    RaftPanelSettings settings;
    int refreshed = 0;
    // One entry for each applyPierTemplate call: the numbering flag it came with.
    std::vector<bool> pierNumbering;

    // The functions capture this, so the double has to outlive each link made from it; all its
    // links share the same settings and counters. chamferTemplate is left unset, and a test of
    // chamfers adds its own.
    RaftPanelLink Link() {
        RaftPanelLink link;
        link.applySettings = [this](int, ZrdRaft& raft) { ApplyRaftSettings(settings, raft); };
        link.applyBand = [this](ZrdRaft& raft) { ApplyRaftBand(settings, raft); };
        link.refreshList = [this] { ++refreshed; };
        link.applyPitPage = [this](ZrdCatch& pit) { ApplyPitPage(settings, pit); };
        link.applyPierTemplate = [this](ZrdZD& pier, bool numbering) {
            pierNumbering.push_back(numbering);
            ApplyPierTemplate(settings, pier, numbering);
            // Tells the caller whether to read the drawing's texts for the bar notations.
            return settings.recognizePierSpecs;
        };
        return link;
    }
};

} // namespace nostrel::testing
