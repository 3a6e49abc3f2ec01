// The rebuild of a neighbouring wall's vertical bars after another wall's bars were edited or
// closed at the top: the bars as one-record copies, and for every bar that stands on nothing
// below a section-change dowel (立筋变截面插筋) reaching down from its foot; then the wall's
// vertical bars replaced by them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/cqiang_li_jin.h"

namespace sys {
class Database;
class Transaction;
} // namespace sys

namespace durvane {

class CQiangGouJian;

// The grades the dowel length is evaluated with: those of the wall below.
struct DowelGrades {
    std::int32_t seismic = 0;
    std::int32_t concrete = 0;
};

// One copy per position record of every vertical bar of the wall, in list and record order.
std::vector<std::unique_ptr<CQiang_LiJin>> SingleRecordCopies(sys::Database& database, const CQiangGouJian& wall);
// For each copy given that is no dowel and has no partner below: its partner offset cleared
// and a dowel appended, straight, without joint, from the wall's bottom offset lowered by the
// dowel length up to the copy's foot.
void AddSectionChangeDowels(std::vector<std::unique_ptr<CQiang_LiJin>>& copies, const CQiangGouJian& wall,
                            const DowelGrades& grades);
// The stored wall's vertical bars erased and the list stored in their place (emptied).
void ReplaceVerticalBars(sys::Transaction& transaction, std::uint64_t wallId,
                         std::vector<std::unique_ptr<CQiang_LiJin>>& bars);

} // namespace durvane
