// The ribbon definition's names of the check box, combo box, label and separator, which the
// definition loader builds through factories registered when the library loads:
//
//   <check_box id="32900" text="显示轴网"/>
//   <combo_box id="0" text="图层" width="40" edit="false" drop_down_height="200" selected="1">
//     <item text="图层0"/> <item text="图层1"/> ...
//   </combo_box>
//       text: the label before the box; width: the box's width in pixels (missing: the
//       default); selected: the index of the item shown (missing or outside: none).
//   <label text="当前图层"/>
//   <separator horizontal="false"/>
//
// Each also takes the attributes every element takes (id, text, keys, tooltip,
// description; see ribbon_resource_loader.h).
#pragma once

#include "platform/types.h"

// Registers the names with the loader; done once when the library loads, harmless again.
PLATFORM_API void RegisterRibbonElementKinds();
