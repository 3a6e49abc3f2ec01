// 标尺: the free rulers the user places on the editor's canvas, two measured points and one
// that places the dimension line, each ruler one undo record.
#include <memory>

#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/editor_announcements.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_biao_chi_shape.h"

namespace korvath {

QuickBiaoChiShape* BeamEditAddRuler(BeamEditCanvas& canvas, const sys::Point2d& start, const sys::Point2d& end,
                                    const sys::Point2d& place) {
    auto ruler = std::make_unique<QuickBiaoChiShape>(start, end, place);
    QuickBiaoChiShape* made = ruler.get();
    EditorState().WithShapes([&] {
        canvas.BeginRecord();
        canvas.AddShape(ruler.release());
        canvas.EndRecord();
    });
    canvas.Redraw();
    return made;
}

void AddRulerCommand(sys::QuickDraw* canvas) {
    auto* edit = dynamic_cast<BeamEditCanvas*>(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(2);
    for (;;) {
        // The jig lives here, on the command's stack, for as long as the prompt that shows it.
        QuickBiaoChiShape::BiaoChiJig jig;
        if (edit->GetPoint(L"指定起点", &jig.start, nullptr) != 1) return;
        if (edit->GetPointWithBase(L"指定终点", jig.start, &jig.end, nullptr) != 1) return;
        sys::Point2d place;
        if (edit->GetPointWithJig(L"指定点", &jig, &place, nullptr) != 1) return;
        BeamEditAddRuler(*edit, jig.start, jig.end, place);
    }
}

} // namespace korvath
