/*
 * Replaces the base record's starting pile distances while a derived record is constructed.
 */
#include "plugins/haldric/pilecap/isosceles_three_pile_data.h"

namespace haldric {

IsoscelesThreePileData::IsoscelesThreePileData() {
    rowToApex = 1500;
    pileSpacing = 1750;
}

} // namespace haldric
