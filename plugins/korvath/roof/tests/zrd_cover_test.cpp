#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/roof/cover_rebar_entity.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_cover.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Cover bars over a beam along x from 0 to 3000, its left side at y -150 and its right side
// at 150 (the bar direction is the support direction turned left, +y), 1000 beyond each side,
// hooks 120.
ZrdCover OverBeam() {
    return ZrdCover(RoofCoverBarSet{}, {0, 0}, {3000, 0}, {1500, -150}, {1500, 150}, 120, 120);
}

TEST(ZrdCover, SideLengthGripRoundsToTensAndAtLeast100) {
    struct Case {
        double drag;
        int length;
    } const cases[] = {{1234, 1230}, {1235, 1240}, {60, 100}, {1239.9, 1240}};
    for (const Case& c : cases) {
        ZrdCover cover = OverBeam();
        // The left length is measured outward (towards -y) from the left side.
        cover.MoveGripTo(3, sys::Point2d(1500, -150 - c.drag));
        EXPECT_EQ(cover.barSettings.leftLength, c.length) << c.drag;
    }
    ZrdCover cover = OverBeam();
    cover.MoveGripTo(1, sys::Point2d(5000, 0));
    EXPECT_DOUBLE_EQ(cover.supportLine.front().x, 2800) << "one spacing is left";
}

TEST(ZrdCover, RecordPropertiesAndOneSided) {
    ZrdCover cover = OverBeam();
    cover.rebarIds = {4};
    sys::FileStream s;
    cover.Write(&s);
    s.Seek(0);
    ZrdCover back;
    back.Read(&s);
    EXPECT_TRUE(back.IsEqual(&cover));
    std::vector<std::uint8_t> bytes(s.Data(), s.Data() + s.Size());
    bytes.erase(bytes.begin() + 1);
    bytes[0] = 0;
    sys::FileStream old;
    old.Write(bytes.data(), static_cast<int>(bytes.size()));
    old.Seek(0);
    ZrdCover zero;
    zero.Read(&old);
    EXPECT_EQ(zero.Layer(), 2);

    sys::Variant spec = sys::Variant::FromString(L"K8@200");
    EXPECT_TRUE(cover.SetProperty(L"规格", &spec));
    EXPECT_EQ(cover.barSettings.bars.spec.DiameterMm(), 0) << "a grade letter outside A..I clears it";
    sys::Variant length = sys::Variant::FromString(L"120000");
    EXPECT_TRUE(cover.SetProperty(L"左长度", &length));
    EXPECT_EQ(cover.barSettings.leftLength, 65535);
    sys::Variant hook = sys::Variant::FromString(L"1500");
    EXPECT_TRUE(cover.SetProperty(L"右弯钩", &hook));
    EXPECT_EQ(cover.rightHook, 1000);
    sys::Variant lock = sys::Variant::FromString(L"锁定");
    EXPECT_TRUE(cover.SetProperty(L"锁定状态", &lock));
    EXPECT_FALSE(cover.SetProperty(L"右弯钩", &hook));

    ZrdCover oneSided(RoofCoverBarSet{}, {0, 0}, {3000, 0}, {1500, 0}, {1500, 3}, 0, 0);
    oneSided.barSettings.SetLength(0, 1);
    EXPECT_TRUE(oneSided.IsOneSided());
    EXPECT_EQ(oneSided.BarPoints().size(), 2u) << "from L to the right end";
    std::unique_ptr<sys::HandledObject> copy(cover.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&cover));
    sys::Entity other;
    EXPECT_THROW(cover.Clone(&other), const char*);
}

TEST(ZrdCover, ComputesOneEntityAlongAFlatSupport) {
    drawtest::DrawHost host;
    ZrdCover cover = OverBeam();
    host.database.Place(&cover, host.database.floor);
    ClearRoofMemberCache();
    ClearRoofFaceCache();
    cover.ComputeRebar(&host.database, nullptr, nullptr, 3);
    ASSERT_EQ(cover.rebarIds.size(), 1u);
    const auto bars = host.database.Stored<ZrdCoverRebarNew>();
    ASSERT_EQ(bars.size(), 1u);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bars[0]->GetCount(&multiplier, 0), 15) << "100, 300, ..., 2900";
    EXPECT_DOUBLE_EQ(bars[0]->bars.front().front().x, 100);
    EXPECT_DOUBLE_EQ(bars[0]->bars.front().front().y, -1150) << "the left reach across the line";
    EXPECT_DOUBLE_EQ(bars[0]->bars.front().back().y, 1150);
    EXPECT_EQ(bars[0]->leftHook, 120);
    EXPECT_NE(cover.flags & ZrdCover::kComputed, 0);
    cover.SetLocked(true);
    cover.ComputeRebar(&host.database, nullptr, nullptr, 4);
    EXPECT_EQ(cover.rebarIds.size(), 1u) << "a locked member keeps its bars";
    ClearRoofMemberCache();
    ClearRoofFaceCache();
}

} // namespace
} // namespace korvath
