// Every public header of the entity model and the drawing sink compiles on its own and
// together.
#include <gtest/gtest.h>

#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/draw_pen.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/grip_draw.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/entity/value_object.h"
#include "tolvek/sys/entity/variant.h"

TEST(Headers, RecordSizesAreFixed) {
    EXPECT_EQ(sizeof(sys::Variant), 16u);
    EXPECT_EQ(sizeof(sys::GradeDiameter), 2u);
    EXPECT_EQ(sizeof(sys::Color), 4u);
}
