// The ramp's calculation on a straight ramp 6000 long and 3000 wide rising 1200: the spread
// of its distribution bars, the slope-corrected spacing of its main bars, the ends pulled back
// without supports, its ties and chairs, a locked ramp, and a piece steeper than 1:1.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/cpdb_gang_jin.h"
#include "plugins/haldric/ramp/cpdb_la_gou.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

// A transaction that stores a copy of every added object, as the real one does.
class Database final : public sys::Database, public sys::Transaction {
public:
    korvath::testing::FakeFloor floor;
    std::map<std::uint64_t, std::unique_ptr<sys::HandledObject>> objects;
    std::vector<std::uint64_t> order;
    std::uint64_t next = 1000;

    Database() { floor.SetHandle(10); }
    sys::Transaction* BeginTransaction() override { return this; }
    std::uint64_t CurrentFloorId() override { return 10; }
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        if (handle == 10) return &floor;
        auto it = objects.find(handle);
        return it != objects.end() && !it->second->IsErased() ? it->second.get() : nullptr;
    }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        std::unique_ptr<sys::HandledObject> copy(object->GetClassDesc()->factory());
        sys::FileStream s;
        object->Write(&s);
        s.Seek(0);
        copy->Read(&s);
        object->SetHandle(next);
        copy->SetHandle(next);
        objects[next] = std::move(copy);
        order.push_back(next);
        return next++;
    }
    void Commit() override {}
    template <class T> std::vector<T*> All() {
        std::vector<T*> out;
        for (std::uint64_t id : order)
            if (auto* t = dynamic_cast<T*>(GetObject(id))) out.push_back(t);
        return out;
    }
};

class Document final : public korvath::testing::NullDocument {
public:
    Database* database = nullptr;
    sys::Database* GetDatabase() override { return database; }
};

class App final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    sys::Document* GetDocument() override { return document; }
};

class RampRebar : public ::testing::Test {
protected:
    Database database;
    Document document;
    App app;
    sys::Application* before = nullptr;
    CPaoDao_GouJian ramp;

    void SetUp() override {
        document.database = &database;
        app.document = &document;
        before = sys::AppInstance();
        sys::SetAppInstance(&app);
        ramp.SetHandle(77);
        ramp.thickness = 200;
        ramp.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(6000, 0), sys::PolyVertex(6000, 3000),
                        sys::PolyVertex(0, 3000)};
        ramp.centreLine = {sys::PolyVertex(0, 1500), sys::PolyVertex(6000, 1500)};
        ramp.trackPoints.resize(2);
        ramp.trackPoints[0].elevation = -1200;
        ramp.trackPoints[1].position = 1;
    }
    void TearDown() override { sys::SetAppInstance(before); }
    CPDB_GangJin* SetNamed(const std::wstring& name) {
        for (CPDB_GangJin* set : database.All<CPDB_GangJin>())
            if (set->barName == name) return set;
        return nullptr;
    }
};

TEST_F(RampRebar, AStraightRampSpreadsItsDistributionBarsAndCorrectsItsMainSpacing) {
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    CPDB_GangJin* top = SetNamed(L"分布筋(面筋)@200");
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->bars.size(), 16u) << "15 spaces of 193 over 2900";
    std::vector<double> fromLeft;
    for (const auto& bar : top->bars) fromLeft.push_back(3000 - bar.front().vertex.point.y);
    std::sort(fromLeft.begin(), fromLeft.end());
    EXPECT_DOUBLE_EQ(fromLeft.front(), 50);
    EXPECT_DOUBLE_EQ(fromLeft.back(), 2945);
    // No support: pulled back 50 along the sloped bar at both ends (49.03 in plan), legs of
    // 15 d.
    const auto& bar = top->bars.front();
    const double inPlan = 50.0 * 6000.0 / std::sqrt(6000.0 * 6000.0 + 1200.0 * 1200.0);
    EXPECT_NEAR(bar.front().vertex.point.x, inPlan, 0.01);
    EXPECT_NEAR(bar.back().vertex.point.x, 6000 - inPlan, 0.01);
    EXPECT_EQ(top->startLeg, 180);
    EXPECT_EQ(top->endLeg, 180);
    CPDB_GangJin* bottom = SetNamed(L"分布筋(底筋)@200");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->startLeg, -180) << "the bottom layer's legs are negated";
    EXPECT_NE(SetNamed(L"主筋(面筋)@195"), nullptr) << "200 over a rise of 1200 in 6000";
    EXPECT_NE(SetNamed(L"主筋(底筋)@195"), nullptr);
    const std::vector<CPDB_LaGou*> ties = database.All<CPDB_LaGou>();
    ASSERT_EQ(ties.size(), 2u) << "the ties and the chairs";
    EXPECT_STREQ(ties[0]->ClassName(), "CPDB_LaGou");
    EXPECT_EQ(ties[0]->tieLength, 172);
    EXPECT_STREQ(ties[1]->ClassName(), "CPDB_MaDeng");
    EXPECT_EQ(ties[1]->tieLength, 152);
    EXPECT_EQ(ties[0]->tieCount, 16 * 8) << "the unfolded 6118.8 x 3000 at 400 x 400";
    EXPECT_EQ(ramp.rebarIds.size(), database.order.size());
}

TEST_F(RampRebar, ALockedRampKeepsItsBarsAndASteepPieceFailsTheMember) {
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    const std::vector<std::uint64_t> kept = ramp.rebarIds;
    ASSERT_FALSE(kept.empty());
    ramp.SetLocked(true);
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    EXPECT_EQ(ramp.rebarIds, kept);
    ramp.SetLocked(false);
    ramp.trackPoints[0].elevation = -7000; // 7000 over 6000
    EXPECT_THROW(ramp.ComputeRebar(&database, nullptr, nullptr, 0), const char*);
}

} // namespace
} // namespace haldric
