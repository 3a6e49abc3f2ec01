// Doubles for the placement commands: an editor that answers its prompts from a script and
// a database that records each cap as it stood when it was added.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace haldric::placementtest {

// One answer at a prompt: a picked point (status 1), a typed text (status 2, with the point
// under the cursor far off), a key (status 3, with the point under the cursor) or a cancel
// (status 0).
struct Answer {
    int status;
    int key;
    double x, y;
    std::wstring text;
};
inline Answer Pick(double x, double y) { return {1, 0, x, y, {}}; }
inline Answer Typed(const wchar_t* text) { return {2, 0, -70000, -70000, text}; }
inline Answer Key(int key, double x = 0, double y = 0) { return {3, key, x, y, {}}; }
inline Answer Cancel() { return {0, 0, 0, 0, {}}; }

class ScriptedEditor final : public korvath::testing::NullEditor {
public:
    std::deque<Answer> answers;
    std::vector<std::wstring> prompts;
    int standardView = -1;
    sys::DrawJig* lastJig = nullptr;

    // The answer at the drawing-item prompt: the item (null for none), or a key.
    sys::CadEntity* cadItem = nullptr;
    sys::Point3d cadPick;
    int cadStatus = 0, cadKey = 0;
    sys::Matrix44 cadMatrix; // the identity

    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter filter) override {
        prompts.emplace_back(prompt);
        sys::CadEntity* item = cadItem != nullptr && filter != nullptr && filter(cadItem) ? cadItem : nullptr;
        out = sys::PromptCadEntityResult(cadStatus, nullptr, cadKey, cadMatrix, cadPick, item);
        return out;
    }
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override {
        prompts.emplace_back(prompt);
        lastJig = jig;
        Answer a = answers.empty() ? Cancel() : answers.front();
        if (!answers.empty()) answers.pop_front();
        out = sys::PromptPointResult(a.status, a.text.c_str(), a.key, sys::Point3d(a.x, a.y, 0), sys::Point2d());
        return out;
    }
    void SetStandardView(int number) override { standardView = number; }
};

// What was placed: each added cap as it stood when added (the command's cap is reused).
struct Placed {
    std::string className;
    sys::Point2d position;
    double angle = 0;
    std::int32_t edgeLength = 0, acrossFlats = 0;
    std::wstring number;
    std::vector<sys::Point2d> outline;
};

class PlacingDatabase final : public sys::Database, public sys::Transaction {
public:
    korvath::testing::FakeFloor floor;
    std::vector<Placed> placed;
    int committed = 0;
    std::uint64_t next = 1000;

    PlacingDatabase() { floor.SetHandle(10); }
    sys::Transaction* BeginTransaction() override { return this; }
    std::uint64_t CurrentFloorId() override { return 10; }
    sys::HandledObject* GetObject(std::uint64_t handle) override { return handle == 10 ? &floor : nullptr; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        Placed p;
        p.className = object->ClassName();
        if (auto* cap = dynamic_cast<CCTSZ_GouJian*>(object)) {
            p.position = cap->position;
            p.angle = cap->angle;
            p.number = cap->number;
        } else if (auto* irregular = dynamic_cast<CCTYX_GouJian*>(object)) {
            p.outline = irregular->data.outline;
            p.number = irregular->number;
        } else if (auto* hex = dynamic_cast<CCTLBX_GouJian*>(object)) {
            p.position = hex->position;
            p.angle = hex->angle;
            p.edgeLength = hex->params.edgeLength;
            p.acrossFlats = hex->params.acrossFlats;
            p.number = hex->number;
        }
        placed.push_back(p);
        object->SetHandle(next);
        return next++;
    }
    void Commit() override { ++committed; }
};

class PlacingDocument final : public korvath::testing::NullDocument {
public:
    PlacingDatabase* database = nullptr;
    ScriptedEditor* editor = nullptr;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
};

} // namespace haldric::placementtest
