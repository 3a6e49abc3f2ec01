// The document's operations on the current floor: the partition queries, the layer filter,
// the reaction to a floor change, the class and rebar-view switches of entries, the imported
// drawing's layer filter and release, and printing a floor.
#include <array>
#include <memory>

#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/tests/render_fixture.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/pick/display_mode.h"

namespace {

using namespace rendertest;
using FloorOperations = RenderTest;
using sys::Point2d;

std::vector<Point2d> Square(double x0, double y0, double size) {
    return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}

TEST_F(FloorOperations, PartitionQueriesAnswerAsPlugInsExpect) {
    std::vector<sys::PartitionEdge> edges(1); // a sentinel the refusals must leave alone
    const std::uint64_t current = Db().CurrentFloorId();

    // One polygon: no partition list, but the edges are still built (there are none).
    Floor().Partitions().AddPath(Square(0, 0, 3000), L"");
    EXPECT_EQ(document_->GetPartitions(0), nullptr);
    EXPECT_FALSE(document_->GetPartitionEdges(0, &edges));
    EXPECT_EQ(edges.size(), 1u);

    // Two polygons sharing an edge: both answers by id and by 0.
    Floor().Partitions().AddPath(Square(3000, 0, 3000), L"B");
    EXPECT_EQ(document_->GetPartitions(0), &Floor().Partitions());
    EXPECT_EQ(document_->GetPartitions(current), &Floor().Partitions());
    EXPECT_FALSE(document_->GetPartitionEdges(current, &edges));
    EXPECT_GT(edges.size(), 1u);

    // An id that names nothing: false / null, the list untouched.
    const std::size_t size = edges.size();
    EXPECT_FALSE(document_->GetPartitionEdges(0x12345, &edges));
    EXPECT_EQ(document_->GetPartitions(0x12345), nullptr);
    EXPECT_EQ(edges.size(), size);

    // An erased floor: true for the edges (as plug-ins rely on), null for the list.
    sys::InBlockTable& second = FloorAt(1);
    second.Partitions().AddPath(Square(0, 0, 3000), L"");
    second.Partitions().AddPath(Square(3000, 0, 3000), L"");
    second.SetErased();
    EXPECT_TRUE(document_->GetPartitionEdges(second.Handle(), &edges));
    EXPECT_EQ(edges.size(), size);
    EXPECT_EQ(document_->GetPartitions(second.Handle()), nullptr);
}

TEST_F(FloorOperations, SettingTheLayerFilterInstallsTheDefaultTool) {
    document_->SetTool(new sys::Tool_Default()); // an owned tool, replaced below
    document_->SetCurrentLayer(4);
    EXPECT_EQ(document_->CurrentLayer(), 4);
    EXPECT_EQ(document_->CurrentTool(), static_cast<sys::ToolBase*>(document_->DefaultTool()));
}

TEST_F(FloorOperations, AFloorChangeResetsFilterUndoSelectionModeAndHidesBars) {
    const std::uint64_t member = AddMember(1);
    const std::uint64_t bar = AddBar(2, member);
    const std::uint64_t entity = AddEntity(3);
    Entry(bar)->flags = sys::kEntryCached; // shown, as in the rebar view
    document_->SelectEntities(&entity, 1);
    document_->SetCurrentLayer(7);
    document_->SetNeighbourFloor(1);
    sys::StoreDisplayMode(sys::kDisplayFloor3d);
    ASSERT_GT(Db().UndoRecords().Count(), 0);

    document_->OnFloorChanged();
    EXPECT_EQ(document_->CurrentLayer(), 1);
    EXPECT_EQ(Db().UndoRecords().Count(), 0);
    EXPECT_EQ(Db().RedoRecords().Count(), 0);
    EXPECT_EQ(document_->SelectionCount(), 0u);
    EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayFloor);
    EXPECT_EQ(document_->CurrentTool(), static_cast<sys::ToolBase*>(document_->DefaultTool()));
    EXPECT_EQ(Entry(bar)->flags, sys::kBarEntryFlags);
    EXPECT_EQ(Entry(member)->flags, 0);
    EXPECT_EQ(sys::GLContext::sharedNeighbourList, 0);
}

TEST_F(FloorOperations, ClassSwitchesAndTheRebarViewFlags) {
    const std::uint64_t member = AddMember(1);
    const std::uint64_t bar = AddBar(2, member);
    const std::uint64_t entity = AddEntity(3);
    Entry(member)->flags = sys::kEntryCached | sys::kEntrySelected;

    // Hiding keeps only the cached bit; members are found through their base class.
    document_->ShowClassEntities(&sys::ZrRebarOwner::ClassDesc, false);
    EXPECT_EQ(Entry(member)->flags, sys::kEntryCached | sys::kEntryHidden);
    EXPECT_EQ(Entry(entity)->flags, 0);
    document_->ShowClassEntities(&sys::ZrRebarOwner::ClassDesc, true);
    EXPECT_EQ(Entry(member)->flags, sys::kEntryCached);

    // The rebar view: a member shows its bars, then leaving the view resets both.
    document_->ShowMemberBars(member);
    EXPECT_EQ(Entry(member)->flags, sys::kEntryCached | sys::kEntryShowsBars);
    Entry(entity)->flags = sys::kEntryHighlighted;
    document_->ResetRebarHidden();
    EXPECT_EQ(Entry(member)->flags, 0);
    EXPECT_EQ(Entry(bar)->flags, sys::kEntryHidden);
    EXPECT_EQ(Entry(entity)->flags, sys::kEntryHighlighted) << "neither cached nor showing bars";

    // A member's cached drawing goes with the hiding.
    REQUIRE_OFFSCREEN_GL(HasContext());
    Entry(member)->flags = sys::kEntryCached;
    document_->View()->matrix = sys::Matrix44::Rotation(1.0, 0.0, 0.0, -1.0);
    Frame();
    ASSERT_GT(Entry(member)->displayList, 0);
    document_->ShowClassEntities(&RecordingMember::ClassDesc, false);
    EXPECT_EQ(Entry(member)->displayList, 0);
}

// An imported drawing on the current floor with entities on the named layers.
sys::FloorDrawing* AttachDrawing(sys::InDatabase& db, sys::InBlockTable& floor,
                                 std::initializer_list<const wchar_t*> layers) {
    auto owned = std::make_unique<sys::FloorDrawing>();
    sys::FloorDrawing* drawing = owned.get();
    db.Drawings().push_back(std::move(owned));
    floor.SetDrawing(drawing);
    for (const wchar_t* layer : layers) {
        auto entity = std::make_unique<sys::CadEntity>();
        entity->SetLayerName(layer);
        drawing->Append(std::move(entity));
    }
    return drawing;
}

TEST_F(FloorOperations, DrawingLayerFilterModes) {
    sys::FloorDrawing* drawing = AttachDrawing(Db(), Floor(), {L"墙", L"柱", L"轴线"});
    const std::vector<std::wstring> names = {L"墙", L"轴线"};
    struct Case {
        int mode;
        std::array<std::int32_t, 3> before;
        std::array<std::int32_t, 3> after;
        bool dropsList;
    };
    const Case cases[] = {
        {1, {0, 0, 4}, {0, 2, 0}, true},  // only the named layers show
        {-1, {0, 4, 0}, {2, 4, 2}, true}, // the named ones are hidden, the others kept
        {0, {2, 4, 0}, {0, 0, 0}, true},  // everything shows
        {0, {0, 0, 0}, {0, 0, 0}, false}, // nothing changed: the list stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        for (int i = 0; i < 3; ++i)
            drawing->Entries()[static_cast<std::size_t>(i)].flags = c.before[static_cast<std::size_t>(i)];
        drawing->SetDisplayList(-1); // a failed drawing: nothing to delete, but it is forgotten
        document_->FilterDrawingLayers(names, c.mode);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(drawing->Entries()[static_cast<std::size_t>(i)].flags,
                      c.after[static_cast<std::size_t>(i)])
                << i;
        EXPECT_EQ(drawing->DisplayList(), c.dropsList ? 0 : -1);
    }
    EXPECT_TRUE(sys::DocumentA::NameListHas(names, drawing->Entries()[0]));
    EXPECT_FALSE(sys::DocumentA::NameListHas({L"墙 "}, drawing->Entries()[0])) << "whole names, exactly";

    document_->ClearFloorDrawing(drawing);
    EXPECT_TRUE(drawing->Entries().empty());
    EXPECT_EQ(drawing->DisplayList(), 0);
    document_->ClearFloorDrawing(nullptr);
}

// A white 32-bit bitmap in a memory DC, as a page to print on.
struct Page {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    std::uint32_t* bits = nullptr;
    int width, height;

    Page(int w, int h) : width(w), height(h) {
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pixels = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        bits = static_cast<std::uint32_t*>(pixels);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Page() {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
    std::uint32_t At(int x, int y) const { return bits[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF; }
};

TEST_F(FloorOperations, PrintingFollowsTheLayerFilterAndFitsTheBox) {
    for (int layer : {0, 1, 2, 3, 19, 20, 25})
        AddEntity(static_cast<std::uint64_t>(100 + layer), layer);
    const std::uint64_t hidden = AddEntity(200, 0);
    Entry(hidden)->flags |= sys::kEntryHidden;
    document_->SetCurrentLayer(3);

    Page page(200, 200);
    ASSERT_NE(page.bits, nullptr);
    int argument = 0;
    Log().clear();
    const sys::Bound2d box(Point2d(-10000, -5000), Point2d(10000, 5000));
    document_->PrintFloor(page.dc, box, 0, 0, 2000, 2000, 0.0, 1.0f, 0, &argument);
    REQUIRE_OFFSCREEN_GL(HasContext());
    for (int layer : {0, 3, 20, 25}) {
        ASSERT_EQ(CallsOf(static_cast<std::uint64_t>(100 + layer)).size(), 1u) << layer;
        const DrawCall call = CallsOf(static_cast<std::uint64_t>(100 + layer))[0];
        EXPECT_EQ(call.colorMode, kPenColorMode) << "drawn in the pen colour";
        EXPECT_EQ(call.argument, &argument);
        EXPECT_DOUBLE_EQ(call.pixelSize, 10.0) << "20000 x 10000 into 2000 x 2000";
    }
    for (int layer : {1, 2, 19})
        EXPECT_TRUE(CallsOf(static_cast<std::uint64_t>(100 + layer)).empty()) << layer;
    EXPECT_TRUE(CallsOf(200).empty());

    // A given scale is kept.
    Log().clear();
    document_->PrintFloor(page.dc, box, 0, 0, 2000, 2000, 2.5, 1.0f, 0, nullptr);
    ASSERT_FALSE(CallsOf(100).empty());
    EXPECT_DOUBLE_EQ(CallsOf(100)[0].pixelSize, 2.5);
}

TEST_F(FloorOperations, APrintedLineLandsBlackOnWhitePaper) {
    RecordingEntity line;
    line.data.tag = 1;
    line.data.from = Point2d(-1000, 0);
    line.data.to = Point2d(1000, 0);
    Add(line, 0);
    Page page(100, 100);
    ASSERT_NE(page.bits, nullptr);
    Log().clear();
    // 2000 x 2000 around the origin into the 100 x 100 page: the line runs along row 50.
    document_->PrintFloor(page.dc, sys::Bound2d(Point2d(-1000, -1000), Point2d(1000, 1000)), 0, 0, 100, 100,
                          0.0, 1.0f, 0, nullptr);
    REQUIRE_OFFSCREEN_GL(HasContext());
    ASSERT_FALSE(CallsOf(1).empty()) << "the page was not drawn";
    int black = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 48; y <= 51; ++y)
            black += page.At(x, y) == 0 ? 1 : 0;
    }
    EXPECT_GE(black, 90);
    EXPECT_EQ(page.At(50, 10), 0xFFFFFFu);
}

} // namespace
