/*
 * Picks a free bar's points, then fills the bar and adds it to the floor. The panel overload
 * passes FillFreeBar on as a callback, which runs after the last point, so a cancelled prompt
 * leaves the panel's number pattern where it was.
 */
#include "plugins/korvath/freebar/draw_free_bar.h"

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/freebar/alone_form_values.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/freebar/zrd_alone_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

bool DrawFreeBar(sys::Editor& editor, AloneFormValues& values, sys::Transaction* transaction)
{
    return DrawFreeBar(editor, values.spec, [&values](ZrdAlone& bar) { FillFreeBar(bar, values); }, transaction);
}

bool DrawFreeBar(sys::Editor& editor, std::wstring_view spec, const std::function<void(ZrdAlone&)>& fill,
                 sys::Transaction* transaction)
{
    ZrdAlone bar;
    // The specification must be set before the jig is built, since its form decides the jig's mode
    // and so how many points are asked for.
    bar.SetSpec(spec, true);
    ZrdAlone::ZrdAloneJig jig(bar.IsSpacingForm() ? ZrdAlone::ZrdAloneJig::kSpacingMode
                                                  : ZrdAlone::ZrdAloneJig::kCountMode,
                              &bar);
    do {
        sys::PromptPointResult answer;
        sys::Point2d p;
        if (!sys::AskPickedPoint(editor, jig.PromptText().c_str(), &jig, answer, &p)) return false;
        jig.AddPoint(p);
    } while (!jig.TryComplete());
    // The fill comes before the append, so the floor receives the member with its panel values.
    if (fill) fill(bar);
    return AppendEntityToFloor(&bar, transaction) != 0;
}

} // namespace korvath
