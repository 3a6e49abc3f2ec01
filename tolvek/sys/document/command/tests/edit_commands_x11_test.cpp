// The entity editing commands on a real X display: the parent test starts an X server of its
// own (Xvfb, a free display number) and runs the child test of this same program on it with
// the X11 driver (SYS_DOCUMENT_X11_CHILD set), where clicks go through the server. The child
// copies, moves, turns, mirrors and erases entities, undoes each, and copies them to the
// clipboard and pastes them into another floor; and it selects a line among other entities
// and reads the view's pixels back from the server to find its grips drawn where its ends
// project (with QUARNEL_DOC_SHOT naming a PNG file, the screen is also saved there with
// ImageMagick's import, for a person to look at). Without Xvfb the parent is skipped.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/document/command/entity_copies.h"
#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/tool/tool_get_point.h"

extern char** environ;

namespace {

using namespace edittest;

constexpr int kChildSeconds = 300;

bool IsChild() {
    return std::getenv("SYS_DOCUMENT_X11_CHILD") != nullptr;
}

TEST(EditCommandsOnX11, RunOnAnXServerOfTheirOwn) {
    if (IsChild()) GTEST_SKIP() << "the child runs the commands";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1024x768x24"}, "SYS_DOCUMENT_X11_CHILD",
                              "DISABLED_EditCommandsX11Child.*", kChildSeconds);
}

// ---- the screen, as the server shows it ----

// The grip square's colours: a blue face in a grey frame.
constexpr std::uint32_t kGripFace = 0x007FFF;
constexpr std::uint32_t kGripFrame = 0x5B5B5B;
// Per channel: the server's picture may round a colour that GL was handed.
constexpr int kColourTolerance = 12;

// What the view window shows, read from the server (the GL picture included): rows from the
// top, 0x00RRGGBB.
std::vector<std::uint32_t> ShownPixels(HWND window) {
    HDC screen = GetDC(window);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<std::uint32_t> out;
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, kWidth, kHeight, screen, 0, 0, SRCCOPY);
        const auto* p = static_cast<const std::uint32_t*>(bits);
        out.assign(p, p + static_cast<std::size_t>(kWidth) * kHeight);
        for (std::uint32_t& v : out)
            v &= 0xFFFFFF;
        SelectObject(copy, old);
        DeleteObject(bitmap);
    }
    DeleteDC(copy);
    ReleaseDC(window, screen);
    return out;
}

bool SameColour(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > kColourTolerance) return false;
    }
    return true;
}

// How many pixels within `reach` of the point (each way) match the test.
template <typename Test>
int CountNear(const std::vector<std::uint32_t>& image, POINT at, int reach, Test test) {
    if (image.size() != static_cast<std::size_t>(kWidth) * kHeight) return 0;
    const int cx = static_cast<int>(at.x), cy = static_cast<int>(at.y);
    int n = 0;
    for (int y = std::max(0, cy - reach); y <= std::min(kHeight - 1, cy + reach); ++y)
        for (int x = std::max(0, cx - reach); x <= std::min(kWidth - 1, cx + reach); ++x)
            n += test(image[static_cast<std::size_t>(y) * kWidth + x]) ? 1 : 0;
    return n;
}

int ColourNear(const std::vector<std::uint32_t>& image, POINT at, int reach, std::uint32_t colour) {
    return CountNear(image, at, reach, [&](std::uint32_t p) { return SameColour(p, colour); });
}

// Saves the whole screen as a PNG with ImageMagick's import; true when import succeeded.
bool SaveScreen(const std::string& path) {
    char importName[] = "import";
    char windowFlag[] = "-window";
    char rootName[] = "root";
    std::string target = path;
    char* argv[] = {importName, windowFlag, rootName, target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    if (!ownx::WaitFor(pid, 20, &status)) {
        ownx::Stop(pid);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ---- the child part, on the parent's X server ----

// Disabled in ordinary runs: only the parent starts it, on its own display.
class DISABLED_EditCommandsX11Child : public EditTest {
protected:
    void SetUp() override {
        if (!IsChild()) GTEST_SKIP() << "runs only on the parent's X server";
        // A question about the screen chooses the driver: X11, since DISPLAY is set; the
        // fixture's wish for the null driver then has no effect.
        GetSystemMetrics(SM_CXSCREEN);
        ASSERT_STREQ(PlatformDriverName(), "x11");
        EditTest::SetUp();
    }
};

TEST_F(DISABLED_EditCommandsX11Child, CopyMoveRotateMirrorEraseUndoAndPasteIntoAnotherFloor) {
    const std::uint64_t mark = AddMark(-200, 100);
    const std::uint64_t member = AddMember(-200, 200, 4, true);
    const std::vector<std::uint64_t> both{mark, member};
    int undos = UndoCount();

    // Move, then undo.
    Select(both);
    document_->RunCommandByName("Move");
    EXPECT_EQ(PointAnswer(0, -300), L"指定基点");
    EXPECT_EQ(PointAnswer(300, -100), L"指定下一点");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Stored<Mark>(mark)->data.at.x, 100.0);
    EXPECT_EQ(UndoCount(), ++undos);
    ASSERT_TRUE(document_->Undo());
    --undos;
    EXPECT_EQ(Stored<Mark>(mark)->data.at.x, -200.0);

    // Copy twice, then undo the second placement.
    Select(both);
    document_->RunCommandByName("Copy");
    PointAnswer(0, -300);
    PointAnswer(200, -100);
    PointAnswer(-200, -400);
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Listed().size(), 6u);
    undos += 2;
    ASSERT_TRUE(document_->Undo());
    --undos;
    EXPECT_EQ(Listed().size(), 4u);

    // Rotate by a typed quarter turn about the origin, then undo.
    Select({mark});
    document_->RunCommandByName("Rotate");
    PointAnswer(0, 0);
    Type(L"90");
    ASSERT_TRUE(WaitIdle());
    EXPECT_NEAR(Stored<Mark>(mark)->data.at.x, -100.0, 1e-6);
    EXPECT_NEAR(Stored<Mark>(mark)->data.at.y, -200.0, 1e-6);
    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Stored<Mark>(mark)->data.at.x, -200.0);

    // Mirror across the y axis, then undo.
    Select({mark});
    document_->RunCommandByName("Mirror");
    PointAnswer(0, 0);
    PointAnswer(0, 300);
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> mirrored = Listed();
    ASSERT_EQ(mirrored.size(), 5u);
    EXPECT_NEAR(Stored<Mark>(mirrored.back())->data.at.x, 200.0, 1e-9);
    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Listed().size(), 4u);

    // Erase, then undo.
    Select({member});
    document_->RunCommandByName("Erase");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Stored<MarkMember>(member), nullptr);
    ASSERT_TRUE(document_->Undo());
    EXPECT_NE(Stored<MarkMember>(member), nullptr);
    EXPECT_EQ(UndoCount(), undos);

    // To the clipboard and into the next floor, where the entities arrive equal.
    Select(both);
    document_->CopyToClipboard();
    sys::InDatabase* db = document_->GetInDatabase();
    db->SetCurrentFloor(db->NextFloorId(db->CurrentFloorId()));
    document_->RunCommand(&sys::DocumentA::PasteEntity);
    EXPECT_EQ(PointAnswer(-200, 100), L"指定插入点");
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> pasted = Listed();
    ASSERT_EQ(pasted.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto* copy = static_cast<sys::Entity*>(db->GetObject(pasted[i]));
        std::unique_ptr<sys::Entity> expected =
            sys::SerialisedEntityCopy(*static_cast<sys::Entity*>(db->Lookup(both[i])));
        sys::ForgetBars(*expected);
        expected->SetBlockHandle(copy->BlockId());
        EXPECT_TRUE(sys::SameSerialisation(expected.get(), copy)) << i;
    }
    ASSERT_TRUE(document_->Undo());
    EXPECT_TRUE(Listed().empty());
}

TEST_F(DISABLED_EditCommandsX11Child, TheSelectedLinesGripsAreDrawnWhereItsEndsAre) {
    ASSERT_NE(document_->Context(), nullptr) << "no GL context for the view window";
    const Point2d start(-400, -200);
    const Point2d end(-100, 100);
    sys::ZrLine2d line(start, end);
    const std::uint64_t lineId = AddObject(line);
    const Point2d centre(250, 80);
    sys::ZrCircle circle(centre, 150);
    AddObject(circle);
    sys::ZrText text(L"一层平面 A-1", Point2d(-450, 300), 60.0f);
    AddObject(text);
    AddMark(150, -300);

    ClickModel(-250, -50); // the line's middle: selects it and gathers its grips
    ASSERT_EQ(document_->Selection(), std::vector<std::uint64_t>{lineId});
    ASSERT_EQ(document_->Grips().Count(), 2u);

    // The cursor off the view, so that its crosshair crosses no grip, then a frame.
    MoveTo(5000, 5000);
    ASSERT_TRUE(doctest::PumpUntil([] {
        POINT at{};
        GetCursorPos(&at);
        return at.x >= kWidth || at.y >= kHeight;
    }));
    document_->Redraw();

    const POINT grips[] = {PixelOf(start.x, start.y), PixelOf(end.x, end.y)};
    std::vector<std::uint32_t> image;
    // GL reaches the server on a connection of its own: pump until its picture has arrived.
    const bool painted = doctest::PumpUntil([&] {
        image = ShownPixels(view_);
        return std::all_of(std::begin(grips), std::end(grips),
                           [&](POINT p) { return ColourNear(image, p, 2, kGripFace) > 0; });
    });
    ASSERT_EQ(image.size(), static_cast<std::size_t>(kWidth) * kHeight) << "the view's pixels were not read";
    EXPECT_TRUE(painted);
    for (const POINT& p : grips) {
        // The face is 10 pixels square about the grip, the frame a pixel wide around it.
        EXPECT_GE(ColourNear(image, p, 4, kGripFace), 49) << "grip face at " << p.x << "," << p.y;
        EXPECT_GE(ColourNear(image, p, 6, kGripFrame), 20) << "grip frame at " << p.x << "," << p.y;
        EXPECT_EQ(ColourNear(image, POINT{p.x + 10, p.y + 10}, 1, kGripFace), 0) << "the square ends";
    }
    // The line between its grips and the circle are drawn; the circle, not selected, has no grip.
    const auto ink = [](std::uint32_t p) { return p != 0; };
    EXPECT_GT(CountNear(image, PixelOf(-250, -50), 2, ink), 0) << "the line";
    EXPECT_GT(CountNear(image, PixelOf(centre.x + 150, centre.y), 2, ink), 0) << "the circle";
    EXPECT_EQ(ColourNear(image, PixelOf(centre.x, centre.y), 8, kGripFace), 0)
        << "no grip at the circle's centre";

    if (const char* shot = std::getenv("QUARNEL_DOC_SHOT"); shot && *shot) {
        EXPECT_TRUE(SaveScreen(shot)) << "import could not save the screen to " << shot;
    }
}

} // namespace
