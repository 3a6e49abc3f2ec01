// The drawing sink and the pen keep their binding slot order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "tolvek/sys/draw/draw_pen.h"
#include "tolvek/sys/draw/world_draw.h"

namespace {

using sys::DrawPen;
using sys::WorldDraw;

// The slot a virtual member occupies. Under the Itanium C++ ABI (GCC on x86-64) a pointer to
// a virtual member function holds 1 + its byte offset in the table.
template <typename F> std::size_t SlotOf(F member) {
    static_assert(sizeof(F) == 2 * sizeof(std::uintptr_t));
    std::uintptr_t word;
    std::memcpy(&word, &member, sizeof word);
    EXPECT_EQ(word % sizeof(void*), 1u) << "not a virtual member";
    return (word - 1) / sizeof(void*);
}

TEST(SlotOrder, WorldDrawHasItsFortyOperationsInOrder) {
    const std::vector<std::size_t> slots{
        SlotOf(&WorldDraw::Kind),
        SlotOf(&WorldDraw::RenderMode),
        SlotOf(&WorldDraw::SetColor),
        SlotOf(&WorldDraw::PushMatrix),
        SlotOf(&WorldDraw::PopMatrix),
        SlotOf(&WorldDraw::Translate),
        SlotOf(&WorldDraw::TranslateBy),
        SlotOf(&WorldDraw::Rotate),
        SlotOf(&WorldDraw::MultMatrix),
        SlotOf(&WorldDraw::SetEntity),
        SlotOf(&WorldDraw::DrawLine2d),
        SlotOf(&WorldDraw::DrawLine2dAlt),
        SlotOf(&WorldDraw::DrawLine3d),
        SlotOf(&WorldDraw::DrawLine3dAlt),
        SlotOf(&WorldDraw::DrawCircle),
        SlotOf(&WorldDraw::DrawArc),
        SlotOf(&WorldDraw::DrawPolyline),
        SlotOf(&WorldDraw::DrawBulgePolyline),
        SlotOf(&WorldDraw::SetFaceFlags),
        SlotOf(&WorldDraw::SetNormal),
        SlotOf(&WorldDraw::DrawTriangle),
        SlotOf(&WorldDraw::DrawPolygonWithHoles),
        SlotOf(&WorldDraw::DrawPolygon),
        SlotOf(&WorldDraw::DrawArcWall),
        SlotOf(&WorldDraw::DrawArcBand),
        SlotOf(&WorldDraw::DrawCylinder),
        SlotOf(&WorldDraw::SetTextKey),
        SlotOf(&WorldDraw::DrawText),
        SlotOf(&WorldDraw::DrawTextScaled),
        SlotOf(&WorldDraw::DrawTube),
        SlotOf(&WorldDraw::DrawBulgeTube),
        SlotOf(&WorldDraw::DrawStrokedPolyline),
        SlotOf(&WorldDraw::DrawBandOutline),
        SlotOf(&WorldDraw::DrawDimension),
        SlotOf(&WorldDraw::DrawDimensionEx),
        SlotOf(&WorldDraw::DrawPolyline2d),
        SlotOf(&WorldDraw::FillPolygon2d),
        SlotOf(&WorldDraw::DrawArcBand2d),
        SlotOf(&WorldDraw::DrawVertexBuffer),
        SlotOf(&WorldDraw::DrawSphere),
    };
    ASSERT_EQ(slots.size(), 40u);
    for (std::size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], i) << "operation " << i;
}

// The argument types of the operations whose types are easy to get wrong: they are part
// of the table that plug-ins call.
static_assert(std::is_same_v<decltype(&WorldDraw::Rotate), void (WorldDraw::*)(double, const sys::Point3d&)>);
static_assert(std::is_same_v<decltype(&WorldDraw::SetTextKey), void (WorldDraw::*)(std::uint64_t)>);
static_assert(std::is_same_v<decltype(&WorldDraw::SetEntity), void (WorldDraw::*)(std::uint64_t)>);
static_assert(std::is_same_v<decltype(&WorldDraw::SetFaceFlags), void (WorldDraw::*)(std::uint64_t)>);
static_assert(std::is_same_v<decltype(&WorldDraw::SetColor),
                             void (WorldDraw::*)(std::uint8_t, std::uint8_t, std::uint8_t)>);
static_assert(
    std::is_same_v<decltype(&WorldDraw::DrawPolygonWithHoles), void (WorldDraw::*)(const sys::PlanarFace&)>);
static_assert(
    std::is_same_v<decltype(&WorldDraw::DrawText),
                   void (WorldDraw::*)(const sys::Point3d&, const wchar_t*, float, float, int, float)>);
static_assert(std::is_same_v<decltype(&WorldDraw::DrawBandOutline),
                             void (WorldDraw::*)(const float*, int, int, int, float, float)>);

// The shared operations (hatches, tubes) are not virtual: the interface stays one table
// pointer and holds no data.
static_assert(sizeof(WorldDraw) == sizeof(void*));
static_assert(sizeof(DrawPen) == sizeof(void*));
static_assert(!std::has_virtual_destructor_v<WorldDraw>);

TEST(SlotOrder, DrawPen) {
    EXPECT_EQ(SlotOf(&DrawPen::Begin), 0u);
    EXPECT_EQ(SlotOf(&DrawPen::End), 1u);
    EXPECT_EQ(SlotOf(&DrawPen::Vertex), 2u);
    EXPECT_EQ(SlotOf(&DrawPen::PixelSize), 3u);
}

} // namespace
