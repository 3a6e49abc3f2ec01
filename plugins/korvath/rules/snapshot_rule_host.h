// SnapshotRuleHost: a calculation batch's answers to the rules' host questions, read from
// another host (the open document, or a test's double) once on the UI thread before the
// batch's worker threads start. The workers then ask only this object, which answers from
// its tables and never reaches the document; the rare question its tables do not cover is
// passed on to the source host under a lock.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

#include "plugins/korvath/rules/beam_rule_host.h"

namespace korvath {

class SnapshotRuleHost final : public BeamRuleHost {
public:
    // Grades up to these are answered from the tables (concrete grades are stored as their
    // strength, C30 as 30; steel grades and seismic grades are small numbers).
    static constexpr int kConcreteLimit = 100;
    static constexpr int kSteelLimit = 7;
    static constexpr int kSeismicLimit = 4;
    static constexpr int kWeldFactors = 2;
    static constexpr int kJointChanges = 6;

    // Asks `source` everything the tables hold; `source` must outlive this object.
    explicit SnapshotRuleHost(BeamRuleHost& source);

    int LaFactor(int concrete, int steel, bool large) override;
    int LaeFactor(int concrete, int steel, int seismic, bool large) override;
    std::uint64_t CurrentFloorId() override { return floorId_; }
    int CurrentFloorSeismicGrade() override { return seismicGrade_; }
    int WeldFactor(int index) override;
    int JointLengthChange(int index) override;
    bool ProjectFolder(std::wstring* folder) override;
    bool FloorName(std::uint64_t floorId, std::wstring* name) override;

private:
    static constexpr int kConcrete = kConcreteLimit + 1;
    static constexpr int kSteel = kSteelLimit + 1;
    static constexpr int kSeismic = kSeismicLimit + 1;
    static bool InTable(int concrete, int steel) {
        return concrete >= 0 && concrete <= kConcreteLimit && steel >= 0 && steel <= kSteelLimit;
    }
    static std::size_t LaCell(int concrete, int steel, bool large) {
        return (static_cast<std::size_t>(concrete) * kSteel + static_cast<std::size_t>(steel)) * 2 + (large ? 1 : 0);
    }
    static std::size_t LaeCell(int concrete, int steel, int seismic, bool large) {
        return LaCell(concrete, steel, false) * kSeismic + static_cast<std::size_t>(seismic) * 2 + (large ? 1 : 0);
    }

    BeamRuleHost& source_;
    // Guards the questions passed on to the source host.
    std::mutex sourceLock_;
    std::array<int, static_cast<std::size_t>(kConcrete) * kSteel * 2> la_{};
    std::array<int, static_cast<std::size_t>(kConcrete) * kSteel * kSeismic * 2> lae_{};
    std::array<int, kWeldFactors> weld_{};
    std::array<int, kJointChanges> jointChanges_{};
    std::uint64_t floorId_ = 0;
    int seismicGrade_ = 0;
    bool hasFolder_ = false;
    std::wstring folder_;
};

} // namespace korvath
