// The history list's rows and picks: the current floor's caps by number, once each, in code
// unit order, plain three-pile records left out, and a pick copying the record and number.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/ct_fb_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/placement/cap_history.h"
#include "plugins/haldric/placement/placement_values.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace haldric {
namespace {

// Runs the history list and the pick against a host whose current floor the tests fill themselves.
// The fixture owns the caps while database and floor get bare pointers, so a cap put in stays
// alive until its test ends.
class CapHistory : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    std::vector<std::unique_ptr<sys::Entity>> caps;

    // The placement values outlive a test, so they are reset before and after it; otherwise a
    // record or name picked in one test would be the starting value of the next.
    void SetUp() override { CurrentPlacementValues() = PlacementValues(); }
    void TearDown() override { CurrentPlacementValues() = PlacementValues(); }
    template <typename Cap, typename Record>
    Cap& Put(const Record& record, const wchar_t* number) {
        auto cap = std::make_unique<Cap>(record);
        cap->number = number;
        host.database.AddObject(cap.get());
        host.floor.AppendEntity(cap.get());
        // The reference is taken before the move, which leaves `cap` null. The cap itself stays
        // where it is on the heap, so the reference holds even when `caps` grows.
        Cap& kept = *cap;
        caps.push_back(std::move(cap));
        return kept;
    }
    // Keeps the rows in the order they are walked, so comparing the result checks order as well as
    // content.
    static std::vector<std::wstring> Labels(const CapsByLabel& rows) {
        std::vector<std::wstring> labels;
        for (const auto& [label, cap] : rows) labels.push_back(label);
        return labels;
    }
};

TEST_F(CapHistory, ThreePileCapsListOnceEachInCodeUnitOrderAndAPickTakesTheLaterOne) {
    CT_WYSZ_Data first, later, other;
    first.height = 600;
    later.height = 700;
    later.sideEdge = 333;
    Put<CCTSZ_GouJian>(first, L"CT-A");
    Put<CCTSZ_GouJian>(other, L"CT-B");
    auto& picked = Put<CCTSZ_GouJian>(later, L"CT-A");
    Put<CCTSZ_GouJian>(CT_SZ_Data(), L"CT-C"); // a plain record, as a model file may bring
    Put<CCTSZ_GouJian>(other, L"CT10");
    Put<CCTSZ_GouJian>(other, L"CT2");
    auto& erased = Put<CCTSZ_GouJian>(other, L"CT-Z");
    erased.SetErased();
    Put<CCTLBX_GouJian>(CT_LBX_Data(), L"LBX1"); // another class

    const CapsByLabel rows = ThreePileHistory();
    // "-" sorts before the digits, and "CT10" comes before "CT2" because "1" is less than "2" at
    // the third character; numbers are not compared by value.
    EXPECT_EQ(Labels(rows), (std::vector<std::wstring>{L"CT-A", L"CT-B", L"CT10", L"CT2"}));
    EXPECT_EQ(rows.at(L"CT-A"), &picked) << "the later cap of the number";

    TakeThreePileHistory(picked);
    EXPECT_EQ(CurrentPlacementValues().threePileName, L"CT-A");
    EXPECT_EQ(CurrentPlacementValues().threePileRecord.height, 700);
    EXPECT_EQ(CurrentPlacementValues().threePileRecord.sideEdge, 333);
}

TEST_F(CapHistory, APileToSideRecordGivesItsSharedValuesOnly) {
    CT_FB_Data record;
    record.height = 900;
    auto& cap = Put<CCTSZ_GouJian>(record, L"FB1");
    // 444 is planted beforehand: a pick that reset or overwrote the side edge would lose it.
    CurrentPlacementValues().threePileRecord.sideEdge = 444;
    EXPECT_EQ(Labels(ThreePileHistory()), std::vector<std::wstring>{L"FB1"});
    TakeThreePileHistory(cap);
    EXPECT_EQ(CurrentPlacementValues().threePileRecord.height, 900);
    EXPECT_EQ(CurrentPlacementValues().threePileRecord.sideEdge, 444) << "not in the source record";
    EXPECT_EQ(CurrentPlacementValues().threePileName, L"FB1");
}

TEST_F(CapHistory, HexagonalCapsAndNoFloor) {
    CT_LBX_Data record;
    record.edgeLength = 1234;
    auto& cap = Put<CCTLBX_GouJian>(record, L"LBX2");
    // Put in after LBX2 yet expected first, so the order comes from the label and not from the
    // floor.
    Put<CCTLBX_GouJian>(CT_LBX_Data(), L"LBX1");
    EXPECT_EQ(Labels(HexagonalHistory()), (std::vector<std::wstring>{L"LBX1", L"LBX2"}));
    TakeHexagonalHistory(cap);
    EXPECT_EQ(CurrentPlacementValues().hexRecord.edgeLength, 1234);
    EXPECT_EQ(CurrentPlacementValues().hexName, L"LBX2");
    // The caps are still there; only the current floor's number no longer leads to a floor, and
    // the list must come back empty.
    host.database.currentFloor = 99;
    EXPECT_TRUE(HexagonalHistory().empty());
}

} // namespace
} // namespace haldric
