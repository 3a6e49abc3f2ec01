// The project's file of foundation models: its bytes, the older head, what becomes of
// entries whose member is gone, and files that cannot be read, which are reported and never
// written over.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_solids_file.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace nostrel {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const sys::MemoryStream& s) {
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

RaftModelFaces Box(double z) {
    RaftModelFace top;
    top.loops = {{{0, 0, z}, {100, 0, z}, {100, 100, z}}, {{10, 10, z}, {20, 10, z}, {20, 20, z}}};
    top.plane = sys::Plane3d(sys::Point3d{0, 0, 1}, top.loops[0][0]);
    RaftModelFace side;
    side.loops = {{{0, 0, 0}, {0, 0, z}, {0, 100, z}}};
    side.plane = sys::Plane3d(sys::Point3d{-1, 0, 0}, side.loops[0][0]);
    return {top, side};
}

class Members {
public:
    std::map<std::uint64_t, ZrdRaft> live;
    RaftMemberLookup Lookup() {
        return [this](std::uint64_t h) -> ZrdBase* {
            auto it = live.find(h);
            return it != live.end() ? &it->second : nullptr;
        };
    }
};

TEST(RaftSolidsBytes, AnEmptyStoreWritesEighteenBytes) {
    RaftModelStore store;
    sys::MemoryStream s;
    WriteRaftSolids(s, store, nullptr);
    const std::vector<std::uint8_t> bytes = Bytes(s);
    ASSERT_EQ(bytes.size(), 18u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 13), "ZrdBaseMSolid");
    EXPECT_EQ(bytes[13], 1);
    EXPECT_EQ(bytes[14] | bytes[15] | bytes[16] | bytes[17], 0);
}

TEST(RaftSolidsBytes, FacesReadBackAndEntriesOfGoneMembersAreNeitherWrittenNorKept) {
    Members members;
    members.live[0x10];
    members.live[0x30];
    RaftModelStore store;
    store[0x10] = std::make_unique<RaftModelFaces>(Box(500));
    store[0x20] = std::make_unique<RaftModelFaces>(Box(600)); // erased member
    store[0x30] = std::make_unique<RaftModelFaces>(Box(700));
    sys::MemoryStream s;
    WriteRaftSolids(s, store, members.Lookup());
    EXPECT_EQ(store.count(0x20), 0u) << "dropped from the store";
    const std::vector<std::uint8_t> bytes = Bytes(s);
    EXPECT_EQ(bytes[14], 2) << "the count excludes it";
    RaftModelStore back;
    ReadRaftSolids(bytes.data(), bytes.size(), back);
    ASSERT_EQ(back.size(), 2u);
    const RaftModelFaces& faces = *back.at(0x30);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].loops.size(), 2u);
    EXPECT_EQ(faces[0].loops[1][2].y, 20);
    EXPECT_DOUBLE_EQ(faces[0].plane.d, -700) << "d from the normal and the first point";
    EXPECT_DOUBLE_EQ(faces[1].plane.normal.x, -1);
}

TEST(RaftSolidsBytes, TheCountedStringHeadReadsLikeTheCurrentOne) {
    RaftModelStore store;
    store[7] = std::make_unique<RaftModelFaces>(Box(100));
    Members members;
    members.live[7];
    sys::MemoryStream s;
    WriteRaftSolids(s, store, members.Lookup());
    std::vector<std::uint8_t> bytes = Bytes(s);
    bytes.insert(bytes.begin(), 13);
    RaftModelStore back;
    ReadRaftSolids(bytes.data(), bytes.size(), back);
    EXPECT_EQ(back.size(), 1u);
}

TEST(RaftSolidsBytes, AFaceWithoutPointsHasAPlaneThroughTheOrigin) {
    RaftModelStore store;
    RaftModelFace empty;
    empty.loops = {{}};
    empty.plane = sys::Plane3d(sys::Point3d{0, 0, 1}, 5.0);
    store[1] = std::make_unique<RaftModelFaces>(RaftModelFaces{empty});
    Members members;
    members.live[1];
    sys::MemoryStream s;
    WriteRaftSolids(s, store, members.Lookup());
    const std::vector<std::uint8_t> bytes = Bytes(s);
    RaftModelStore back;
    ReadRaftSolids(bytes.data(), bytes.size(), back);
    EXPECT_EQ(back.at(1)->at(0).plane.d, 0.0);
}

TEST(RaftSolidsBytes, DamagedBytesAreRefused) {
    RaftModelStore store;
    store[7] = std::make_unique<RaftModelFaces>(Box(100));
    Members members;
    members.live[7];
    sys::MemoryStream s;
    WriteRaftSolids(s, store, members.Lookup());
    const std::vector<std::uint8_t> good = Bytes(s);
    std::vector<std::vector<std::uint8_t>> bad;
    auto newer = good;
    newer[13] = 2;
    bad.push_back(newer);
    bad.emplace_back(good.begin(), good.end() - 1);
    auto countPast = good;
    countPast[14] = 3;
    bad.push_back(countPast);
    auto head = good;
    head[3] = 'x';
    bad.push_back(head);
    auto negative = good;
    negative[17] = 0x80;
    bad.push_back(negative);
    int i = 0;
    for (const auto& bytes : bad) {
        RaftModelStore back;
        EXPECT_ANY_THROW(ReadRaftSolids(bytes.data(), bytes.size(), back)) << i;
        EXPECT_TRUE(back.empty()) << i;
        ++i;
    }
}

class RaftSolidsFile : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("nostrel_solids_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / fs::path(u8"楼层"));
        folder_ = root_.wstring();
        file_ = root_ / fs::path(u8"楼层") / "basemsolid.data";
    }
    void TearDown() override {
        ModuleRaftModelStore().clear();
        LoadRaftSolids(nullptr, nullptr); // forget a kept file
        fs::remove_all(root_);
    }
    void Put(const std::vector<std::uint8_t>& bytes) {
        std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::vector<std::uint8_t> Get() {
        std::ifstream in(file_, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_, file_;
    std::wstring folder_;
};

TEST_F(RaftSolidsFile, ModelsAttachToTheirMembersAndSkipTheMissingOnes) {
    Members members;
    members.live[1];
    members.live[2];
    members.live[3];
    RaftModelStore& store = ModuleRaftModelStore();
    for (std::uint64_t h : {1, 2, 3}) store[h] = std::make_unique<RaftModelFaces>(Box(100.0 * h));
    EXPECT_EQ(SaveRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsSave::kSaved);
    members.live.erase(2);
    EXPECT_EQ(LoadRaftSolids(folder_.c_str(), members.Lookup()), RaftSolidsLoad::kLoaded);
    EXPECT_EQ(store.size(), 2u);
    EXPECT_EQ(store.count(2), 0u);
    ASSERT_NE(members.live[3].model, nullptr) << "the entry after a skipped one still attaches";
    EXPECT_EQ(members.live[3].model, store.at(3).get());
    EXPECT_DOUBLE_EQ(members.live[3].model->at(0).plane.d, -300);
}

TEST_F(RaftSolidsFile, AMissingFileLeavesAnEmptyStoreAndTheSaveWritesIt) {
    ModuleRaftModelStore()[9] = std::make_unique<RaftModelFaces>(Box(1));
    EXPECT_EQ(LoadRaftSolids(folder_.c_str(), nullptr), RaftSolidsLoad::kNoFile);
    EXPECT_TRUE(ModuleRaftModelStore().empty());
    EXPECT_EQ(SaveRaftSolids(folder_.c_str(), nullptr), RaftSolidsSave::kSaved);
    EXPECT_EQ(Get().size(), 18u);
}

TEST_F(RaftSolidsFile, AFileThatCannotBeReadIsKeptAtTheNextSave) {
    std::vector<std::uint8_t> newer = {'Z', 'r', 'd', 'B', 'a', 's', 'e', 'M', 'S', 'o', 'l', 'i', 'd', 2, 0, 0, 0, 0};
    const std::vector<std::vector<std::uint8_t>> files = {
        newer,
        {'Z', 'r', 'd', 'B', 'a', 's', 'e', 'M', 'S', 'o', 'l', 'i', 'd', 1, 5, 0, 0, 0}, // count past the data
        {'Z', 'r', 'd', 'B', 'a', 's', 'e', 'M', 'S', 'o', 'l', 'i', 'd', 1, 0},          // truncated
    };
    for (const auto& bytes : files) {
        Put(bytes);
        EXPECT_EQ(LoadRaftSolids(folder_.c_str(), nullptr), RaftSolidsLoad::kDamaged);
        ModuleRaftModelStore()[9] = std::make_unique<RaftModelFaces>(Box(1));
        EXPECT_EQ(SaveRaftSolids(folder_.c_str(), nullptr), RaftSolidsSave::kKeptUnread);
        EXPECT_EQ(Get(), bytes) << "not written over";
    }
}

TEST_F(RaftSolidsFile, AFailedSaveIsReportedAsSuch) {
    fs::remove_all(root_ / fs::path(u8"楼层"));
    std::ofstream(root_ / fs::path(u8"楼层")) << "a file where the folder should be";
    EXPECT_EQ(SaveRaftSolids(folder_.c_str(), nullptr), RaftSolidsSave::kNotWritten);
}

} // namespace
} // namespace nostrel
