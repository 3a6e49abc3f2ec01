// The column pier in plan: its outlines and fill without a model, its six sizes as dimensions
// while highlighted under the keys the in-view edit takes, and its outlines in the pen colour.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace nostrel {
namespace {

struct Dimension {
    sys::Point2d first, second;
    std::wstring text;
    double key;
};

class DimensionSink final : public drawtest::RecordingSink {
public:
    std::vector<Dimension> dimensions;
    double key = 0;
    void SetTextKey(std::uint64_t k) override {
        key = static_cast<double>(k);
        drawtest::RecordingSink::SetTextKey(k);
    }
    void DrawDimension(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d&, double, double, double,
                       const wchar_t* text, double, double, std::int32_t, double) override {
        dimensions.push_back({a, b, text != nullptr ? text : L"", key});
    }
};

ZrdZD Pier() {
    ZrdZD pier;
    pier.insertPoint = {1000, 2000};
    pier.length = 1200;
    pier.width = 800;
    pier.slopeWidth = {100, 200, 300, 400};
    return pier;
}

TEST(ZrdZDDrawing, HighlightedThePierShowsItsSixSizesUnderTheirEditKeys) {
    ZrdZD pier = Pier();
    DimensionSink sink;
    pier.WorldDraw(&sink, 1);
    ASSERT_EQ(sink.dimensions.size(), 6u);
    const wchar_t* texts[] = {L"100", L"200", L"300", L"400", L"1200", L"800"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(sink.dimensions[static_cast<std::size_t>(i)].text, texts[i]) << i;
        EXPECT_EQ(sink.dimensions[static_cast<std::size_t>(i)].key, i + 1) << i;
    }
    // The length from q0 to q1, the width from q0 to q3.
    EXPECT_EQ(sink.dimensions[4].first.x, 1000);
    EXPECT_EQ(sink.dimensions[4].second.x, 2200);
    EXPECT_EQ(sink.dimensions[5].second.y, 2800);
    // The run of side 0 (-y) is measured 0.01 off the corner, from the top outline's corner
    // moved in by the run of side 3.
    EXPECT_NEAR(sink.dimensions[0].first.x, 1000 - 400 + 400, 1e-9);
    EXPECT_NEAR(sink.dimensions[0].second.y - sink.dimensions[0].first.y, 100.01, 1e-9);
    EXPECT_EQ(sink.key, 0) << "the key is cleared afterwards";
    DimensionSink plain;
    pier.WorldDraw(&plain, 0);
    EXPECT_TRUE(plain.dimensions.empty());
}

TEST(ZrdZDDrawing, InThePenColourTheOutlinesGoToTheirExportLayer) {
    ZrdZD pier = Pier();
    drawtest::RecordingSink sink;
    sink.kind = sys::kDrawKindCad;
    // The options: a first word, then the flag word whose bit 0 asks for the outlines.
    std::uint32_t none[2] = {1, 0}, all[2] = {0, 1};
    pier.DrawInPenColor(&sink, none);
    EXPECT_TRUE(sink.calls.empty());
    pier.DrawInPenColor(&sink, all);
    // Both outlines, then the four hips, then per corner two sides and the hip again.
    EXPECT_EQ(sink.CallsOf("DrawPolyline").size(), 2u);
    EXPECT_EQ(sink.CallsOf("DrawLine2d").size(), 4u + 12u);
    const auto keys = sink.CallsOf("SetTextKey");
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back().args[0], 0) << "the layer is cleared at the end";
}

} // namespace
} // namespace nostrel
