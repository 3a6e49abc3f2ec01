// The project's bar rules that the modules ask the document for by the same codes: the stock
// length of a bar type, and the count rounding that decides when a remainder of a spacing
// adds one more bar.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

class Document;

// The document queries that answer them.
inline constexpr int kQueryCountRounding = 11;
inline constexpr int kQueryStockLength = 15;

// The stock length of the bar type (mm); 9000 without a document or an answer.
std::int32_t ProjectStockLength(Document* document, GradeDiameter bar);

// The count-rounding setting (5 without a document or an answer) as a threshold: setting 10
// is 0 and setting 1 is 10, any other stands for itself.
std::int32_t ProjectCountRoundingThreshold(Document* document);

} // namespace sys
