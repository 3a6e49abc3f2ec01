/*
 * Draws a building's floors as a horizontal grid, both for the window and for the exported
 * drawing. The two go through the template DrawGrid, which is given callables for lines, texts and
 * colours, so a change to the grid shows in both outputs. The line ends come from the window's
 * client edges in world coordinates, which ties the length of the lines to the current view. The
 * jig draws the schematic being placed at the cursor.
 */
#include "plugins/pellimor/views/cshi_yi_tu.h"

#include <cstdio>
#include <string>

#include "platform/windows.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {

namespace {

constexpr int kFloorLine = 0xd2691e;
constexpr int kThirdLine = 0x565656;
constexpr int kWhite = 0xffffff;
constexpr double kFloorTextHeight = 200;

std::wstring Metres(std::int32_t height) {
    wchar_t text[32] = {};
    // Heights are millimetres and are shown in metres: 2850 gives "2.85m".
    std::swprintf(text, 32, L"%0.2fm", height * 0.001);
    return text;
}

// The grid for the canvas or for the export; the export always has its lines.
template <typename Line, typename Text, typename Color>
void DrawGrid(const std::vector<SchematicFloor>& floors, double left, double right, bool lines, Line line,
              Text text, Color color) {
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const SchematicFloor& f = floors[i];
        // Measuring leaves the lines out: they span the window, so their extent would follow the
        // view instead of the content.
        if (lines) {
            color(kFloorLine);
            // A floor draws its bottom line, which also closes the floor below it; the last one
            // adds its top. Elevation 3000 and height 3000 put the lines at 3000, 3999 and 4998,
            // and at 6000 too if the floor is the last.
            if (i + 1 == floors.size()) line(left, f.elevation + f.height, right, f.elevation + f.height);
            line(left, f.elevation, right, f.elevation);
            color(kThirdLine);
            line(left, f.elevation + f.height * 0.333, right, f.elevation + f.height * 0.333);
            line(left, f.elevation + f.height * 0.666, right, f.elevation + f.height * 0.666);
        }
        color(kWhite);
        // The height goes one text height below the name: for that same floor the name is at 4500
        // and the height at 4300.
        text(Metres(f.height), -1000.0, f.elevation + f.height * 0.5 - 200);
        text(f.name, -1000.0, f.elevation + f.height * 0.5);
    }
}

} // namespace

void CShiYiTu::ClientEdges(double* left, double* right) {
    *left = 0;
    *right = 0;
    if (window == nullptr || renderer == nullptr) return;
    RECT client{};
    GetClientRect(window, &client);
    *left = ScreenToWorld(client.left, 0).x;
    *right = ScreenToWorld(client.right, 0).x;
}

void CShiYiTu::DrawUnder(IRender* r, bool measuring) {
    if (r == nullptr) return;
    double left = 0;
    double right = 0;
    ClientEdges(&left, &right);
    DrawGrid(
        floors, left, right, !measuring,
        [r](double x1, double y1, double x2, double y2) {
            const sys::Point2d a(x1, y1);
            const sys::Point2d b(x2, y2);
            r->DrawLine(a, b);
        },
        [r](const std::wstring& text, double x, double y) {
            const sys::Point2d at(x, y);
            r->DrawText(text.c_str(), static_cast<int>(text.size()), at, kFloorTextHeight, 0, 0, 1.0);
        },
        [r](int rgb) { r->SetColor(rgb); });
}

void DrawBackgroundToImage(CShiYiTu& canvas, sys::VectorImage& image) {
    double left = 0;
    double right = 0;
    canvas.ClientEdges(&left, &right);
    image.SetLineWidth(1);
    DrawGrid(
        canvas.floors, left, right, true,
        [&image](double x1, double y1, double x2, double y2) {
            image.AddLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                          static_cast<float>(y2));
        },
        [&image](const std::wstring& text, double x, double y) {
            image.AddText(static_cast<float>(x), static_cast<float>(y), text.c_str(),
                          static_cast<float>(kFloorTextHeight), 0.0f, 0, 1.0f);
        },
        [&image](int rgb) { image.SetColor(rgb); });
}

void CShiYi_Jig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT&) {
    if (shape_ == nullptr || renderer == nullptr) return;
    // Only the cursor's x is used, cut to a whole number: 1250.8 gives 1250.
    shape_->position = static_cast<std::int32_t>(cursor.x);
    shape_->Draw(renderer, false);
    (void)canvas_;
}

} // namespace pellimor
