// Recording vector images (items, bounds of arcs and texts, appending one image into
// another) and exporting them as CAD entities to the host: the entity of each item kind as
// the host receives it, the file the host writes, and the export without the DWG exchange
// library, which writes no file and reports nothing.
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/shx/text_type_interface.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using sys::VectorImage;
constexpr float kImagePi = std::numbers::pi_v<float>;

// Every character advances half the height it is asked at.
class HalfWidthStyle : public TextTypeInterface {
public:
    void DrawText(ShxDraw*, const wchar_t*, float, unsigned, float, bool) override {}
    // The advance ignores which character is asked for, so the expected widths can be worked out
    // by hand: "KL1" at height 10 is 3 * 0.5 * 10 = 15 wide at width factor 1.
    double CharAdvance(const wchar_t*, float height) override { return 0.5 * height; }
};

// What one entity looked like when the host received it.
struct Received {
    // Exactly four characters, padding included, so an arc is compared as "arc " with its trailing
    // blank.
    std::string tag;
    // For a text entity Describe appends a bar and the text itself, as in "L|KL1".
    std::wstring layer;
    int color = 0;
    // The meaning of the numbers depends on the tag; Describe sets their order. A tag it does not
    // handle leaves the list empty.
    std::vector<double> values;
};

// The host as the export sees it: the main window answers the text-style request and takes
// the entities of message 0x416. With the DWG library it writes one record per entity to
// the named file and answers 1; without it, it writes nothing and answers 0, as the host does.
class HostDouble {
public:
    // Installs itself as the running application for as long as it lives. A test creates it before
    // the image asks for a text style or exports, and sets dwgLibrary before the export.
    explicit HostDouble(bool withStyle = true) : withStyle_(withStyle) {
        WNDCLASSW wc{};
        // The window class outlives the window, so later hosts in the same process find it
        // registered and skip this step.
        if (!GetClassInfoW(nullptr, L"VectorImageHostDouble", &wc)) {
            wc.lpfnWndProc = &HostDouble::Proc;
            wc.lpszClassName = L"VectorImageHostDouble";
            RegisterClassW(&wc);
        }
        window_ = CreateWindowExW(0, L"VectorImageHostDouble", L"host", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, nullptr, nullptr);
        // Proc finds its object through this pointer. Messages sent while CreateWindowExW runs
        // arrive before it is set and go to the default procedure.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        app_.main = window_;
        // Read before it is replaced, so that the destructor can put it back; hosts may therefore
        // be nested.
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app_);
        // The style handed out is a member of the host, so one remembered from an earlier host
        // would point into a destroyed object. Forgetting it here makes the image ask this host.
        VectorImage::ForgetTextStyle();
    }
    // The application is put back first, so that nothing can reach app_ or the window through it
    // once they are gone. Messages sent by DestroyWindow still find this object, since its members
    // live until the body has ended.
    ~HostDouble() {
        sys::SetAppInstance(previous_);
        VectorImage::ForgetTextStyle();
        DestroyWindow(window_);
    }
    // The window and the application instance hold raw addresses of this object and its app_,
    // which a copy would not take over.
    HostDouble(const HostDouble&) = delete;
    HostDouble& operator=(const HostDouble&) = delete;

    bool dwgLibrary = true;
    // Counts the export messages received, including those answered with 0.
    int exports = 0;
    std::wstring fileName;
    // Grows with each export and is not cleared between them.
    std::vector<Received> received;

private:
    // Replaces just the main window, which is how the code under test finds where to send its
    // messages.
    struct App : test::FakeApplication {
        HWND GetMainWindow() override { return main; }
        HWND main = nullptr;
    };

    // Copies what the tests compare into plain values while the message is being handled, so that
    // no test needs an entity pointer after the export has returned.
    static Received Describe(const sys::CadEntity& e) {
        Received r;
        r.tag = std::string(e.TypeTag(), 4);
        r.layer = e.LayerName();
        r.color = e.Color();
        // The tag decides which class the entity is cast to. The casts are unchecked, so a branch
        // must test the tag that belongs to its class.
        if (e.HasTag("line")) {
            const auto& l = static_cast<const sys::CadLine&>(e);
            r.values = {l.StartPoint().x, l.StartPoint().y, l.EndPoint().x, l.EndPoint().y};
        } else if (e.HasTag("cile")) {
            const auto& c = static_cast<const sys::CadCircle&>(e);
            r.values = {c.Center().x, c.Center().y, c.Radius()};
        } else if (e.HasTag("arc ")) {
            const auto& a = static_cast<const sys::CadArc&>(e);
            r.values = {a.Center().x, a.Center().y, a.Radius(), a.StartAngle(), a.EndAngle()};
        } else if (e.HasTag("poly")) {
            const auto& p = static_cast<const sys::CadPolyline&>(e);
            // The closed flag and the width come first, then x, y and bulge for each vertex: n
            // vertices give 2 + 3n numbers.
            r.values = {p.IsClosed() ? 1.0 : 0.0, p.Width()};
            for (int i = 0; i < p.VertexCount(); ++i) {
                const sys::PolyVertex v = p.GetVertex(i);
                r.values.insert(r.values.end(), {v.point.x, v.point.y, v.bulge});
            }
        } else if (e.HasTag("text")) {
            const auto& t = static_cast<const sys::CadText&>(e);
            r.values = {t.Position().x, t.Position().y,  t.Height(),
                        t.Rotation(),   t.WidthFactor(), static_cast<double>(t.Alignment())};
            // The record has one string for both, so a test that wants just the layer has to cut
            // the text off.
            r.layer += L"|" + t.Text();
        }
        return r;
    }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<HostDouble*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
        // The reply is the address of a style object, or 0 for a host that has none. The object
        // belongs to the host and is valid as long as the host lives.
        if (message == 0x414 && wParam == 1 && lParam == 2)
            return self->withStyle_ ? reinterpret_cast<LRESULT>(&self->style_) : 0;
        // WM_USER is 0x400, so this is message 0x416. wParam carries the address of the list of
        // entities and lParam that of the file name; both are copied from here, not kept.
        if (message == WM_USER + 22) {
            ++self->exports;
            const auto& entities = *reinterpret_cast<const std::vector<sys::CadEntity*>*>(wParam);
            self->fileName = reinterpret_cast<const wchar_t*>(lParam);
            // Described before the library is looked at, so the tests see the entities even when
            // no file is written.
            for (const sys::CadEntity* e : entities)
                self->received.push_back(Describe(*e));
            if (self->dwgLibrary) {
                // If the file cannot be opened the writes do nothing and the answer is still 1; a
                // test that cares about the file checks for it itself.
                std::ofstream out(std::filesystem::path(self->fileName), std::ios::binary);
                sys::MemoryStream record;
                for (const sys::CadEntity* e : entities) {
                    // One buffer serves for the whole list and is emptied before each entity, so
                    // that a record holds just that entity.
                    record.Clear();
                    e->Write(&record);
                    out.write(reinterpret_cast<const char*>(record.Data()), record.Size());
                }
            }
            // This answer is what ToCadEntities reports back to the tests as true or false.
            return self->dwgLibrary ? 1 : 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    bool withStyle_;
    HalfWidthStyle style_;
    HWND window_ = nullptr;
    App app_;
    sys::Application* previous_ = nullptr;
};

// The tolerance is absolute, so an untouched maximum of FLT_MIN compares equal to 0 here; a test
// that needs the exact value compares it directly.
void ExpectBounds(const VectorImage& image, float minX, float minY, float maxX, float maxY) {
    EXPECT_NEAR(image.minX, minX, 1e-4);
    EXPECT_NEAR(image.minY, minY, 1e-4);
    EXPECT_NEAR(image.maxX, maxX, 1e-4);
    EXPECT_NEAR(image.maxY, maxY, 1e-4);
}

TEST(VectorImageRecording, ItemsTakeTheCurrentColourWidthAndLayer) {
    VectorImage image;
    EXPECT_EQ(image.color, 0u);
    EXPECT_EQ(image.lineWidth, 1.0f);
    // The top byte is dropped: the line below is recorded with 0x123456.
    image.SetColor(0x7F123456);
    image.SetLineWidth(2.5f);
    image.SetLineWidth(-1.0f); // ignored
    image.SetLayer(L"钢筋");
    image.AddLine(0, 0, 10, 5);
    // The setters act on items added afterwards. The line above keeps its own colour, width and
    // layer, which the first row of the table checks.
    image.SetColor(0xFF);
    // Zero is a valid width and is stored, unlike the negative one above.
    image.SetLineWidth(0);
    image.SetLayer(L"标注");
    image.AddCircle(20, 20, 5);
    image.AddFilledCircle(-5, 0, 1);
    const float xy[] = {0, 0, 3, 4, 6, 0};
    image.AddPolyline(xy, 3, true);
    image.AddPolyline(xy, 1, false); // fewer than 2 points: nothing
    ASSERT_EQ(image.items.size(), 4u);
    const struct {
        int kind, color;
        float width;
        const wchar_t* layer;
    } expected[] = {
        {1, 0x123456, 2.5f, L"钢筋"}, {2, 0xFF, 0, L"标注"}, {6, 0xFF, 0, L"标注"}, {4, 0xFF, 0, L"标注"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(image.items[i].kind, expected[i].kind);
        EXPECT_EQ(image.items[i].color, expected[i].color);
        EXPECT_EQ(image.items[i].lineWidth, expected[i].width);
        EXPECT_EQ(image.items[i].layer, expected[i].layer);
    }
    EXPECT_EQ(image.items[3].closed, 1);
    EXPECT_EQ(image.items[3].points, std::vector<float>(xy, xy + 6));
    // The filled circle about (-5, 0) gives the minimum (-6, -1), the circle about (20, 20) the
    // maximum (25, 25). The line's width of 2.5 does not count: half of it would have pushed the
    // lower edge to -1.25.
    ExpectBounds(image, -6, -1, 25, 25);
    float x = 1, y = 1;
    image.GetOrigin(&x, &y);
    EXPECT_EQ(x, -6);
    EXPECT_EQ(y, -1);
}

TEST(VectorImageRecording, EmptyAndNegativeBounds) {
    VectorImage image;
    // Started away from 0, so that the zeros below prove that GetOrigin writes both values for an
    // empty image too.
    float x = 7, y = 7;
    image.GetOrigin(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(image.Width(), 0);
    EXPECT_TRUE(image.IsEmpty());
    // The maximum starts at the smallest positive float, so a drawing lying wholly below 0
    // is measured up to just above 0.
    image.AddLine(-10, -20, -5, -8);
    EXPECT_EQ(image.maxX, FLT_MIN);
    // Measured from -10 up to just above 0, which gives 10, although the line itself is only 5
    // wide; likewise the height is 20 and not 12.
    EXPECT_FLOAT_EQ(image.Width(), 10);
    EXPECT_FLOAT_EQ(image.Height(), 20);
}

TEST(VectorImageRecording, ArcsGrowTheBoundsByTheAxisPointsTheyPass) {
    const struct {
        const char* name;
        float start, sweep;
        float minX, minY, maxX, maxY; // of a unit arc about (0, 0)
    } cases[] = {
        {"first quarter", 0, kImagePi / 2, 0, 0, 1, 1},
        {"over the top", kImagePi / 4, kImagePi / 2, -0.70710677f, 0.70710677f, 0.70710677f, 1},
        {"half from the top", kImagePi / 2, kImagePi, -1, -1, FLT_MIN, 1},
        {"full turn", 0.3f, 2 * kImagePi, -1, -1, 1, 1},
        {"many turns", 0.3f, 200 * kImagePi, -1, -1, 1, 1},
        {"start below zero", -kImagePi / 4, kImagePi / 2, 0.70710677f, -0.70710677f, 1, 0.70710677f},
        {"clockwise: only the ends", kImagePi / 4, -kImagePi / 2, 0.70710677f, -0.70710677f, 0.70710677f, 0.70710677f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VectorImage image;
        // The ends always count, and with a positive sweep so do the points at multiples of a
        // quarter turn in between. From 45° to 135° the ends reach y = 0.707, but the arc passes
        // 90°, so the maximum is 1.
        image.AddArc(0, 0, 1, c.start, c.sweep);
        ExpectBounds(image, c.minX, c.minY, c.maxX, c.maxY);
        ASSERT_EQ(image.items.size(), 1u);
        // The angles are stored as given, with no reduction to one turn: 200π and a negative start
        // come back unchanged.
        EXPECT_EQ(image.items[0].values[3], c.start);
        EXPECT_EQ(image.items[0].values[4], c.sweep);
    }
}

TEST(VectorImageRecording, BulgedEdgesAreArcsRecordedCounterClockwise) {
    const struct {
        const char* name;
        // The bulge is the tangent of a quarter of the sweep: 1 is tan(π/4), a half circle, and
        // 0.41421356 is tan(π/8), a quarter circle.
        float bulge;
        int kind;
        float cx, cy, r, start, sweep;
    } cases[] = {
        // Bulge 1 passes below the chord from (0, 0) to (2, 0).
        {"half circle", 1, VectorImage::kArc, 1, 0, 1, kImagePi, kImagePi},
        // The other way round: recorded from (2, 0), passing above.
        {"half circle the other way", -1, VectorImage::kArc, 1, 0, 1, 0, kImagePi},
        {"quarter bulge", 0.41421356f, VectorImage::kArc, 1, 1, 1.41421356f, -3 * kImagePi / 4, kImagePi / 2},
        {"straight", 0, VectorImage::kLine, 0, 0, 0, 0, 0},
        {"no circle", std::nanf(""), VectorImage::kLine, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VectorImage image;
        // The chord is the same in each case. For the quarter circle its length of 2 gives the
        // radius √2 and the centre (1, 1), from which (0, 0) lies at -3π/4 and, a quarter turn on,
        // (2, 0) at -π/4.
        image.AddBulgeSegment(0, 0, 2, 0, c.bulge);
        ASSERT_EQ(image.items.size(), 1u);
        const VectorImage::Item& item = image.items[0];
        EXPECT_EQ(item.kind, c.kind);
        if (c.kind == VectorImage::kArc) {
            EXPECT_NEAR(item.values[0], c.cx, 1e-5);
            EXPECT_NEAR(item.values[1], c.cy, 1e-5);
            EXPECT_NEAR(item.values[2], c.r, 1e-5);
            EXPECT_NEAR(item.values[3], c.start, 1e-5);
            // Positive for bulge -1 as well: the ends are exchanged instead of the sweep being
            // negated, so the start angle is that of (2, 0).
            EXPECT_NEAR(item.values[4], c.sweep, 1e-5);
        } else {
            // A line keeps the points as they were given.
            EXPECT_EQ(item.values[0], 0);
            // The x of the second point is at index 3 and its y at index 4.
            EXPECT_EQ(item.values[3], 2);
        }
    }
}

TEST(VectorImageRecording, BulgePolylinesSplitIntoArcsAndStraightRuns) {
    const float square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    // Points of the polylines recorded, and the arcs' sweeps, in recording order.
    const auto shape = [](const VectorImage& image) {
        std::vector<std::vector<float>> out;
        // Anything but a polyline is reduced to the single number minus its kind. That cannot be
        // mistaken for a list of points, and it checks the item's place in the order, not its
        // geometry.
        for (const VectorImage::Item& item : image.items)
            out.push_back(item.kind == VectorImage::kPolyline ? item.points
                                                              : std::vector<float>{-1.0f * item.kind});
        return out;
    };
    {
        SCOPED_TRACE("no bulges: one polyline with the closed flag");
        VectorImage image;
        image.AddBulgePolyline(square, nullptr, 4, true);
        ASSERT_EQ(image.items.size(), 1u);
        EXPECT_EQ(image.items[0].closed, 1);
        EXPECT_EQ(image.items[0].points, std::vector<float>(square, square + 8));
    }
    {
        SCOPED_TRACE("open: the last point's bulge has no edge");
        // A bulge belongs to the edge from its own point to the next. The last one would bend the
        // edge back to the first point, which an open polyline lacks.
        const float bulges[] = {0, 0, 0, 1};
        VectorImage image;
        image.AddBulgePolyline(square, bulges, 4, false);
        ASSERT_EQ(image.items.size(), 1u);
        EXPECT_EQ(image.items[0].kind, VectorImage::kPolyline);
        EXPECT_EQ(image.items[0].closed, 0);
    }
    {
        SCOPED_TRACE("closed, one arc edge: the straight run goes round from the arc's end to its start");
        const float bulges[] = {1, 0, 0, 0};
        VectorImage image;
        image.AddBulgePolyline(square, bulges, 4, true);
        const std::vector<std::vector<float>> expected = {{-VectorImage::kArc}, {10, 0, 10, 10, 0, 10, 0, 0}};
        EXPECT_EQ(shape(image), expected);
        // The run has four points and three edges; the arc is the fourth side, so closing the run
        // would draw a chord across it.
        EXPECT_EQ(image.items[1].closed, 0);
    }
    {
        SCOPED_TRACE("closed, the arc after the first point: the run is not split at the first point");
        // The arc is the edge from (10, 10) to (0, 10). The run starts where it ends and passes
        // through (0, 0); starting at the first point instead would give two pieces.
        const float bulges[] = {0, 0, -1, 0};
        VectorImage image;
        image.AddBulgePolyline(square, bulges, 4, true);
        const std::vector<std::vector<float>> expected = {{-VectorImage::kArc}, {0, 10, 0, 0, 10, 0, 10, 10}};
        EXPECT_EQ(shape(image), expected);
    }
    {
        SCOPED_TRACE("open, arcs between straight runs");
        const float xy[] = {0, 0, 10, 0, 20, 0, 30, 0, 40, 0, 50, 0};
        // The arcs run from 10 to 20 and from 30 to 40. Their end points are repeated in the
        // neighbouring runs, so the drawing has no gaps.
        const float bulges[] = {0, 0.5f, 0, -0.5f, 0, 0};
        VectorImage image;
        image.AddBulgePolyline(xy, bulges, 6, false);
        const std::vector<std::vector<float>> expected = {
            {0, 0, 10, 0}, {-VectorImage::kArc}, {20, 0, 30, 0}, {-VectorImage::kArc}, {40, 0, 50, 0}};
        EXPECT_EQ(shape(image), expected);
    }
    VectorImage image;
    const float bulges[] = {1, 1};
    // One point has no edge to draw, even with the closed flag and a bulge set.
    image.AddBulgePolyline(square, bulges, 1, true);
    EXPECT_TRUE(image.IsEmpty());
}

TEST(VectorImageRecording, TextsAreMeasuredWithTheHostsStyle) {
    const struct {
        const char* name;
        // Bits: 1 centres and 2 sets right, 4 is middle and 8 is top; 0 is left on the base line.
        // Centre middle at (100, 50) with a 16 by 10 text spans 92 to 108 and 45 to 55.
        int alignment;
        // Turned about the insertion point. At a quarter turn the 16 of width run upwards, from 50
        // to 66, and the 10 of height to the left, from 100 to 90.
        float angle;
        float minX, minY, maxX, maxY;
    } cases[] = {
        // "Beam" at height 10, width factor 0.8: 4 * 0.5 * 0.8 * 10 = 16 wide.
        {"left base line", 0, 0, 100, 50, 116, 60},
        {"centre middle", 1 | 4, 0, 92, 45, 108, 55},
        {"right top", 2 | 8, 0, 84, 40, 100, 50},
        {"left, upright", 0, kImagePi / 2, 90, 50, 100, 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostDouble host;
        VectorImage image;
        // The return value is the width of the text, the same number that is kept in values[2].
        EXPECT_FLOAT_EQ(image.AddText(100, 50, L"Beam", 10, c.angle, c.alignment, 0.8f), 16);
        ExpectBounds(image, c.minX, c.minY, c.maxX, c.maxY);
        const VectorImage::Item& item = image.items.at(0);
        EXPECT_EQ(item.text, L"Beam");
        EXPECT_EQ(item.lineWidth, 1.0f);
        EXPECT_FLOAT_EQ(item.values[2], 16);
        EXPECT_FLOAT_EQ(item.values[4], c.angle);
    }
    // No style from the host: no width, asked again next time.
    HostDouble none(false);
    VectorImage image;
    EXPECT_EQ(image.AddText(0, 0, L"Beam", 10, 0, 0, 1), 0);
    EXPECT_EQ(VectorImage::GetTextStyle(), nullptr);
}

TEST(VectorImageRecording, AppendingScalesAboutTheOthersCorner) {
    HostDouble host;
    VectorImage other;
    other.SetColor(0xFF0000);
    other.SetLineWidth(2);
    other.SetLayer(L"a");
    // This line sets the lower left corner of the whole image, (10, 10); the circle and the text
    // do not reach beyond it.
    other.AddLine(10, 10, 20, 30);
    other.SetLayer(L"b");
    other.AddCircle(15, 20, 5);
    other.AddText(10, 10, L"ab", 4, 0, 0, 1);

    VectorImage target;
    // The corner (10, 10) lands on (100, 200) and distances from it double: x becomes 100 + (x -
    // 10) * 2, so the line's end (20, 30) goes to (120, 240).
    target.AppendImage(other, 100, 200, 2);
    ASSERT_EQ(target.items.size(), 3u);
    const VectorImage::Item& line = target.items[0];
    EXPECT_FLOAT_EQ(line.values[0], 100);
    EXPECT_FLOAT_EQ(line.values[1], 200);
    EXPECT_FLOAT_EQ(line.values[3], 120);
    EXPECT_FLOAT_EQ(line.values[4], 240);
    // Line widths are scaled like lengths, 2 * 2.
    EXPECT_EQ(line.lineWidth, 4);
    EXPECT_EQ(line.layer, L"a");
    const VectorImage::Item& circle = target.items[1];
    EXPECT_FLOAT_EQ(circle.values[0], 110);
    EXPECT_FLOAT_EQ(circle.values[2], 10);
    EXPECT_EQ(circle.layer, L"b");
    const VectorImage::Item& text = target.items[2];
    EXPECT_FLOAT_EQ(text.textHeight, 8);
    EXPECT_FLOAT_EQ(text.values[2], 8); // measured again at the new height
    // A text's line width stays 1, although the source had width 2 set and the scale is 2.
    EXPECT_EQ(text.lineWidth, 1.0f);
    // The target is left with the last item's colour, width and layer.
    EXPECT_EQ(target.color, 0xFF0000);
    EXPECT_EQ(target.lineWidth, 2);
    EXPECT_EQ(target.layer, L"b");

    // An image without height adds nothing; an image appended to itself reads what it held.
    VectorImage flat;
    flat.AddLine(0, 5, 10, 5);
    target.AppendImage(flat, 0, 0, 1);
    EXPECT_EQ(target.items.size(), 3u);
    // Three items become six: the items added during the call must not be read again, or the list
    // would keep growing.
    target.AppendImage(target, 0, 0, 1);
    EXPECT_EQ(target.items.size(), 6u);
}

TEST(VectorImageExport, EachItemBecomesItsEntity) {
    HostDouble host;
    VectorImage image;
    image.SetColor(0x00FF00);
    image.SetLayer(L"L");
    image.AddLine(10, 20, 30, 40); // thin line
    image.SetLineWidth(1.5f);
    image.AddLine(10, 20, 30, 40); // wide line
    image.SetLineWidth(1.0f);
    image.AddCircle(50, 50, 10); // thin circle
    image.SetLineWidth(1.5f);
    image.AddCircle(50, 50, 10); // wide circle
    image.SetLineWidth(1.0f);
    // The entity holds a start and an end angle, not a sweep. From 1.0 back by 0.5 becomes 0.5 to
    // 1.0, counter-clockwise.
    image.AddArc(50, 50, 10, 1.0f, -0.5f); // clockwise arc
    image.SetLineWidth(2.0f);
    // A wide arc becomes a two-vertex polyline. Its ends (60, 50) and (50, 60) move to (50, 30)
    // and (40, 40), and the bulge is tan(π/8) for the quarter turn.
    image.AddArc(50, 50, 10, 0, kImagePi / 2); // wide arc
    // The disc of radius 4 becomes a closed ring of two half circles of radius 2 with width 4,
    // which covers everything from the centre out to 4.
    image.AddFilledCircle(20, 30, 4);
    const float xy[] = {10, 20, 40, 20, 40, 60};
    image.AddPolyline(xy, 3, false);
    // The entity is placed by its left base line with alignment 0: x is 60 - 7.5 - 10 = 42.5 and y
    // is 70 - 10 - 20 = 40.
    image.AddText(60, 70, L"KL1", 10, 0, 1 | 8, 1); // centre top, 15 wide
    // The point (10, 20) becomes the origin of the entities: it is subtracted from each position,
    // but not from radii, widths or heights.
    image.ToCadEntities(L"/nonexistent/ignored.dwg", 10, 20);

    EXPECT_EQ(host.exports, 1);
    EXPECT_EQ(host.fileName, L"/nonexistent/ignored.dwg");
    const struct {
        const char* tag;
        std::vector<double> values;
    } expected[] = {
        {"line", {0, 0, 20, 20}},
        {"poly", {0, 1.5, 0, 0, 0, 20, 20, 0}},
        {"cile", {40, 30, 10}},
        {"poly", {1, 1.5, 30, 30, 1, 50, 30, 1}},
        {"arc ", {40, 30, 10, 0.5, 1.0}},
        {"poly", {0, 2, 50, 30, std::tan(kImagePi / 8), 40, 40, 0}},
        {"poly", {1, 4, 8, 10, 1, 12, 10, 1}},
        {"poly", {0, 2, 0, 0, 0, 30, 0, 0, 30, 40, 0}},
        {"text", {42.5, 40, 10, 0, 1, 0}},
    };
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(host.received.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const Received& r = host.received[i];
        EXPECT_EQ(r.tag, expected[i].tag);
        EXPECT_EQ(r.color, 0x00FF00);
        // Compares the first character alone, because the last record also carries its text here.
        EXPECT_EQ(r.layer.substr(0, 1), L"L");
        ASSERT_EQ(r.values.size(), expected[i].values.size());
        for (std::size_t k = 0; k < r.values.size(); ++k)
            EXPECT_NEAR(r.values[k], expected[i].values[k], 1e-4) << k;
    }
    EXPECT_EQ(host.received.back().layer, L"L|KL1");
}

TEST(VectorImageExport, TheHostWritesTheFileItIsGiven) {
    HostDouble host;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "vector_image_export_test.dwg";
    // A file left over from an earlier run would make the check for its existence pass without
    // anything having been written.
    std::filesystem::remove(file);
    VectorImage image;
    image.AddLine(0, 0, 10, 10);
    image.AddCircle(5, 5, 2);
    EXPECT_TRUE(image.ToCadEntities(file.wstring().c_str(), 0, 0)) << "the host said it wrote the file";
    ASSERT_EQ(host.exports, 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
}

TEST(VectorImageExport, WithoutTheDwgLibraryNoFileIsWrittenAndTheSenderIsToldSo) {
    HostDouble host;
    host.dwgLibrary = false;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vector_image_no_library.dwg";
    std::filesystem::remove(file);
    VectorImage image;
    image.AddLine(0, 0, 10, 10);
    EXPECT_FALSE(image.ToCadEntities(file.wstring().c_str(), 0, 0));
    EXPECT_EQ(host.exports, 1);
    // The entity is still sent; what differs without the library is the missing file and the
    // answer 0.
    EXPECT_EQ(host.received.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(VectorImageExport, NothingIsSentForAFlatImageOrWithoutAHost) {
    HostDouble host;
    VectorImage flat; // away from 0, which the empty maximum (the smallest float) would reach
    flat.AddLine(0, 5, 10, 5);
    EXPECT_FALSE(flat.ToCadEntities(L"x.dwg", 0, 0));
    VectorImage empty;
    EXPECT_FALSE(empty.ToCadEntities(L"x.dwg", 0, 0));
    EXPECT_EQ(host.exports, 0);

    // No application at all: the entities are made and freed, nothing is sent.
    sys::Application* app = sys::AppInstance();
    sys::SetAppInstance(nullptr);
    // This image has width and height, so the missing application is the one reason left for not
    // sending.
    VectorImage image;
    image.AddLine(0, 0, 10, 10);
    EXPECT_FALSE(image.ToCadEntities(L"x.dwg", 0, 0)) << "nothing written without a host";
    // Put back before the test ends. The check above is an EXPECT, which goes on after a failure,
    // so this line is reached either way.
    sys::SetAppInstance(app);
    EXPECT_EQ(host.exports, 0);
}

} // namespace
