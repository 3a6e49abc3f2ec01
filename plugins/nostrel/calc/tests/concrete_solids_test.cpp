// The concrete solids of "ADDTONG": members grouped by where they meet, a pit's slab merged
// with its raft and its void taken out, and the command's names, pattern and replacements.
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/nostrel/calc/concrete_solids.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/entry/add_concrete_solids_command.h"
#include "plugins/nostrel/raft/zrd_base_solid.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace nostrel {
namespace {

using testing::MakeRaft;
using testing::Rectangle;

// The selections (or typed texts) the user gives, one per prompt; then nothing.
class ScriptedEditor final : public korvath::testing::NullEditor {
public:
    std::deque<sys::PromptEntitysResult> answers;
    std::vector<std::wstring> prompts;

    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        prompts.emplace_back(prompt);
        if (answers.empty()) return out = sys::PromptEntitysResult();
        out = answers.front();
        answers.pop_front();
        return out;
    }
};

class ConcreteSolids : public ::testing::Test {
protected:
    ConcreteSolids() {
        host.document.editor = &editor;
        ConcreteSolidNamePattern() = L"JCTong1+";
    }
    ~ConcreteSolids() override { ConcreteSolidNamePattern() = L"JCTong1+"; }

    template <class T> std::uint64_t OnFloor(std::unique_ptr<T> member) {
        const std::uint64_t id = host.database.Store(member.get());
        host.floor.entities.push_back(id);
        owned.push_back(std::move(member));
        return id;
    }
    void Select(std::vector<std::uint64_t> ids) {
        editor.answers.emplace_back(1, L"", 0, std::move(ids), sys::Bound3d());
    }
    void Type(const wchar_t* text) {
        editor.answers.emplace_back(2, text, 0, std::vector<std::uint64_t>{}, sys::Bound3d());
    }
    std::vector<std::wstring> AddedNames() {
        std::vector<std::wstring> names;
        for (ZrdBaseSolid* s : host.database.Added<ZrdBaseSolid>())
            names.push_back(s->name);
        return names;
    }
    static std::unique_ptr<ZrdCatch> Pit() {
        auto pit = std::make_unique<ZrdCatch>();
        pit->AppendVertices(Rectangle(2000, 2000, 4000, 3000));
        pit->slopeAngle = 45;
        pit->depth = 1500;
        return pit;
    }

    testing::StoringHost host;
    ScriptedEditor editor;
    std::vector<std::unique_ptr<sys::HandledObject>> owned;
};

TEST_F(ConcreteSolids, ARaftWithAPitIsOneSolidWithThePitsSlabBelowAndItsVoidTakenOut) {
    auto raft = MakeRaft(Rectangle(0, 0, 10000, 10000), 1000);
    auto pit = Pit();
    std::vector<FoundationShape> members = {FoundationShape(raft.get()),
                                                  FoundationShape(pit.get())};
    std::wstring errors;
    std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(members, results, &errors);
    EXPECT_EQ(errors, L"");
    ASSERT_EQ(results.size(), 1u);
    const sys::Bound3d box = results[0].solid->BoundingBox();
    // The raft's top at the floor's 3000, the pit slab's underside 2500 below it.
    EXPECT_NEAR(box.max.z, 3000, 1e-6);
    EXPECT_NEAR(box.min.z, 500, 1e-6);
    // 100 m³ of raft, the slab's prismatoid from 3 × 2 at its foot to 6 × 5 at the raft
    // bottom over 1.5 m (24.75 m³), less the pit's void of 2 × 1 × 1.5.
    EXPECT_NEAR(results[0].solid->Volume(), 100.0 + 24.75 - 3.0, 1e-6);
    ASSERT_EQ(results[0].outline.size(), 1u) << "the slab lies inside the raft in plan";
}

TEST_F(ConcreteSolids, MembersApartAreSolidsApartAndAPierUnderItsRaftJoinsIt) {
    auto a = MakeRaft(Rectangle(0, 0, 4000, 4000), 1000);
    auto b = MakeRaft(Rectangle(6000, 0, 10000, 4000), 1000);
    ZrdZD pier;
    pier.insertPoint = {8000, 2000};
    std::vector<FoundationShape> members = {
        FoundationShape(a.get()), FoundationShape(&pier), FoundationShape(b.get())};
    std::wstring errors;
    std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(members, results, &errors);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NEAR(results[0].solid->Volume(), 16.0, 1e-6);
    EXPECT_GT(results[1].solid->Volume(), 16.0 + 1.0) << "the pier hangs under the second raft";
    EXPECT_LT(results[1].solid->BoundingBox().min.z, 2000 - 1e-6);
}

TEST_F(ConcreteSolids, RaftsDrawnTwoMillimetresApartAreOneSolidAndFiveApartTwo) {
    for (const auto& [gap, solids] : {std::pair{2, 1u}, std::pair{5, 2u}}) {
        auto a = MakeRaft(Rectangle(0, 0, 4000, 4000), 1000);
        auto b = MakeRaft(Rectangle(4000 + gap, 0, 8000, 4000), 1000);
        std::vector<FoundationShape> members = {FoundationShape(a.get()), FoundationShape(b.get())};
        std::wstring errors;
        std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(members, results, &errors);
        ASSERT_EQ(results.size(), solids) << gap;
        if (solids == 1) {
            EXPECT_NEAR(results[0].solid->Volume(), 32.0, 0.02) << "the gap closed";
        }
    }
}

TEST_F(ConcreteSolids, ASlopeEdgeAlongARaftsEdgeIsPartOfItsSolid) {
    auto raft = MakeRaft(Rectangle(0, 0, 4000, 4000), 1000);
    ZrdDJ edge(sys::Point2d(4000, 4000), sys::Point2d(4000, 0), 0, 0, 45, 600);
    std::vector<FoundationShape> members = {FoundationShape(raft.get()),
                                                  FoundationShape(&edge)};
    std::wstring errors;
    std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(members, results, &errors);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_GT(results[0].solid->Volume(), 16.0 + 1e-3);
}

TEST_F(ConcreteSolids, TwoRaftGroupsGiveTwoEntriesEachWithItsOwnOutline) {
    auto a = MakeRaft(Rectangle(0, 0, 4000, 4000), 1000);
    auto b = MakeRaft(Rectangle(4000, 0, 8000, 3000), 1000); // touches a: one group
    auto c = MakeRaft(Rectangle(20000, 0, 23000, 2000), 500);
    std::vector<FoundationShape> members = {FoundationShape(a.get()), FoundationShape(c.get()),
                                            FoundationShape(b.get())};
    std::wstring errors;
    std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(members, results, &errors);
    EXPECT_EQ(errors, L"");
    ASSERT_EQ(results.size(), 2u);
    // a and b: 16 + 12 m³, one outline of 28 m²; c: 3 m³ over 6 m².
    EXPECT_NEAR(results[0].solid->Volume(), 28.0, 1e-6);
    ASSERT_EQ(results[0].outline.size(), 1u);
    EXPECT_NEAR(std::fabs(SignedOutlineArea(results[0].outline[0])), 28e6, 1);
    EXPECT_NEAR(results[1].solid->Volume(), 3.0, 1e-6);
    ASSERT_EQ(results[1].outline.size(), 1u);
    EXPECT_NEAR(std::fabs(SignedOutlineArea(results[1].outline[0])), 6e6, 1);
}

TEST_F(ConcreteSolids, APierOutsideEveryRaftIsItsSolidWithTheOutlineOfItsTop) {
    auto raft = MakeRaft(Rectangle(0, 0, 4000, 4000), 1000);
    ZrdZD pier;
    pier.insertPoint = {10000, 10000};
    pier.length = 1000;
    pier.width = 1000;
    std::vector<FoundationShape> members = {FoundationShape(raft.get()), FoundationShape(&pier)};
    std::wstring errors;
    std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(members, results, &errors);
    ASSERT_EQ(results.size(), 2u);
    // The pier: 1 x 1 at its foot, slopes of 300 to 1.6 x 1.6 over its depth of 300:
    // 0.3 / 6 x (1 + 2.56 + 4 x 1.3²) = 0.516 m³; its top 1.6 x 1.6 is the outline.
    EXPECT_NEAR(results[1].solid->Volume(), 0.516, 1e-6);
    ASSERT_EQ(results[1].outline.size(), 1u);
    EXPECT_NEAR(std::fabs(SignedOutlineArea(results[1].outline[0])), 2.56e6, 1);
}

TEST_F(ConcreteSolids, ARaftWithNoConcreteIsStillItsGroupsSolidWithItsOutline) {
    // A raft of thickness 0 has no concrete: its solid has no faces, 0 m³, yet the group
    // keeps its entry with the raft's 4 x 4 outline, and no message.
    auto raft = MakeRaft(Rectangle(0, 0, 4000, 4000), 0);
    std::vector<FoundationShape> members = {FoundationShape(raft.get())};
    std::wstring errors;
    std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(members, results, &errors);
    EXPECT_EQ(errors, L"");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0].solid, nullptr);
    EXPECT_TRUE(results[0].solid->Faces().empty());
    EXPECT_NEAR(results[0].solid->Volume(), 0.0, 1e-9);
    ASSERT_EQ(results[0].outline.size(), 1u);
    EXPECT_NEAR(std::fabs(SignedOutlineArea(results[0].outline[0])), 16e6, 1);
}

TEST_F(ConcreteSolids, APitInARaftWithNoConcreteIsStillCounted) {
    // The raft's top and bottom both at the floor's 3000; the pit 2 x 1, 1500 deep, its own slab
    // 1000 thick with 45-degree sides: its underside at 3000 - 1500 - 1000 = 500, its foot
    // 3 x 2 there, widening 1 per metre each side to 8 x 7 at the raft's bottom 2.5 m up. The
    // prismatoid 2.5 / 6 x (6 + 56 + 4 x 5.5 x 4.5) = 67.083 m³, less the pit's void of
    // 2 x 1 x 1.5 = 3: 64.083 m³, the group's whole concrete. The raft reaches 5 m past the pit
    // on every side, so its outline clips none of the slab.
    auto raft = MakeRaft(Rectangle(-3000, -3000, 9000, 8000), 0);
    auto pit = Pit();
    pit->slabThickness = 1000;
    std::vector<FoundationShape> members = {FoundationShape(raft.get()), FoundationShape(pit.get())};
    std::wstring errors;
    std::vector<QuantitySolidEntry> results;
    BuildQuantitySolids(members, results, &errors);
    EXPECT_EQ(errors, L"");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NEAR(results[0].solid->Volume(), 2.5 / 6 * (6 + 56 + 4 * 5.5 * 4.5) - 3.0, 1e-6);
    ASSERT_EQ(results[0].outline.size(), 1u);
    EXPECT_NEAR(std::fabs(SignedOutlineArea(results[0].outline[0])), 12e3 * 11e3, 1);
}

TEST_F(ConcreteSolids, ARaftLeftWithNoConcreteReplacesItsOldSolid) {
    // The old solid of the raft when it was 500 thick gives way to the new one of 0 m³.
    const auto raft = OnFloor(MakeRaft(Rectangle(0, 0, 1000, 1000), 0));
    auto old = std::make_unique<ZrdBaseSolid>();
    old->planPolygons = {Rectangle(0, 0, 1000, 1000)};
    ZrdBaseSolid* o = old.get();
    OnFloor(std::move(old));
    Select({raft});
    AddConcreteSolidsCommand();
    EXPECT_TRUE(o->IsErased());
    ASSERT_EQ(AddedNames(), (std::vector<std::wstring>{L"JCTong1"}));
    const ZrdBaseSolid* added = host.database.Added<ZrdBaseSolid>().front();
    EXPECT_TRUE(added->faces.empty());
    EXPECT_EQ(added->planPolygons.size(), 1u);
}

TEST_F(ConcreteSolids, JCTongNamesThreeSolidsInTurnAndTheNextRunStartsAtFour) {
    const auto a = OnFloor(MakeRaft(Rectangle(0, 0, 1000, 1000), 500));
    const auto b = OnFloor(MakeRaft(Rectangle(2000, 0, 3000, 1000), 500));
    const auto c = OnFloor(MakeRaft(Rectangle(4000, 0, 5000, 1000), 500));
    Select({a, b, c});
    AddConcreteSolidsCommand();
    EXPECT_EQ(AddedNames(), (std::vector<std::wstring>{L"JCTong1", L"JCTong2", L"JCTong3"}));
    EXPECT_EQ(ConcreteSolidNamePattern(), L"JCTong4+");
    ASSERT_FALSE(editor.prompts.empty());
    EXPECT_EQ(editor.prompts[0], L"选择基础构件[JCTong1+]");
    EXPECT_EQ(host.app.prompts.front(), L"1.框选需要的基础构件");
    EXPECT_EQ(host.app.prompts.back(), L"");
    for (ZrdBaseSolid* s : host.database.Added<ZrdBaseSolid>()) {
        EXPECT_EQ(s->planPolygons.size(), 1u);
        EXPECT_EQ(s->faces.size(), 6u);
    }
}

TEST_F(ConcreteSolids, ATypedTextIsTheNextPatternAndASelectionMadeOfNothingAddsNothing) {
    const auto a = OnFloor(MakeRaft(Rectangle(0, 0, 1000, 1000), 500));
    Type(L"T5++");
    Select({a});
    AddConcreteSolidsCommand();
    ASSERT_EQ(editor.prompts.size(), 2u);
    EXPECT_EQ(editor.prompts[1], L"选择基础构件[T5++]");
    EXPECT_EQ(AddedNames(), (std::vector<std::wstring>{L"T5"}));
    // Cancelled after a typed text: the text stays the pattern and nothing is added.
    Type(L"Q1+");
    AddConcreteSolidsCommand();
    EXPECT_EQ(ConcreteSolidNamePattern(), L"Q1+");
    EXPECT_EQ(AddedNames().size(), 1u);
}

TEST_F(ConcreteSolids, AnOldSolidThatOnlyTouchesStaysAndOneThatOverlapsIsErased) {
    const auto raft = OnFloor(MakeRaft(Rectangle(0, 0, 1000, 1000), 500));
    auto touching = std::make_unique<ZrdBaseSolid>();
    touching->planPolygons = {Rectangle(1000, 0, 2000, 1000)};
    auto overlapping = std::make_unique<ZrdBaseSolid>();
    overlapping->planPolygons = {Rectangle(999, 0, 2000, 1000)};
    ZrdBaseSolid* t = touching.get();
    ZrdBaseSolid* o = overlapping.get();
    OnFloor(std::move(touching));
    OnFloor(std::move(overlapping));
    Select({raft});
    AddConcreteSolidsCommand();
    EXPECT_FALSE(t->IsErased());
    EXPECT_TRUE(o->IsErased());
    EXPECT_EQ(AddedNames().size(), 1u);
}

} // namespace
} // namespace nostrel
