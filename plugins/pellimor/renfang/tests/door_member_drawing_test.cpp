// A door member's drawing: in plan the faint rectangle and its outline in the member's colour,
// the hatch of a locked member (built once, dropped by a clone) and the label reading left to
// right in the colour of its elevation; in 3D each side face marked for the formwork count by
// its slope and the member's kind, the end caps flagged apart and every face on the body; the
// edges at both ends and along; on a pen sheet only when the sheet asks for plan outlines.
#include "plugins/pellimor/renfang/door_member_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace pellimor {
namespace {

// Keeps each polygon's points where they land, with the flags and normal set before it.
class FaceSink final : public drawtest::RecordingSink {
public:
    struct Face {
        std::vector<sys::Point3d> points;
        std::uint64_t flags;
        sys::Point3d normal;
    };
    void SetFaceFlags(std::uint64_t f) override { flags = f; }
    void SetNormal(const sys::Point3d& n) override { faceNormal = n; }
    void DrawPolygon(const sys::Point3d* p, int count) override {
        Face face{{}, flags, faceNormal};
        for (int i = 0; i < count; ++i) face.points.push_back(current.TransformPoint3d(p[i]));
        faces.push_back(face);
    }
    std::vector<Face> faces;
    std::uint64_t flags = 99;
    sys::Point3d faceNormal;
};

template <typename Member> std::unique_ptr<Member> Made(const sys::PolyVertex (&section)[4]) {
    auto m = std::make_unique<Member>();
    m->fields.outline = BianKuang_Base(section, 4);
    m->fields.start = {2000, 0};
    m->fields.end = {0, 0};
    m->fields.name = L"RF_1";
    m->SetColor(sys::Color::FromRgb(120, 67, 21));
    return m;
}

const sys::PolyVertex kSill[] = {{0, 0}, {400, 0}, {400, 500}, {0, 500}};
const sys::PolyVertex kLintel[] = {{0, -500}, {400, -500}, {400, 0}, {0, 0}};

class DoorMemberDrawing : public ::testing::Test {
protected:
    ~DoorMemberDrawing() override { BindRenFangNameDisplay(nullptr); }
    std::uint8_t names = 0;
};

TEST_F(DoorMemberDrawing, InPlanTheRectangleIsFilledAndOutlinedInTheMembersColourWithoutLabelWhileNamesAreOff) {
    auto sill = Made<CMenKanGouJian>(kSill);
    BindRenFangNameDisplay(&names);
    drawtest::RecordingSink sink;
    sill->WorldDraw(&sink, 3);
    ASSERT_FALSE(sink.calls.empty());
    EXPECT_EQ(sink.calls[0].op, "SetColor");
    EXPECT_EQ(sink.calls[0].args, (std::vector<double>{120, 67, 21}));
    const auto fills = sink.CallsOf("FillPolygon2d");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args, (std::vector<double>{4, 0, 0.9}));
    const auto outlines = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(outlines.size(), 1u);
    // From (2000, 0) to (0, 0), 400 wide: the rectangle 200 either side of the axis.
    EXPECT_EQ(outlines[0].args, (std::vector<double>{4, 1.0, 1, 2000, 200, 0, 200, 0, -200, 2000, -200}));
    EXPECT_TRUE(sink.CallsOf("DrawVertexBuffer").empty());
    EXPECT_TRUE(sink.CallsOf("DrawText").empty());
}

TEST_F(DoorMemberDrawing, ALockedMembersHatchIsBuiltOnceAndTheLabelReadsLeftToRightInTheColourOfItsElevation) {
    auto sill = Made<CMenKanGouJian>(kSill);
    sill->fields.locked = true;
    sill->fields.number = L"M1";
    names = 1;
    BindRenFangNameDisplay(&names);
    const struct {
        int offset;
        std::vector<double> colour;
    } cases[] = {{0, {191, 54, 170}}, {-300, {240, 134, 80}}};
    for (const auto& c : cases) {
        sill->fields.elevationOffset = c.offset;
        drawtest::RecordingSink sink;
        sill->WorldDraw(&sink, 0);
        const auto colours = sink.CallsOf("SetColor");
        ASSERT_EQ(colours.size(), 3u);
        EXPECT_EQ(colours[1].args, (std::vector<double>{255, 255, 255})) << "the hatch";
        EXPECT_EQ(colours[2].args, c.colour) << c.offset;
        const auto hatch = sink.CallsOf("DrawVertexBuffer");
        ASSERT_EQ(hatch.size(), 1u);
        EXPECT_GT(hatch[0].args[0], 0);
        EXPECT_EQ(hatch[0].args[1], 2);
        ASSERT_EQ(sink.texts.size(), 1u);
        // Drawn from right to left, the text turns round: angle 0, 10 to the axis' left.
        EXPECT_EQ(sink.texts[0].text, L"M1 RF_1");
        EXPECT_DOUBLE_EQ(sink.texts[0].position.x, 1000);
        EXPECT_DOUBLE_EQ(sink.texts[0].position.y, -10);
        EXPECT_FLOAT_EQ(sink.texts[0].angle, 0);
        EXPECT_FLOAT_EQ(sink.texts[0].height, 200);
        EXPECT_EQ(sink.texts[0].alignment, 1);
        EXPECT_FLOAT_EQ(sink.texts[0].widthFactor, 0.7f);
    }
    const std::int32_t built = sill->lockedHatch.count;
    EXPECT_GT(built, 0);
    CMenKanGouJian copy;
    copy.lockedHatch = sill->lockedHatch;
    sill->Clone(&copy);
    EXPECT_EQ(copy.lockedHatch.count, 0) << "a clone rebuilds its hatch";
    EXPECT_EQ(sill->lockedHatch.count, built);
}

TEST_F(DoorMemberDrawing, InThreeDimensionsSidesAreMarkedBySlopeAndKindAndTheEndsApart) {
    const struct {
        const char* kind;
        bool lintel;
        std::vector<std::uint64_t> flags; // the four sides, then the start and end caps
    } cases[] = {
        {"sill", false, {0, 1, 0, 1, 0, 128}},
        {"lintel", true, {2, 1, 0, 1, 0, 128}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CRenFangGouJian> member;
        if (c.lintel)
            member = Made<CMenLiangGouJian>(kLintel);
        else
            member = Made<CMenKanGouJian>(kSill);
        FaceSink sink;
        sink.mode = 1;
        member->WorldDraw(&sink, 0);
        ASSERT_EQ(sink.faces.size(), 6u) << c.kind;
        std::vector<std::uint64_t> flags;
        for (const auto& face : sink.faces) flags.push_back(face.flags);
        EXPECT_EQ(flags, c.flags) << c.kind;
        EXPECT_EQ(sink.depth, 0) << "the matrix popped";
        // Every face on the body: 2000 along x, 400 across y, 500 high.
        const double zLow = c.lintel ? -500 : 0, zHigh = c.lintel ? 0 : 500;
        for (const auto& face : sink.faces)
            for (const sys::Point3d& p : face.points) {
                EXPECT_NEAR(std::clamp(p.x, 0.0, 2000.0), p.x, 1e-6) << c.kind;
                EXPECT_NEAR(std::clamp(p.y, -200.0, 200.0), p.y, 1e-6) << c.kind;
                EXPECT_NEAR(std::clamp(p.z, zLow, zHigh), p.z, 1e-6) << c.kind;
            }
        // The caps stand at the two ends: the start cap at the member's start (x 2000).
        for (const sys::Point3d& p : sink.faces[4].points) EXPECT_NEAR(p.x, 2000, 1e-6) << c.kind;
        for (const sys::Point3d& p : sink.faces[5].points) EXPECT_NEAR(p.x, 0, 1e-6) << c.kind;
        EXPECT_EQ(sink.faces[4].normal.z, -1);
        EXPECT_EQ(sink.faces[5].normal.z, 1);
        EXPECT_EQ(sink.faces[0].normal.y, -1) << "the first side's normal points away from the body";
    }
}

TEST_F(DoorMemberDrawing, EdgesRunRoundBothEndsAndAlongEachCornerAndAPenSheetDrawsOnlyWhenAsked) {
    auto sill = Made<CMenKanGouJian>(kSill);
    drawtest::RecordingSink edges;
    edges.mode = 2;
    sill->WorldDraw(&edges, 0);
    ASSERT_EQ(edges.lines.size(), 12u);
    int along = 0;
    for (const auto& line : edges.lines)
        if (std::abs(std::abs(line.a.x - line.b.x) - 2000) < 1e-6) ++along;
    EXPECT_EQ(along, 4);

    const std::uint32_t off[2] = {0, 0}, on[2] = {0, 1};
    drawtest::RecordingSink quiet, pen;
    sill->DrawInPenColor(&quiet, const_cast<std::uint32_t*>(off));
    EXPECT_TRUE(quiet.calls.empty());
    sill->DrawInPenColor(&pen, const_cast<std::uint32_t*>(on));
    ASSERT_FALSE(pen.calls.empty());
    EXPECT_EQ(pen.calls[0].args, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(pen.CallsOf("DrawPolyline").size(), 1u);
    EXPECT_TRUE(pen.CallsOf("FillPolygon2d").empty());
}

} // namespace
} // namespace pellimor
