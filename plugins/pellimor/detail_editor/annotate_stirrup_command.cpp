/*
 * Prompts in a loop for a stirrup point and an insertion point, previewing through a jig, until
 * either prompt returns something other than 1. Each pair of points becomes an annotation built by
 * MakeStirrupAnnotation, which is added to the canvas through the form's RunOnUiThread before the
 * stirrups look for their links.
 */
#include "plugins/pellimor/detail_editor/annotate_stirrup_command.h"

#include <vector>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/draw_zhu_jin.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"

namespace pellimor {

namespace {

constexpr int kAnnotationPreview = 25;

bool IsStirrup(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<GuJin_TuY*>(shape) != nullptr;
}

} // namespace

std::unique_ptr<YinXianBZ_TuY> MakeStirrupAnnotation(DaYang_Quick& canvas, const sys::Point2d& p,
                                                     const sys::Point2d& q,
                                                     const sys::RebarAltDenseSpacingSpec& notation) {
    auto annotation = std::make_unique<YinXianBZ_TuY>();
    annotation->ownerDrawing = &canvas;
    annotation->SetVertices({p});
    annotation->SetAnchor(q);
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    notation.Format(text, false);
    // The qualified name calls the base version directly, whatever override the annotation's class
    // may have.
    annotation->BiaoZhu_Base::SetText(text);
    return annotation;
}

void AnnotateStirrup(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    for (;;) {
        Draw_ZhuJin jig;
        jig.mode = kAnnotationPreview;
        jig.form = &form;
        sys::QuickDraw::IShape* shape = nullptr;
        sys::Point2d p;
        std::wstring typed;
        if (canvas->GetShape(L"指定箍筋", &IsStirrup, &shape, &p, &typed) != 1) return;
        jig.points.emplace_back(p);
        sys::Point2d q;
        if (canvas->GetPointWithJig(L"指定插入点", &jig, &q, nullptr) != 1) return;
        // The lambda holds p and q by reference, so it has to run before this pass of the loop
        // ends.
        form.RunOnUiThread([&] {
            canvas->BeginRecord();
            // release() ends the unique_ptr's hold, so the canvas has the raw pointer from here.
            canvas->AddShape(MakeStirrupAnnotation(*canvas, p, q, canvas->stirrupSpec).release());
            std::vector<GuJin_TuY*> stirrups;
            canvas->CollectStirrups(stirrups);
            for (GuJin_TuY* stirrup : stirrups) {
                // The undo record has to take the stirrup as it was before LinkAnnotation runs on
                // it.
                canvas->RecordModify(stirrup);
                stirrup->LinkAnnotation();
            }
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

} // namespace pellimor
