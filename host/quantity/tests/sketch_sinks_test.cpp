// The host's painting and measuring sketch sinks: extents and the lengths they hand back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/quantity/in_sketch_draw.h"
#include "host/quantity/in_sketch_draw2.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace {

// The same two-point bars go through the painting sink InSketchDraw and the measuring sink
// InSketchDraw2 to show where they differ. Both write a length and its text through pointers from
// the caller, and only when a document is open and a text is supplied; the measuring sink adds to
// the length, the painting sink overwrites it. The measuring sink also widens a composite's extent
// and throws when asked to translate.
SketchLengthRules OpenDocument() {
    SketchLengthRules rules;
    rules.documentOpen = true;
    rules.bendTable = sys::DesignSettings{}.bendAdjustments;
    return rules;
}

SketchLengthRules NoDocument() { return SketchLengthRules{}; }

// The bar is drawn 80 units wide whatever its value is, so the reported length must come from the
// value and not from the coordinates.
std::vector<ui::SketchVertex> Straight(std::int32_t value, float y = 20.0f) {
    std::vector<ui::SketchVertex> items(2);
    for (auto& v : items)
        v = ui::SketchVertex{};
    items[0].x = 10.0f;
    items[0].y = y;
    items[0].value = value;
    items[1].x = 90.0f;
    items[1].y = y;
    return items;
}

template <typename Sink>
void DrawInto(Sink& sink, const std::vector<ui::SketchVertex>& items) {
    sink.Draw(items.data(), static_cast<int>(items.size()), 0, 2.0f, 0, 0, 0);
}

} // namespace

TEST(SketchSinksTest, MeasuringSinkAddsLengthsWhilePaintingSinkReplacesThem) {
    std::wstring text2, text1;
    int sum = 0, last = 0;
    InSketchDraw2 measure(nullptr, nullptr, nullptr, 20.0f, &text2, &sum, OpenDocument);
    InSketchDraw paint(nullptr, nullptr, 20.0f, &text1, &last, OpenDocument);
    // The lengths 3000 and 1500 tell the sinks apart: adding gives 4500, replacing leaves 1500.
    for (std::int32_t value : {3000, 1500}) {
        DrawInto(measure, Straight(value));
        DrawInto(paint, Straight(value));
    }
    EXPECT_EQ(sum, 4500);
    EXPECT_EQ(last, 1500);
    EXPECT_EQ(text1, L"1500") << "the text is rebuilt for every sketch";
    EXPECT_EQ(text2, L"1500");
}

TEST(SketchSinksTest, LengthsNeedADocumentAndALengthText) {
    struct Case {
        const char* name;
        SketchLengthRulesSource rules;
        bool withText;
    };
    const Case cases[] = {
        {"no document", NoDocument, true},
        {"no length text", OpenDocument, false},
    };
    for (const Case& c : cases) {
        // The starting values are neither zero nor empty, so a sink that merely cleared its
        // outputs would fail too.
        std::wstring text = L"keep";
        int sum = 7, last = 7;
        InSketchDraw2 measure(nullptr, nullptr, nullptr, 20.0f, c.withText ? &text : nullptr, &sum, c.rules);
        InSketchDraw paint(nullptr, nullptr, 20.0f, c.withText ? &text : nullptr, &last, c.rules);
        DrawInto(measure, Straight(3000));
        DrawInto(paint, Straight(3000));
        EXPECT_EQ(sum, 7) << c.name;
        EXPECT_EQ(last, 7) << c.name;
        EXPECT_EQ(text, L"keep") << c.name;
    }
}

TEST(SketchSinksTest, MeasuringSinkGrowsTheCompositeAndRefusesToMove) {
    ui::SketchContext::Measure_Composite composite(nullptr);
    InSketchDraw2 measure(&composite, nullptr, nullptr, 20.0f, nullptr, nullptr, NoDocument);
    DrawInto(measure, {});
    // The extent starts inverted, its minimum above its maximum, and an empty list must not change
    // that.
    EXPECT_GT(composite.minX, composite.maxX) << "nothing drawn leaves the extent empty";
    DrawInto(measure, Straight(3000, 40.0f));
    // The bounds are checked one way only, so an extent somewhat larger than the line itself is
    // accepted.
    EXPECT_LE(composite.minX, 10.0f);
    EXPECT_GE(composite.maxX, 90.0f);
    EXPECT_LE(composite.minY, 40.0f);
    EXPECT_GE(composite.maxY, 40.0f);
    // The sink throws a plain string literal, so a handler for std::exception would not catch it.
    EXPECT_THROW(measure.Translate(1.0f, 1.0f), const char*);
    EXPECT_EQ(measure.GetDpi(), 96.0f);
}

TEST(SketchSinksTest, PaintingSinkWithoutSurfaceDrawsNothingYetMeasuresLength) {
    std::wstring text;
    int last = 0;
    InSketchDraw paint(nullptr, nullptr, 20.0f, &text, &last, OpenDocument);
    // Unlike the measuring sink, this one accepts a translation, even without a surface.
    paint.Translate(5.0f, 5.0f);
    DrawInto(paint, Straight(2500));
    EXPECT_EQ(last, 2500);
    EXPECT_EQ(paint.GetDpi(), 96.0f);
}
