/*
 * Checks that a copy of the beam rules keeps its answers apart from the live ones. The first test
 * changes a fake source after a snapshot of it is made, so that an answer taken from the source
 * shows by its offset of 1. The second copies the module's rules, opens a scope over the copy and
 * compares addresses inside the scope, on other threads and after it closes. It edits module-wide
 * settings, so it saves them first and puts them back at its end.
 */
#include "plugins/korvath/rules/batch_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "plugins/korvath/rules/beam_rule_host.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/snapshot_rule_host.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

// A host whose every answer names its arguments, and which counts the questions it hears.
class ArgumentHost final : public BeamRuleHost {
public:
    // Shifts the numbers in the answers, so a value shows whether it was taken before or after a
    // change.
    int offset = 0;
    // Counts LaFactor, LaeFactor and FloorName only; for the other questions the value alone tells
    // the source from a copy.
    int asked = 0;

    int LaFactor(int concrete, int steel, bool large) override
    {
        ++asked;
        return offset + concrete * 100 + steel * 10 + (large ? 1 : 0);
    }
    int LaeFactor(int concrete, int steel, int seismic, bool large) override
    {
        ++asked;
        return offset + concrete * 1000 + steel * 100 + seismic * 10 + (large ? 1 : 0);
    }
    std::uint64_t CurrentFloorId() override { return 77u + static_cast<unsigned>(offset); }
    int CurrentFloorSeismicGrade() override { return 3 + offset; }
    int WeldFactor(int index) override { return offset + 5 + index; }
    int JointLengthChange(int index) override { return offset + 20 + index; }
    bool ProjectFolder(std::wstring* folder) override
    {
        *folder = L"/p" + std::to_wstring(offset);
        return true;
    }
    bool FloorName(std::uint64_t floorId, std::wstring* name) override
    {
        ++asked;
        *name = std::to_wstring(floorId + static_cast<unsigned>(offset));
        return true;
    }
};

// The snapshot answers what its source answered when it was made, grade by grade, and keeps
// those answers when the source changes; questions beyond its tables go to the source.
TEST(SnapshotRuleHost, AnswersWhatTheSourceAnsweredWhenItWasMade)
{
    ArgumentHost source;
    SnapshotRuleHost snapshot(source);
    source.offset = 1;
    // Drops the questions heard while the snapshot was built, so the count covers later ones only.
    source.asked = 0;
    struct Case {
        int concrete, steel, seismic;
        bool large;
    };
    // The last case sits on the three limits themselves, which still belong to the tables. For
    // {30, 3, 2, true} the stored values are 3000 + 30 + 1 = 3031 and 30000 + 300 + 20 + 1 =
    // 30321.
    const Case cases[] = {{0, 0, 0, false}, {30, 3, 2, true}, {60, 4, 1, false}, {25, 1, 3, true},
                          {SnapshotRuleHost::kConcreteLimit, SnapshotRuleHost::kSteelLimit,
                           SnapshotRuleHost::kSeismicLimit, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.concrete * 100 + c.steel);
        EXPECT_EQ(snapshot.LaFactor(c.concrete, c.steel, c.large), c.concrete * 100 + c.steel * 10 + (c.large ? 1 : 0));
        EXPECT_EQ(snapshot.LaeFactor(c.concrete, c.steel, c.seismic, c.large),
                  c.concrete * 1000 + c.steel * 100 + c.seismic * 10 + (c.large ? 1 : 0));
    }
    EXPECT_EQ(source.asked, 0) << "the tables answer";
    EXPECT_EQ(snapshot.CurrentFloorId(), 77u);
    EXPECT_EQ(snapshot.CurrentFloorSeismicGrade(), 3);
    EXPECT_EQ(snapshot.WeldFactor(0), 5);
    EXPECT_EQ(snapshot.WeldFactor(1), 6);
    EXPECT_EQ(snapshot.JointLengthChange(5), 25);
    std::wstring folder;
    ASSERT_TRUE(snapshot.ProjectFolder(&folder));
    EXPECT_EQ(folder, L"/p0");

    // The leading 1 is the source's new offset. The sums also fix the limits at 100, 7 and 4: (100
    // + 5) * 100 = 10500, (7 + 1) * 100 = 800 and (4 + 1) * 10 = 50.
    EXPECT_EQ(snapshot.LaFactor(SnapshotRuleHost::kConcreteLimit + 5, 3, false), 1 + 10500 + 30);
    EXPECT_EQ(snapshot.LaeFactor(30, SnapshotRuleHost::kSteelLimit + 1, 2, false), 1 + 30000 + 800 + 20);
    EXPECT_EQ(snapshot.LaeFactor(30, 3, SnapshotRuleHost::kSeismicLimit + 1, false), 1 + 30000 + 300 + 50);
    EXPECT_EQ(snapshot.LaFactor(-1, 3, false), 1 - 100 + 30);
    std::wstring name;
    ASSERT_TRUE(snapshot.FloorName(9, &name));
    EXPECT_EQ(name, L"10");
    // Two LaFactor calls, two LaeFactor calls and one FloorName call.
    EXPECT_EQ(source.asked, 5) << "beyond the tables the source answers";
}

// Inside a scope the module's accessors answer from the batch's rules on that thread only;
// another thread, and the same thread after the scope, read the module's.
TEST(BatchRules, TheScopeServesItsThreadOnly)
{
    testing::ScopedFakeRuleHost fake;
    fake.host.floorId = 12;
    const BeamSettings saved = ModuleBeamSettings();
    ModuleBeamSettings().foldedBreakAngle = 33;
    FloorBeamSettingsOfModule().Get(12).denseZone = L"2*H";

    const std::unique_ptr<BatchRules> rules = CopyModuleRules();
    ASSERT_NE(rules->floor, nullptr);
    EXPECT_EQ(rules->floor->denseZone, L"2*H");
    EXPECT_EQ(rules->settings->foldedBreakAngle, 33);
    EXPECT_EQ(rules->host->CurrentFloorId(), 12u);

    // Compares addresses, because the copy holds equal values. The accessors are called anew on
    // whichever thread runs the lambda.
    auto moduleAnswers = [&] {
        return &ModuleBeamSettings() != rules->settings.get() &&
               BeamSettings::FindCurrentFloorBeamSettings() != rules->floor.get() &&
               &RuleHost() == static_cast<BeamRuleHost*>(&fake.host);
    };
    auto batchAnswers = [&] {
        return &ModuleBeamSettings() == rules->settings.get() &&
               BeamSettings::FindCurrentFloorBeamSettings() == rules->floor.get() &&
               &RuleHost() == static_cast<BeamRuleHost*>(rules->host.get());
    };
    EXPECT_TRUE(moduleAnswers());
    {
        const BatchRulesScope scope(rules.get());
        EXPECT_TRUE(batchAnswers());
        bool other = false;
        // The join ends the thread before `other` is read, so a plain bool is enough.
        std::thread([&] { other = moduleAnswers(); }).join();
        EXPECT_TRUE(other) << "another thread";
        {
            const BatchRulesScope none(nullptr);
            EXPECT_TRUE(batchAnswers()) << "a null scope opens nothing";
        }
        bool inner = false;
        std::thread([&] {
            // Opens the same rules a second time while the outer scope still holds them on the
            // first thread.
            const BatchRulesScope own(rules.get());
            inner = batchAnswers();
        }).join();
        EXPECT_TRUE(inner);
    }
    EXPECT_TRUE(moduleAnswers()) << "closed";

    // A floor without a record of its own has none in the batch either.
    FloorBeamSettingsOfModule().Clear();
    const std::unique_ptr<BatchRules> bare = CopyModuleRules();
    EXPECT_EQ(bare->floor, nullptr);
    {
        // Made after the copy, so a lookup that fell through to the module would find this record
        // instead of null.
        FloorBeamSettingsOfModule().Get(12);
        const BatchRulesScope scope(bare.get());
        EXPECT_EQ(BeamSettings::FindCurrentFloorBeamSettings(), nullptr) << "the module's record is not read";
    }
    // Must run with no scope open: inside one the accessor names the batch's copy, and the
    // module's settings would stay changed.
    ModuleBeamSettings() = saved;
}

} // namespace
} // namespace korvath
