/*
 * Each query starts from a default that the document may overwrite through the pointer, so a
 * missing document or an unanswered query leaves the default in place.
 */
#include "tolvek/sys/plugin/project_bar_queries.h"

#include "tolvek/sys/app/document.h"

namespace sys {

std::int32_t ProjectStockLength(Document* document, GradeDiameter bar) {
    std::int32_t length = 9000;
    if (document != nullptr) document->Query(kQueryStockLength, &length, bar);
    return length;
}

std::int32_t ProjectCountRoundingThreshold(Document* document) {
    std::int32_t value = 5;
    if (document != nullptr) document->Query(kQueryCountRounding, &value);
    if (value == 10) return 0;
    if (value == 1) return 10;
    return value;
}

} // namespace sys
