// The elevation's own part of the wall's layout drawing (排布图): outline, levels, openings,
// row labels and dimensions.
#include <cmath>
#include <cstdio>
#include <string>

#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/elevation/elevation_openings.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {

namespace {

// Used for the 45-degree turn of the slanting strokes in AddWallDimension.
constexpr double kCqiangGouJianCsZuExportPi = 3.14159265358979323846;

float F(double v) { return static_cast<float>(v); }

void Text(sys::VectorImage& image, double x, double y, const std::wstring& text, double height, double angle,
          int alignment) {
    image.AddText(F(x), F(y), text.c_str(), F(height), F(angle), alignment, 1.0f);
}

std::wstring CqiangGouJianCsZuExportLevelText(double level) {
    wchar_t text[64] = {};
    // The level comes in mm and is shown in metres with three decimals: 2950 gives "2.950m".
    std::swprintf(text, 64, L"%0.3fm", level / 1000.0);
    return text;
}

} // namespace

void AddLevelMark(sys::VectorImage& image, double x, double y, double s) {
    // The tip lies one s below y. ExportOutline passes y = bottom + 100 with s = 100, so the tip
    // touches (100, bottom) and the long stroke ends at x = -500, where the level text starts.
    const float xy[] = {F(x), F(y), F(x + s), F(y - s), F(x + 2 * s), F(y), F(x - 5 * s), F(y)};
    image.AddPolyline(xy, 4, false);
}

void AddWallDimension(sys::VectorImage& image, double x1, double y1, double x2, double y2, double L, int value,
                      int spacing) {
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    // The direction is divided by the length, so two equal points draw nothing.
    if (length <= 0.0) return;
    const double qx = dx / length, qy = dy / length;
    // n starts as the left normal of the direction. The value's text stands on the side away from
    // n and the longer part of the extension lines (0.7 * L against 0.3 * L) lies along n. For the
    // row's length, drawn left to right with a spacing, n points up; for the height, drawn upwards
    // with spacing 0, it is turned round to point right.
    double nx = -qy, ny = qx;
    if (spacing == 0) nx = -nx, ny = -ny;
    image.AddLine(F(x1 - 0.3 * L * qx), F(y1 - 0.3 * L * qy), F(x2 + 0.3 * L * qx), F(y2 + 0.3 * L * qy));
    for (const auto& [px, py] : {std::pair{x1, y1}, std::pair{x2, y2}})
        image.AddLine(F(px - 0.3 * L * nx), F(py - 0.3 * L * ny), F(px + 0.7 * L * nx), F(py + 0.7 * L * ny));
    // This width is meant for the slanting strokes and stays set on the image after the call, so
    // ExportOutline sets 1 again before the openings. With L = 200 the width is 10 and a stroke is
    // 60 long.
    image.SetLineWidth(F(0.05 * L));
    const double c = std::cos(kCqiangGouJianCsZuExportPi / 4), s = std::sin(kCqiangGouJianCsZuExportPi / 4);
    double tx = qx * c - qy * s, ty = qx * s + qy * c;
    if (spacing == 0) tx = -tx, ty = -ty;
    for (const auto& [px, py] : {std::pair{x1, y1}, std::pair{x2, y2}})
        image.AddLine(F(px - 0.15 * L * tx), F(py - 0.15 * L * ty), F(px + 0.15 * L * tx), F(py + 0.15 * L * ty));
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, angle = std::atan2(qy, qx);
    Text(image, mx - 80 * nx, my - 60 * ny, std::to_wstring(value), 100, angle, 5);
    if (spacing != 0) Text(image, mx - 110 * nx, my + 70 * ny, L"@" + std::to_wstring(spacing), 100, angle, 5);
}

void CQiangGouJian_CS_Zu::ExportOutline(sys::VectorImage& image) const {
    if (form == nullptr || form->wall == nullptr) return;
    const CQiangGouJian& wall = *form->wall;
    image.SetColor(0xD2691E);
    image.SetLayer(L"墙轮廓");
    image.SetLineWidth(1);
    AddLevelMark(image, 0, bottom + 100, 100);
    Text(image, -500, bottom + 110, CqiangGouJianCsZuExportLevelText(floorBottom + bottom), 100, 0, 0);
    image.SetColor(0xFFFFFF);
    const float outline[] = {0, F(bottom), F(length), F(bottom), F(length), F(top), 0, F(top)};
    image.AddPolyline(outline, 4, true);
    float x0 = 0, y0 = 0;
    // Read after the outline has gone in and before the dimension does, so the place of the
    // dimension depends on this order.
    image.GetOrigin(&x0, &y0);
    AddWallDimension(image, 0, y0 - 300, length, y0 - 300, 200, static_cast<int>(length),
                     wall.LayerSpecAt(form->currentRow).vertical.Spacing());
    image.SetLineWidth(1);
    image.SetColor(0xFF0000);
    const auto e = static_cast<std::size_t>(form->currentSegment);
    // SegmentOpeningLines reads path[e + 1], so a segment without an end vertex stops here. A
    // negative currentSegment has become a huge index and stops here too. The outline and the
    // dimension are already drawn by then.
    if (e >= wall.segments.size() || e + 1 >= wall.path.size()) return;
    for (const ElevationLine& line : SegmentOpeningLines(wall, e, form->currentRow, origin))
        image.AddLine(F(line.from.x), F(line.from.y), F(line.to.x), F(line.to.y));
}

void CQiangGouJian_CS_Zu::ExportRowLabels(sys::VectorImage& image) const {
    if (form == nullptr || form->wall == nullptr) return;
    const CQiangGouJian& wall = *form->wall;
    image.SetColor(0xFFFFFF);
    image.SetLineWidth(1);
    float x0 = 0, y0 = 0;
    image.GetOrigin(&x0, &y0);
    // The division is done in integers: bottom 0 and top 2901 give 1450.
    const double middle = (top + bottom) / 2;
    std::wstring label;
    wall.GetLabel(&label);
    Text(image, x0 - 400, middle, label, 100, 0, 2);
    const int row = form->currentRow;
    // Row 0 is tested first, so the row of a single-row wall is named 内侧.
    const wchar_t* name = row == 0 ? L"内侧" : wall.RowCount() == row + 1 ? L"外侧" : L"中层";
    Text(image, x0 - 500, middle - 140, name, 100, 0, 2);
    AddWallDimension(image, x0 - 200, bottom, x0 - 200, top, 200, top - bottom, 0);
}

} // namespace durvane
