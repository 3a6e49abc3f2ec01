// Vertex arrays come from stored rows of other programs' files: whatever their bytes hold,
// drawing and measuring them stays defined (the test build runs with ASan and UBSan) and the
// bar length does not depend on the formula text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/pick_text_composite.h"
#include "tolvek/ui/sketch/sketch_length.h"
#include "tolvek/ui/sketch/tests/recording_composite.h"
#include "tolvek/ui/sketch/tests/sketch_builder.h"

namespace {

using namespace sketchtest;
using ui::SketchVertex;

// Sends malformed vertex arrays through the length calculation and through the drawer with
// recording, measuring and picking composites. Exercise is the shared route for the chosen
// extremes and the generated bytes. Its one explicit check is that the length is the same with and
// without a formula; the drawing calls pass by returning without a crash or a sanitizer report.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Takes the array by value, so it can hand out a mutable pointer while the callers' arrays, some
// of them const, stay as they were.
void Exercise(std::vector<SketchVertex> v) {
    const int n = static_cast<int>(v.size());
    const float table[7] = {-0.35f, -0.5f, -0.85f, -2.0f, 2.0f, 3.0f, 4.0f};
    // 3e9 is finite but above INT32_MAX, so converting it to int unchecked would be undefined; NaN
    // fails every ordered comparison and so slips past a plain range test.
    for (float d : {0.0f, 25.0f, 3e9f, kNaN, -kInf}) {
        std::wstring formula;
        EXPECT_EQ(ui::SketchLength(v.data(), n, d, table, &formula),
                  ui::SketchLength(v.data(), n, d, table, nullptr));
    }
    RecordingComposite record;
    sys::DrawRebarSketch(&record, 0, 2, nullptr, v.data(), n, 10, 255);
    ui::SketchContext::Measure_Composite measure(nullptr);
    sys::DrawRebarSketch(&measure, 0, 2, nullptr, v.data(), n, 0, 0);
    const float point[2] = {50, 50};
    const float box[4] = {40, 40, 60, 60};
    ui::SketchContext::PickText_Composite pick(nullptr, nullptr, point, 0, 3);
    // The composite is given the address of the local box, which must stay alive until the drawing
    // below is done.
    pick.box = box;
    sys::DrawRebarSketch(&pick, 0, 2, nullptr, v.data(), n, 0, 0);
    ui::SketchContext::PickText_Composite byTag(nullptr, nullptr, nullptr, 0x100, 0);
    sys::DrawRebarSketch(&byTag, 0, 2, nullptr, v.data(), n, 0, 0);
}

TEST(SketchHostileInput, ExtremeNumbersAndFlags) {
    // Sets all 16 flag bits at once, so joint, kind and end type are all claimed by the same
    // vertex.
    const int everyFlag = 0xFFFF;
    // INT32_MAX is there for the arithmetic on values: rounding 2147483647 up to a multiple of 10
    // would already leave the int range.
    const std::vector<std::vector<SketchVertex>> cases = {
        {V(kNaN, 0, 100, EndFlags(ui::kEndHook135)), V(100, kNaN, 100, 0x80, 90), V(kInf, -kInf)},
        {V(0, 0, INT32_MAX, KindFlags(2)), V(1e30f, 1e30f, INT32_MIN, KindFlags(1)), V(-1e30f, 0)},
        {V(0, 0, 100, everyFlag, 255), V(10, 10, -100, everyFlag, 255), V(20, 0, 0, everyFlag)},
        {V(0, 0, 100), V(100, 0, 100), V(200, 0)},
        {Ring(1e30f, 1e30f, 0xFFFF, 0xFFFF, 0xFFFF, 1)},
        {Ring(kInf, kInf, 0xFFFF, 0xFFFF, 0xFFFF, 0)},
        {Ring(kNaN, 50, 1, 0, 0, 1)},
        {Ring(200, 100, 0xFFFF, 0, 0xFFFF, 1)}, // a spiral of no turns
    };
    for (const auto& c : cases)
        Exercise(c);
    std::vector<SketchVertex> bulges = {V(0, 0, 100), V(100, 0, 100), V(200, 0, 100), V(300, 0)};
    // The tiny bulge is not zero, so it can pass for an arc, yet dividing by it gives numbers near
    // 1e30 whose squares overflow a float.
    for (float b : {kNaN, kInf, 1e30f, -1e-30f}) {
        for (auto& v : bulges)
            v.bulge = b;
        Exercise(bulges);
    }
    // References beyond the array and to themselves.
    std::vector<SketchVertex> references = {V(0, 0, 0, KindFlags(3)), V(100, 0, 0, KindFlags(3)), V(200, 0)};
    // All bits set points far past the three vertices, while the 1 below makes vertex 1 refer to
    // itself.
    references[0].SetValue64(~0ull);
    references[1].SetValue64(1);
    Exercise(references);
}

TEST(SketchHostileInput, PseudoRandomBytes) {
    // The fixed seed gives the same bytes in every run, so a failing round can be repeated.
    std::uint32_t state = 12345;
    for (int round = 0; round < 200; ++round) {
        // Cycles through 1 to 12 vertices, so the single-vertex case comes up too.
        const int count = 1 + round % 12;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(count) * sizeof(SketchVertex));
        for (unsigned char& b : bytes) {
            state = state * 1664525u + 1013904223u;
            // Takes the top byte because the low bits of such a generator repeat after short
            // periods.
            b = static_cast<unsigned char>(state >> 24);
        }
        std::vector<SketchVertex> v(static_cast<std::size_t>(count));
        // Copying into real vertices avoids reading a byte buffer through a SketchVertex pointer,
        // which would break the aliasing rules.
        std::memcpy(v.data(), bytes.data(), bytes.size());
        Exercise(v);
    }
}

} // namespace
