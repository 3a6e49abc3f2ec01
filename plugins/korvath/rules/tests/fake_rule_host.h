// A rule host whose answers the test sets: anchorage factors, the current floor, weld and
// joint-length settings, the project folder and the floors of the project.
#pragma once

#include <array>
#include <map>
#include <string>

#include "plugins/korvath/rules/beam_rule_host.h"
#include "plugins/korvath/rules/floor_beam_settings.h"

namespace korvath::testing {

class FakeRuleHost final : public BeamRuleHost {
public:
    int laFactor = 35;
    int laeFactor = 40;
    std::uint64_t floorId = 0;
    int floorSeismicGrade = 2;
    std::array<int, 2> weldFactors = {10, 5};
    std::array<int, 6> jointChanges = {};
    std::wstring folder;
    std::map<std::uint64_t, std::wstring> floors;

    int LaFactor(int, int, bool) override { return laFactor; }
    int LaeFactor(int, int, int, bool) override { return laeFactor; }
    std::uint64_t CurrentFloorId() override { return floorId; }
    int CurrentFloorSeismicGrade() override { return floorSeismicGrade; }
    int WeldFactor(int index) override { return weldFactors.at(static_cast<std::size_t>(index)); }
    int JointLengthChange(int index) override { return jointChanges.at(static_cast<std::size_t>(index)); }
    bool ProjectFolder(std::wstring* out) override
    {
        if (folder.empty()) return false;
        *out = folder;
        return true;
    }
    bool FloorName(std::uint64_t id, std::wstring* name) override
    {
        const auto found = floors.find(id);
        if (found == floors.end()) return false;
        *name = found->second;
        return true;
    }
};

// Puts a fake host in place of the document for one test, with the module's floor records
// emptied before and after.
class ScopedFakeRuleHost {
public:
    ScopedFakeRuleHost()
    {
        SetRuleHost(&host);
        FloorBeamSettingsOfModule().Clear();
    }
    ~ScopedFakeRuleHost()
    {
        SetRuleHost(nullptr);
        FloorBeamSettingsOfModule().Clear();
    }
    ScopedFakeRuleHost(const ScopedFakeRuleHost&) = delete;
    ScopedFakeRuleHost& operator=(const ScopedFakeRuleHost&) = delete;

    FakeRuleHost host;
};

} // namespace korvath::testing
