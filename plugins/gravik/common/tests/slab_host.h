// A host for the slab module's tests: the wall module's database double (floors by the
// class name "InBlockTable", a transaction that stores copies), a document that answers the
// design queries the slab code asks from fields, an editor that answers point prompts from a
// script, and an application that records prompts and messages. SlabHost installs it as the
// library's host for a test's scope.
#pragma once

#include <cstdarg>
#include <cstring>
#include <cwchar>
#include <deque>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik::testing {

using durvane::testing::TestDatabase;
using durvane::testing::TestFloor;

// Point prompts answered in order: a point is picked (status 1), a text typed (status 2, the
// cursor far off), anything else ends with the status given (a right click: -1); past the
// script every prompt is cancelled.
class ScriptedEditor final : public korvath::testing::NullEditor {
public:
    struct Answer {
        int status;
        sys::Point3d point;
        std::wstring text;
    };
    std::deque<Answer> script;
    std::vector<std::wstring> prompts;
    std::vector<bool> withJig;

    void Pick(double x, double y) { script.push_back({1, sys::Point3d(x, y, 0), {}}); }
    void Type(const std::wstring& text) { script.push_back({2, sys::Point3d(-99999, -99999, 0), text}); }
    void End() { script.push_back({-1, {}, {}}); }

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override {
        withJig.push_back(jig != nullptr);
        return Next(out, prompt);
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        withJig.push_back(false);
        return Next(out, prompt);
    }
    // The base of each rubber-line prompt, in order.
    std::vector<sys::Point3d> rubberFrom;
    sys::PromptPointResult& GetPointFrom(sys::PromptPointResult& out, const wchar_t* prompt,
                                         const sys::Point3d* base) override {
        withJig.push_back(base != nullptr);
        if (base != nullptr) rubberFrom.push_back(*base);
        return Next(out, prompt);
    }
    // Selections answered in order (status 1), then cancelled.
    std::deque<std::vector<std::uint64_t>> selections;
    struct EntityPick {
        sys::Point3d point;
        std::uint64_t id;
    };
    std::deque<EntityPick> entityPicks;
    // Part words of the picked parts, one pick each.
    std::deque<std::uint64_t> partWords;
    int hiddenCalls = 0;

    // Texts typed at the next several-entity prompts (status 2), answered before the selections.
    std::deque<std::wstring> typedAtSelection;

    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (!typedAtSelection.empty()) {
            out = sys::PromptEntitysResult(2, typedAtSelection.front().c_str(), 0, {}, sys::Bound3d());
            typedAtSelection.pop_front();
        } else if (selections.empty()) {
            out = sys::PromptEntitysResult(-2, L"", 0, {}, sys::Bound3d());
        } else {
            out = sys::PromptEntitysResult(1, L"", 0, selections.front(), sys::Bound3d());
            selections.pop_front();
        }
        return out;
    }
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t* prompt, sys::PromptFilter) override {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (entityPicks.empty()) {
            out = sys::PromptEntityResult(-2, L"", 0, sys::Point3d(), 0);
        } else {
            out = sys::PromptEntityResult(1, L"", 0, entityPicks.front().point, entityPicks.front().id);
            entityPicks.pop_front();
        }
        return out;
    }
    sys::PromptPartsResult& GetParts(sys::PromptPartsResult& out, const wchar_t*, int, sys::CadEntityFilter) override {
        if (partWords.empty()) {
            out.Set(-2, L"", 0);
        } else {
            sys::PromptPart part;
            part.key = 0;
            part.object = partWords.front();
            partWords.pop_front();
            out.Parts().push_back(part);
            out.Set(1, L"", 0);
        }
        return out;
    }
    void SetHidden(const std::vector<sys::Entity*>*) override { ++hiddenCalls; }

    // Drawing items box-selected at the next drawing prompts (status 1; those the prompt's filter
    // refuses are left out, as the view does), then cancelled.
    std::deque<std::vector<std::unique_ptr<sys::CadEntity>>> drawingPicks;

    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t* prompt,
                                                sys::CadEntityFilter filter) override {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (drawingPicks.empty()) {
            out = sys::PromptCadEntitysResult(-2, L"", 0, sys::Matrix44(), 0, nullptr);
            return out;
        }
        picked_.clear();
        pickedArray_.clear();
        for (auto& item : drawingPicks.front())
            if (filter == nullptr || filter(item.get())) picked_.push_back(sys::CadEntry{0, std::move(item)});
        drawingPicks.pop_front();
        for (sys::CadEntry& entry : picked_) pickedArray_.push_back(&entry);
        out = sys::PromptCadEntitysResult(1, L"", 0, sys::Matrix44(), static_cast<int>(pickedArray_.size()),
                                          pickedArray_.data());
        return out;
    }

    // Single drawing items picked at the next one-item drawing prompts (status 1; one the
    // prompt's filter refuses is taken and answers a cancel), then cancelled; and the layers
    // hidden, in order (empty for "show every layer").
    std::deque<std::unique_ptr<sys::CadEntity>> drawingItems;
    std::vector<std::wstring> hiddenLayers;

    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter filter) override {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        if (drawingItems.empty() || (filter != nullptr && !filter(drawingItems.front().get()))) {
            if (!drawingItems.empty()) drawingItems.pop_front();
            out = sys::PromptCadEntityResult(-2, L"", 0, sys::Matrix44(), sys::Point3d(), nullptr);
            return out;
        }
        item_ = std::move(drawingItems.front());
        drawingItems.pop_front();
        out = sys::PromptCadEntityResult(1, L"", 0, sys::Matrix44(), sys::Point3d(), item_.get());
        return out;
    }
    void HideDrawingLayer(const wchar_t* layer) override { hiddenLayers.emplace_back(layer != nullptr ? layer : L""); }

    // The tags the view finds at the next picks of a member's drawing, one list a pick (none past
    // the script), and the areas picked.
    std::deque<std::vector<std::uint64_t>> viewTags;
    std::vector<sys::Bound3d> pickedAreas;
    int PickInView(sys::EntityDrawFunction, sys::Entity*, const sys::Bound3d& area,
                   std::vector<sys::DepthHit>& hits) override {
        pickedAreas.push_back(area);
        if (viewTags.empty()) return 0;
        for (const std::uint64_t tag : viewTags.front()) hits.push_back(sys::DepthHit{0, tag});
        viewTags.pop_front();
        return hits.empty() ? 0 : 1;
    }

    // A text's drawn extents: 300 by 100 centred on its insertion point; other items have none.
    void MeasureDrawable(sys::Bound2d& out, sys::CadEntity* item) override {
        out = sys::Bound2d();
        if (item == nullptr || !item->HasTag("text")) return;
        const sys::Point2d p = static_cast<const sys::CadText*>(item)->Position();
        out = sys::Bound2d(p - sys::Point2d(150, 50), p + sys::Point2d(150, 50));
    }

    // The region around a point, as the region service finds it; none by default.
    std::function<bool(const sys::Point2d&, std::vector<sys::Point2d>&)> region;
    int regionSetsBuilt = 0, regionSetsFreed = 0;

    bool QueryRegions(sys::RegionSet*, const sys::Point2d& p, std::vector<sys::Point2d>& out) override {
        return region && region(p, out);
    }
    bool FindRegion(const sys::Point2d& p, std::vector<sys::Point2d>& out, const char* const*) override {
        return region && region(p, out);
    }
    sys::RegionSet* BuildRegions(const char* const*) override {
        ++regionSetsBuilt;
        return nullptr;
    }
    void FreeRegions(sys::RegionSet*) override { ++regionSetsFreed; }
    LRESULT ShowPanel(ui::Control* panel) override {
        shown = panel;
        return 0;
    }
    ui::Control* shown = nullptr;

private:
    std::unique_ptr<sys::CadEntity> item_;
    std::vector<sys::CadEntry> picked_;
    std::vector<sys::CadEntry*> pickedArray_;
    sys::PromptPointResult& Next(sys::PromptPointResult& out, const wchar_t* prompt) {
        prompts.emplace_back(prompt != nullptr ? prompt : L"");
        Answer a{-2, {}, {}};
        if (!script.empty()) {
            a = script.front();
            script.pop_front();
        }
        out = sys::PromptPointResult(a.status, a.text.c_str(), 0, a.point, sys::Point2d());
        return out;
    }
};

class SlabDocument final : public korvath::testing::NullDocument {
public:
    TestDatabase* database = nullptr;
    ScriptedEditor* editor = nullptr;
    std::wstring folder;
    int anchorageFactor = 35;
    int projectSeismic = 3;
    std::uint8_t concreteGrades[7] = {20, 30, 30, 30, 30, 30, 30};
    // The grades of the last anchorage query: concrete, steel.
    std::vector<int> lastAnchorage;
    std::vector<sys::CommandFunction> started;
    // The design values the slab bars ask for: count rounding (11), weld factors (12), the
    // bend factor (14), the stock length (15) and the joint kind (16).
    int countRounding = 5;
    std::uint8_t weldFactors[2] = {5, 10};
    float bendFactor = 0.0f;
    int stockLength = 9000;
    int jointKind = 0;

    // A test's own database (the library's, with undo) in place of the double, when given.
    sys::Database* ownDatabase = nullptr;
    sys::Database* GetDatabase() override { return ownDatabase != nullptr ? ownDatabase : database; }
    sys::Editor* GetEditor() override { return editor; }
    // The partition edges every floor answers; none by default.
    std::vector<sys::PartitionEdge> partitionEdges;
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>* edges) override {
        if (edges != nullptr) *edges = partitionEdges;
        return !partitionEdges.empty();
    }
    void RunCommand(sys::CommandFunction f) override { started.push_back(f); }
    void Query(int code, void* out, ...) override {
        va_list args;
        va_start(args, out);
        switch (code) {
        case 1: {
            lastAnchorage.clear();
            lastAnchorage.push_back(va_arg(args, int));
            lastAnchorage.push_back(va_arg(args, int));
            const int factor = lastAnchorage[0] < 1 || lastAnchorage[1] < 1 ? 0 : anchorageFactor;
            std::memcpy(out, &factor, sizeof factor);
            break;
        }
        case 6:
            std::wcsncpy(static_cast<wchar_t*>(out), folder.c_str(), 254);
            static_cast<wchar_t*>(out)[254] = 0;
            break;
        case 7: std::memcpy(out, &projectSeismic, sizeof projectSeismic); break;
        case 11: std::memcpy(out, &countRounding, sizeof countRounding); break;
        case 12: {
            const int which = va_arg(args, int);
            if (which == 0 || which == 1) *static_cast<std::uint8_t*>(out) = weldFactors[which];
            break;
        }
        case 14: std::memcpy(out, &bendFactor, sizeof bendFactor); break;
        case 15: std::memcpy(out, &stockLength, sizeof stockLength); break;
        case 16: std::memcpy(out, &jointKind, sizeof jointKind); break;
        case 8: {
            const int index = va_arg(args, int);
            if (index >= 0 && index < 7) *static_cast<std::uint8_t*>(out) = concreteGrades[index];
            break;
        }
        default: break;
        }
        va_end(args);
    }
};

class SlabApplication final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    std::int32_t editionTag = 0x3130305A; // "Z001": not the formwork edition
    std::vector<std::wstring> messages;
    std::vector<std::wstring> prompts;
    sys::PathFactory* paths = nullptr;

    sys::Document* GetDocument() override { return document; }
    std::int32_t GetEditionTag() override { return editionTag; }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t) override {
        messages.emplace_back(text != nullptr ? text : L"");
        return 1;
    }
    LRESULT ShowPrompt(const wchar_t* text) override {
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
    sys::PathFactory* GetPathFactory() override { return paths; }
    sys::SolidFactory2* solids = nullptr;
    sys::SolidFactory2* GetCsgFactory2() override { return solids; }
};

// The application, its document, editor and database; the default building holds one floor
// (handle 100, 3000 high) that is current.
struct SlabHost {
    SlabApplication app;
    SlabDocument document;
    ScriptedEditor editor;
    TestDatabase database;
    sys::Application* previous = nullptr;

    static constexpr std::uint64_t kFloor = 100;

    SlabHost() {
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
        database.AddFloor(kFloor, 3000);
        previous = sys::AppInstance();
        sys::SetAppInstance(&app);
    }
    ~SlabHost() { sys::SetAppInstance(previous); }
    SlabHost(const SlabHost&) = delete;
    SlabHost& operator=(const SlabHost&) = delete;

    TestFloor& Floor() { return database.Floor(kFloor); }
};

} // namespace gravik::testing
