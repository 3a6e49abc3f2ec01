// How a raft rebar object draws: the layer colours with the beam module absent and with a
// stand-in, the display filters, the CAD layer names, the option drawing's layer flags and
// the highlighted outline with its direction marks.
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace nostrel {
namespace {

class ColourStandIn final : public korvath::testing::NullApplication {
public:
    std::map<std::string, sys::Variant> published;
    // Only the module name Korvath is answered, and a key that is not published gives null, which
    // leaves the default in force. The pointer goes into the map, whose nodes stay put when others
    // are added.
    void* FindModuleData(const char* module, const char* key) override {
        if (std::string(module) != "Korvath") return nullptr;
        auto it = published.find(key);
        return it != published.end() ? &it->second : nullptr;
    }
};

// Six plan bars along x, 3000 long, spread 1000 along y at 200; the layer code sets the kind.
// Tests that need another kind overwrite kindFlags afterwards.
std::unique_ptr<ZrdAddRebar> ZrdAddRebarDrawingBars(int code) {
    auto o = std::make_unique<ZrdAddRebar>();
    o->SetKindFromLayerCode(code);
    o->barDir = {1, 0, 0};
    o->spreadDir = {0, 1, 0};
    o->firstStart = {0, 0, 0};
    o->lastStart = {0, 1000, 0};
    o->firstLength = o->lastLength = 3000;
    o->spec.AssignText(L"C12@200");
    return o;
}

// Keeps the text keys whole (the recorder's arguments are doubles).
class KeySink final : public drawtest::RecordingSink {
public:
    // A double holds only 53 bits exactly, too few for a 64-bit key. The override does not pass
    // the call on, so SetTextKey is missing from the recorded calls.
    std::vector<std::uint64_t> keys;
    void SetTextKey(std::uint64_t key) override { keys.push_back(key); }
};

// The result is empty when no colour was set, so a comparison fails instead of front() being
// called on an empty list.
std::vector<double> FirstColour(const drawtest::RecordingSink& sink) {
    const auto calls = sink.CallsOf("SetColor");
    return calls.empty() ? std::vector<double>{} : calls.front().args;
}

class RaftRebarDrawing : public ::testing::Test {
protected:
    // Reading from no application puts the built-in defaults in force before each test.
    void SetUp() override { ReadKorvathVariables(nullptr); }
    // The variables and the display toggles outlive a test, so both are put back here; otherwise a
    // switched-off filter would hide bars in the next one.
    void TearDown() override {
        ForgetKorvathVariables();
        ModuleDisplayToggles() = DisplayToggles();
    }
};

TEST_F(RaftRebarDrawing, WithoutTheBeamModuleTopAndBottomTakeTheirDefaults) {
    struct Case {
        int code;
        std::vector<double> rgb;
    };
    for (const Case& c :
         {Case{0, {0xFF, 0x00, 0xFF}}, Case{3, {0x82, 0xFC, 0x00}}, Case{22, {0x82, 0xFC, 0x00}}}) {
        drawtest::RecordingSink sink;
        ZrdAddRebarDrawingBars(c.code)->WorldDraw(&sink, 0);
        EXPECT_EQ(FirstColour(sink), c.rgb) << c.code;
        EXPECT_EQ(sink.CallsOf("DrawStrokedPolyline").size(), 1u) << c.code; // one group, one plan bar
    }
}

TEST_F(RaftRebarDrawing, TheStandInsColoursWin) {
    ColourStandIn korvath;
    korvath.published["rafttopcolorx"] = sys::Variant::FromUInt(0x123456);
    // SetUp has already read the defaults, so the variables are read again once the colour is
    // published and before anything is drawn.
    ReadKorvathVariables(&korvath);
    drawtest::RecordingSink sink;
    ZrdAddRebarDrawingBars(0)->WorldDraw(&sink, 0);
    // Red is in the lowest byte: 0x123456 comes out as 0x56, 0x34, 0x12.
    EXPECT_EQ(FirstColour(sink), (std::vector<double>{0x56, 0x34, 0x12}));
    drawtest::RecordingSink other;
    ZrdAddRebarDrawingBars(1)->WorldDraw(&other, 0); // Y has its own variable, which is not published
    EXPECT_EQ(FirstColour(other), (std::vector<double>{0xFF, 0x00, 0xFF}));
}

TEST_F(RaftRebarDrawing, AYBottomObjectIsExportedOnItsLayerAndTheKeyIsReset) {
    KeySink sink;
    sink.kind = sys::kDrawKindCad;
    ZrdAddRebarDrawingBars(3)->WorldDraw(&sink, 0);
    // One key names the layer, and the 0 that follows keeps later drawing from landing on it.
    ASSERT_EQ(sink.keys.size(), 2u);
    const wchar_t* layer = sys::CadLayerKeyText(sink.keys[0]);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(std::wstring(layer), L"Layer:底筋Y向");
    EXPECT_EQ(sink.keys[1], 0u);
}

TEST_F(RaftRebarDrawing, TheOtherBarsFilterHidesAddedBarsButNotPitHorizontalBars) {
    ModuleDisplayToggles().RebarOther = 0;
    drawtest::RecordingSink added, horizontal;
    ZrdAddRebarDrawingBars(21)->WorldDraw(&added, 0);
    EXPECT_TRUE(added.CallsOf("DrawStrokedPolyline").empty());
    auto pit = ZrdAddRebarDrawingBars(0);
    // Set after the layer code, so that kind 7 replaces the kind the code gave; the filter that
    // hides code 21 then leaves this object visible.
    pit->kindFlags = 7;
    pit->WorldDraw(&horizontal, 0);
    EXPECT_FALSE(horizontal.CallsOf("DrawStrokedPolyline").empty());
}

TEST_F(RaftRebarDrawing, OptionFlagsChooseTheLayers) {
    struct Case {
        int code;
        bool drawn;
    };
    // The layer flags are in the second word. With 0x3 the codes 2, 6 and 8 draw and 0, 4 and 21
    // do not. The array is const, so the callee may only read through the cast pointer.
    const std::uint32_t options[2] = {0, 0x3};
    for (const Case c :
         {Case{2, true}, Case{6, true}, Case{8, true}, Case{0, false}, Case{21, false}, Case{4, false}}) {
        drawtest::RecordingSink sink;
        ZrdAddRebarDrawingBars(c.code)->DrawInPenColor(&sink, const_cast<std::uint32_t*>(options));
        EXPECT_EQ(!sink.CallsOf("DrawStrokedPolyline").empty(), c.drawn) << c.code;
    }
}

TEST_F(RaftRebarDrawing, AHighlightedObjectIsRedWithItsOutlineAndTwoMarks) {
    drawtest::RecordingSink sink;
    ZrdAddRebarDrawingBars(2)->WorldDraw(&sink, 1);
    const auto colours = sink.CallsOf("SetColor");
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours.back().args, (std::vector<double>{0xFF, 0, 0}));
    const auto polylines = sink.CallsOf("DrawPolyline");
    // The first argument is the point count: the outline has four points, each mark three. The
    // radial object below, with rangeFirst 3, draws neither outline nor marks.
    ASSERT_EQ(polylines.size(), 3u);
    EXPECT_EQ(polylines[0].args[0], 4.0);
    EXPECT_EQ(polylines[1].args[0], 3.0);
    drawtest::RecordingSink radial;
    auto fan = ZrdAddRebarDrawingBars(2);
    fan->kindFlags = ZrdAddRebar::kRadialBars;
    fan->defaultGroup.rangeFirst = 3;
    fan->WorldDraw(&radial, 1);
    EXPECT_TRUE(radial.CallsOf("DrawPolyline").empty());
}

// A 64-bit mode whose upper word is all ones carries a display level: levels 1 to 4 draw the
// outline alone, in white, with no bars and no marks; any other level, and any mode the
// entity's 32-bit slot passes, draws the bars.
TEST_F(RaftRebarDrawing, DisplayLevelsOneToFourDrawTheOutlineAloneInWhite) {
    constexpr std::uint64_t kLevelled = 0xFFFFFFFF00000000u;
    struct Case {
        std::uint64_t mode;
        bool outlineAlone;
    };
    const auto ops = [](const drawtest::RecordingSink& sink) {
        std::vector<std::string> out;
        for (const drawtest::Call& c : sink.calls) out.push_back(c.op);
        return out;
    };
    drawtest::RecordingSink plain;
    ZrdAddRebarDrawingBars(2)->WorldDraw(&plain, 0);
    // The plain drawing must make more than the two calls of the outline, or the comparisons below
    // could not tell the two apart.
    ASSERT_GT(plain.calls.size(), 2u);
    // The mode 0x0000000100000002 has 2 in its low word but 1, not all ones, in the upper, so it
    // is no level; 0 and 6 fall outside 1 to 4 even under a full upper word.
    for (const Case c : {Case{kLevelled | 1, true}, Case{kLevelled | 4, true}, Case{kLevelled | 6, false},
                         Case{kLevelled, false}, Case{0x0000000100000002u, false}, Case{2, false}}) {
        drawtest::RecordingSink sink;
        ZrdAddRebarDrawingBars(2)->WorldDraw(&sink, c.mode);
        if (c.outlineAlone) {
            EXPECT_EQ(ops(sink), (std::vector<std::string>{"SetColor", "DrawPolyline"})) << std::hex << c.mode;
            EXPECT_EQ(FirstColour(sink), (std::vector<double>{255, 255, 255}));
            const auto outline = sink.CallsOf("DrawPolyline");
            ASSERT_EQ(outline.size(), 1u);
            EXPECT_EQ(outline[0].args[0], 4.0) << "the closed outline of four corners";
        } else {
            EXPECT_EQ(ops(sink), ops(plain)) << std::hex << c.mode;
        }
    }
    // The entity's slot: a negative mode is no level either, its upper word being clear.
    drawtest::RecordingSink slot;
    ZrdAddRebarDrawingBars(2)->WorldDraw(&slot, -2);
    EXPECT_EQ(ops(slot), ops(plain));
}

TEST_F(RaftRebarDrawing, TextHeightsFallBackPerRole) {
    // SetUp read no module, so these are the fallbacks: 200 for role 1, 100 for 2 and 4, and 200
    // again for 9.
    EXPECT_EQ(RaftTextHeight(1), 200);
    EXPECT_EQ(RaftTextHeight(2), 100);
    EXPECT_EQ(RaftTextHeight(4), 100);
    EXPECT_EQ(RaftTextHeight(9), 200);
}

} // namespace
} // namespace nostrel
