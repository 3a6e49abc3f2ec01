// The wall's layout drawing (排布图): the elevations of the rebar editing form, built hidden,
// segment by segment side by side and row by row one above the other, 500 apart.
#include <cmath>
#include <vector>

#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/entry/wall_registration.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {

namespace {

// Appends the part `gap` beyond the whole's far side, truncated to whole millimetres: beside it
// along x at y 0, or above it at x 0. The minimum corner of an empty whole is (0, 0).
void Place(sys::VectorImage& whole, const sys::VectorImage& part, bool beside, float gap) {
    float x0 = 0, y0 = 0;
    whole.GetOrigin(&x0, &y0);
    const float x = beside ? std::trunc(x0 + whole.Width()) + gap : 0.0f;
    const float y = beside ? 0.0f : std::trunc(y0 + whole.Height()) + gap;
    whole.AppendImage(part, x, y, 1.0f);
}

} // namespace

void CQiangGouJian::DrawLayout(sys::VectorImage& image) const {
    if (!HasBars() || IsFormworkEdition()) return;
    // The hidden form only reads the wall: nothing is written back from it.
    Form_QGangJin form(const_cast<CQiangGouJian*>(this));
    CQiangGouJian_CS_Zu& canvas = form.elevationView;
    canvas.leftToRight = false;
    canvas.Build();
    const int rows = RowCount();
    const int count = static_cast<int>(segments.size());
    for (int r = 0; r < rows; ++r) {
        sys::VectorImage rowImage;
        for (int s = 0; s < count; ++s) {
            if (r != 0 || s != 0) {
                std::vector<CQiang_SPGangJin*> shown;
                canvas.CollectHorizontalBars(shown);
                form.ReturnHorizontalBars(shown);
                form.currentSegment = s;
                form.currentRow = r;
                canvas.Rebuild();
            }
            sys::VectorImage segmentImage;
            std::vector<double> places, levels;
            for (const auto& entry : canvas.shapes) {
                if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
                auto* shape = dynamic_cast<QiangGj_LiSp_Shape*>(entry->shape);
                if (shape == nullptr || shape->Kind() < 0 || shape->Kind() > 2) continue;
                shape->ExportGroup(segmentImage, shape->Kind() == 1 ? levels : places);
            }
            canvas.ExportOutline(segmentImage);
            if (s == 0) canvas.ExportRowLabels(segmentImage);
            Place(rowImage, segmentImage, true, 500.0f);
        }
        Place(image, rowImage, false, 500.0f);
    }
}

} // namespace durvane
