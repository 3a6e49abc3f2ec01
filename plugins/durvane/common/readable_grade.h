// Which grade codes the wall module's notation cells may take. Notations are shown with grade
// letters, and the letter of the last code (10, "J") is read by none of the notation readers,
// so a notation of that grade would not come back from its own text: the readers of typed
// wall notations refuse it.
#pragma once

namespace durvane {

constexpr int kLastReadableGrade = 9;

constexpr bool IsReadableGrade(int grade) {
    return grade >= 1 && grade <= kLastReadableGrade;
}

} // namespace durvane
