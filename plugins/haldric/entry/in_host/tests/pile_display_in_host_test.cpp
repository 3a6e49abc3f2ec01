// The caps drawn with the beam module's pile-cap display settings as the host hands them
// over: Haldric.kvx loaded by the host's loader, the settings read when the host tells the
// modules that all of them are loaded. Without the beam module a cap takes the defaults;
// with a stand-in loaded as "Korvath" it takes the stand-in's fill and transparency, and the
// stand-in's name toggle hides the numbers at the next drawing.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "plugins/haldric/entry/in_host/tests/saved_caps.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/variant.h"

namespace haldric {
namespace {

using namespace hosttest;

drawtest::RecordingSink Drawn(sys::Entity& cap) {
    drawtest::RecordingSink sink;
    sink.mode = 0; // the plan
    cap.WorldDraw(&sink, 0);
    return sink;
}

TEST(HostPileCapDisplay, WithoutTheBeamModuleACapTakesTheDefaults) {
    plugintest::HostInProcess host{"haldric_display_"};
    ASSERT_EQ(host.Load(HALDRIC_MODULE_PATH), L"");
    ASSERT_EQ(host.App().modules.count("KORVATH"), 0u);
    NotifyPluginsFrameReady(&host.App());
    for (const auto& [name, record] : {std::pair{"CCTSZ_GouJian", ThreePileRecord()},
                                        std::pair{"CCTLBX_GouJian", HexagonalRecord()},
                                        std::pair{"CCTYX_GouJian", IrregularRecord()}}) {
        SCOPED_TRACE(name);
        std::unique_ptr<sys::Entity> cap = ReadCap(name, record);
        ASSERT_NE(cap, nullptr);
        const std::unique_ptr<sys::Entity> fresh = NewCap(name);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->GetColor().Red(), 196) << "0x0375C4";
        EXPECT_EQ(fresh->GetColor().Green(), 117);
        EXPECT_EQ(fresh->GetColor().Blue(), 3);
        const drawtest::RecordingSink sink = Drawn(*cap);
        const auto fills = sink.CallsOf("FillPolygon2d");
        ASSERT_EQ(fills.size(), 1u);
        ASSERT_EQ(fills[0].args.size(), 3u);
        EXPECT_EQ(fills[0].args[1], 3) << "the fill type";
        EXPECT_EQ(fills[0].args[2], 200.0);
        ASSERT_EQ(sink.texts.size(), 1u) << "the number shown";
        EXPECT_EQ(sink.texts[0].text, L"CT1");
    }
}

TEST(HostPileCapDisplay, AStandInBeamModuleSetsTheFillAndHidesTheNumbers) {
    plugintest::HostInProcess host{"haldric_display_"};
    ASSERT_EQ(host.Load(HALDRIC_KORVATH_STAND_IN_PATH), L"");
    ASSERT_EQ(host.Load(HALDRIC_MODULE_PATH), L"");
    ASSERT_EQ(host.App().modules.count("KORVATH"), 1u);
    NotifyPluginsFrameReady(&host.App());
    std::unique_ptr<sys::Entity> cap = ReadCap("CCTSZ_GouJian", ThreePileRecord());
    ASSERT_NE(cap, nullptr);
    drawtest::RecordingSink sink = Drawn(*cap);
    auto fills = sink.CallsOf("FillPolygon2d");
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].args.size(), 3u);
    EXPECT_EQ(fills[0].args[1], 0) << "the stand-in's fill type";
    EXPECT_DOUBLE_EQ(fills[0].args[2], 0.3) << "its transparency 30";
    EXPECT_EQ(sink.texts.size(), 1u);

    // The stand-in's toggle, reached as the host publishes it, is read at every drawing.
    const auto* address = static_cast<const sys::Variant*>(host.App().FindModuleData("Korvath", "pileshowname"));
    ASSERT_NE(address, nullptr);
    auto* toggle = reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(address->ToUInt64()));
    ASSERT_NE(toggle, nullptr);
    *toggle = 0;
    EXPECT_TRUE(Drawn(*cap).texts.empty()) << "numbers hidden at the next drawing";
    *toggle = 1;
    EXPECT_EQ(Drawn(*cap).texts.size(), 1u);
}

} // namespace
} // namespace haldric
