#include "plugins/durvane/forms/member_window_openers.h"

#include <cmath>
#include <vector>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/forms/coping_dialog_values.h"
#include "plugins/durvane/forms/form_erci_qqg.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/forms/form_ydj.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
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

// The form works on the wall itself; the editor shows it modally.
void OpenWallRebarEditor(CQiangGouJian& wall) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    Form_QGangJin form(&wall);
    editor->ShowDialog(&form);
}

void DrawWallLayout(const CQiangGouJian& wall, sys::VectorImage& image) {
    // The hidden form only reads the wall: nothing is written back from it.
    Form_QGangJin form(const_cast<CQiangGouJian*>(&wall));
    CQiangGouJian_CS_Zu& canvas = form.elevationView;
    canvas.leftToRight = false;
    canvas.Build();
    const int rows = wall.RowCount();
    const int count = static_cast<int>(wall.segments.size());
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

void EditCopingInDialog(std::int32_t& kind, QiangCopingSpec& coping) {
    CopingDialogValues& values = ModuleCopingDialogValues();
    values.kind = kind;
    if (values.kind == QiangCopingSpec::kCopingBars) values.bars = coping;
    if (values.kind == QiangCopingSpec::kCopingBeam) values.beam = coping;
    Form_YDJ dialog;
    sys::Application* host = Host();
    dialog.ShowDialog(host != nullptr ? host->GetMainWindow() : nullptr);
    kind = values.kind;
    coping = values.kind == QiangCopingSpec::kCopingBeam ? values.beam : values.bars;
}

// The form works on copies of the rows and openings; the editor shows it modally, and it
// writes the wall back in its own transaction only when the user saves.
void OpenSecondaryWallEditor(ErCiCGGQiangGj& wall) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    Form_ErciQQG form(&wall);
    editor->ShowDialog(&form);
}

} // namespace durvane
