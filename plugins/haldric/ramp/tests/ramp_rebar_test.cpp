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

// A quarter ring between radii 3000 and 6000 round the origin, level, its slope line the arc
// of radius 4500.
void MakeQuarterRing(CPaoDao_GouJian& ramp) {
    const float quarter = static_cast<float>(std::tan(M_PI / 8));
    ramp.outline = {sys::PolyVertex(3000, 0), sys::PolyVertex(sys::Point2d(6000, 0), quarter), sys::PolyVertex(0, 6000),
                    sys::PolyVertex(sys::Point2d(0, 3000), -quarter)};
    ramp.centreLine = {sys::PolyVertex(sys::Point2d(4500, 0), quarter), sys::PolyVertex(0, 4500)};
    ramp.trackPoints.assign(2, RampTrackPoint{});
    ramp.trackPoints[1].position = 1;
}

double AngleOf(const sys::Point2d& p) { return std::atan2(p.y, p.x); }

std::vector<const std::vector<RampVertex>*> AllBars(const std::vector<CPDB_GangJin*>& sets, const std::wstring& prefix) {
    std::vector<const std::vector<RampVertex>*> out;
    for (const CPDB_GangJin* set : sets) {
        if (set->barName.find(prefix) == std::wstring::npos) continue;
        for (const auto& bar : set->bars) out.push_back(&bar);
    }
    return out;
}


TEST_F(RampRebar, ACurvedPieceGetsRadialMainBarsSpacedAlongItsOuterEdge) {
    MakeQuarterRing(ramp);
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    CPDB_GangJin* top = SetNamed(L"主筋(面筋)@200");
    ASSERT_NE(top, nullptr) << "a level piece keeps the spacing";
    // 9424.8 round the outer edge less 50 at both ends: 46.6 steps of 200 round to 47, and one
    // more bar at the far end.
    ASSERT_EQ(top->bars.size(), 48u);
    std::vector<double> angles;
    for (const auto& bar : top->bars) {
        ASSERT_EQ(bar.size(), 2u);
        const sys::Point2d a = bar.front().vertex.point, b = bar.back().vertex.point;
        EXPECT_NEAR(AngleOf(a), AngleOf(b), 1e-6) << "radial";
        const double outer = std::max(a.Length(), b.Length()), inner = std::min(a.Length(), b.Length());
        EXPECT_NEAR(outer, 5950, 0.5) << "pulled back 50 from the outer edge";
        EXPECT_NEAR(inner, 3050, 0.5) << "and from the inner one";
        EXPECT_EQ(bar.front().z, -20);
        angles.push_back(AngleOf(a));
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles.front() * 6000, 50, 0.01) << "the first bar 50 in from the start along the outer edge";
    EXPECT_NEAR((M_PI / 2 - angles.back()) * 6000, 50, 0.01) << "the last 50 before the end";
    for (std::size_t i = 1; i + 1 < angles.size(); ++i) EXPECT_NEAR((angles[i] - angles[i - 1]) * 6000, 200, 0.01);
    EXPECT_EQ(top->startLeg, 120) << "15 d of the C8 main bars";
    CPDB_GangJin* bottom = SetNamed(L"主筋(底筋)@200");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->bars.size(), 48u);
    EXPECT_EQ(bottom->bars.front().front().z, 20 - 200);
}

TEST_F(RampRebar, TwoCurvedPiecesEachStartWithABarOnTheirStartSection) {
    MakeQuarterRing(ramp);
    const float eighth = static_cast<float>(std::tan(M_PI / 16));
    const double c = std::cos(M_PI / 4);
    ramp.centreLine = {sys::PolyVertex(sys::Point2d(4500, 0), eighth), sys::PolyVertex(sys::Point2d(4500 * c, 4500 * c), eighth),
                       sys::PolyVertex(0, 4500)};
    ramp.trackPoints.assign(3, RampTrackPoint{});
    ramp.trackPoints[1].position = 1;
    ramp.trackPoints[2].position = 2;
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    // Each piece 4712.4 round the outer edge less 50: the first 23 spaces and one, the last
    // 23.3 rounded to 23 and its end bar.
    std::vector<double> angles;
    for (const auto* bar : AllBars(database.All<CPDB_GangJin>(), L"主筋(面筋)")) {
        ASSERT_EQ(bar->size(), 2u);
        EXPECT_NEAR(AngleOf(bar->front().vertex.point), AngleOf(bar->back().vertex.point), 1e-5) << "radial";
        angles.push_back(AngleOf(bar->front().vertex.point));
    }
    EXPECT_EQ(angles.size(), 48u);
    EXPECT_EQ(std::count_if(angles.begin(), angles.end(), [](double a) { return std::fabs(a - M_PI / 4) < 1e-6; }), 1)
        << "the second piece's first bar on the section between the pieces";
}

TEST_F(RampRebar, ACurvedRampsDistributionBarsAreArcsRoundTheSameCentre) {
    MakeQuarterRing(ramp);
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    // Each bar 193 further out is 193 x pi / 2 = 303 longer: one graded set, labelled so.
    CPDB_GangJin* top = SetNamed(L"△303,分布筋(面筋)@200");
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->bars.size(), 16u) << "15 spaces of 193 across the 3000 of the start section";
    std::vector<double> radii;
    for (int i = 0; i < static_cast<int>(top->bars.size()); ++i) {
        const auto& bar = top->bars[static_cast<std::size_t>(i)];
        ASSERT_EQ(bar.size(), 2u);
        const double r = bar.front().vertex.point.Length();
        EXPECT_NEAR(bar.back().vertex.point.Length(), r, 0.5) << "round the ring's centre";
        EXPECT_GT(bar.front().vertex.bulge, 0.35f) << "an arc, not its chord";
        // A quarter round at its radius, pulled back 50 at both ends.
        EXPECT_NEAR(top->BarLength(i), r * M_PI / 2 - 100, 1.0);
        EXPECT_EQ(bar.front().z, -20);
        radii.push_back(r);
    }
    std::sort(radii.begin(), radii.end());
    EXPECT_NEAR(radii.front(), 3050, 0.5) << "50 from the inner edge";
    EXPECT_NEAR(radii.back(), 3050 + 15 * 193, 0.5);
}

TEST_F(RampRebar, ARisingCurvedPieceCorrectsItsSpacingAndItsBarsFollowTheSlope) {
    MakeQuarterRing(ramp);
    ramp.trackPoints[0].elevation = -1200;
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    // 200 over a rise of 1200 along the slope line's chord of 6364: L = 37.7, 196.
    CPDB_GangJin* top = SetNamed(L"主筋(面筋)@196");
    ASSERT_NE(top, nullptr);
    int rising = 0;
    std::int32_t previous = -100000;
    std::vector<std::pair<double, std::int32_t>> byAngle;
    for (const auto& bar : top->bars) byAngle.push_back({AngleOf(bar.front().vertex.point), bar.front().z});
    std::sort(byAngle.begin(), byAngle.end());
    for (const auto& [angle, z] : byAngle) {
        if (z > previous) ++rising;
        previous = z;
    }
    EXPECT_GT(rising, static_cast<int>(byAngle.size()) - 3) << "each bar higher than the one before along the ramp";
    EXPECT_LT(byAngle.back().second, -20 + 1) << "the end stays at the floor's top, less the cover";
    // The first bar stands on the start section and is laid level with it, not cut through the
    // rising piece (which would put it 6 higher, 50 round the outer edge).
    for (const auto* bar : AllBars(database.All<CPDB_GangJin>(), L"主筋(面筋)")) {
        if (std::fabs(AngleOf(bar->front().vertex.point) - byAngle.front().first) > 1e-9) continue;
        EXPECT_EQ(bar->front().z, -1200 - 20);
        EXPECT_EQ(bar->back().z, -1200 - 20);
    }
}

// A ramp 3000 wide turning left at (6000, 1500) between two straight pieces.
void MakeBend(CPaoDao_GouJian& ramp, double turnY) {
    ramp.outline = {sys::PolyVertex(0, 0),       sys::PolyVertex(7500, 0),    sys::PolyVertex(7500, 6000),
                    sys::PolyVertex(4500, 6000), sys::PolyVertex(4500, 3000), sys::PolyVertex(0, 3000)};
    ramp.centreLine = {sys::PolyVertex(0, 1500), sys::PolyVertex(6000, 1500), sys::PolyVertex(6000 + turnY, 6000)};
    ramp.trackPoints.assign(3, RampTrackPoint{});
    ramp.trackPoints[1].position = 1;
    ramp.trackPoints[2].position = 2;
}


TEST_F(RampRebar, ARightAngledBendFansTheMainBarsOnBothSidesOfItsSection) {
    MakeBend(ramp, 0);
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    int alongX = 0, alongY = 0, fanned = 0;
    std::vector<double> xs;
    for (const auto* bar : AllBars(database.All<CPDB_GangJin>(), L"主筋(面筋)")) {
        const sys::Point2d d = bar->back().vertex.point - bar->front().vertex.point;
        if (std::fabs(d.x) < 1e-6) {
            ++alongX; // across the first piece
            xs.push_back(bar->front().vertex.point.x);
        } else if (std::fabs(d.y) < 1e-6) {
            ++alongY;
        } else {
            ++fanned;
            for (const RampVertex* end : {&bar->front(), &bar->back()}) {
                const sys::Point2d p = end->vertex.point;
                EXPECT_TRUE(p.x > -1 && p.x < 7501 && p.y > -1 && p.y < 6001) << p.x << "," << p.y;
            }
        }
    }
    // The first piece: from 50 to the end fan, which moves its end back by half the section's
    // run of 3000 and 50: 4400 / 200 = 22 spaces, 23 bars. Its fan: 3050 / 200 rounds to 15,
    // k = 16, bars 1..15; the second piece's fan bars 0..15.
    EXPECT_EQ(alongX, 23);
    std::sort(xs.begin(), xs.end());
    ASSERT_FALSE(xs.empty());
    EXPECT_NEAR(xs.front(), 50, 1e-6);
    EXPECT_NEAR(xs.back(), 4450, 1e-6);
    EXPECT_EQ(fanned, 15 + 16);
    // The second piece runs from 1550 past the bend to 50 before its end: 4450 - 50 - ... in 200s.
    EXPECT_EQ(alongY, static_cast<int>(std::floor((6000 - 50 - 3050) / 200.0 + 0.5)) + 1);
}

// A ramp 3000 wide turning left at (6000, 1500) and right again at (6000, 3500): the middle
// piece, 2000 along its centre, lies between two right-angled corners.
void MakeShortMiddlePiece(CPaoDao_GouJian& ramp) {
    ramp.outline = {sys::PolyVertex(0, 0),       sys::PolyVertex(7500, 0),     sys::PolyVertex(7500, 2000),
                    sys::PolyVertex(12000, 2000), sys::PolyVertex(12000, 5000), sys::PolyVertex(4500, 5000),
                    sys::PolyVertex(4500, 3000),  sys::PolyVertex(0, 3000)};
    ramp.centreLine = {sys::PolyVertex(0, 1500), sys::PolyVertex(6000, 1500), sys::PolyVertex(6000, 3500),
                       sys::PolyVertex(12000, 3500)};
    ramp.trackPoints.assign(4, RampTrackPoint{});
    for (int i = 1; i < 4; ++i) ramp.trackPoints[static_cast<std::size_t>(i)].position = i;
}

TEST_F(RampRebar, FansOfTwoCornersThatCrossLeaveTheShortPieceBarsFromCornerToCorner) {
    MakeShortMiddlePiece(ramp);
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    std::vector<double> across;
    int fanned = 0;
    for (const auto* bar : AllBars(database.All<CPDB_GangJin>(), L"主筋(面筋)")) {
        const sys::Point2d d = bar->back().vertex.point - bar->front().vertex.point;
        if (std::fabs(d.y) < 1e-6 && bar->front().vertex.point.y > 1000 && bar->front().vertex.point.y < 4000 &&
            std::fabs(bar->front().vertex.point.x - 6000) < 1600 && std::fabs(bar->back().vertex.point.x - 6000) < 1600)
            across.push_back(bar->front().vertex.point.y);
        else if (std::fabs(d.x) > 1e-6 && std::fabs(d.y) > 1e-6)
            ++fanned;
    }
    // Each corner's fan over a section of 3000 at 45 degrees moves its end of the middle piece
    // by 3000 / 2 + 50 = 1550: 1500 + 1550 = 3050 lies past 3500 - 1550 = 1950, the fans cross
    // and the piece has none. Its bars run across it from corner to corner, both corners' fans
    // having been laid: 2000 / 200 = 10 spaces from 1500, and one more bar on the end corner at
    // 3500: 11 bars at 1500, 1700, .., 3500.
    std::sort(across.begin(), across.end());
    ASSERT_EQ(across.size(), 11u);
    for (std::size_t i = 0; i < across.size(); ++i) EXPECT_NEAR(across[i], 1500 + 200.0 * static_cast<double>(i), 1e-6);
    // The fans of the pieces either side: the first piece's end fan of 3050 / 200 rounding to 15
    // spaces, k = 16, bars 1..15; the last piece's start fan bars 0..15.
    EXPECT_EQ(fanned, 15 + 16);
}

TEST_F(RampRebar, ASlightBendLaysNoFanAndCarriesTheSpacingAcross) {
    // The slope line turns by 3.8 degrees at (3000, 1500) inside the plain rectangle.
    ramp.centreLine = {sys::PolyVertex(0, 1500), sys::PolyVertex(3000, 1500), sys::PolyVertex(6000, 1700)};
    ramp.trackPoints.assign(3, RampTrackPoint{});
    ramp.trackPoints[1].position = 1;
    ramp.trackPoints[2].position = 2;
    ramp.ComputeRebar(&database, nullptr, nullptr, 0);
    const sys::Point2d bend(3000, 1500);
    const sys::Point2d second = (sys::Point2d(6000, 1700) - bend) * (1.0 / std::hypot(3000.0, 200.0));
    int first = 0, after = 0, other = 0;
    double nearest = 1e9;
    for (const auto* bar : AllBars(database.All<CPDB_GangJin>(), L"主筋(面筋)")) {
        const sys::Point2d d = bar->back().vertex.point - bar->front().vertex.point;
        if (std::fabs(d.x) < 1e-6) {
            ++first;
        } else if (std::fabs(d.Dot(second)) < 1e-6) {
            ++after;
            nearest = std::min(nearest, (bar->front().vertex.point - bend).Dot(second));
        } else {
            ++other;
        }
    }
    EXPECT_EQ(other, 0) << "no fan";
    EXPECT_EQ(first, 15) << "50 .. 2850";
    // The carry: the first piece's last bar stands 150 before the bend, so the next one 50
    // after it; then 2906.7 in 200s to 50 before the end, and a bar at that end.
    EXPECT_NEAR(nearest, 50, 1e-6);
    EXPECT_EQ(after, 16);
}

} // namespace
} // namespace haldric
