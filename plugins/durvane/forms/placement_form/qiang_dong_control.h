// QiangDong_Control: the page "墙洞" of the placement form: the height, sill level and
// strengthening bars of new openings, and the buttons that cut openings into placed walls and
// remove them again. The commands read the texts when they run, after the points are picked.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

namespace durvane {

struct WallPathVertex;

class QiangDong_Control final : public ui::GroupBox {
public:
    QiangDong_Control();
    ~QiangDong_Control() override;

    void OnSize(int width, int height) override;
    // The box that lost the focus after a change: the height (1 to 999999999) or sill level
    // (-99999999 to 999999999) taken, shown as a whole number of millimetres, or refused in a
    // message box naming the box, the text and the range, the box showing what it held; a
    // rounding said on the prompt line. The bars box shows its text trimmed, or its default.
    void OnEditFinished(ui::Control* sender, void* args);
    void OnPlaceClick(ui::Control* sender, void* args);
    void OnDeleteClick(ui::Control* sender, void* args);

    ui::Label heightLabel, sillLabel, barsLabel;
    ui::TextBox heightBox, sillBox, barsBox;
    ui::Button placeButton, deleteButton;
};

// The distance of point p along the segment from a (with its bulge) to b, measured from a:
// straight from a for a straight segment (p not projected), along the arc for an arc.
double OpeningDistanceAlong(const WallPathVertex& a, const WallPathVertex& b, const sys::Point2d& p);

void CmdPlaceQiangDong();
void CmdDeleteQiangDong();

} // namespace durvane
