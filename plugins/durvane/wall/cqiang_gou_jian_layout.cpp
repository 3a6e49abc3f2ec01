// STUB: the wall's layout drawing is the elevations of the rebar editing form (Form_QGangJin
// with its elevation canvas), segment by segment and row by row. Until that form exists the
// wall draws nothing here: the layout export then sends no drawing and only opens the folder.
#include "plugins/durvane/wall/cqiang_gou_jian.h"

#include "tolvek/sys/quick/vector_image.h"

namespace durvane {

void CQiangGouJian::DrawLayout(sys::VectorImage&) const {}

} // namespace durvane
