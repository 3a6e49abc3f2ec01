// A model compiled in pieces draws what one list of the whole model draws, and after a
// change only the pieces that draw differently are compiled again.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tolvek/sys/gl/model_list_chunks.h"
#include "tolvek/sys/gl/tests/gl_fixture.h"
#include "tolvek/sys/gl/view_volume.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::ModelListChunks;
using sys::Point3d;
using sys::ViewTransform;
using sys::WorldDraw;

constexpr int kChunksW = 161, kChunksH = 121;
constexpr int kPerPiece = 4;

// One entity of the model: a line or a bar, in its colour. Some lines set no colour of
// their own and draw in the pen the entity before left.
struct Item {
    bool bar = false;
    Point3d a, b;
    std::uint8_t red = 200, green = 200, blue = 200;
    bool ownColour = true;
};

std::vector<Item> Model() {
    std::vector<Item> items;
    for (int i = 0; i < 14; ++i) {
        Item line;
        line.a = Point3d(-70, -50 + 7 * i, 0);
        line.b = Point3d(70, -50 + 7 * i, 3 * i);
        line.red = static_cast<std::uint8_t>(30 + 15 * i);
        line.ownColour = i != 1 && i != 5 && i != 9;
        items.push_back(line);
        if (i % 4 == 0) {
            Item bar;
            bar.bar = true;
            bar.a = Point3d(-60 + 8 * i, -20, 0);
            bar.b = Point3d(10 + 8 * i, -20, 30);
            bar.green = static_cast<std::uint8_t>(100 + 10 * i);
            items.push_back(bar);
        }
    }
    return items;
}

void DrawItem(WorldDraw* draw, const Item& item, std::uint64_t id) {
    if (item.ownColour) draw->SetColor(item.red, item.green, item.blue);
    draw->SetEntity(id);
    if (item.bar) {
        const Point3d path[] = {item.a, Point3d(item.b.x, item.a.y, item.a.z), item.b};
        draw->DrawTube(5, 8, path, 3, 8, true);
    } else {
        draw->DrawLine3d(item.a, item.b);
    }
}

// Pieces of a few items each, every one lifted by its storey as the floor-3D view does.
std::vector<ModelListChunks::Piece> Pieces(const std::vector<Item>& items) {
    std::vector<ModelListChunks::Piece> pieces;
    for (std::size_t start = 0; start < items.size(); start += kPerPiece) {
        const std::size_t end = std::min(items.size(), start + kPerPiece);
        pieces.push_back([&items, start, end](WorldDraw* draw) {
            draw->PushMatrix();
            draw->Translate(0, 0, 5);
            for (std::size_t i = start; i < end; ++i) DrawItem(draw, items[i], i + 1);
            draw->PopMatrix();
        });
    }
    return pieces;
}

std::vector<std::uint32_t> ReadBack() {
    std::vector<std::uint32_t> image(static_cast<std::size_t>(kChunksW) * kChunksH);
    std::vector<GLubyte> rgba(image.size() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kChunksW, kChunksH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
    return image;
}

class ModelChunks : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        view_ = std::make_unique<GlView>(40, 40, kChunksW, kChunksH);
        ASSERT_TRUE(view_->gl);
        transform_ = PlanView(0, 0, 1);
        transform_.Orbit(0.4f, -0.7f);
    }
    void TearDown() override {
        if (view_ && view_->gl) {
            view_->gl->MakeCurrent();
            chunks_.Drop(view_->gl.get());
        }
    }

    // A frame of the pieces, through the kept chunks or as one list of them all.
    std::vector<std::uint32_t> Draw(const std::vector<Item>& items, bool inChunks, std::uint32_t forced = 0) {
        std::vector<std::uint32_t> image;
        view_->Frame(transform_, [&](GLContext& gl) {
            gl.renderMode = 1;
            gl.forcedColor = forced;
            gl.SetColor(255, 255, 255);
            const std::vector<ModelListChunks::Piece> pieces = Pieces(items);
            int list = 0;
            if (inChunks) {
                list = chunks_.Compile(gl, pieces);
            } else {
                list = gl.NewListName();
                gl.BeginList(list, GL_COMPILE);
                for (const auto& piece : pieces) piece(&gl);
                gl.EndList();
            }
            EXPECT_NE(list, 0);
            gl.CallList(list);
            glFinish();
            image = ReadBack();
            gl.DeleteList(list);
            gl.forcedColor = 0;
        });
        return image;
    }

    void ExpectSame(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        ASSERT_EQ(a.size(), b.size());
        long differing = 0, drawn = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != kBlack) ++drawn;
            if (a[i] != b[i]) ++differing;
        }
        EXPECT_GT(drawn, 200);
        EXPECT_EQ(differing, 0) << "of " << drawn << " pixels drawn";
    }

    std::unique_ptr<GlView> view_;
    ViewTransform transform_;
    ModelListChunks chunks_;
};

TEST_F(ModelChunks, DrawWhatOneListOfThemAllDraws) {
    const std::vector<Item> items = Model();
    const auto whole = Draw(items, false);
    ExpectSame(whole, Draw(items, true));
    EXPECT_EQ(chunks_.Compiled(), chunks_.Count());
    EXPECT_EQ(chunks_.Count(), static_cast<int>((items.size() + kPerPiece - 1) / kPerPiece));
}

TEST_F(ModelChunks, AChangeCompilesOnlyThePiecesThatDrawDifferently) {
    // Items 0-3, 4-7, 8-11, 12-15 and 16-17 make the pieces; item 11 is a bar, item 12 a
    // line in the pen the item before it left.
    const struct {
        const char* name;
        std::function<void(std::vector<Item>&)> change;
        std::uint32_t forced;
        int compiled; // -1: every piece
    } cases[] = {
        {"nothing", [](std::vector<Item>&) {}, 0, 0},
        {"a line moved", [](std::vector<Item>& m) { m[5].b.y += 9; }, 0, 1},
        // The normal it leaves changes too, and passes to pieces that give their own.
        {"a bar bent the other way", [](std::vector<Item>& m) { m[11].b.z = -30; }, 0, 1},
        {"the colour the next piece starts in",
         [](std::vector<Item>& m) {
             m[11].red = 10;
             m[11].green = 250;
         },
         0, 2},
        {"an item appended",
         [](std::vector<Item>& m) {
             Item line;
             line.a = Point3d(-70, 55, 0);
             line.b = Point3d(70, 40, 0);
             m.push_back(line);
         },
         0, 1},
        {"an item taken out of the first piece", [](std::vector<Item>& m) { m.erase(m.begin() + 1); }, 0, -1},
        {"a forced colour", [](std::vector<Item>&) {}, 0x00FF00FFu, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Item> items = Model();
        // The first frame starts from what the context had before; the second from what
        // the model left.
        Draw(items, true);
        Draw(items, true);
        c.change(items);
        const auto chunked = Draw(items, true, c.forced);
        const int expected = c.compiled < 0 ? chunks_.Count() : c.compiled;
        EXPECT_EQ(chunks_.Compiled(), expected);
        ExpectSame(Draw(items, false, c.forced), chunked);
    }
}

TEST_F(ModelChunks, ATurnedViewCompilesEverything) {
    const std::vector<Item> items = Model();
    Draw(items, true);
    transform_.Orbit(0.2f, 0.1f);
    const auto chunked = Draw(items, true);
    EXPECT_EQ(chunks_.Compiled(), chunks_.Count());
    ExpectSame(Draw(items, false), chunked);
}

// A frame that draws only the pieces meeting its view calls the lists of the others not at all,
// and the piece after one passed over starts in the normal it would have left: the second of
// three pieces, said to lie far away, turns the normal aside, and the third lights a triangle
// in the normal it finds. The picture is the one list's of the three, the second's drawing
// moved out of the view (its normal unchanged).
TEST_F(ModelChunks, AFrameCallsOnlyThePiecesThatMeetItsViewInTheNormalTheOthersLeft) {
    const auto triangle = [](WorldDraw* draw, double x) {
        draw->DrawTriangle(Point3d(x - 20, -20, 0), Point3d(x + 20, -20, 0), Point3d(x, 25, 0));
    };
    const std::vector<ModelListChunks::Piece> pieces = {
        [&](WorldDraw* draw) {
            draw->SetColor(200, 180, 160);
            draw->SetNormal(Point3d(0, 0, 1));
            triangle(draw, -45);
        },
        [&](WorldDraw* draw) {
            draw->SetColor(200, 180, 160);
            draw->SetNormal(Point3d(0.8, -0.6, 0));
            triangle(draw, 0);
        },
        [&](WorldDraw* draw) {
            draw->SetColor(200, 180, 160);
            triangle(draw, 45);
        },
    };
    constexpr std::size_t kAway = 1;
    std::vector<ModelListChunks::Piece> reference = pieces;
    reference[kAway] = [away = pieces[kAway]](WorldDraw* draw) {
        draw->PushMatrix();
        draw->Translate(0, 100000, 0);
        away(draw);
        draw->PopMatrix();
    };
    std::vector<std::uint32_t> expected, culled;
    int calls = 0;
    view_->Frame(transform_, [&](GLContext& gl) {
        gl.renderMode = 1;
        gl.SetColor(255, 255, 255);
        const int list = gl.NewListName();
        gl.BeginList(list, GL_COMPILE);
        for (const auto& piece : reference) piece(&gl);
        gl.EndList();
        gl.CallList(list);
        glFinish();
        expected = ReadBack();
        gl.DeleteList(list);
    });
    view_->Frame(transform_, [&](GLContext& gl) {
        gl.renderMode = 1;
        gl.SetColor(255, 255, 255);
        const int whole = chunks_.Compile(gl, pieces, [&](const ModelListChunks::Piece&, sys::Bound3d& box) {
            const double at = calls++ == static_cast<int>(kAway) ? 100000.0 : 0.0;
            box = sys::Bound3d(Point3d(-1, at - 1, -1), Point3d(1, at + 1, 1));
            return true;
        });
        gl.DeleteList(whole);
        chunks_.Draw(gl, sys::ViewVolume(gl, 0.0));
        glFinish();
        culled = ReadBack();
    });
    EXPECT_EQ(calls, 3) << "each piece compiled is measured once";
    ExpectSame(expected, culled);
    // The second triangle is not drawn at all.
    EXPECT_EQ(culled[static_cast<std::size_t>(kChunksH / 2) * kChunksW + kChunksW / 2], kBlack);
}

// A second view compiles lists of its own, and the view's shared pieces are forgotten with
// the context that made them.
TEST_F(ModelChunks, AnotherContextCompilesItsOwnPieces) {
    const std::vector<Item> items = Model();
    const auto before = Draw(items, true);
    ASSERT_GT(chunks_.Count(), 0);
    {
        GlView other(220, 40, kChunksW, kChunksH);
        ASSERT_TRUE(other.gl);
        ViewTransform plan = PlanView(0, 0, 1);
        other.Frame(plan, [&](GLContext& gl) {
            gl.renderMode = 1;
            gl.DeleteList(chunks_.Compile(gl, Pieces(items)));
            EXPECT_EQ(chunks_.Compiled(), chunks_.Count());
            gl.DeleteList(sys::SharedModelChunks().Compile(gl, Pieces(items)));
            EXPECT_GT(sys::SharedModelChunks().Count(), 0);
        });
    }
    EXPECT_EQ(sys::SharedModelChunks().Count(), 0);
    // The names left are the other context's: this one compiles its pieces again.
    ExpectSame(before, Draw(items, true));
    EXPECT_EQ(chunks_.Compiled(), chunks_.Count());
    view_->gl->MakeCurrent();
    chunks_.Drop(view_->gl.get());
    EXPECT_EQ(chunks_.Count(), 0);
}

} // namespace
