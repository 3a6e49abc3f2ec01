#include "tolvek/sys/builtin/builtin_classes.h"

#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_line3d.h"
#include "tolvek/sys/builtin/zr_mtext.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"

namespace sys {

void RegisterBuiltinClasses() {
    for (const ClassDescriptor* d : {&ZrLine2d::ClassDesc, &ZrLine3d::ClassDesc, &ZrText::ClassDesc,
                                     &ZrMText::ClassDesc, &ZrCircle::ClassDesc, &ZrAxisGrid::ClassDesc,
                                     &ZrMoldPolyline::ClassDesc})
        RegisterClassModule(d, "");
}

} // namespace sys
