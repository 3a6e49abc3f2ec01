// BeamRuleHost: what the beam rules ask of the host's open document: the anchorage factors,
// the current floor with its seismic grade, the weld and joint-length settings, the project
// folder and the names of floors. The module answers through the open document; tests put
// a double in its place.
#pragma once

#include <cstdint>
#include <string>

namespace korvath {

class BeamRuleHost {
public:
    virtual ~BeamRuleHost() = default;

    // The la factor (document query 2) for a concrete grade, a steel grade and whether the
    // diameter is above 25.
    virtual int LaFactor(int concrete, int steel, bool large) = 0;
    // The laE factor (document query 4) with a seismic grade.
    virtual int LaeFactor(int concrete, int steel, int seismic, bool large) = 0;
    // The floor the document shows; 0 when there is none.
    virtual std::uint64_t CurrentFloorId() = 0;
    // The seismic grade of the current floor, the project's when the floor has none.
    virtual int CurrentFloorSeismicGrade() = 0;
    // Byte `index` (0 single-sided, 1 double-sided) of the weld factors (query 12).
    virtual int WeldFactor(int index) = 0;
    // Byte `index` (0..5) of the joint-length changes (query 13).
    virtual int JointLengthChange(int index) = 0;
    // The open project's folder (query 6); false when no project is open.
    virtual bool ProjectFolder(std::wstring* folder) = 0;
    // The name of a floor of the project; false when the id names no floor.
    virtual bool FloorName(std::uint64_t floorId, std::wstring* name) = 0;
};

// The host the module's rules ask: the open document unless a test set another one.
BeamRuleHost& RuleHost();
// Puts `host` in place of the document (null restores it); the caller keeps it alive.
void SetRuleHost(BeamRuleHost* host);

} // namespace korvath
