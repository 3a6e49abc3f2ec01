// The write-back of the wall rebar editing form, the parts that need no database: the marks
// of the written-back vertical bars, the tolerance within which a partner bar's level is left
// alone, and the merging of a segment's vertical bars into graded objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/durvane/bars/cqiang_li_jin.h"

namespace durvane {

// "立筋@<spacing>" when the bar has no dowel length or ends in a bottom hook, else
// "立筋@<spacing>,下插<dowel>"; a mark without "立筋" stays as it is.
std::wstring WrittenBackMark(const std::wstring& mark, std::int32_t dowelLength, std::int32_t bottomLeg);
// A foot bar starts at the wall's bottom offset lowered by its dowel length.
bool IsFootBar(const CQiang_LiJin& bar);

// The marks of the write-back on every bar of the lists that is no foot bar.
void MarkWrittenBackBars(std::vector<std::vector<std::unique_ptr<CQiang_LiJin>>>& segments);

// A partner bar's meeting level is moved onto the edited bar's only when they are more than
// 10 mm apart.
bool PartnerLevelMoves(double partnerLevel, double editedLevel);

// The vertical bars of one list merged and graded; lengths of ordinary bars count the storey
// height from the top of their floor (their tops are stored from there).
void MergeVerticalBars(std::vector<std::unique_ptr<CQiang_LiJin>>& list, std::int32_t storeyHeight);

} // namespace durvane
