// The plan frame draws the entries whose drawing meets the view and no others, whichever part
// of their drawing meets it (a text, a band, a hook, a construction line); an entry moved into
// the view by an edit, an undo or a redo is drawn by the next frame, and one whose drawing
// changed outside a transaction once its module says so. Every pixel the screen lights for a
// shape lies in the box measured for it.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <vector>

#include "platform/windows.h"
#include <GL/gl.h>

#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/render/screen_draw_measure.h"
#include "tolvek/sys/document/tests/render_fixture.h"
#include "tolvek/sys/document/view_messages.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"
#include "tolvek/sys/shx/text_type.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

using namespace rendertest;
using sys::Point2d;
using sys::Point3d;
using sys::PolyVertex;

// ---- an entity drawing one shape of a table, at its place --------------------------------

using Shape = std::function<void(sys::WorldDraw&, const Point2d& at)>;

std::map<int, Shape>& Shapes() {
    static std::map<int, Shape> shapes;
    return shapes;
}

// Draws shape `shape` of the table moved to `at`, and records each draw as the recording
// objects do (its tag, the sink's kind).
class ShapeEntity : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) ShapeEntity(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        stream->WriteUInt64(tag);
        stream->WriteInt32(shape);
        stream->WriteDouble(at.x);
        stream->WriteDouble(at.y);
    }
    void Read(sys::ReadStream* stream) override {
        tag = stream->ReadUInt64();
        shape = stream->ReadInt32();
        at.x = stream->ReadDouble();
        at.y = stream->ReadDouble();
    }
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override {
        DrawCall call;
        call.tag = tag;
        call.kind = draw->Kind();
        call.colorMode = colorMode;
        Log().push_back(call);
        const auto found = Shapes().find(shape);
        if (found != Shapes().end()) found->second(*draw, at);
    }

    std::uint64_t tag = 0;
    int shape = 0;
    Point2d at;
};

const sys::ClassDescriptor ShapeEntity::ClassDesc = {"PlanCullingShape", &sys::Entity::ClassDesc,
                                                     &ShapeEntity::Create};

// The tags the screen drew in the last frame, in the order drawn.
std::vector<std::uint64_t> ScreenTags() {
    std::vector<std::uint64_t> tags;
    for (const DrawCall& call : Log())
        if (call.kind == sys::kDrawKindScreen) tags.push_back(call.tag);
    return tags;
}

bool Drawn(std::uint64_t tag) {
    const std::vector<std::uint64_t> tags = ScreenTags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// A font whose glyphs A-C are square outlines of one text height, a glyph two heights apart;
// put in the text style for the test and taken out again when none was there.
class SquareFont {
public:
    SquareFont() {
        if (GlobalTextType.PrimaryFont() != nullptr) return;
        const shx_test::Bytes font = shx_test::UniFont({
            {L'A', {1, 0x10, 0x14, 0x18, 0x1C, 2, 0x20, 0}},
            {L'B', {1, 0x10, 0x14, 0x18, 0x1C, 2, 0x20, 0}},
            {L'C', {1, 0x10, 0x14, 0x18, 0x1C, 2, 0x20, 0}},
        });
        GlobalTextType.SetPrimaryFont("PLAN_CULLING_TEST", font.data(), static_cast<int>(font.size()));
        own_ = true;
    }
    ~SquareFont() {
        if (own_) GlobalTextType.SetPrimaryFont(nullptr, nullptr, 0);
    }
    SquareFont(const SquareFont&) = delete;
    SquareFont& operator=(const SquareFont&) = delete;

private:
    bool own_ = false;
};

class PlanCulling : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Shapes().clear();
    }
    void TearDown() override {
        Shapes().clear();
        RenderTest::TearDown();
    }

    // A plan view of `pixelSize` millimetres a pixel centred on the point: 640 x 480 pixels.
    void Look(const Point2d& centre, double pixelSize) {
        document_->View()->matrix = sys::Matrix44::Translation(-centre.x, -centre.y, 0.0);
        document_->View()->scale = pixelSize;
    }

    std::uint64_t AddLine(std::uint64_t tag, const Point2d& from, const Point2d& to) {
        RecordingEntity line;
        line.data.tag = tag;
        line.data.from = from;
        line.data.to = to;
        return Add(line);
    }

    std::uint64_t AddShape(std::uint64_t tag, int shape, const Point2d& at) {
        ShapeEntity entity;
        entity.tag = tag;
        entity.shape = shape;
        entity.at = at;
        return Add(entity);
    }

    // The entity's line moved by (dx, dy) in one transaction.
    void MoveLine(std::uint64_t handle, double dx, double dy) {
        sys::Transaction* t = Db().BeginTransaction();
        auto* line = static_cast<RecordingEntity*>(t->GetObject(handle, true));
        ASSERT_NE(line, nullptr);
        line->data.from = line->data.from.Add(Point2d(dx, dy));
        line->data.to = line->data.to.Add(Point2d(dx, dy));
        t->Commit();
    }
};

// A floor of 400 lines 100 mm long on a grid of 1 m; a view of 2 560 x 1 920 mm about
// (5 050, 5 050) shows x from 3 770 to 6 330 and y from 4 090 to 6 010. By hand the lines
// it meets start at x = 4 000, 5 000 and 6 000 (3 000 + 100 falls short of 3 770, 7 000
// starts beyond 6 330) and at y = 4 000 (its end at 4 100 reaches 4 090), 5 000 and 6 000:
// nine of the 400, drawn in the floor's order. The far ones are not looked at at all.
TEST_F(PlanCulling, AViewFarFromMostMembersDrawsOnlyTheMembersItMeets) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    std::vector<std::uint64_t> expected;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            const std::uint64_t tag = 1000 + static_cast<std::uint64_t>(row * 20 + column);
            const Point2d from(1000.0 * column, 1000.0 * row);
            AddLine(tag, from, from.Add(Point2d(100.0, 100.0)));
            if (column >= 4 && column <= 6 && row >= 4 && row <= 6) expected.push_back(tag);
        }
    }
    Look(Point2d(5050.0, 5050.0), 4.0);
    Frame();
    EXPECT_EQ(ScreenTags(), expected);
    // The next frame of the same view measures nothing again.
    const std::uint64_t measured = document_->DrawMeasures();
    Frame();
    EXPECT_EQ(ScreenTags(), expected);
    EXPECT_EQ(document_->DrawMeasures(), measured);
    EXPECT_TRUE(CallsOf(1000).empty()) << "a far line is not even measured again";

    // Moved by 2 m, the view meets the lines two columns on.
    Log().clear();
    document_->PanByWorld(-2000.0, 0.0);
    for (std::uint64_t& tag : expected)
        tag += 2;
    EXPECT_EQ(ScreenTags(), expected);

    // Turned by 1 radian about the x axis (about the origin), the view's 960 mm above and
    // below its middle take in y up to 960 / cos 1 = 1 777 mm of the floor, and x up to
    // 1 280 mm: the lines of the first two rows and columns.
    document_->View()->matrix = sys::Matrix44::Rotation(1.0, 0.0, 0.0, -1.0);
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1000, 1001, 1020, 1021}));
}

// The floor measured before its first frame, its frames held till then (as an open does): every
// shown entry is measured
// then and only then, and the frame draws the nine lines the view meets (worked out above)
// without measuring any again; a hidden line is left to be measured once shown. In the rebar
// view, whose frames draw every member, nothing is measured.
TEST_F(PlanCulling, AFloorMeasuredBeforeItsFirstFrameIsDrawnAsItsViewMeetsIt) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    // Its frames held while the floor is filled, as an open's are while it reads the model.
    document_->HoldFrames(true);
    std::vector<std::uint64_t> expected;
    std::uint64_t hidden = 0;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            const std::uint64_t tag = 1000 + static_cast<std::uint64_t>(row * 20 + column);
            const Point2d from(1000.0 * column, 1000.0 * row);
            const std::uint64_t handle = AddLine(tag, from, from.Add(Point2d(100.0, 100.0)));
            if (tag == 1399) hidden = handle;
            if (column >= 4 && column <= 6 && row >= 4 && row <= 6) expected.push_back(tag);
        }
    }
    Entry(hidden)->flags |= sys::kEntryHidden;
    Look(Point2d(5050.0, 5050.0), 4.0);

    Log().clear();
    const std::uint64_t before = document_->DrawMeasures();
    document_->MeasureDrawBoxes();
    EXPECT_EQ(document_->DrawMeasures(), before + 399);
    EXPECT_TRUE(ScreenTags().empty());
    EXPECT_EQ(CallsOf(1000).size(), 1u);
    Log().clear();
    const std::uint64_t measured = document_->DrawMeasures();
    document_->HoldFrames(false);
    EXPECT_EQ(ScreenTags(), expected);
    EXPECT_EQ(document_->DrawMeasures(), measured);
    EXPECT_TRUE(CallsOf(1000).empty()) << "a far line is neither measured again nor drawn";

    // The rebar view (display request 2) draws every member: a change of the model there is
    // measured by no one.
    document_->SetDisplayMode(2);
    document_->OnDatabaseChanged(0);
    const std::uint64_t inRebarView = document_->DrawMeasures();
    document_->MeasureDrawBoxes();
    EXPECT_EQ(document_->DrawMeasures(), inRebarView);
}

// A member whose line lies 1.2 m left of the view (x from -1 280 to 1 280 at 4 mm a pixel)
// and whose text, 8 squares of 100 mm two heights apart (1 500 mm from the first square's
// left side to the last one's right), starts with it: the text reaches x = -2 500 + 1 500 =
// -1 000, inside the view, and the member is drawn. The same text two glyphs long ends at
// -2 200, and that member is not.
TEST_F(PlanCulling, AMemberWhoseTextAloneMeetsTheViewIsDrawn) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    SquareFont font;
    ASSERT_NE(GlobalTextType.PrimaryFont(), nullptr);
    Shapes()[1] = [](sys::WorldDraw& draw, const Point2d& at) {
        draw.DrawLine2d(at, at.Add(Point2d(100.0, 0.0)));
        draw.DrawText(Point3d(at.x, at.y, 0.0), L"ABCABCAB", 100.0f, 0.0f, 0, 1.0f);
    };
    Shapes()[2] = [](sys::WorldDraw& draw, const Point2d& at) {
        draw.DrawLine2d(at, at.Add(Point2d(100.0, 0.0)));
        draw.DrawText(Point3d(at.x, at.y, 0.0), L"AB", 100.0f, 0.0f, 0, 1.0f);
    };
    // Turned by a right angle the long text rises from 1.44 m below the view (y from -960)
    // into it, to y = -2 400 + 1 500 = -900.
    Shapes()[3] = [](sys::WorldDraw& draw, const Point2d& at) {
        draw.DrawLine2d(at, at.Add(Point2d(100.0, 0.0)));
        draw.DrawTextScaled(Point3d(at.x, at.y, 0.0), L"ABCABCAB", 100.0f, 1.5707963f, 0, 1.0f, 150.0f);
    };
    AddShape(1, 1, Point2d(-2500.0, 0.0));
    AddShape(2, 2, Point2d(-2500.0, 500.0));
    AddShape(3, 3, Point2d(0.0, -2400.0));
    Look(Point2d(0.0, 0.0), 4.0);
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1, 3}));
}

// What else reaches beyond the points drawn: a construction line crosses every view; a band's
// half width and its mitred corner, a bar's hook, an arc's bulge reach into the view from
// points that all lie outside it. Their twins moved 3 m further stay out. The view: x and y
// within -1 280 .. 1 280 and -960 .. 960.
TEST_F(PlanCulling, WhatABandAHookAnArcOrAConstructionLineReachesIsCounted) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    struct Case {
        const char* name;
        Shape shape;
    };
    const std::vector<Case> cases = {
        // Through (at) and (at + (1, 1)), wherever at lies: it crosses the whole view.
        {"construction line",
         [](sys::WorldDraw& d, const Point2d& at) {
             const Point2d line[2] = {at, at.Add(Point2d(1.0, 1.0))};
             d.DrawPolyline(line, 2, -1.0, false);
         }},
        // Along y = -1 000 - 200: its band, 600 wide, reaches up to -900.
        {"band",
         [](sys::WorldDraw& d, const Point2d& at) {
             const Point2d line[2] = {at.Add(Point2d(-500.0, -200.0)), at.Add(Point2d(500.0, -200.0))};
             d.DrawPolyline(line, 2, 600.0, false);
         }},
        // A 90-degree hook at the end of a bar along y = -1 100, turned up (anticlockwise): bar 32
        // thick, inner bend radius 128, so its centre line bends about a radius of 16 + 128 = 144
        // and runs on for twice that: it ends 432 above the bar, past y = -960; the bar itself,
        // 32 to either side, keeps below -1 068.
        {"hook",
         [](sys::WorldDraw& d, const Point2d& at) {
             const PolyVertex bar[2] = {PolyVertex(at.x - 500.0, at.y - 100.0),
                                        PolyVertex(at.x, at.y - 100.0)};
             d.DrawStrokedPolyline(bar, 2, 32.0, 128.0, 0, -1, false);
         }},
        // A half circle from (-600, -1 000) to (600, -1 000) bulging up 600 to y = -400.
        {"arc",
         [](sys::WorldDraw& d, const Point2d& at) {
             PolyVertex arc[2] = {PolyVertex(at.x - 600.0, at.y), PolyVertex(at.x + 600.0, at.y)};
             arc[0].bulge = -1.0f;
             d.DrawBulgePolyline(arc, 2, 0.0, false);
         }},
    };
    std::uint64_t tag = 0;
    for (const Case& c : cases) {
        ++tag;
        Shapes()[static_cast<int>(tag)] = c.shape;
        AddShape(tag, static_cast<int>(tag), Point2d(0.0, -1000.0));
        AddShape(100 + tag, static_cast<int>(tag), Point2d(0.0, -4000.0));
    }
    Look(Point2d(0.0, 0.0), 4.0);
    Frame();
    // A construction line is drawn wherever it lies: the screen finds where it crosses the
    // view, if it does.
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1, 101, 2, 3, 4}));
}

// A line 2 m right of the view moved into it by an edit is drawn by the next frame; the undo
// takes it out again and the redo brings it back. A line in the view moved out of it by an
// edit comes back with the undo.
TEST_F(PlanCulling, AMemberMovedIntoTheViewByAnEditOrAnUndoIsDrawn) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    Look(Point2d(0.0, 0.0), 1.0); // x from -320 to 320
    const std::uint64_t away = AddLine(1, Point2d(2000.0, 0.0), Point2d(2100.0, 50.0));
    const std::uint64_t here = AddLine(2, Point2d(0.0, 0.0), Point2d(100.0, 50.0));
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{2}));

    MoveLine(away, -2000.0, 0.0);
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1, 2}));
    ASSERT_TRUE(document_->Undo());
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{2}));
    ASSERT_TRUE(document_->Redo());
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1, 2}));

    MoveLine(here, 0.0, 3000.0);
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1}));
    ASSERT_TRUE(document_->Undo());
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1, 2}));
}

// An entry brought to the front (the end of the list) is drawn in its new place; one that
// moves itself outside a transaction (a module rebuilding it in place) is measured again once
// the module says its drawing changed; a switch of the display settings measures every entry
// again, once.
TEST_F(PlanCulling, TheBoxesFollowTheListTheModulesAndTheSettings) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    Look(Point2d(0.0, 0.0), 1.0);
    const std::uint64_t first = AddLine(1, Point2d(0.0, 0.0), Point2d(100.0, 50.0));
    AddLine(2, Point2d(-100.0, 0.0), Point2d(-50.0, 50.0));
    const std::uint64_t far = AddLine(3, Point2d(5000.0, 0.0), Point2d(5100.0, 50.0));
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1, 2}));

    auto* floor = static_cast<sys::InBlockTable*>(Db().GetObject(Db().CurrentFloorId()));
    floor->BringToFront(first); // drawn last
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{2, 1}));

    auto* line = static_cast<RecordingEntity*>(Stored(far));
    line->data.from = Point2d(200.0, 0.0);
    line->data.to = Point2d(250.0, 10.0);
    Log().clear();
    document_->SendViewMessage(sys::kViewDropCachedDrawing, static_cast<LPARAM>(far));
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{2, 3, 1}));

    static std::uint64_t settings = 0;
    sys::DocumentA::SetDrawSettingsStamp([] { return settings; });
    Frame();
    const std::uint64_t before = document_->DrawMeasures();
    ++settings;
    Frame();
    EXPECT_EQ(document_->DrawMeasures(), before + 3);
    Frame();
    EXPECT_EQ(document_->DrawMeasures(), before + 3);
    sys::DocumentA::SetDrawSettingsStamp(nullptr);
}

// A hidden entry (as a floor's bars are in plan) is not measured; shown again, it is measured and
// drawn where the view meets it.
TEST_F(PlanCulling, AHiddenEntryIsMeasuredOnceItIsShown) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    Look(Point2d(0.0, 0.0), 1.0);
    const std::uint64_t hidden = AddLine(1, Point2d(0.0, 0.0), Point2d(100.0, 50.0));
    Entry(hidden)->flags |= sys::kEntryHidden;
    // A change of the model: every entry is to be measured again, the hidden one once shown.
    Log().clear();
    document_->OnDatabaseChanged(0);
    Frame();
    EXPECT_TRUE(CallsOf(1).empty());
    Entry(hidden)->flags &= ~sys::kEntryHidden;
    Frame();
    ASSERT_EQ(CallsOf(1).size(), 2u);
    EXPECT_EQ(CallsOf(1)[0].kind, sys::kDrawKindMeasure);
    EXPECT_EQ(CallsOf(1)[1].kind, sys::kDrawKindScreen);
}

// An entity whose drawing throws as it is measured, and one highlighted (drawn in a colour mode
// of its own), are drawn in every frame, wherever they lie.
TEST_F(PlanCulling, AnEntityThatCannotBeMeasuredOrIsHighlightedIsAlwaysDrawn) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    Shapes()[1] = [](sys::WorldDraw& d, const Point2d& at) {
        if (d.Kind() != sys::kDrawKindScreen) throw "err";
        d.DrawLine2d(at, at.Add(Point2d(10.0, 0.0)));
    };
    AddShape(1, 1, Point2d(50000.0, 0.0));
    const std::uint64_t highlighted = AddLine(2, Point2d(-50000.0, 0.0), Point2d(-49900.0, 0.0));
    Look(Point2d(0.0, 0.0), 1.0);
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1}));
    document_->HighlightEntity(highlighted);
    Frame();
    EXPECT_EQ(ScreenTags(), (std::vector<std::uint64_t>{1, 2}));
    ASSERT_EQ(ScreenCallsOf(2).size(), 1u);
    EXPECT_EQ(ScreenCallsOf(2)[0].colorMode, sys::kColorModeHighlighted);
}

// ---- the box measured holds what the screen lights ---------------------------------------

// One shape drawn by the screen in a plan view of 1 mm a pixel centred on the origin, read
// back: the box of the pixels lit, and the box the measure finds for the same drawing.
class PlanDrawMeasureTest : public RenderTest {
protected:
    sys::Bound2d Lit(const Shape& shape) {
        sys::GLContext& gl = *document_->Context();
        sys::ViewTransform view;
        view.pixelSize = 1.0;
        gl.BeginFrame(&view, 0.0, 0.0, kViewWidth, kViewHeight);
        gl.SetColor(255, 255, 255);
        shape(gl, Point2d(0.0, 0.0));
        gl.DrawHeld();
        std::vector<GLubyte> rgba(static_cast<std::size_t>(kViewWidth) * kViewHeight * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kViewWidth, kViewHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        gl.EndFrame();
        sys::Bound2d lit;
        for (int y = 0; y < kViewHeight; ++y) {
            for (int x = 0; x < kViewWidth; ++x) {
                const GLubyte* p = &rgba[(static_cast<std::size_t>(y) * kViewWidth + x) * 4];
                if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
                // The pixel's square in the model.
                lit.Extend(Point2d(x - kViewWidth / 2.0, y - kViewHeight / 2.0));
                lit.Extend(Point2d(x + 1 - kViewWidth / 2.0, y + 1 - kViewHeight / 2.0));
            }
        }
        return lit;
    }
};

TEST_F(PlanDrawMeasureTest, TheBoxHoldsEveryPixelTheScreenLights) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    SquareFont font;
    struct Case {
        const char* name;
        Shape shape;
        // A shape the measure of zoom to extents sees smaller than the screen draws it.
        bool beyondItsPoints;
    };
    const std::vector<Case> cases = {
        {"line",
         [](sys::WorldDraw& d, const Point2d&) { d.DrawLine2d(Point2d(-100, -50), Point2d(150, 80)); },
         false},
        {"circle", [](sys::WorldDraw& d, const Point2d&) { d.DrawCircle(Point3d(20, 10, 0), 90.0); }, false},
        {"arc", [](sys::WorldDraw& d, const Point2d&) { d.DrawArc(Point3d(-20, 0, 0), 150.0, 0.3, 2.6); },
         false},
        {"bulged edges",
         [](sys::WorldDraw& d, const Point2d&) {
             PolyVertex path[3] = {PolyVertex(-150, -60), PolyVertex(150, -60), PolyVertex(150, 40)};
             path[0].bulge = 0.8f;
             d.DrawBulgePolyline(path, 3, 0.0, false);
         },
         false},
        {"wide bulged edges",
         [](sys::WorldDraw& d, const Point2d&) {
             PolyVertex path[3] = {PolyVertex(-150, -60), PolyVertex(150, -60), PolyVertex(120, 60)};
             path[1].bulge = 0.5f;
             d.DrawBulgePolyline(path, 3, 30.0, false);
         },
         true},
        {"band with a sharp corner",
         [](sys::WorldDraw& d, const Point2d&) {
             const Point2d path[3] = {{-200, -60}, {100, 0}, {-200, 40}};
             d.DrawPolyline(path, 3, 12.0, false);
         },
         true},
        {"bar with hooks",
         [](sys::WorldDraw& d, const Point2d&) {
             const PolyVertex bar[3] = {PolyVertex(-150, 0), PolyVertex(100, 0), PolyVertex(100, 120)};
             d.DrawStrokedPolyline(bar, 3, 20.0, 40.0, 3, -2, false);
         },
         true},
        {"bar tube with hooks",
         [](sys::WorldDraw& d, const Point2d&) {
             const PolyVertex bar[2] = {PolyVertex(-150, 0), PolyVertex(120, 0)};
             d.DrawBulgeTube(bar, 2, 12.0, 30.0, 1, -3, 8, false);
         },
         true},
        {"arc band",
         [](sys::WorldDraw& d, const Point2d&) {
             d.DrawArcBand2d(Point2d(-150, 0), Point2d(150, 0), 0.6, 40.0, 0.0f, 1.0);
         },
         false},
        {"text",
         [](sys::WorldDraw& d, const Point2d&) {
             d.DrawText(Point3d(-120, 30, 0), L"ABCA", 40.0f, 0.4f, 0, 0.8f);
         },
         false},
        {"text of two lines",
         [](sys::WorldDraw& d, const Point2d&) {
             d.DrawTextScaled(Point3d(-120, -30, 0), L"AB\\PCAB", 30.0f, -0.3f, 5, 1.0f, 45.0f);
         },
         false},
        {"dimension",
         [](sys::WorldDraw& d, const Point2d&) {
             d.DrawDimension(Point2d(-150, -40), Point2d(120, -40), Point2d(0, 60), 5.0, 10.0, 8.0, L"<>",
                             25.0, 5.0, 0xFFFFFF, 1.0);
         },
         false},
        {"fill of a vertex buffer",
         [](sys::WorldDraw& d, const Point2d&) {
             sys::PatternFill fill;
             const Point2d lines[4] = {{-130, -90}, {110, 70}, {-100, 80}, {60, -100}};
             fill.Append(lines, 4);
             fill.pattern = 1;
             d.DrawVertexBuffer(fill);
         },
         true},
        {"sphere", [](sys::WorldDraw& d, const Point2d&) { d.DrawSphere(Point3d(30, -20, 0), 60.0, 12); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sys::Bound2d lit = Lit(c.shape);
        ASSERT_FALSE(lit.IsEmpty()) << "the screen draws the shape";
        ShapeEntity entity;
        entity.shape = 1;
        Shapes()[1] = c.shape;
        sys::ScreenDrawMeasure measure;
        const sys::ScreenDrawMeasure::Reach reach = measure.Measure(entity);
        ASSERT_FALSE(reach.everywhere);
        // A pixel lit by a line's antialiased edge is half a pixel beyond the line.
        const double slack = 1.0;
        EXPECT_LE(reach.box.min.x, lit.min.x + slack);
        EXPECT_LE(reach.box.min.y, lit.min.y + slack);
        EXPECT_GE(reach.box.max.x, lit.max.x - slack);
        EXPECT_GE(reach.box.max.y, lit.max.y - slack);
        // Where zoom to extents' measure sees the shape whole, this one keeps within a few
        // pixels of it too.
        if (!c.beyondItsPoints) {
            EXPECT_GE(reach.box.min.x, lit.min.x - 4.0);
            EXPECT_LE(reach.box.max.x, lit.max.x + 4.0);
        }
    }
}

} // namespace
