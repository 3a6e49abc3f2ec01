// The door detail editor on a display and its windowless use by the layout drawing: a
// member's sized detail recorded into a picture (outline, bar dots, stirrup bands, the label
// below), nothing for a member without bars or in the formwork edition; the editor opening
// on the member's detail, closing it leaving the member alone, "确定" writing the edited
// detail back with the bars erased; and its property rows editing the detail.
#include "plugins/pellimor/renfang/window/ren_fang_bian_ji.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/renfang/ren_fang_pai_bu.h"
#include "plugins/pellimor/renfang/ren_fang_templates.h"
#include "plugins/pellimor/detail/sill_support_depth.h"
#include "plugins/pellimor/renfang/window/renfang_window_registration.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/quickcanvas/tool_default.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

// The door member's edit action and layout painter reach the windows handed over as the module does.
[[maybe_unused]] const bool renFangBianJiTestWindowsRegistered = (RegisterRenFangWindows(), true);

// Handles what is queued and returns, with no waiting. The tests use it after opening or closing
// the editor, so that the posted messages have taken effect before anything is checked.
void RenFangBianJiPump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The host's main window: it makes the drawing view's OpenGL renderer.
LRESULT CALLBACK RenFangBianJiMainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == sys::QuickDraw::kRendererMessage) {
        // Required by the call and not read afterwards; the renderer's answer is returned as it
        // is.
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Each call builds the templates anew and moves one detail out, so the caller owns it and no two
// tests share one. An unknown name gives null, which the callers here dereference at once, so the
// name must be a built-in one.
std::unique_ptr<RenFangDaYang> Template(const wchar_t* name) {
    for (RenFangTemplate& t : BuildRenFangTemplates())
        if (t.name == name) return std::move(t.detail);
    return nullptr;
}

// Counts the recorded items of one kind.
int Count(const sys::VectorImage& image, int kind) {
    return static_cast<int>(std::count_if(image.items.begin(), image.items.end(),
                                          [kind](const sys::VectorImage::Item& item) { return item.kind == kind; }));
}

// A picture of the recorded items, white on black as the drawing view shows them, for the
// eye (the layout has no window of its own).
void SavePicture(const sys::VectorImage& image, const char* path) {
    // The margin is in drawing units and added on both sides before scaling: a picture 1000 wide
    // becomes (1000 + 400) * 0.25 = 350 pixels.
    const double margin = 200, scale = 0.25;
    const int w = static_cast<int>((image.Width() + 2 * margin) * scale);
    const int h = static_cast<int>((image.Height() + 2 * margin) * scale);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // Cairo's y axis points down and the drawing's points up. Moving to the bottom edge, flipping
    // y and then shifting by the margin puts the lower left corner of the picture 50 pixels in
    // from the left and from the bottom. The order matters, since each step works in the
    // coordinates left by the one before.
    cairo_translate(cr, 0, h);
    cairo_scale(cr, scale, -scale);
    cairo_translate(cr, margin - image.minX, margin - image.minY);
    for (const sys::VectorImage::Item& item : image.items) {
        // Colour 0 would vanish on the black ground, so it is drawn white. The other colours have
        // red in the highest of the three bytes.
        const int c = item.color == 0 ? 0xFFFFFF : item.color;
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
        // The width is in drawing units: at the scale of 0.25 the least width, 4, is one pixel,
        // and a stirrup band of 4 doubles to 8, two pixels.
        cairo_set_line_width(cr, std::max(4.0f, item.lineWidth * 2));
        const float* v = item.values;
        switch (item.kind) {
        // What the values mean depends on the kind: a line has its ends at 0, 1 and 3, 4, a circle
        // its centre and radius at 0 to 2, and an arc adds its start angle and its sweep.
        case sys::VectorImage::kLine:
            cairo_move_to(cr, v[0], v[1]);
            cairo_line_to(cr, v[3], v[4]);
            cairo_stroke(cr);
            break;
        case sys::VectorImage::kCircle:
        case sys::VectorImage::kFilledCircle:
            cairo_arc(cr, v[0], v[1], v[2], 0, 2 * M_PI);
            if (item.kind == sys::VectorImage::kFilledCircle) cairo_fill(cr); else cairo_stroke(cr);
            break;
        case sys::VectorImage::kArc:
            // Begins a new piece of path, so that cairo does not join the arc to an earlier point
            // with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, v[0], v[1], v[2], v[3], v[3] + v[4]);
            cairo_stroke(cr);
            break;
        case sys::VectorImage::kPolyline:
            // The points are a flat list of x, y pairs. The bound i + 1 keeps an odd last value
            // from being read as half a pair.
            for (std::size_t i = 0; i + 1 < item.points.size(); i += 2)
                (i == 0 ? cairo_move_to : cairo_line_to)(cr, item.points[i], item.points[i + 1]);
            if (item.closed) cairo_close_path(cr);
            cairo_stroke(cr);
            break;
        case sys::VectorImage::kText: {
            // A box where the text stands (the picture has no font for it).
            const double th = item.textHeight, tw = std::max<double>(item.values[2], th * 0.7 * item.text.size());
            // The low two bits of the alignment equal to 1 centre the box across, and the next two
            // equal to 4 centre it in height. Otherwise the point is the left or lower edge, so
            // the label with alignment 1 is centred across and stands on its y.
            const double x0 = (item.alignment & 3) == 1 ? v[0] - tw / 2 : v[0];
            const double y0 = (item.alignment & 12) == 4 ? v[1] - th / 2 : v[1];
            cairo_rectangle(cr, x0, y0, tw, th);
            cairo_stroke(cr);
            break;
        }
        default:
            break;
        }
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path);
    cairo_surface_destroy(surface);
}

// Sets up a project with one sill and one bar, a main window and a transaction, and opens the
// editor only in the tests that call Open. The layout tests run without it.
class DoorDetailEditor : public ::testing::Test {
protected:
    // The transaction is built on the project's database, so project has to stay declared before
    // tx among the members.
    DoorDetailEditor() : project(L"/tmp"), tx(project.document.database) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &RenFangBianJiMainProc;
        wc.lpszClassName = L"DoorEditorTestMain";
        RegisterClassW(&wc);
        // A pop-up without a frame has a client area of the full 1000 by 800, from which the
        // editor's expected size of 600 by 560 follows.
        main = CreateWindowExW(0, L"DoorEditorTestMain", L"main", WS_POPUP, 0, 0, 1000, 800, nullptr, nullptr,
                               nullptr, nullptr);
        project.app.mainWindow = main;
        project.app.editionTag = 0x3130306E; // "n001": the full edition
        project.document.database.transaction = &tx;
        sill = std::make_unique<CMenKanGouJian>(*Template(L"矩形_门槛"));
        // Runs before the member's position, number and bars are filled in, so the section comes
        // from the template's detail alone.
        sill->DetailToSection();
        sill->fields.start = sys::Point2d(0, 0);
        sill->fields.end = sys::Point2d(2000, 0);
        sill->fields.number = L"RF-1";
        // A value that neither a found nor a missing support gives in these tests, so it serves as
        // a marker: 120 means the support was not looked up, 0 that none was found, -100 that the
        // raft was.
        sill->fields.elevationOffset = 120;
        // A member without bars is not painted, so the sill needs this entry for the layout tests.
        sill->fields.straightBarIds = {kBar};
        // The database is handed plain pointers while the fixture owns both objects, which lets a
        // test still read the bar after it has been erased.
        project.document.database.Store(kSill, sill.get());
        project.document.database.Store(kBar, &bar);
    }
    ~DoorDetailEditor() override {
        // The window is destroyed and its last messages handled while the form object still
        // exists, and then the object goes. The main window follows last because the editor was
        // opened on it.
        if (form != nullptr && form->Hwnd() != nullptr) DestroyWindow(form->Hwnd());
        RenFangBianJiPump();
        form.reset();
        DestroyWindow(main);
    }
    // Shown modeless so that control returns to the test; a modal loop would not end by itself.
    void Open() {
        form = std::make_unique<RenFang_BianJi>(*sill);
        form->ShowModeless(main);
        RenFangBianJiPump();
    }
    // Asks the view for its outlines, which shows that the member's detail was really loaded and
    // not just its name and rows.
    int OutlinesInTheView() {
        std::vector<BianKuang_TuY*> outlines;
        form->editorCanvas.CollectOutlines(outlines);
        return static_cast<int>(outlines.size());
    }

    // The database ids of the two stored objects; the further objects of single tests use other
    // numbers.
    static constexpr std::uint64_t kSill = 0x880, kBar = 0x881;
    HWND main = nullptr;
    testing::OpenProject project;
    testing::InPlaceTransaction tx;
    std::unique_ptr<CMenKanGouJian> sill;
    CMenKan_SpGJ bar;
    std::unique_ptr<RenFang_BianJi> form;
};

TEST_F(DoorDetailEditor, ASillsLayoutPictureHoldsItsSizedDetailWithTheLabelCentredBelow) {
    sys::VectorImage image;
    // Needs no editor window: the detail is recorded straight into the picture.
    PaintLayoutDetail(*sill, image);
    ASSERT_FALSE(image.IsEmpty());
    EXPECT_EQ(SillSupportDepth(), kDefaultSillSupportDepth) << "set back after the recording";
    EXPECT_EQ(sill->fields.elevationOffset, 0) << "no support found: the painting rewrote the offset";

    // The outline as one closed white polyline, four bar dots with their diameters, the
    // stirrup and the tie as bands of width 4.
    const auto outline = std::find_if(image.items.begin(), image.items.end(), [](const sys::VectorImage::Item& i) {
        // The search stops at the first closed polyline, so the outline has to be recorded before
        // any other closed shape.
        return i.kind == sys::VectorImage::kPolyline && i.closed;
    });
    ASSERT_NE(outline, image.items.end());
    EXPECT_EQ(outline->color, 0xFFFFFF);
    EXPECT_EQ(Count(image, sys::VectorImage::kFilledCircle), 4);
    EXPECT_TRUE(std::any_of(image.items.begin(), image.items.end(), [](const sys::VectorImage::Item& i) {
        return i.kind == sys::VectorImage::kText && i.text == L"16" && i.textHeight == 38;
    }));
    EXPECT_TRUE(std::any_of(image.items.begin(), image.items.end(),
                            [](const sys::VectorImage::Item& i) { return i.lineWidth == 4; }))
        << "the stirrups' bands";

    // The lowest drawn point: the vertical dimension chain reaches 24 below the section.
    float low = 1e9f;
    for (const sys::VectorImage::Item& i : image.items) {
        if (i.kind == sys::VectorImage::kLine) low = std::min({low, i.values[1], i.values[4]});
        for (std::size_t k = 1; k < i.points.size(); k += 2) low = std::min(low, i.points[k]);
    }
    // The section reaches down to -200, and the chain's 24 more make -224, so the label is
    // expected at -324.
    EXPECT_FLOAT_EQ(low, -224);
    // The label must be recorded last, after the whole drawing it is placed under.
    const sys::VectorImage::Item& label = image.items.back();
    ASSERT_EQ(label.kind, sys::VectorImage::kText);
    EXPECT_EQ(label.text, L"RF-1 矩形_门槛");
    EXPECT_FLOAT_EQ(label.textHeight, 50);
    EXPECT_EQ(label.alignment, 1);
    EXPECT_NEAR(label.values[0], (image.minX + image.maxX) / 2, 0.5) << "centred under the picture";
    EXPECT_NEAR(label.values[1], low - 100, 0.5) << "100 below the picture";

    if (const char* path = std::getenv("RENFANG_LAYOUT_SCREENSHOT")) {
        // Two members as the export stacks them.
        CMenLiangGouJian lintel(*Template(L"悬活门_门梁"));
        lintel.DetailToSection();
        lintel.fields.end = sys::Point2d(2000, 0);
        lintel.fields.number = L"RF-2";
        // Without a bar the lintel would be left out of the layout, as a member without bars is
        // not painted.
        lintel.fields.straightBarIds = {kBar};
        sys::VectorImage layout;
        BuildRenFangLayout({&lintel, sill.get()}, layout);
        SavePicture(layout, path);
    }
}

// A raft under the sill, 100 below the floor and 500 deep: the sill's offset follows it, its
// section is drawn over that depth, and the sill support depth is the default again after.
TEST_F(DoorDetailEditor, ASupportedSillIsDrawnOverItsSupportsDepthAndFollowsIt) {
    testing::ProjectFloor floor;
    // With the floor at 3000 and the raft from 2900 down to 2400, the offset is 2900 - 3000 = -100
    // and the depth 2900 - 2400 = 500.
    floor.bottomElevation = 3000;
    testing::StubMember raft("ZrdRaft");
    raft.topBottom = std::array<std::int32_t, 2>{2900, 2400};
    // The raft spans x from 500 to 1500 and lies across the sill's line, which runs along y = 0
    // from 0 to 2000. The box below repeats the same limits and must be changed with them.
    raft.outlines = {{{500, -500}, {1500, -500}, {1500, 500}, {500, 500}}};
    raft.box = sys::Bound2d(sys::Point2d(500, -500), sys::Point2d(1500, 500));
    project.document.database.Store(0x890, &floor);
    // Storing the raft is not enough: the floor must list its id, the building must list the
    // floor, and the floor must be the current one for the sill to find it.
    project.document.database.Store(0x891, &raft);
    floor.entities = {0x891};
    project.document.database.buildings[0]->floors = {0x890};
    project.document.database.currentFloor = 0x890;

    sys::VectorImage onRaft, onSlab;
    PaintLayoutDetail(*sill, onRaft);
    EXPECT_EQ(sill->fields.elevationOffset, -100);
    EXPECT_EQ(SillSupportDepth(), kDefaultSillSupportDepth);
    // The same sill is painted again with nothing under it, so the support alone accounts for the
    // difference between the two pictures.
    floor.entities.clear();
    PaintLayoutDetail(*sill, onSlab);
    EXPECT_EQ(sill->fields.elevationOffset, 0);
    // 500 for the raft less the default 200 gives 300; the rest of the drawing cancels out.
    EXPECT_NEAR(onRaft.Height() - onSlab.Height(), 300, 1) << "500 deep instead of the slab's 200";
}

TEST_F(DoorDetailEditor, NothingIsPaintedWithoutBarsOrInTheFormworkEdition) {
    struct Case {
        bool bars;
        std::int32_t edition;
    };
    // Each case breaks one condition and keeps the other, so either alone must be enough to stop
    // the painting.
    for (const Case c : {Case{false, 0x3130306E}, Case{true, 0x3130306D}}) {
        SCOPED_TRACE(c.bars);
        sill->fields.straightBarIds.clear();
        if (c.bars) sill->fields.straightBarIds = {kBar};
        project.app.editionTag = c.edition;
        sys::VectorImage image;
        PaintLayoutDetail(*sill, image);
        EXPECT_TRUE(image.IsEmpty());
        EXPECT_EQ(sill->fields.elevationOffset, 120) << "not even the support looked up";
    }
}

TEST_F(DoorDetailEditor, ItOpensOnTheMembersDetailAndClosingLeavesTheMemberAlone) {
    Open();
    ASSERT_NE(form->Hwnd(), nullptr);
    wchar_t caption[32]{};
    GetWindowTextW(form->Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"人防大样编辑");
    EXPECT_EQ(form->memberId, kSill);
    EXPECT_EQ(form->editorCanvas.mode, kDoorSillDetail);
    EXPECT_EQ(OutlinesInTheView(), 1);
    ASSERT_NE(form->editorCanvas.defaultTool, nullptr);
    EXPECT_EQ(form->editorCanvas.defaultTool->mode, 2) << "attached with flags 7: single selection, rubber line";
    RECT box{};
    // 1000 * 0.6 and 800 * 0.7 of the main window made by the fixture.
    GetWindowRect(form->Hwnd(), &box);
    EXPECT_EQ(box.right - box.left, 600) << "60 % of the main window's width";
    EXPECT_EQ(box.bottom - box.top, 560) << "70 % of its height";
    EXPECT_EQ(form->rows.name.value, L"矩形_门槛");
    EXPECT_EQ(form->rows.stirrups.value, L"C12@150");
    EXPECT_EQ(form->rows.diagonals.value, L"2C16");
    EXPECT_EQ(form->rows.diagonalLength.value, L"1100");

    // The row takes the new name, but the member's own name is checked after closing: the editor
    // has to work on a copy for that to hold.
    form->rows.name.SetValue(L"改名");
    form->Close();
    RenFangBianJiPump();
    EXPECT_EQ(tx.commits, 0);
    EXPECT_EQ(sill->fields.name, L"矩形_门槛");
    // Bars are dropped on confirming, so after a plain close the list and the bar itself must both
    // be as before.
    EXPECT_EQ(sill->fields.straightBarIds, std::vector<std::uint64_t>{kBar});
    EXPECT_EQ(sill->fields.elevationOffset, 120);
    EXPECT_FALSE(bar.IsErased());
}

TEST_F(DoorDetailEditor, ConfirmWritesTheEditedDetailBackErasesTheBarsAndFollowsTheFloor) {
    Open();
    EXPECT_TRUE(form->rows.name.SetValue(L"RF_边门"));
    EXPECT_TRUE(form->rows.stirrups.SetValue(L"C10@100"));
    EXPECT_FALSE(form->rows.diagonals.SetValue(L"3C")) << "no diameter: refused";
    EXPECT_TRUE(form->rows.diagonals.SetValue(L"3C18"));
    // Accepted and then replaced, so the 900 checked below also shows that the last text typed is
    // the one that counts.
    EXPECT_TRUE(form->rows.diagonalLength.SetValue(L"abc")) << "any text; no number is 0";
    EXPECT_TRUE(form->rows.diagonalLength.SetValue(L"900"));
    // Called directly, as the button would do it, with null for the two arguments.
    form->OnConfirm(nullptr, nullptr);
    RenFangBianJiPump();
    EXPECT_TRUE(form->Hwnd() == nullptr || !IsWindowVisible(form->Hwnd())) << "closed";
    // Exactly one commit: the detail, the offset and the erased bar go through together.
    EXPECT_EQ(tx.commits, 1);
    EXPECT_EQ(sill->fields.name, L"RF_边门");
    wchar_t notation[sys::RebarAltDenseSpacingSpec::kFormatCapacity]{};
    sill->fields.stirrupSpec.Format(notation, true);
    EXPECT_STREQ(notation, L"C10@100");
    EXPECT_EQ(sill->fields.diagonalSpec.count, 3);
    EXPECT_EQ(sill->fields.diagonalLength, 900);
    // The marker 120 has become 0, because no floor with a support is set up in this test.
    EXPECT_EQ(sill->fields.elevationOffset, 0);
    // Both sides of the link are checked: the member no longer lists the bar, and the bar object
    // is marked as erased.
    EXPECT_TRUE(sill->fields.straightBarIds.empty());
    EXPECT_TRUE(bar.IsErased());
    EXPECT_EQ(sill->fields.outline.VertexCount(), 4) << "the section back in member coordinates";
}

// The document's editor as the member's edit action meets it: the form it is handed.
class DialogEditor final : public korvath::testing::NullEditor {
public:
    LRESULT ShowDialog(ui::Control* form) override {
        auto* shown = dynamic_cast<RenFang_BianJi*>(form);
        // Any other form is left unrecorded, so it would show as a missing entry in the lists the
        // test compares.
        if (shown == nullptr) return 0;
        memberIds.push_back(shown->memberId);
        // Read at the moment of the call, so the form must have taken the member's detail before
        // it is handed over.
        modes.push_back(shown->editorCanvas.mode);
        return 1;
    }
    std::vector<std::uint64_t> memberIds;
    std::vector<int> modes;
};

TEST_F(DoorDetailEditor, TheMembersEditActionShowsTheEditorModallyThroughTheDocumentsEditor) {
    sill->OpenEditor(); // no editor: nothing
    DialogEditor editor;
    project.document.editor = &editor;
    sill->OpenEditor();
    CMenLiangGouJian lintel(*Template(L"矩形_门梁"));
    lintel.DetailToSection();
    // Stored so that the lintel has an id of its own, which the editor must report as 0x882.
    project.document.database.Store(0x882, &lintel);
    lintel.OpenEditor();
    // The editor is local to this test while the document belongs to the fixture, so the pointer
    // is cleared before it would dangle.
    project.document.editor = nullptr;
    EXPECT_EQ(editor.memberIds, (std::vector<std::uint64_t>{kSill, 0x882}));
    EXPECT_EQ(editor.modes, (std::vector<int>{kDoorSillDetail, kDoorLintelDetail}));
    // Showing the editor without confirming must leave the database alone.
    EXPECT_EQ(tx.commits, 0);
}

} // namespace
} // namespace pellimor
