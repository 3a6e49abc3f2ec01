// DocumentRuleHost: the rules' host questions answered by the open document
// (sys::AppInstance()->GetDocument()); with no document open every answer is "none".
#pragma once

#include "plugins/korvath/rules/beam_rule_host.h"

namespace korvath {

class DocumentRuleHost final : public BeamRuleHost {
public:
    int LaFactor(int concrete, int steel, bool large) override;
    int LaeFactor(int concrete, int steel, int seismic, bool large) override;
    std::uint64_t CurrentFloorId() override;
    int CurrentFloorSeismicGrade() override;
    int WeldFactor(int index) override;
    int JointLengthChange(int index) override;
    bool ProjectFolder(std::wstring* folder) override;
    bool FloorName(std::uint64_t floorId, std::wstring* name) override;
};

} // namespace korvath
