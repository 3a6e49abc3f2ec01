// The foundation model of a floor: the members' solids merged and cut, each face handed to
// the member it belongs to, and what the formwork collector then measures on them.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <cstdio>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "plugins/nostrel/calc/raft_model.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/raft/foundation_model_regeneration.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/raft_solids_file.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/ui/text/text_string.h"

namespace nostrel {
namespace {

using testing::MakeRaft;
using testing::Rectangle;

class RaftModel : public ::testing::Test {
protected:
    RaftModel() { ModuleRaftModelStore().clear(); }
    ~RaftModel() override { ModuleRaftModelStore().clear(); }

    template <class T> T* OnFloor(std::unique_ptr<T> member) {
        T* raw = member.get();
        host.floor.entities.push_back(host.database.Store(raw));
        owned.push_back(std::move(member));
        return raw;
    }
    std::wstring Build() {
        std::wstring errors;
        RebuildFloorModel(&errors, -5, 0);
        return errors;
    }

    testing::StoringHost host;
    std::vector<std::unique_ptr<sys::HandledObject>> owned;
};

// What the formwork collector measures on a member: its formwork area less the contacts (m²)
// and its concrete (m³).
struct Quantities {
    double area = 0;
    double volume = 0;
};

double ItemArea(const sys::MoldAreaItem& item) {
    return item.first > 0 ? item.first * static_cast<double>(item.second) / 1e6 : item.second / 1000.0;
}

std::vector<Quantities> Formwork(const std::vector<sys::Entity*>& members) {
    sys::MoldCollector collector(0);
    for (sys::Entity* m : members)
        collector.AddEntity(m);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    std::vector<Quantities> out(members.size());
    for (const sys::MoldResultRow& row : rows)
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (row.entity != members[i]) continue;
            for (const sys::MoldAreaItem& a : row.areaItems) out[i].area += ItemArea(a);
            for (const sys::MoldAreaItem& c : row.contactItems) out[i].area -= ItemArea(c);
            for (double v : row.volumes) out[i].volume += v;
        }
    return out;
}

// The faces whose plane has this normal and this distance (d of the plane).
int FacesOn(const ZrdBase& member, sys::Point3d normal, double d) {
    int n = 0;
    if (member.model != nullptr)
        for (const RaftModelFace& f : *member.model)
            if (f.plane.normal.Subtract(normal).Length() < 1e-6 && std::fabs(f.plane.d - d) < 0.5) ++n;
    return n;
}

std::size_t FaceCount(const ZrdBase& member) {
    return member.model != nullptr ? member.model->size() : 0;
}

std::unique_ptr<ZrdCatch> Pit(double x0, double y0, double x1, double y1, int depth, int angle) {
    auto pit = std::make_unique<ZrdCatch>();
    pit->AppendVertices(Rectangle(x0, y0, x1, y1));
    pit->slopeAngle = static_cast<std::uint8_t>(angle);
    pit->depth = static_cast<std::uint16_t>(depth);
    return pit;
}

std::unique_ptr<ZrdZD> Pier(double x, double y, int length, int width) {
    auto pier = std::make_unique<ZrdZD>();
    pier->insertPoint = {x, y};
    pier->length = static_cast<std::uint16_t>(length);
    pier->width = static_cast<std::uint16_t>(width);
    return pier;
}

// The floor's top lies 3000 above its base: a raft 500 thick at the floor's top spans z 2500
// to 3000 in the model. The pit keeps its default 500 offset and its slab takes the raft's
// thickness; the pier keeps its depth 300 and its slopes of 300.
TEST_F(RaftModel, ARaftWithAPitAndAPierGiveTheFormworkWorkedByHand) {
    ZrdRaft* raft = OnFloor(MakeRaft(Rectangle(0, 0, 10000, 8000), 500));
    ZrdCatch* pit = OnFloor(Pit(4000, 3500, 6000, 4500, 1000, 45));
    ZrdZD* pier = OnFloor(Pier(1000, 1000, 1000, 1000));
    ASSERT_EQ(Build(), L"");
    EXPECT_FALSE(raft->ModelOutdated());
    // Downward and side faces are formwork less what lies against them (GB 50854: a face in
    // contact with another member's concrete gets none), upward faces none.
    //
    // Raft: underside 10 x 8 less the opening 2 x 1 = 78, less where it rests on the pier's top
    // (1.6 x 1.6 = 2.56) and on the pit's slab (its top at the raft's underside, 5 x 4 less the
    // opening: 18): 57.44; outer sides 2 x (10 + 8) x 0.5 = 18; the pit's walls through the
    // raft 2 x (2 + 1) x 0.5 = 3; 78.44 m². Concrete 10 x 8 x 0.5 less 2 x 1 x 0.5 = 39 m³.
    //
    // Pit: the cavity runs from the raft's top 1000 down (z 2000 to 3000); its slab of 500
    // below that: the slab's underside at z 1500 is the opening grown by the offset 500,
    // 3 x 2 = 6; the slopes at 45° rise 1000 to the raft's underside, where the outline is
    // 5 x 4; their slant height is 1000 x √2, so 2 x (3 + 5) / 2 x 1.41421 + 2 x (2 + 4) / 2 x
    // 1.41421 = 19.799; the cavity's walls below the raft 2 x (2 + 1) x 0.5 = 3; 28.799 m².
    // Concrete: the frustum 1/6 x (6 + 20 + 4 x (4 x 3)) = 12.333 less the cavity's 2 x 1 x 0.5
    // below the raft = 11.333 m³.
    //
    // Pier 1 x 1 at its foot, 300 under the raft, slopes of 300 to 1.6 x 1.6: foot 1; four
    // slopes (1 + 1.6) / 2 x 0.3 x √2 = 0.55154 each; 3.206 m². Concrete 0.3 / 6 x (1 + 2.56 +
    // 4 x 1.69) = 0.516 m³.
    const std::vector<Quantities> q = Formwork({raft, pit, pier});
    EXPECT_NEAR(q[0].area, 78.44, 0.005);
    EXPECT_NEAR(q[0].volume, 39.0, 0.001);
    EXPECT_NEAR(q[1].area, 28.799, 0.005);
    EXPECT_NEAR(q[1].volume, 11.333, 0.001);
    EXPECT_NEAR(q[2].area, 3.206, 0.005);
    EXPECT_NEAR(q[2].volume, 0.516, 0.001);
}

TEST_F(RaftModel, TheRaftsFacesIncludeThePitsWallsAndThePitKeepsItsFloor) {
    ZrdRaft* raft = OnFloor(MakeRaft(Rectangle(0, 0, 10000, 8000), 500));
    ZrdCatch* pit = OnFloor(Pit(4000, 3500, 6000, 4500, 1000, 45));
    ASSERT_EQ(Build(), L"");
    // The wall at x = 4000 faces +x into the pit: the raft has it from z 2500 to 3000, the pit
    // from 2000 to 2500.
    EXPECT_EQ(FacesOn(*raft, {1, 0, 0}, -4000), 1);
    EXPECT_EQ(FacesOn(*pit, {1, 0, 0}, -4000), 1);
    EXPECT_EQ(FacesOn(*pit, {0, 0, 1}, -2000), 1) << "the pit's floor";
    EXPECT_EQ(FacesOn(*raft, {0, 0, 1}, -2000), 0);
    EXPECT_EQ(FaceCount(*raft), 10u);
    EXPECT_EQ(FaceCount(*pit), 11u);
}

TEST_F(RaftModel, TwoTouchingRaftsOfOneModeAreOneSolidWithTheirOwnFaces) {
    ZrdRaft* a = OnFloor(MakeRaft(Rectangle(0, 0, 5000, 4000), 500));
    ZrdRaft* b = OnFloor(MakeRaft(Rectangle(5000, 0, 9000, 4000), 500));
    ASSERT_EQ(Build(), L"");
    // No face is left on the joint: the two are one solid.
    EXPECT_EQ(FacesOn(*a, {1, 0, 0}, -5000) + FacesOn(*a, {-1, 0, 0}, 5000), 0);
    EXPECT_EQ(FacesOn(*b, {1, 0, 0}, -5000) + FacesOn(*b, {-1, 0, 0}, 5000), 0);
    // Each face lies over its own raft.
    for (const auto& [raft, x0, x1] : {std::tuple{a, 0.0, 5000.0}, std::tuple{b, 5000.0, 9000.0}}) {
        ASSERT_GT(FaceCount(*raft), 0u);
        for (const RaftModelFace& f : *raft->model)
            for (const auto& loop : f.loops)
                for (const sys::Point3d& p : loop) {
                    EXPECT_GE(p.x, x0 - 1e-6);
                    EXPECT_LE(p.x, x1 + 1e-6);
                }
    }
    const std::vector<Quantities> q = Formwork({a, b});
    // a: underside 5 x 4 = 20, sides 5 x 0.5 x 2 + 4 x 0.5 = 7: 27 m², 10 m³; b: 16 + 4 x 0.5 x 2 +
    // 4 x 0.5 = 22 m², 8 m³.
    EXPECT_NEAR(q[0].area, 27.0, 0.005);
    EXPECT_NEAR(q[0].volume, 10.0, 0.001);
    EXPECT_NEAR(q[1].area, 22.0, 0.005);
    EXPECT_NEAR(q[1].volume, 8.0, 0.001);
}

TEST_F(RaftModel, TheBorderOfAClipRaftInsideAMergeRaftBelongsToTheClipRaft) {
    ZrdRaft* merge = OnFloor(MakeRaft(Rectangle(0, 0, 6000, 4000), 500));
    auto clip = MakeRaft(Rectangle(5000, 1000, 9000, 3000), 300);
    clip->flags |= ZrdRaft::kClipOverlap;
    ZrdRaft* clipping = OnFloor(std::move(clip));
    ASSERT_EQ(Build(), L"");
    // The 合并 raft (z 2500 to 3000) loses the overlap 5000..6000 x 1000..3000 to the thinner
    // 裁剪 raft (z 2700 to 3000). Below the 裁剪 raft the notch's walls stay open: at x = 5000
    // facing +x, at y = 1000 facing +y and at y = 3000 facing -y. They are the 裁剪 raft's.
    EXPECT_EQ(FacesOn(*clipping, {1, 0, 0}, -5000), 1);
    EXPECT_EQ(FacesOn(*clipping, {0, 1, 0}, -1000), 1);
    EXPECT_EQ(FacesOn(*clipping, {0, -1, 0}, 3000), 1);
    EXPECT_EQ(FacesOn(*merge, {1, 0, 0}, -5000) + FacesOn(*merge, {0, 1, 0}, -1000) +
                  FacesOn(*merge, {0, -1, 0}, 3000),
              0);
    const std::vector<Quantities> q = Formwork({merge, clipping});
    // 合并: underside 6 x 4 less the notch 1 x 2 = 22, sides 2 x (6 + 4) x 0.5 = 10, less the
    // notch's mouth at x = 6000 (2 x 0.5 = 1): 31 m². The concrete of both together: 6 x 4 x 0.5
    // less 1 x 2 x 0.5, and 4 x 2 x 0.3: 13.4 m³. (How it splits between the two follows the
    // faces the 裁剪 raft takes over from the 合并 raft's body.)
    EXPECT_NEAR(q[0].area, 31.0, 0.005);
    EXPECT_NEAR(q[0].volume + q[1].volume, 13.4, 0.001);
}

TEST_F(RaftModel, APierOutsideEveryRaftHasItsOwnModelFromTheFloorsTop) {
    OnFloor(MakeRaft(Rectangle(0, 0, 4000, 4000), 500));
    ZrdZD* pier = OnFloor(Pier(10000, 10000, 1000, 1000));
    ASSERT_EQ(Build(), L"");
    ASSERT_EQ(FaceCount(*pier), 6u);
    // Nothing holds it: it hangs 300 under the floor's top (z 3000).
    EXPECT_EQ(FacesOn(*pier, {0, 0, -1}, 2700), 1);
    EXPECT_NEAR(Formwork({pier})[0].volume, 0.516, 0.001);
}

TEST_F(RaftModel, OnlyAnOutdatedMemberOrTheCommandRebuildsTheModel) {
    ZrdRaft* raft = OnFloor(MakeRaft(Rectangle(0, 0, 4000, 4000), 500));
    ASSERT_EQ(Build(), L"");
    ASSERT_EQ(FaceCount(*raft), 6u);
    raft->model->clear();
    std::vector<FoundationShape> shapes;
    EXPECT_FALSE(CollectFloorShapes(0, shapes, 0));
    RebuildFloorModel(nullptr, 0, 0);
    EXPECT_EQ(FaceCount(*raft), 0u) << "nothing outdated: not rebuilt";
    raft->InvalidateModel(true);
    RebuildFloorModel(nullptr, 0, 0);
    EXPECT_EQ(FaceCount(*raft), 6u);
    EXPECT_FALSE(raft->ModelOutdated());
}

TEST_F(RaftModel, DrawingOrAskingHeightsOfAnOutdatedMemberBuildsTheFloorsModel) {
    SetFoundationModelBuilder(&RebuildFloorModel);
    ZrdRaft* raft = OnFloor(MakeRaft(Rectangle(0, 0, 4000, 4000), 500));
    ZrdZD* pier = OnFloor(Pier(1000, 1000, 1000, 1000));
    ASSERT_TRUE(raft->ModelOutdated());
    sys::Point3d at(1500, 1500, 0);
    EXPECT_TRUE(pier->ModelHeightsAt(&at));
    EXPECT_FALSE(raft->ModelOutdated()) << "the whole floor was built";
    EXPECT_EQ(FaceCount(*raft), 6u);
    // The pier's top meets the raft's underside (2500), its foot 300 lower; the double's floor
    // has no storey below its top, so nothing is added.
    EXPECT_EQ(at.x, 2500);
    EXPECT_EQ(at.y, 2200);
    SetFoundationModelBuilder(nullptr);
}

TEST_F(RaftModel, ADepthTypedIntoThePaneChangesThePitsNextQuantities) {
    OnFloor(MakeRaft(Rectangle(0, 0, 10000, 8000), 500));
    ZrdCatch* pit = OnFloor(Pit(4000, 3500, 6000, 4500, 1000, 45));
    ASSERT_EQ(Build(), L"");
    sys::Variant depth = sys::Variant::FromString(L"1500");
    ASSERT_TRUE(pit->SetProperty(L"坑深", &depth));
    EXPECT_TRUE(pit->ModelOutdated());
    RebuildFloorModel(nullptr, 0, 0);
    EXPECT_FALSE(pit->ModelOutdated());
    // The cavity now reaches 1500 below the raft's top (z 1500), the slab's underside 500 lower
    // (z 1000): the slab's foot 3 x 2, its slopes rise 1500 at 45° to 6 x 5 at the raft's
    // underside (z 2500), the middle 4.5 x 3.5: 1.5 / 6 x (6 + 30 + 4 x 15.75) = 24.75, less the
    // cavity below the raft 2 x 1 x 1.0: 22.75 m³.
    EXPECT_NEAR(Formwork({pit})[0].volume, 22.75, 0.001);
}

// The project's folder for the model file, removed afterwards.
class ProjectFolder {
public:
    ProjectFolder() {
        root = std::filesystem::temp_directory_path() / ("raft_model_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
    }
    ~ProjectFolder() {
        sys::ForgetKeptFiles();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path File() const { return root / std::filesystem::path(u8"楼层") / "basemsolid.data"; }
    std::vector<char> Bytes() const {
        std::ifstream in(File(), std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path root;
};

TEST_F(RaftModel, TheModelIsSavedWithTheProjectAndBackAfterReopening) {
    ZrdRaft* raft = OnFloor(MakeRaft(Rectangle(0, 0, 10000, 8000), 500));
    ZrdCatch* pit = OnFloor(Pit(4000, 3500, 6000, 4500, 1000, 45));
    ASSERT_EQ(Build(), L"");
    const RaftModelFaces raftFaces = *raft->model, pitFaces = *pit->model;
    ProjectFolder folder;
    const std::wstring path = folder.root.wstring();
    const RaftMemberLookup lookup = [this](std::uint64_t h) {
        return dynamic_cast<ZrdBase*>(host.database.GetObject(h));
    };
    ASSERT_EQ(SaveRaftSolids(path.c_str(), lookup), RaftSolidsSave::kSaved);
    // Reopened: the members come back from their records, without their faces.
    raft->model = pit->model = nullptr;
    ModuleRaftModelStore().clear();
    ASSERT_EQ(LoadRaftSolids(path.c_str(), lookup), RaftSolidsLoad::kLoaded);
    ASSERT_NE(raft->model, nullptr);
    ASSERT_EQ(raft->model->size(), raftFaces.size());
    ASSERT_EQ(pit->model->size(), pitFaces.size());
    for (std::size_t i = 0; i < raftFaces.size(); ++i) {
        EXPECT_EQ((*raft->model)[i].loops, raftFaces[i].loops);
        EXPECT_NEAR((*raft->model)[i].plane.d, raftFaces[i].plane.d, 1e-9);
    }
    const std::vector<Quantities> q = Formwork({raft, pit});
    // The raft of the first test without its pier: 78 − 18 + 18 + 3 = 81 m².
    EXPECT_NEAR(q[0].area, 81.0, 0.005) << "the reopened model measures as the built one";
    EXPECT_NEAR(q[1].volume, 11.333, 0.001);
}

// Until the model is built again and the user, asked at the save, chooses to replace it.
TEST_F(RaftModel, AFileThatCouldNotBeReadIsKeptUntilTheModelIsBuiltAgain) {
    OnFloor(MakeRaft(Rectangle(0, 0, 4000, 4000), 500));
    ProjectFolder folder;
    const std::wstring path = folder.root.wstring();
    const RaftMemberLookup lookup = [this](std::uint64_t h) {
        return dynamic_cast<ZrdBase*>(host.database.GetObject(h));
    };
    ASSERT_EQ(Build(), L"");
    ASSERT_EQ(SaveRaftSolids(path.c_str(), lookup), RaftSolidsSave::kSaved);
    // Cut short in the middle of a face.
    std::vector<char> bytes = folder.Bytes();
    bytes.resize(bytes.size() / 2);
    std::ofstream(folder.File(), std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    EXPECT_EQ(LoadRaftSolids(path.c_str(), lookup), RaftSolidsLoad::kDamaged);
    EXPECT_TRUE(ModuleRaftModelStore().empty());
    EXPECT_EQ(SaveRaftSolids(path.c_str(), lookup), RaftSolidsSave::kKeptUnread);
    EXPECT_EQ(folder.Bytes(), bytes) << "not written over";
    // "计算模型" builds it again: the save asks before it replaces the file, and this host
    // answers No (Yes: raft_solids_file_test).
    ASSERT_EQ(Build(), L"");
    EXPECT_EQ(SaveRaftSolids(path.c_str(), lookup), RaftSolidsSave::kKeptUnread);
    EXPECT_EQ(folder.Bytes(), bytes);

    // A file the system could not read at all is kept by the library as well.
    sys::ForgetKeptFiles();
    ASSERT_EQ(SaveRaftSolids(path.c_str(), lookup), RaftSolidsSave::kSaved);
    const std::vector<char> whole = folder.Bytes();
    sys::KeepProjectFile(RaftSolidsPath(path.c_str()).c_str());
    EXPECT_EQ(LoadRaftSolids(path.c_str(), lookup), RaftSolidsLoad::kKept);
    EXPECT_EQ(SaveRaftSolids(path.c_str(), lookup), RaftSolidsSave::kKeptUnread);
    EXPECT_EQ(folder.Bytes(), whole);
    sys::ForgetKeptFiles();
}

} // namespace
} // namespace nostrel
