// The texts that the two schematics of the placement dialog (承台放置) show at their ID'd
// places, and how a text committed in place, or a click in the check box "分布筋", changes the
// values the dialog holds. The page code tells the schematics apart: 5 the three-pile cap,
// 3 the hexagonal cap; any other code has no values.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugins/haldric/placement/placement_values.h"
#include "tolvek/ui/text/typed_number.h"

namespace haldric {

inline constexpr int kThreePilePage = 5;
inline constexpr int kHexagonPage = 3;
// A value text holds this many wide characters with its terminator; longer texts are cut.
inline constexpr std::size_t kSchematicValueRoom = 20;

// Writes the value's text into buffer (kSchematicValueRoom characters) and answers its length;
// for the check box answers its state and writes nothing; 0 for an ID without a value.
int GetSchematicValue(const PlacementValues& values, std::uint16_t id, int pageCode, wchar_t* buffer);
// Applies a committed text (null: the check box was ticked and is now cleared). A size is the
// whole number at the front of the text, 0 for none, taken without a word; only a size the cap
// cannot be built of (see the sizes' fields) is not taken, the answer naming the size, the text
// and the range, and the record keeps its size. Every other edit answers taken.
ui::TypedNumber SetSchematicValue(PlacementValues& values, std::uint16_t id, const wchar_t* text, int pageCode);
// The name a refusal of the size at `id` is shown under; empty for an ID that is no size.
const wchar_t* SchematicSizeName(std::uint16_t id, int pageCode);

} // namespace haldric
