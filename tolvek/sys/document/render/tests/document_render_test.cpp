// The document's frame: how the entry flags, the selection, the layer filter, the hidden set,
// the hooks, the grey floors, the imported drawing and the display modes decide what is drawn
// and how, read from the draws the recording objects receive (with the screen context's state
// at that moment) and from the calls that a recording sink receives.
#include <array>
#include <thread>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/document/tests/render_fixture.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"
#include "tolvek/sys/pick/display_mode.h"

namespace {

using namespace rendertest;
using DocumentRender = RenderTest;
using DocumentRenderState = RenderTest;

// Turns the current view out of plan (a rotated 3D view, render mode 2).
void TurnView(sys::DocumentA& document) {
    document.View()->matrix = sys::Matrix44::Rotation(1.0, 0.0, 0.0, -1.0);
}

TEST_F(DocumentRender, EntryFlagsDecideHowEachEntryIsDrawn) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    struct Case {
        const char* name;
        int displayMode;
        bool turned;
        bool selected;
        std::int32_t flags; // besides the selection's
        // Expected draws: colour mode, stippled, compiled into a list, render mode.
        std::vector<std::array<int, 4>> draws;
    };
    const std::vector<Case> cases = {
        {"plain", 0, false, false, 0, {{0, 0, 0, 0}}},
        {"hidden", 0, false, false, sys::kEntryHidden, {}},
        {"highlighted", 0, false, false, sys::kEntryHighlighted, {{2, 0, 0, 0}}},
        // Red in the main pass, then stippled in the selection pass.
        {"selected and highlighted", 0, false, true, sys::kEntryHighlighted, {{2, 0, 0, 0}, {0, 1, 0, 0}}},
        {"selected", 0, false, true, 0, {{0, 1, 0, 0}}},
        // In plan the cached flag is not used: drawn directly.
        {"cached in plan", 0, false, false, sys::kEntryCached, {{0, 0, 0, 0}}},
        {"cached when turned", 0, true, false, sys::kEntryCached, {{0, 0, 1, 2}}},
        {"plain when turned", 0, true, false, 0, {{0, 0, 0, 2}}},
        // The rebar view draws the selection in the main pass, stippled, and has no
        // selection pass; entries without 0x10 draw as in a turned view.
        {"rebar view, selected, shows bars", 1, false, true, sys::kEntryShowsBars, {{1, 1, 0, 3}}},
        {"rebar view, plain", 1, false, false, 0, {{0, 0, 0, 2}}},
    };
    std::uint64_t tag = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t handle = AddEntity(++tag, 0);
        if (c.selected) document_->SelectEntities(&handle, 1);
        Entry(handle)->flags |= c.flags;
        if (c.turned) TurnView(*document_);
        sys::StoreDisplayMode(c.displayMode);
        Frame();
        const std::vector<DrawCall> draws = ScreenCallsOf(tag);
        ASSERT_EQ(draws.size(), c.draws.size());
        for (std::size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].colorMode, c.draws[i][0]) << i;
            EXPECT_EQ(draws[i].stipple, c.draws[i][1] != 0) << i;
            EXPECT_EQ(draws[i].compiling, c.draws[i][2] != 0) << i;
            EXPECT_EQ(draws[i].renderMode, c.draws[i][3]) << i;
        }
        // The selection of SelectEntities is forced red in the selection pass.
        if (c.selected && c.displayMode == 0) {
            EXPECT_EQ(draws.back().forcedColor, 255u);
        }
        // Reset for the next case.
        sys::StoreDisplayMode(0);
        document_->ClearSelection(false);
        Entry(handle)->flags |= sys::kEntryHidden;
        *document_->View() = sys::ViewState();
    }
}

TEST_F(DocumentRender, CachedEntryIsCompiledOnceAndAFailedOneNeverAgain) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    const std::uint64_t good = AddEntity(1, 0);
    RecordingEntity broken;
    broken.data.tag = 2;
    broken.data.throws = true;
    const std::uint64_t bad = Add(broken);
    Entry(good)->flags |= sys::kEntryCached;
    Entry(bad)->flags |= sys::kEntryCached;
    TurnView(*document_);

    Frame();
    ASSERT_EQ(ScreenCallsOf(1).size(), 1u);
    EXPECT_TRUE(ScreenCallsOf(1)[0].compiling);
    EXPECT_GT(Entry(good)->displayList, 0);
    EXPECT_EQ(ScreenCallsOf(2).size(), 1u);
    EXPECT_EQ(Entry(bad)->displayList, -1);

    // Later frames call the list and leave the failed entry undrawn.
    Frame();
    EXPECT_TRUE(CallsOf(1).empty());
    EXPECT_TRUE(CallsOf(2).empty());

    // Dropping the cached drawing compiles it again in the redraw that follows.
    Log().clear();
    document_->DropCachedDrawing(good);
    ASSERT_EQ(CallsOf(1).size(), 1u);
    EXPECT_TRUE(CallsOf(1)[0].compiling);
    EXPECT_GT(Entry(good)->displayList, 0);
}

// A member whose drawing changed outside a transaction (its cut lines made again after a
// move) is drawn anew in the plan too, where it has no list of its own: the frame the view
// keeps showed it as it was. A hidden one asks for nothing.
TEST_F(DocumentRender, DroppedDrawingOfAnUncachedEntityDrawsTheFrameAnew) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    const std::uint64_t shown = AddEntity(1, 0);
    const std::uint64_t hidden = AddEntity(2, 0);
    Entry(hidden)->flags |= sys::kEntryHidden;
    Frame();
    Log().clear();
    document_->DropCachedDrawing(hidden);
    EXPECT_TRUE(Log().empty());
    document_->DropCachedDrawing(shown);
    ASSERT_EQ(CallsOf(1).size(), 1u);
    EXPECT_FALSE(CallsOf(1)[0].compiling);
}

TEST_F(DocumentRender, LayerFilterHidesOtherViewLayersInPlanOnly) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    const int layers[] = {3, 2, 0, 25, 19};
    for (int layer : layers)
        AddEntity(static_cast<std::uint64_t>(1000 + layer), layer);
    document_->GetInDatabase()->SetCurrentLayer(2);
    // A view wide enough to hold them all, a metre from the origin: the plan draws only what
    // meets the view.
    document_->View()->scale = 4.0;

    Frame();
    for (int layer : layers)
        EXPECT_EQ(CallsOf(static_cast<std::uint64_t>(1000 + layer)).size(),
                  layer == 3 || layer == 19 ? 0u : 1u)
            << "plan, layer " << layer;

    TurnView(*document_);
    Frame();
    for (int layer : layers)
        EXPECT_EQ(ScreenCallsOf(static_cast<std::uint64_t>(1000 + layer)).size(), 1u) << "turned, layer " << layer;
}

TEST_F(DocumentRender, HiddenSetDrawsInModeFourAndMarksTheHoveredPart) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    const std::uint64_t a = AddEntity(1, 0);
    const std::uint64_t b = AddEntity(2, 0);
    const std::vector<sys::Entity*> hide = {Stored(a), Stored(b)};
    document_->SetHiddenEntities(&hide);
    document_->SetHighlightedPart(sys::DepthHit{b, 77});

    Frame();
    ASSERT_EQ(CallsOf(1).size(), 1u);
    ASSERT_EQ(CallsOf(2).size(), 1u);
    EXPECT_EQ(CallsOf(1)[0].colorMode, 4);
    EXPECT_EQ(CallsOf(1)[0].highlight, nullptr);
    EXPECT_EQ(CallsOf(2)[0].colorMode, 4);
    EXPECT_EQ(CallsOf(2)[0].highlight, reinterpret_cast<const void*>(std::uintptr_t{77}));
}

bool g_hookActive = false;

void RecordingHook(sys::WorldDraw* draw, std::uint64_t floorId) {
    if (!g_hookActive) return;
    DrawCall call;
    call.tag = kHookTag;
    call.kind = draw->Kind();
    call.colorMode = static_cast<int>(floorId & 0x7FFFFFFF);
    Log().push_back(call);
}

TEST_F(DocumentRender, DrawHooksRunOnceBeforeTheFloorsEntities) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    sys::DocumentA::AddDrawHook(&RecordingHook);
    g_hookActive = true;
    AddEntity(1, 0);
    const std::vector<DrawCall> calls = Frame();
    g_hookActive = false;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].tag, kHookTag);
    EXPECT_EQ(calls[0].kind, 1);
    EXPECT_EQ(static_cast<std::uint64_t>(calls[0].colorMode), document_->CurrentFloorId() & 0x7FFFFFFF);
    EXPECT_EQ(calls[1].tag, 1u);
}

TEST_F(DocumentRender, NeighbourFloorIsCompiledGreyOncePerOverlay) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    const std::uint64_t above = FloorAt(1).Handle();
    const std::uint64_t below = FloorAt(0).Handle();
    ASSERT_EQ(Db().CurrentFloorId(), below);
    const std::uint64_t member = AddMember(10, 0, above);
    AddEntity(11, 1, above);   // not on layer 0
    AddBar(12, member, above); // bars are never grey
    AddEntity(13, 0, above);
    AddEntity(14, 0); // the current floor's own

    // The overlay redraws at once.
    Log().clear();
    document_->SetNeighbourFloor(2);
    EXPECT_EQ(document_->NeighbourFloor(), 2);
    ASSERT_EQ(CallsOf(10).size(), 1u);
    EXPECT_TRUE(CallsOf(10)[0].compiling);
    EXPECT_EQ(CallsOf(10)[0].forcedColor, 0xC0C0C0u);
    EXPECT_EQ(CallsOf(13).size(), 1u);
    EXPECT_TRUE(CallsOf(11).empty());
    EXPECT_TRUE(CallsOf(12).empty());
    EXPECT_EQ(CallsOf(14).size(), 1u);
    EXPECT_NE(sys::GLContext::sharedNeighbourList, 0);

    Frame();
    EXPECT_TRUE(CallsOf(10).empty()) << "the list is called, not compiled again";

    // An unknown value means none; the list goes at the next frame.
    document_->SetNeighbourFloor(7);
    EXPECT_EQ(document_->NeighbourFloor(), 0);
    Frame();
    EXPECT_TRUE(CallsOf(10).empty());
    EXPECT_EQ(sys::GLContext::sharedNeighbourList, 0);

    // The floor below of the bottom floor does not exist: nothing, and no list.
    document_->SetNeighbourFloor(1);
    Frame();
    EXPECT_EQ(sys::GLContext::sharedNeighbourList, 0);
}

TEST_F(DocumentRender, BuildingViewsCompileTheMembersOnceAndFollowTheClassFilter) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    AddMember(20, 0);
    AddMember(21, 5, FloorAt(2).Handle());
    AddEntity(22, 0);
    sys::StoreDisplayMode(sys::kDisplayBuilding);

    Frame();
    // On the screen twice as its piece of the model is compiled (once to learn what the piece
    // draws, once into its list); measured once besides, for the frames that draw what meets
    // the view.
    ASSERT_EQ(ScreenCallsOf(20).size(), 2u);
    ASSERT_EQ(ScreenCallsOf(21).size(), 2u);
    EXPECT_EQ(CallsOf(20).size(), 3u);
    EXPECT_TRUE(ScreenCallsOf(20)[1].compiling);
    EXPECT_EQ(ScreenCallsOf(20)[1].renderMode, 1);
    EXPECT_TRUE(CallsOf(22).empty()) << "only members make the building";

    Frame();
    EXPECT_TRUE(CallsOf(20).empty()) << "the building list is called";

    sys::DocumentA::ClassFilter()["RenderTestMember"] = sys::ClassFilterEntry{0, true};
    document_->ShowClasses("Other|RenderTestMember", false, false);
    EXPECT_FALSE(sys::DocumentA::ClassFilter()["RenderTestMember"].visible);
    Frame();
    EXPECT_TRUE(CallsOf(20).empty());
    EXPECT_TRUE(CallsOf(21).empty());

    document_->ShowClasses("RenderTestMember", true, true);
    EXPECT_EQ(ScreenCallsOf(20).size(), 2u) << "shown again and redrawn";

    // Back in the normal mode the building list is dropped.
    sys::StoreDisplayMode(sys::kDisplayFloor);
    Frame();
    EXPECT_EQ(sys::GLContext::sharedModelList, 0);
}

// The building views' model in pieces draws what the buildings draw stacked, line for line:
// an added building at its place and turn, each floor on those below it, a floor of three
// repeats three times a storey apart, and more members than one piece holds.
TEST_F(DocumentRender, BuildingPiecesDrawWhatTheBuildingsDrawStacked) {
    sys::InFloors* other = Db().AddBuilding(L"B", &Db().DefaultBuilding());
    ASSERT_NE(other, nullptr);
    other->SetOffset(1000.0, 2000.0);
    other->SetAngle(0.5f);
    FloorAt(0).SetHeight(3000);
    FloorAt(1).SetRepeatCount(3);
    FloorAt(1).SetHeight(2800);
    for (std::uint64_t tag = 1; tag <= 70; ++tag) AddMember(tag, 0, FloorAt(static_cast<int>(tag % 3)).Handle());
    AddMember(80, 0, other->FloorIdAt(0));
    AddMember(81, 0, other->FloorIdAt(1));
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "every building" : "the current building");
        drawtest::RecordingSink stacked;
        document_->CompileModel(&stacked, all ? 2 : 1);
        drawtest::RecordingSink pieces;
        for (const auto& piece : document_->BuildingPieces(all)) piece(&pieces);
        ASSERT_EQ(pieces.lines.size(), stacked.lines.size());
        // By hand: floors 0 and 2 hold 23 of the 70 members each, floor 1 (three repeats) 24,
        // drawn 3 x 24 = 72 times; the added building, made before the repeats were set, one
        // member on each of two floors of one repeat.
        EXPECT_EQ(stacked.lines.size(), all ? 23u + 72u + 23u + 2u : 23u + 72u + 23u);
        for (std::size_t i = 0; i < stacked.lines.size(); ++i) {
            EXPECT_EQ(pieces.lines[i].a.x, stacked.lines[i].a.x) << i;
            EXPECT_EQ(pieces.lines[i].a.y, stacked.lines[i].a.y) << i;
            EXPECT_EQ(pieces.lines[i].a.z, stacked.lines[i].a.z) << i;
            EXPECT_EQ(pieces.lines[i].b.x, stacked.lines[i].b.x) << i;
        }
        EXPECT_EQ(pieces.depth, 0) << "every push popped";
    }
}

// The context handed from one document of the view to the next keeps none of the lists the
// first made: their names mean nothing to the second, which draws with it at once.
TEST_F(DocumentRender, TheContextALetGoDocumentHandsOnHoldsNoneOfItsLists) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    AddMember(40, 0);
    const std::uint64_t cached = AddEntity(41, 0);
    Entry(cached)->flags |= sys::kEntryCached;
    TurnView(*document_);
    Frame();
    const int entry = Entry(cached)->displayList;
    ASSERT_GT(entry, 0);
    sys::StoreDisplayMode(sys::kDisplayBuilding);
    Frame();
    const int building = sys::GLContext::sharedModelList;
    ASSERT_NE(building, 0);

    sys::GLContext* const context = document_->Context();
    ASSERT_TRUE(context->MadeList(entry));
    ASSERT_TRUE(context->MadeList(building));
    std::unique_ptr<sys::GLContext> taken = document_->TakeGLContext();
    ASSERT_EQ(taken.get(), context);
    EXPECT_EQ(document_->Context(), nullptr);
    EXPECT_EQ(sys::GLContext::sharedModelList, 0);
    for (const int list : {building, entry}) {
        EXPECT_FALSE(taken->MadeList(list)) << list;
        ASSERT_TRUE(taken->MakeCurrent());
        EXPECT_EQ(glIsList(static_cast<GLuint>(list)), GL_FALSE) << list;
    }
    // The document let go draws no more.
    Log().clear();
    document_->Redraw();
    EXPECT_TRUE(CallsOf(41).empty());

    auto next = std::make_unique<sys::DocumentA>(view_, std::move(taken));
    EXPECT_EQ(next->Context(), context);
    // A context of another window is not taken over.
    std::unique_ptr<sys::GLContext> again = next->TakeGLContext();
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    auto elsewhere = std::make_unique<sys::DocumentA>(other, std::move(again));
    EXPECT_NE(elsewhere->Context(), context);
    elsewhere.reset();
    next.reset();
    DestroyWindow(other);
}

TEST_F(DocumentRender, FloorThreeDViewDrawsTheFirstSelectedEntityRedAndThick) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    const std::uint64_t member = AddMember(30, 0);
    AddMember(31, 0);
    document_->SelectEntities(&member, 1);
    sys::StoreDisplayMode(sys::kDisplayFloor3d);

    Frame();
    // The model's members draw twice on the screen while it is compiled (once to learn what
    // their piece of the model draws, once into its list), then the selected one red and
    // thick; the piece is measured once besides, for the frames that draw what meets the view.
    const std::vector<DrawCall> calls = ScreenCallsOf(30);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].compiling);
    EXPECT_TRUE(calls[1].compiling);
    EXPECT_FALSE(calls[2].compiling);
    EXPECT_EQ(calls[2].forcedColor, 255u);
    EXPECT_EQ(calls[2].renderMode, 2);
    EXPECT_FLOAT_EQ(calls[2].lineWidth, 3.0f);
    EXPECT_EQ(ScreenCallsOf(31).size(), 2u);
    EXPECT_EQ(CallsOf(31).size(), 3u);
}

// A change in the floor-3D view compiles again only the piece of the model that holds the
// changed member; the rest of the model keeps its lists.
TEST_F(DocumentRender, FloorThreeDViewCompilesOnlyTheChangedPieceAgain) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    std::uint64_t last = 0;
    for (std::uint64_t tag = 100; tag < 170; ++tag) last = AddMember(tag, 0);
    sys::StoreDisplayMode(sys::kDisplayFloor3d);
    Frame();
    ASSERT_EQ(ScreenCallsOf(100).size(), 2u);
    ASSERT_EQ(ScreenCallsOf(169).size(), 2u);

    Frame();
    EXPECT_TRUE(CallsOf(100).empty()) << "the model list is called";

    auto* member = static_cast<RecordingMember*>(Stored(last));
    ASSERT_NE(member, nullptr);
    member->data.to.x += 40.0;
    // The change redraws the view.
    Log().clear();
    document_->OnDatabaseChanged(0);
    const std::vector<DrawCall> changed = ScreenCallsOf(169);
    ASSERT_EQ(changed.size(), 2u) << "the changed member's piece is compiled again";
    EXPECT_TRUE(changed[1].compiling);
    EXPECT_EQ(CallsOf(169).size(), 3u) << "and measured again";
    EXPECT_EQ(CallsOf(100).size(), 1u) << "the first piece is only looked at";
    EXPECT_NE(sys::GLContext::sharedModelList, 0);

    // Nothing changed: the pieces are all kept.
    Log().clear();
    document_->OnDatabaseChanged(0);
    EXPECT_EQ(CallsOf(169).size(), 1u);
    EXPECT_EQ(CallsOf(100).size(), 1u);
}

// A CAD entity of an imported drawing that records its draws with its tag.
class RecordingCadEntity : public sys::CadEntity {
public:
    explicit RecordingCadEntity(std::uint64_t tag) : tag_(tag) {}
    void Draw(sys::WorldDraw* draw) const override {
        DrawCall call;
        call.tag = tag_;
        call.kind = draw->Kind();
        auto* gl = static_cast<sys::GLContext*>(draw);
        GLint list = 0;
        glGetIntegerv(GL_LIST_INDEX, &list);
        call.compiling = list != 0;
        GLfloat width = 0;
        glGetFloatv(GL_LINE_WIDTH, &width);
        call.lineWidth = width;
        call.forcedColor = gl->forcedColor;
        Log().push_back(call);
    }

private:
    std::uint64_t tag_;
};

TEST_F(DocumentRender, ImportedDrawingDrawsPicksThickAndCachesTheVisibleItems) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    auto owned = std::make_unique<sys::FloorDrawing>();
    sys::FloorDrawing* drawing = owned.get();
    Db().Drawings().push_back(std::move(owned));
    Floor().SetDrawing(drawing);
    for (std::uint64_t tag : {40, 41, 42})
        drawing->Append(std::make_unique<RecordingCadEntity>(tag));
    drawing->Entries()[0].flags = sys::kCadEntrySelected;
    drawing->Entries()[2].flags = sys::kCadEntryLayerOff;

    Frame();
    const std::vector<DrawCall> picked = CallsOf(40);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_FALSE(picked[0].compiling);
    EXPECT_FLOAT_EQ(picked[0].lineWidth, 3.0f);
    EXPECT_TRUE(picked[1].compiling);
    EXPECT_EQ(CallsOf(41).size(), 1u);
    EXPECT_TRUE(CallsOf(42).empty());
    EXPECT_GT(drawing->DisplayList(), 0);

    Frame();
    EXPECT_EQ(CallsOf(40).size(), 1u) << "only the thick pick; the list is called";
    EXPECT_TRUE(CallsOf(41).empty());

    // A layer switched off drops the list, which the redraw compiles without it.
    drawing->Entries()[1].entity->SetLayerName(L"轴线");
    Log().clear();
    document_->HideDrawingLayer(L"轴线");
    ASSERT_EQ(CallsOf(40).size(), 2u);
    EXPECT_TRUE(CallsOf(40)[1].compiling);
    EXPECT_TRUE(CallsOf(41).empty());

    // A drawing that is not shown draws nothing.
    Floor().SetDrawingShown(false);
    Frame();
    EXPECT_TRUE(CallsOf(40).empty());
    EXPECT_TRUE(CallsOf(41).empty());
}

TEST_F(DocumentRender, LinkedFloorsDrawGreyAtTheirBuildingsPlacement) {
    sys::InFloors* other = Db().AddBuilding(L"B", &Db().DefaultBuilding());
    ASSERT_NE(other, nullptr);
    other->SetOffset(1000.0, 2000.0);
    const std::uint64_t linked = other->FloorIdAt(0);
    AddEntity(50, 0, linked);
    AddEntity(51, 3, linked); // only layer 0 shows on a linked floor
    ASSERT_TRUE(Floor().AddLinkedFloor(linked));

    drawtest::RecordingSink sink;
    document_->DrawLinkedFloor(&sink, &Floor(), linked);
    ASSERT_EQ(CallsOf(50).size(), 1u);
    EXPECT_TRUE(CallsOf(51).empty());
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(sink.lines[0].a.x, 1050.0);
    EXPECT_DOUBLE_EQ(sink.lines[0].a.y, 2000.0);
    EXPECT_EQ(sink.depth, 0) << "every push popped";

    REQUIRE_OFFSCREEN_GL(HasContext());
    Frame();
    ASSERT_EQ(CallsOf(50).size(), 1u);
    EXPECT_EQ(CallsOf(50)[0].forcedColor, 0xC0C0C0u);
}

TEST_F(DocumentRender, EveryFrameRefreshesTheGripsWindowPositions) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    const std::uint64_t handle = DocumentTest::AddEntity(40.0, 2); // grips at (40, 0) and (40, 1)
    document_->SelectEntities(&handle, 1);
    document_->CollectGrips();
    ASSERT_EQ(document_->Grips().Count(), 2u);
    sys::ViewState* view = document_->View();
    for (double scale : {0.5, 0.25}) {
        view->scale = scale;
        view->matrix = sys::Matrix44::Translation(-40.0, 0.0, 0.0);
        Frame();
        // The first grip sits at the view's centre, the second 1 mm (1 / scale pixels) above.
        const auto& records = document_->Grips().Records();
        EXPECT_NEAR(records[0]->x, kViewWidth / 2, 1) << scale;
        EXPECT_NEAR(records[0]->y, kViewHeight / 2, 1) << scale;
        EXPECT_NEAR(records[1]->y, kViewHeight / 2 - 1.0 / scale, 1) << scale;
    }
}

// What the view window shows after a frame, rows from the top, 0x00RRGGBB.
std::vector<std::uint32_t> Shown(HWND window, int width, int height) {
    return goldentest::ReadWindowPixels(window, width, height);
}

TEST_F(DocumentRender, AFrameShowsTheFloorOnBlackWithTheAxisTripod) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    RecordingEntity line;
    line.data.tag = 1;
    line.data.from = sys::Point2d(-600, -400);
    line.data.to = sys::Point2d(600, -400);
    Add(line);
    document_->View()->scale = 10.0; // 120 pixels of line, 40 below the centre
    Frame();
    const std::vector<std::uint32_t> image = Shown(view_, kViewWidth, kViewHeight);
    auto at = [&](int x, int y) { return image[static_cast<std::size_t>(y) * kViewWidth + x]; };
    const int cx = kViewWidth / 2;
    const int cy = kViewHeight / 2;
    int white = 0;
    for (int x = cx - 50; x < cx + 50; ++x) {
        for (int y = cy + 38; y <= cy + 42; ++y)
            white += at(x, y) == 0xFFFFFF ? 1 : 0;
    }
    EXPECT_GE(white, 90) << "the entity's line in the white pen";
    EXPECT_EQ(at(cx + 100, 30), 0u) << "the black background";
    // The red x arrow runs right from (50, 50) above the lower left corner.
    int red = 0;
    for (int x = 56; x < 86; ++x)
        red += (at(x, kViewHeight - 50) & 0xFF0000) == 0xFF0000 && (at(x, kViewHeight - 50) & 0xFF) == 0 ? 1 : 0;
    EXPECT_GE(red, 20);
}

TEST_F(DocumentRender, LabelsAreRenderedInWholeRowsAndClearedByNull) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    document_->SetToolLabel(L"指定第一点");
    const sys::LabelBitmap& label = document_->ToolLabel();
    ASSERT_TRUE(label.HasPixels());
    EXPECT_EQ(label.width % 4, 0);
    EXPECT_EQ(label.height % 4, 0);
    EXPECT_GT(label.width, document_->MeasureText(L"指定第一点").cx);
    document_->SetToolLabel(nullptr);
    EXPECT_FALSE(document_->ToolLabel().HasPixels());

    // The command thread sets the snap label while the UI thread draws it.
    std::thread command([this] { document_->SetSnapLabel(L"端点"); });
    for (int i = 0; i < 3; ++i)
        Frame();
    command.join();
    EXPECT_GT(document_->SnapLabelSize().cx, 0);
    Frame();
    document_->SetSnapLabel(L"");
    EXPECT_EQ(document_->SnapLabelSize().cx, 0);
}

TEST_F(DocumentRender, FloorIntoAnotherSinkLeavesOutHiddenEntriesAndOrphanBars) {
    const std::uint64_t member = AddMember(60, 0);
    // Bars are listed hidden; shown here (as the rebar view shows them) to measure them.
    Entry(AddBar(61, member))->flags &= ~sys::kEntryHidden;
    Entry(AddBar(62, 0x7777))->flags &= ~sys::kEntryHidden; // its member does not exist
    const std::uint64_t hidden = AddEntity(63, 0);
    Entry(hidden)->flags |= sys::kEntryHidden;
    AddEntity(64, 4); // another view layer
    document_->GetInDatabase()->SetCurrentLayer(1);

    for (int mode : {0, 2, 3}) {
        SCOPED_TRACE(mode);
        Log().clear();
        drawtest::RecordingSink sink;
        sink.mode = mode;
        document_->DrawFloorInto(&sink);
        EXPECT_EQ(CallsOf(60).size(), 1u);
        EXPECT_EQ(CallsOf(61).size(), 1u);
        EXPECT_TRUE(CallsOf(62).empty());
        EXPECT_TRUE(CallsOf(63).empty());
        EXPECT_EQ(CallsOf(64).size(), mode == 2 ? 1u : 0u) << "the layer filter holds in modes 0 and 3";
    }
}

TEST_F(DocumentRenderState, HighlightMarksOneEntryAndClearsTheOthers) {
    const std::uint64_t a = AddEntity(1);
    const std::uint64_t b = AddEntity(2);
    document_->HighlightEntity(a);
    EXPECT_TRUE(Entry(a)->flags & sys::kEntryHighlighted);
    document_->HighlightEntity(b);
    EXPECT_FALSE(Entry(a)->flags & sys::kEntryHighlighted);
    EXPECT_TRUE(Entry(b)->flags & sys::kEntryHighlighted);
    document_->HighlightEntity(0);
    EXPECT_FALSE(Entry(b)->flags & sys::kEntryHighlighted);
}

TEST(DocumentRenderNames, NameInListMatchesWholeItemsOnly) {
    struct Case {
        const char* list;
        const char* name;
        bool expected;
    };
    const Case cases[] = {
        {"Beam|Column", "Beam", true},
        {"Beam|Column", "Column", true},
        {"Beam|Column", "Col", false},
        {"Beam|Column", "eam", false},
        {"BeamX|Column", "Beam", false},
        {"Beam", "Beam", true},
        {"", "Beam", false},
        {"Beam|", "", true},
        {nullptr, "Beam", false},
        {"Beam", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sys::DocumentA::NameInList(c.list, c.name), c.expected)
            << (c.list ? c.list : "null") << " / " << (c.name ? c.name : "null");
}

TEST_F(DocumentRenderState, ShowClassesSwitchesTheFloorsEntriesInPlanAndNothingInTheRebarView) {
    const std::uint64_t entity = AddEntity(1);
    const std::uint64_t member = AddMember(2);
    document_->ShowClasses("RenderTestMember|Nothing", false, false);
    EXPECT_FALSE(Entry(entity)->flags & sys::kEntryHidden);
    EXPECT_TRUE(Entry(member)->flags & sys::kEntryHidden);

    sys::StoreDisplayMode(sys::kDisplayRebar);
    document_->ShowClasses("RenderTestMember", true, false);
    EXPECT_TRUE(Entry(member)->flags & sys::kEntryHidden);

    sys::StoreDisplayMode(sys::kDisplayFloor);
    document_->ShowClasses("RenderTestMember", true, false);
    EXPECT_FALSE(Entry(member)->flags & sys::kEntryHidden);
}

} // namespace
