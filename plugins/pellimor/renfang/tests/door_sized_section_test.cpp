// The door member's section sized to the structure that carries it: a sill's base and its
// stirrups reach down into the support's depth and the end legs of a stirrup under the floor
// line take the anchorage; a lintel's stirrup up at its top takes the anchorage above it.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"

namespace pellimor {
namespace {

using Path = std::vector<sys::PolyVertex>;

constexpr std::uint64_t kDoorSizedSectionFloor = 0x901;

GuJin_Base DoorSizedSectionStirrup(const Path& path, const wchar_t* notation = L"C10@100",
                   const std::vector<std::int32_t>* own = nullptr) {
    return GuJin_Base(path.data(), static_cast<int>(path.size()), sys::RebarAltDenseSpacingSpec::FromText(notation),
                      3, 3, own);
}

class DoorSizedSection : public ::testing::Test {
protected:
    DoorSizedSection() : project(L"/tmp") {
        project.document.database.Store(kDoorSizedSectionFloor, &floor);
        floor.seismicGrade = 2;
        floor.concreteGrades[1] = 30; // foundations: the sill's anchorage, 43 d
        floor.concreteGrades[4] = 45; // beams: the lintel's, 36 d at C40 and up
        const sys::PolyVertex body[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
        sill.fields.outline = BianKuang_Base(body, 4);
        sill.SetBlockHandle(kDoorSizedSectionFloor);
        const sys::PolyVertex hanging[] = {{0, -300}, {400, -300}, {400, 0}, {0, 0}};
        lintel.fields.outline = BianKuang_Base(hanging, 4);
        lintel.SetBlockHandle(kDoorSizedSectionFloor);
    }
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CMenKanGouJian sill;
    CMenLiangGouJian lintel;
    const int sillCovers[4] = {50, 100, 50, 50};
    const int lintelCovers[4] = {100, 50, 50, 50};
};

TEST_F(DoorSizedSection, ASillsBaseReachesIntoTheDepthLessTheBottomCover) {
    BianKuang_Base outline = sill.SizedOutline(260, sillCovers, false);
    ASSERT_EQ(outline.VertexCount(), 4);
    EXPECT_DOUBLE_EQ(outline.Vertex(0).vertex.point.y, -200) << "0 - (260 - 100 + 40)";
    EXPECT_DOUBLE_EQ(outline.Vertex(2).vertex.point.y, 300);
    EXPECT_FALSE(outline.Edges().empty()) << "the stirrup line is rebuilt";
    EXPECT_DOUBLE_EQ(sill.SizedOutline(260, sillCovers, true).Vertex(1).vertex.point.y, -260) << "for drawing";
    EXPECT_DOUBLE_EQ(lintel.SizedOutline(260, lintelCovers, false).Vertex(0).vertex.point.y, -300);
    CMenKanGouJian other;
    other.fields.outline = sill.fields.outline;
    EXPECT_EQ(static_cast<CRenFangGouJian&>(other).SizedOutline(260, sillCovers, false).VertexCount(), 4)
        << "a sill by its name";
}

// An open stirrup standing on the floor line's stirrup, its two end legs turned inward under
// the sill: four of its vertices lie below the floor line.
const Path kSillU = {{100, -160}, {40, -160}, {40, 260}, {360, 260}, {360, -160}, {300, -160}};

TEST_F(DoorSizedSection, ASillStirrupsBaseDropsAndItsEndLegsTakeTheAnchorageLeftBelow) {
    struct Case {
        int depth;
        double baseY, firstX, lastX;
    } cases[] = {
        // 43 x 10 = 430 anchorage; the width less the protective covers 300.
        {200, -100, 370, 30},  // 200 + 300 - 100 < 430: a leg of 430 + 100 - 200
        {300, -200, 340, 60},  // 300 + 300 - 100 >= 430: the width less the covers
    };
    sill.fields.stirrups = {DoorSizedSectionStirrup(kSillU)};
    for (const Case& c : cases) {
        const std::vector<GuJin_Base> sized = sill.SizedStirrups(c.depth, sillCovers);
        ASSERT_EQ(sized.size(), 1u);
        const Path& p = sized[0].Path();
        EXPECT_DOUBLE_EQ(p[1].point.y, c.baseY) << "(depth - 100) x -160 / 160";
        EXPECT_DOUBLE_EQ(p[2].point.y, 260);
        EXPECT_DOUBLE_EQ(p[0].point.x, c.firstX) << c.depth;
        EXPECT_DOUBLE_EQ(p[5].point.x, c.lastX) << c.depth;
        EXPECT_DOUBLE_EQ(p[1].point.x, 40);
    }
}

TEST_F(DoorSizedSection, OnlyFourBaseVerticesOrSixOnAFlushSillResizeTheLegs) {
    // A closed hoop has three vertices below the floor line: its legs stay.
    sill.fields.stirrups = {DoorSizedSectionStirrup({{40, -160}, {360, -160}, {360, 260}, {40, 260}, {40, -160}})};
    std::vector<GuJin_Base> sized = sill.SizedStirrups(200, sillCovers);
    EXPECT_DOUBLE_EQ(sized[0].Path()[0].point.x, 40);
    EXPECT_DOUBLE_EQ(sized[0].Path()[3].point.y, 260);

    // Flush with the floor: the whole stirrup lies in the support, mapped by (y + 40) / 120.
    const sys::PolyVertex flush[] = {{0, 0}, {400, 0}};
    sill.fields.outline = BianKuang_Base(flush, 2);
    sill.fields.stirrups = {DoorSizedSectionStirrup({{100, -160}, {40, -160}, {40, -40}, {360, -40}, {360, -160}, {300, -160}})};
    sized = sill.SizedStirrups(410, sillCovers);
    EXPECT_DOUBLE_EQ(sized[0].Path()[2].point.y, -50) << "-50 + 260 x 0 / 120";
    EXPECT_DOUBLE_EQ(sized[0].Path()[1].point.y, -310) << "-50 - 260";
    // 410 + 300 - 100 >= 430: the width less the covers.
    EXPECT_DOUBLE_EQ(sized[0].Path()[0].point.x, 340);

    // A stirrup that carries its own lengths is left as drawn.
    const std::vector<std::int32_t> own = {1, 2};
    sill.fields.stirrups = {DoorSizedSectionStirrup(kSillU, L"C10@100", &own)};
    sized = sill.SizedStirrups(200, sillCovers);
    EXPECT_DOUBLE_EQ(sized[0].Path()[1].point.y, -160);
    EXPECT_DOUBLE_EQ(sized[0].Path()[0].point.x, 100);
}

TEST_F(DoorSizedSection, ALintelStirrupUpAtItsTopTakesTheAnchorageLeftAbove) {
    // Four vertices 40 under the top; 36 x 10 = 360 anchorage at C45.
    const Path u = {{100, -40}, {40, -40}, {40, -260}, {360, -260}, {360, -40}, {300, -40}};
    lintel.fields.stirrups = {DoorSizedSectionStirrup(u)};
    struct Case {
        int depth;
        double firstX;
    } cases[] = {{0, 500}, {200, 360}};  // 0 + 300 - 100 < 360: 360 + 100; else 400 - 80
    for (const Case& c : cases) {
        const std::vector<GuJin_Base> sized = lintel.SizedStirrups(c.depth, lintelCovers);
        EXPECT_DOUBLE_EQ(sized[0].Path()[0].point.x, c.firstX) << c.depth;
        EXPECT_DOUBLE_EQ(sized[0].Path()[5].point.x, 400 - c.firstX) << c.depth;
        EXPECT_DOUBLE_EQ(sized[0].Path()[2].point.y, -260) << "a lintel's stirrup is not stretched";
    }
    // Three vertices at the top (or five) keep their legs.
    lintel.fields.stirrups = {DoorSizedSectionStirrup({{40, -40}, {40, -260}, {360, -260}, {360, -40}, {300, -40}})};
    EXPECT_DOUBLE_EQ(lintel.SizedStirrups(0, lintelCovers)[0].Path()[4].point.x, 300);
}

TEST_F(DoorSizedSection, TheSizedDetailHoldsTheSizedPartsAndLowersASillsBaseAnnotations) {
    sill.fields.stirrups = {DoorSizedSectionStirrup(kSillU)};
    sill.fields.barDots = {DianJin_Base(100, 0, false, sys::GradeDiameter(3, 25))};
    BiaoZhu_Base note;
    note.SetVertices({{50, -10}, {50, 100}});
    sill.fields.annotations = {note};
    sill.fields.name = L"MK2";
    const std::unique_ptr<DataBase_DaYang> entry = sill.BuildSizedDetail(300, sillCovers, true);
    ASSERT_NE(entry, nullptr);
    const auto& detail = *static_cast<const RenFangDaYang*>(entry->drawing.get());
    EXPECT_EQ(detail.kind, RenFangDaYang::kSillKind);
    EXPECT_EQ(detail.name, L"MK2");
    ASSERT_EQ(detail.outlines.size(), 1u);
    EXPECT_DOUBLE_EQ(detail.outlines[0]->Vertex(0).vertex.point.y, -300) << "for drawing: the depth itself";
    ASSERT_EQ(detail.stirrups.size(), 1u);
    EXPECT_DOUBLE_EQ(detail.stirrups[0]->PathVertex(1).point.y, -200);
    ASSERT_EQ(detail.annotations.size(), 1u);
    EXPECT_DOUBLE_EQ(detail.annotations[0]->Vertices()[0].y, -110) << "300 - 200 lower";
    EXPECT_DOUBLE_EQ(detail.annotations[0]->Vertices()[1].y, 100);
    ASSERT_EQ(detail.barDots.size(), 1u);
    EXPECT_DOUBLE_EQ(detail.barDots[0]->Position().y, 0) << "(300 - 100) x 0 / 160";
    EXPECT_NE(lintel.BuildSizedDetail(0, lintelCovers, false), nullptr);
    EXPECT_EQ(CRenFangGouJian().BuildSizedDetail(0, sillCovers, false), nullptr);
}

} // namespace
} // namespace pellimor
