#include "plugins/pellimor/common/calculation_run.h"

#include <cstring>
#include <unordered_map>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/member_properties.h"

namespace pellimor {
namespace {

struct RunState {
    int depth = 0;
    int stamp = 0;
    bool kept = false;
    const void* database = nullptr;
    std::uint64_t generation = 0;
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> otherMembers;
};

RunState& State() {
    static RunState state;
    return state;
}

bool OwnClass(const char* name) {
    return name != nullptr && (std::strcmp(name, "CZhuGouJian") == 0 || std::strcmp(name, "CZhuJin_GangJin") == 0 ||
                               std::strcmp(name, "CGuJin_GangJin") == 0);
}

} // namespace

CalculationRunScope::CalculationRunScope(int stamp) : outer_(State().depth == 0) {
    RunState& s = State();
    ++s.depth;
    if (!outer_) return;
    const void* database = OpenDatabase();
    if (!s.kept || s.stamp != stamp || s.database != database) {
        ClearCalculationRun();
        s.stamp = stamp;
        s.database = database;
        s.kept = true;
    }
}

CalculationRunScope::~CalculationRunScope() {
    --State().depth;
}

bool CalculationRunOn(int* stamp) {
    const RunState& s = State();
    if (s.depth == 0) return false;
    if (stamp != nullptr) *stamp = s.stamp;
    return true;
}

const std::vector<std::uint64_t>* RunOtherMembers(std::uint64_t floorId) {
    RunState& s = State();
    if (s.depth == 0) return nullptr;
    auto [it, added] = s.otherMembers.try_emplace(floorId);
    if (added)
        ForEachEntity(floorId, [&](const sys::HandledObject& object) {
            if (!OwnClass(object.ClassName())) it->second.push_back(object.Handle());
            return true;
        });
    return &it->second;
}

void ClearCalculationRun() {
    RunState& s = State();
    s.otherMembers.clear();
    ++s.generation;
    s.kept = false;
    s.stamp = 0;
    s.database = nullptr;
}

} // namespace pellimor

namespace pellimor {

std::uint64_t CalculationRunGeneration() {
    return State().generation;
}

} // namespace pellimor
