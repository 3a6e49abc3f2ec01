// A flight's bar entities stored in the transaction and listed on the floor: one entity, and
// the distribution bars of a section drawn with figures, which follow its figures instead of
// the plain distribution set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/mirvale/staircalc/duan_mian_data.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class BlockTable;
class Entity;
class Transaction;
} // namespace sys

namespace mirvale {

// Added to the transaction, then to the floor (when there is one) and the handles (when
// asked); a bar the transaction refuses goes nowhere.
void StoreFlightBar(sys::Transaction& transaction, sys::BlockTable* floor, sys::Entity& bar,
                    std::vector<std::uint64_t>* ids);

// One set along each figure at the bottom layer's positions (the layout's first
// distributionCount ones), hooked as its figure.
void StoreFigureDistributionBars(sys::Transaction& transaction, sys::BlockTable* floor, std::uint64_t ownerId,
                                 const sys::RebarSpacingSpec& spec, const std::wstring& name,
                                 const std::vector<GuJin_Base>& figures, const FlightBarLayout& layout,
                                 std::vector<std::uint64_t>* ids);

} // namespace mirvale
