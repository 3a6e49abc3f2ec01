// A property edit of a sump pit, a column pier or a slope edge, made as the property pane
// makes it (the member opened for writing in one transaction), is one undo step: the undo
// gives back the member's record byte for byte, the redo the edited one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

std::vector<std::uint8_t> Record(const sys::HandledObject* object) {
    const auto* member = dynamic_cast<const ZrdBase*>(object);
    if (member == nullptr) return {};
    sys::FileStream s;
    member->Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

class MemberEditUndo : public ::testing::Test {
protected:
    MemberEditUndo() : project_(L"") {
        floor_.storeyHeight = 3000;
        project_.document.database.Store(50, &floor_);
        project_.document.database.currentFloor = 50;
    }
    std::uint64_t Add(std::unique_ptr<ZrdBase> member) {
        member->SetBlockHandle(50);
        return database_.AllocHandle(std::move(member));
    }
    // As the pane applies a typed value: true when the member took it.
    bool Edit(std::uint64_t id, const wchar_t* name, const wchar_t* text) {
        sys::TransactionScope scope(database_);
        auto* member = dynamic_cast<ZrdBase*>(scope->GetObject(id, true));
        if (member == nullptr) return false;
        sys::Variant value = sys::Variant::FromString(text);
        const bool done = member->SetProperty(name, &value);
        scope.Commit();
        return done;
    }
    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    sys::InDatabase database_{nullptr};
};

TEST_F(MemberEditUndo, EachEditIsOneUndoStepAndTheUndoGivesTheRecordBack) {
    auto pit = std::make_unique<ZrdCatch>();
    pit->AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    pit->number = L"JSK1";
    pit->depth = 1000;
    pit->slopeAngle = 45;
    auto pier = std::make_unique<ZrdZD>();
    pier->length = 1000;
    pier->width = 1000;
    auto edge = std::make_unique<ZrdDJ>(sys::Point2d(0, 0), sys::Point2d(4000, 0), 0, 0, 45, 600);
    const std::uint64_t pitId = Add(std::move(pit));
    const std::uint64_t pierId = Add(std::move(pier));
    const std::uint64_t edgeId = Add(std::move(edge));
    struct Case {
        std::uint64_t id;
        const wchar_t* name;
        const wchar_t* text;
    };
    const Case cases[] = {
        {pitId, L"坑深", L"1500"},         {pitId, L"起坡角度", L"60"},      {pitId, L"板厚", L"400"},
        {pierId, L"尺寸", L"2000x1500x400"}, {edgeId, L"顶标高(m)", L"-500"}, {edgeId, L"高", L"800"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> before = Record(database_.Lookup(c.id));
        ASSERT_FALSE(before.empty());
        const std::int32_t steps = database_.UndoRecords().Count();
        ASSERT_TRUE(Edit(c.id, c.name, c.text)) << c.name;
        const std::vector<std::uint8_t> after = Record(database_.Lookup(c.id));
        EXPECT_NE(after, before) << c.name << " changes the member";
        EXPECT_EQ(database_.UndoRecords().Count(), steps + 1) << c.name << " is one undo step";
        ASSERT_TRUE(database_.Undo()) << c.name;
        EXPECT_EQ(Record(database_.Lookup(c.id)), before) << c.name << " undone";
        ASSERT_TRUE(database_.Redo()) << c.name;
        EXPECT_EQ(Record(database_.Lookup(c.id)), after) << c.name << " redone";
    }
}

// The model builder's hand-out: attached, no longer outdated, one face.
void BuildModel(sys::InDatabase& database, std::uint64_t id) {
    auto* member = dynamic_cast<ZrdBase*>(database.Lookup(id));
    ASSERT_NE(member, nullptr);
    member->ResetModelSolids(true);
    member->ModelFaces().push_back(RaftModelFace{});
}

// A member whose model was built, edited and given back by the undo has lost the faces it had
// (they were cleared by the edit, or built for the edited member since): the undone member is
// outdated, so the next "计算模板" builds its faces again instead of measuring none.
TEST_F(MemberEditUndo, AMemberGivenBackByTheUndoOrRedoIsBuiltAgainAtTheNextQuantities) {
    auto pit = std::make_unique<ZrdCatch>();
    pit->AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    pit->depth = 1000;
    pit->slopeAngle = 45;
    auto pier = std::make_unique<ZrdZD>();
    pier->length = 1000;
    pier->width = 1000;
    auto edge = std::make_unique<ZrdDJ>(sys::Point2d(0, 0), sys::Point2d(4000, 0), 0, 0, 45, 600);
    const std::uint64_t pitId = Add(std::move(pit));
    const std::uint64_t pierId = Add(std::move(pier));
    const std::uint64_t edgeId = Add(std::move(edge));
    struct Case {
        std::uint64_t id;
        const wchar_t* name;
        const wchar_t* text;
        bool rebuiltBeforeUndo;
    };
    const Case cases[] = {
        {pitId, L"起坡角度", L"60", true},  {pitId, L"坑深", L"1500", false},
        {pierId, L"尺寸", L"2000x1500x400", true}, {edgeId, L"高", L"800", false},
    };
    for (const Case& c : cases) {
        BuildModel(database_, c.id);
        auto member = [&] { return dynamic_cast<ZrdBase*>(database_.Lookup(c.id)); };
        ASSERT_FALSE(member()->ModelOutdated());
        ASSERT_TRUE(Edit(c.id, c.name, c.text)) << c.name;
        EXPECT_TRUE(member()->ModelOutdated()) << c.name << " edited";
        if (c.rebuiltBeforeUndo) BuildModel(database_, c.id);
        ASSERT_TRUE(database_.Undo()) << c.name;
        EXPECT_TRUE(member()->ModelOutdated()) << c.name << " undone";
        EXPECT_TRUE(member()->ModelFaces().empty()) << c.name << " keeps no faces of the edited member";
        BuildModel(database_, c.id);
        ASSERT_TRUE(database_.Redo()) << c.name;
        EXPECT_TRUE(member()->ModelOutdated()) << c.name << " redone";
        EXPECT_TRUE(member()->ModelFaces().empty()) << c.name << " redone";
    }
}

} // namespace
} // namespace nostrel
