/*
 * Maps the value ids of five schematics onto the fields of one shared parameter set, for display
 * and for editing. Both directions first resolve id and user data to a Field through the same
 * tables; dimensions then go through a pointer to their integer, the other fields through a
 * switch. Reading formats a private copy, while writing changes the shared set under the lock.
 */
#include "plugins/pellimor/caps/cap_placement_parameters.h"

#include <cstdint>
#include <string>

#include "plugins/pellimor/caps/cap_dimension_text.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {

namespace {

// A value's name independent of where a schematic shows it: the slope height is id 2 under user
// data 1 but id 3 under user data 4. kNone stands for an id that shows nothing.
enum class Field {
    kNone,
    kAnchorage,
    kSlopeHeight,
    kSlopeWidth,
    kRadialBars,
    kSlopeHoops,
    kPanelHeight,
    kPanelWidth,
    kPanelHoops,
    kXBars,
    kYBars,
};

// The schematic's value ids by kind (user data 1 to 5).
Field FieldOf(int id, int userData) {
    using F = Field;
    // An entry's position is its id less one, so the order within these tables binds ids to fields
    // and must follow the schematics.
    static const F kSingle[] = {F::kAnchorage, F::kSlopeHeight, F::kSlopeWidth, F::kRadialBars, F::kSlopeHoops};
    static const F kVariable[] = {F::kPanelHeight, F::kSlopeHeight, F::kSlopeWidth,
                                  F::kRadialBars,  F::kSlopeHoops,  F::kPanelWidth};
    static const F kPanel[] = {F::kAnchorage, F::kPanelHeight, F::kPanelWidth, F::kPanelHoops, F::kXBars, F::kYBars};
    static const F kSlopePanel[] = {F::kAnchorage,  F::kPanelHeight, F::kSlopeHeight, F::kSlopeWidth, F::kRadialBars,
                                    F::kPanelHoops, F::kSlopeHoops,  F::kXBars,       F::kYBars,      F::kPanelWidth};
    // The empty first entry keeps the later ids in place; id 1 of a cage reads blank and ignores
    // edits.
    static const F kCage[] = {F::kNone, F::kPanelHeight, F::kPanelWidth, F::kPanelHoops, F::kXBars, F::kYBars};
    // The pointer loses the table's length, so n has to match it. Id 3 under user data 3 gives
    // kPanel[2], the panel width; id 0, a negative id or one past n gives kNone.
    const auto pick = [id](const F* table, int n) { return id >= 1 && id <= n ? table[id - 1] : F::kNone; };
    switch (userData) {
    case 1:
        return pick(kSingle, 5);
    case 2:
        return pick(kVariable, 6);
    case 3:
        return pick(kPanel, 6);
    case 4:
        return pick(kSlopePanel, 10);
    case 5:
        return pick(kCage, 6);
    default:
        return F::kNone;
    }
}

// Points into the set passed in, so the pointer lasts no longer than that set. Null means that the
// field is not a dimension.
std::int32_t* Dimension(ZhuMao_Data& d, Field f) {
    switch (f) {
    case Field::kSlopeHeight:
        return &d.slopeHeight;
    case Field::kSlopeWidth:
        return &d.slopeWidth;
    case Field::kPanelHeight:
        return &d.panelHeight;
    case Field::kPanelWidth:
        return &d.panelWidth;
    default:
        return nullptr;
    }
}

// Has to name the same fields as Dimension: SetValueText takes a name as proof that Dimension
// returns a pointer and dereferences it unchecked.
const wchar_t* DimensionName(Field f) {
    switch (f) {
    case Field::kSlopeHeight:
        return kSlopeHeightName;
    case Field::kSlopeWidth:
        return kSlopeWidthName;
    case Field::kPanelHeight:
        return kPanelHeightName;
    case Field::kPanelWidth:
        return kPanelWidthName;
    default:
        return nullptr;
    }
}

template <typename Spec>
std::wstring Formatted(const Spec& spec) {
    wchar_t buffer[Spec::kFormatCapacity] = {};
    const int n = spec.Format(buffer, true);
    // A count of zero or less gives an empty text; cast directly, a negative one would become a
    // huge length.
    return std::wstring(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
}

} // namespace

ZhuMao_Data CapPlacementParameters::Snapshot() const {
    // The guard is released only after the return value has been copied, so a caller cannot get a
    // half-edited set.
    const std::lock_guard lock(mutex_);
    return data_;
}

void CapPlacementParameters::SetKind(int index) {
    // Checked before the narrowing below, which would turn an index of 256 into kind 0.
    if (index < 0 || index > 4) return;
    const std::lock_guard lock(mutex_);
    data_.kind = static_cast<std::uint8_t>(index);
}

std::wstring CapPlacementParameters::ValueText(int id, int userData) const {
    ZhuMao_Data d = Snapshot();
    const Field f = FieldOf(id, userData);
    if (const std::int32_t* dimension = Dimension(d, f)) return std::to_wstring(*dimension);
    switch (f) {
    case Field::kAnchorage:
        return d.radialAnchorage;
    case Field::kRadialBars:
        return Formatted(d.radialBars);
    case Field::kSlopeHoops:
        return Formatted(d.slopeHoops);
    case Field::kPanelHoops:
        return Formatted(d.panelHoops);
    case Field::kXBars:
        return Formatted(d.xBars);
    case Field::kYBars:
        return Formatted(d.yBars);
    default:
        return {};
    }
}

bool CapPlacementParameters::SetValueText(int id, const wchar_t* text, int userData) {
    const Field f = FieldOf(id, userData);
    // Answers true although nothing is stored, which leaves false for a refused dimension alone.
    if (f == Field::kNone || text == nullptr) return true;
    if (const wchar_t* name = DimensionName(f)) {
        std::int32_t value = 0;
        // Read into a local before locking, so a refused text leaves the set untouched and does
        // not hold up a command waiting for its snapshot.
        if (!ReadCapDimension(name, text, &value)) return false;
        const std::lock_guard lock(mutex_);
        *Dimension(data_, f) = value;
        return true;
    }
    // Parse writes straight into the shared fields, so the lock has to cover the parsing as well.
    const std::lock_guard lock(mutex_);
    switch (f) {
    case Field::kAnchorage:
        data_.radialAnchorage = text;
        break;
    case Field::kRadialBars:
        data_.radialBars.Parse(text);
        break;
    case Field::kSlopeHoops:
        data_.slopeHoops.Parse(text);
        break;
    case Field::kPanelHoops:
        data_.panelHoops.Parse(text);
        break;
    case Field::kXBars:
        data_.xBars.Parse(text);
        break;
    case Field::kYBars:
        data_.yBars.Parse(text);
        break;
    default:
        break;
    }
    return true;
}

CapPlacementParameters& CurrentCapPlacementParameters() {
    // Built on the first call, which the language makes safe between threads; later calls return
    // the same object.
    static CapPlacementParameters parameters;
    return parameters;
}

} // namespace pellimor
