// Thickness labels among the texts of the floor's imported drawing.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/commands/thickness_labels.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/cad_entity_table.h"

namespace gravik {
namespace {

class Drawing final : public sys::CadEntityTable {
public:
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    void Text(const wchar_t* text, double x, double y) {
        items.push_back(std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 300, 0, 1, 0));
    }
    std::int32_t Count() override { return static_cast<std::int32_t>(items.size()); }
    sys::CadEntity* At(std::int32_t n) override { return items[static_cast<std::size_t>(n)].get(); }
    sys::Matrix44* Offset(sys::Matrix44* out) override {
        *out = sys::Matrix44::Translation(-1000, 0, 0);
        return out;
    }
};

TEST(ThicknessLabels, TwoDigitsAndAbove50) {
    Drawing drawing;
    drawing.Text(L"板厚h=120", 5000, 2000);
    drawing.Text(L"H=5", 0, 0);
    drawing.Text(L"H=45", 0, 0);
    drawing.Text(L"LB1 H=150 其它", 100, 100);
    drawing.items.push_back(nullptr); // a hidden entry
    const std::vector<ThicknessLabel> labels = FindThicknessLabels(drawing);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].thickness, 120);
    EXPECT_EQ(labels[0].position, sys::Point2d(4000, 2000)) << "moved by the drawing's offset";
    EXPECT_EQ(labels[1].thickness, 150);
}

} // namespace
} // namespace gravik
