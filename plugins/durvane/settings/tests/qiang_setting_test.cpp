// What the wall drawings ask the wall settings: the alpha of filled faces and whether a display
// option shows its item.
#include <gtest/gtest.h>

#include "plugins/durvane/settings/qiang_setting.h"

namespace durvane {
namespace {

TEST(WallDisplaySettings, TheOpacityIsWhatTheTransparencyLeaves) {
    QiangSetting settings;
    EXPECT_DOUBLE_EQ(settings.OpacityFactor(), 0.9) << "透明度 10 by default";
    settings.Transparency = 100;
    EXPECT_DOUBLE_EQ(settings.OpacityFactor(), 0.0);
}

TEST(WallDisplaySettings, AnOptionShowsAlwaysOnlyWhenSelectedOrNever) {
    struct Case {
        std::int32_t stored;
        bool flag;
        bool shown;
    };
    for (const Case c : {Case{0, false, true}, Case{0, true, true}, Case{1, false, false}, Case{1, true, true},
                         Case{2, false, false}, Case{2, true, false}}) {
        QiangSetting settings;
        settings.DisplayOptions[kShowNames] = c.stored;
        EXPECT_EQ(settings.ShowItem(kShowNames, c.flag), c.shown) << c.stored << " " << c.flag;
    }
    EXPECT_FALSE(QiangSetting().ShowItem(kDisplayOptionCount, true)) << "no such option";
}

} // namespace
} // namespace durvane
