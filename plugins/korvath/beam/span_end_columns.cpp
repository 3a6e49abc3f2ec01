/*
 * Holds one process-wide maker pointer, read and replaced through the same reference.
 */
#include "plugins/korvath/beam/span_end_columns.h"

namespace korvath {

SpanEndColumnsMaker& SpanEndColumnsOfCalculation() {
    static SpanEndColumnsMaker maker = nullptr;
    return maker;
}

} // namespace korvath
