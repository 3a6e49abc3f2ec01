// The imported drawing's items as the drawing commands read them: annotation texts joined and
// cut, lines and polyline edges as plan segments through the drawing's matrix.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {
namespace {

class Items {
public:
    void Add(std::unique_ptr<sys::CadEntity> entity) {
        auto entry = std::make_unique<sys::CadEntry>();
        entry->entity = std::move(entity);
        pointers_.push_back(entry.get());
        entries_.push_back(std::move(entry));
    }
    sys::PromptCadEntitysResult Result(const sys::Matrix44& matrix = sys::Matrix44()) {
        return sys::PromptCadEntitysResult(1, nullptr, 0, matrix, static_cast<int>(pointers_.size()),
                                           pointers_.data());
    }

private:
    std::vector<std::unique_ptr<sys::CadEntry>> entries_;
    std::vector<sys::CadEntry*> pointers_;
};

std::unique_ptr<sys::CadPolyline> Poly(std::vector<sys::Point2d> points, bool closed) {
    std::vector<sys::PolyVertex> vertices;
    for (const sys::Point2d& p : points)
        vertices.emplace_back(p);
    return std::make_unique<sys::CadPolyline>(vertices.data(), static_cast<int>(vertices.size()), closed,
                                              0.0f);
}

TEST(DrawingEntities, FiltersGoByTheItemsTag) {
    sys::CadLine line({0, 0}, {1, 0});
    sys::CadText text(L"KL1", -1, {0, 0}, 200, 0, 1, 0);
    auto poly = Poly({{0, 0}, {1, 0}}, false);
    EXPECT_TRUE(IsDrawingLineEntity(&line));
    EXPECT_TRUE(IsDrawingLineEntity(poly.get()));
    EXPECT_FALSE(IsDrawingLineEntity(&text));
    EXPECT_TRUE(IsDrawingTextEntity(&text));
    EXPECT_FALSE(IsDrawingTextEntity(&line));
    EXPECT_FALSE(IsDrawingTextEntity(nullptr));
}

TEST(DrawingEntities, TextsAreJoinedLineByLineEachCutAt600Characters) {
    Items items;
    items.Add(std::make_unique<sys::CadText>(L"KL1(2) 300x600", -1, sys::Point2d(0, 0), 200.0, 0.0, 1.0, 0));
    items.Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1, 0)));
    items.Add(std::make_unique<sys::CadText>(L"C8@100/200(2)", -1, sys::Point2d(0, 0), 200.0, 0.0, 1.0, 0));
    std::wstring joined;
    // 14 + 2 + 13 + 2 characters.
    EXPECT_EQ(JoinCadTexts(items.Result(), &joined), 31);
    EXPECT_EQ(joined, L"KL1(2) 300x600\r\nC8@100/200(2)\r\n");

    // Five texts of 400: each with its line end is 402, under the bound, so all five stay:
    // 5 x 402 = 2010. A text of 700 with its line end (702) is cut to 600, the line end with it.
    const std::wstring longText(400, L'A');
    Items many;
    for (int i = 0; i < 5; ++i)
        many.Add(
            std::make_unique<sys::CadText>(longText.c_str(), -1, sys::Point2d(0, 0), 200.0, 0.0, 1.0, 0));
    EXPECT_EQ(JoinCadTexts(many.Result(), &joined), 2010);
    EXPECT_EQ(joined.substr(2008), L"\r\n");
    const std::wstring longer(700, L'B');
    Items one;
    one.Add(std::make_unique<sys::CadText>(longer.c_str(), -1, sys::Point2d(0, 0), 200.0, 0.0, 1.0, 0));
    one.Add(std::make_unique<sys::CadText>(L"KL2", -1, sys::Point2d(0, 0), 200.0, 0.0, 1.0, 0));
    // 600 + 3 + 2.
    EXPECT_EQ(JoinCadTexts(one.Result(), &joined), 605);
    EXPECT_EQ(joined, std::wstring(600, L'B') + L"KL2\r\n");
}

TEST(DrawingEntities, SegmentsOfLinesAndPolylines) {
    struct Case {
        const char* what;
        std::vector<sys::Point2d> points;
        bool closed;
        std::size_t segments;
    } const cases[] = {
        {"open polyline", {{0, 0}, {1000, 0}, {1000, 1000}}, false, 2},
        {"closed square", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, true, 4},
        {"repeated vertex", {{0, 0}, {0, 0}, {1000, 0}}, false, 1},
        {"closed two vertices", {{0, 0}, {1000, 0}}, true, 1},
        {"closed and ending on its start", {{0, 0}, {1000, 0}, {0, 0}}, true, 2},
        {"one vertex", {{5, 5}}, true, 0},
    };
    for (const Case& c : cases) {
        Items items;
        items.Add(Poly(c.points, c.closed));
        std::vector<sys::Segment2d> segments;
        CollectCadSegments(items.Result(), &segments);
        EXPECT_EQ(segments.size(), c.segments) << c.what;
    }
    // A closed square's first edge is its closing one, from the last vertex back to the first.
    {
        Items items;
        items.Add(Poly({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, true));
        std::vector<sys::Segment2d> segments;
        CollectCadSegments(items.Result(), &segments);
        ASSERT_EQ(segments.size(), 4u);
        EXPECT_EQ(segments[0].start.y, 1000);
        EXPECT_EQ(segments[0].start.x, 0);
        EXPECT_EQ(segments[0].end.y, 0);
        EXPECT_EQ(segments[1].end.x, 1000);
        EXPECT_EQ(segments[3].end.y, 1000);
    }
    // A circle drawn as a closed polyline of two half-circle arcs (bulge 1, either way round)
    // is no line; the same two vertices with a flatter arc give their chord.
    struct Arc {
        float bulge;
        std::size_t segments;
    };
    for (const Arc a : {Arc{1.0f, 0}, Arc{-1.0f, 0}, Arc{0.5f, 1}}) {
        const sys::PolyVertex vertices[] = {{{0, 0}, a.bulge}, {{1000, 0}, a.bulge}};
        Items items;
        items.Add(std::make_unique<sys::CadPolyline>(vertices, 2, true, 0.0f));
        std::vector<sys::Segment2d> segments;
        CollectCadSegments(items.Result(), &segments);
        EXPECT_EQ(segments.size(), a.segments) << "bulge " << a.bulge;
    }
    Items lines;
    lines.Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(0, 0)));
    lines.Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(100, 0)));
    const sys::Matrix44 shift = sys::Matrix44::Translation(1000, 2000, 0);
    std::vector<sys::Segment2d> segments;
    CollectCadSegments(lines.Result(shift), &segments);
    ASSERT_EQ(segments.size(), 1u); // a line with equal ends is no segment
    EXPECT_EQ(segments[0].start.x, 1000);
    EXPECT_EQ(segments[0].end.y, 2000);
}

} // namespace
} // namespace korvath
