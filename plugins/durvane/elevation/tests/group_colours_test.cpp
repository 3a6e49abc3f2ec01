// The colours of the elevation's groups past the counts of the last build: each further group
// one step round the hue from its kind's base colour, dark (saturation 0.767, value 0.369).
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"

namespace durvane {
namespace {

// n live shapes of one kind, in canvas order.
std::vector<QiangGj_LiSp_Shape*> AddGroups(CQiangGouJian_CS_Zu& canvas, int kind, int n) {
    std::vector<QiangGj_LiSp_Shape*> out;
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<QiangGj_LiSp_Shape> shape;
        if (kind == 0)
            shape = std::make_unique<Qiang_LiJin_Zu_Shape>(&canvas);
        else if (kind == 1)
            shape = std::make_unique<Qiang_SpJin_Zu_Shape>(&canvas);
        else
            shape = std::make_unique<Qiang_ZQJin_Zu_Shape>(&canvas);
        out.push_back(shape.get());
        canvas.AddShape(shape.release()); // the canvas owns it from here
    }
    return out;
}

TEST(GroupColours, EveryFurtherVerticalGroupTurnsTheHueOnAndStaysDarkPastAFullTurn) {
    // By hand, yellow 0xFFFF00 (hue 60) and the vertical step 0.12 x 360 = 43.2 degrees:
    // chroma c = 0.369 x 0.767 = 0.283023, m = 0.369 - c = 0.085977; a channel is
    // (component + m) x 255 truncated, so c gives 94 (0x5E) and 0 gives 21 (0x15).
    //   ordinal 1:  h = 60 - 0 + 360 = 420 -> 60, sector 60..120 at 1: x = c; 0x5E5E15.
    //   ordinal 10: h = 420 - 388.8 = 31.2, sector 0..60 at 0.52: green (0.52c + m) x 255 =
    //               59.45; 0x5E3B15.
    //   ordinal 11: h = 420 - 432 = -12, the last sector, 1.8 into it (-0.2 + 2): blue
    //               (0.2c + m) x 255 = 36.36; 0x5E1524, the colour of hue 348.
    //   ordinal 12: h = -55.2, 1.08 into it: blue (0.92c + m) x 255 = 88.32; 0x5E1558.
    //   ordinal 13: h = -98.4, the last sector, 0.36 into it: blue (0.36c + m) x 255 = 47.91;
    //               0x5E152F.
    CQiangGouJian_CS_Zu canvas;
    const std::vector<QiangGj_LiSp_Shape*> groups = AddGroups(canvas, 0, 14);
    canvas.verticalGroupCount = 1;
    const struct {
        int ordinal;
        int colour;
    } cases[] = {{0, 0xFFFF00},  {1, 0x5E5E15},  {10, 0x5E3B15},
                 {11, 0x5E1524}, {12, 0x5E1558}, {13, 0x5E152F}};
    for (const auto& c : cases) {
        ASSERT_EQ(canvas.ShapeOrdinal(groups[static_cast<std::size_t>(c.ordinal)]), c.ordinal);
        EXPECT_EQ(canvas.GroupColour(groups[static_cast<std::size_t>(c.ordinal)], 0xFFFF00), c.colour)
            << "ordinal " << c.ordinal;
    }
}

TEST(GroupColours, NoFurtherGroupOfAnyKindIsBrighterThanTheValueOrDarkerThanItsGrey) {
    // Whatever the hue, each channel lies between m x 255 = 21.9 and 0.369 x 255 = 94.1.
    const struct {
        int kind;
        int base;
    } kinds[] = {{0, 0xFFFF00}, {0, 0x008000}, {1, 0x0D5E5C}, {2, 0x7C7A41}};
    for (const auto& k : kinds) {
        CQiangGouJian_CS_Zu canvas;
        const std::vector<QiangGj_LiSp_Shape*> groups = AddGroups(canvas, k.kind, 40);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const int colour = canvas.GroupColour(groups[i], k.base);
            for (int shift : {16, 8, 0}) {
                const int channel = colour >> shift & 0xFF;
                EXPECT_TRUE(colour >= 0 && colour <= 0xFFFFFF && channel >= 21 && channel <= 94)
                    << "kind " << k.kind << " base " << k.base << " ordinal " << i << " colour " << colour;
            }
        }
    }
}

} // namespace
} // namespace durvane
