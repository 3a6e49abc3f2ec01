// ShapeBasicFormValues: the texts that the strip-footing form's cross-section shows for the
// tagged places of its schematic (the section's name, widths, heights and bars), and how a
// text typed in place changes the form's record. The form's window gives these to its canvas
// as the value callbacks; they hold no state of their own.
#pragma once

#include <cstddef>

#include "plugins/korvath/foundation/strip_footing_params.h"
#include "tolvek/ui/text/typed_number.h"

namespace korvath {

class ShapeBasicFormValues {
public:
    // The tagged texts of the schematic.
    static constexpr int kTransverse = 1;
    static constexpr int kLongitudinal = 2;
    static constexpr int kStem = 3;       // W2
    static constexpr int kLeftWing = 4;   // W1
    static constexpr int kBaseHeight = 5; // H1
    static constexpr int kSlopeHeight = 6; // H2
    static constexpr int kRightWing = 7;  // W3
    static constexpr int kTotal = 10;     // W1 + W2 + W3
    static constexpr int kName = 11;
    // Numbers and the name are written into room for this many characters (a longer name is
    // cut).
    static constexpr std::size_t kRoom = 19;

    // The text for the ID into out (room for `capacity` characters, terminated); its length,
    // 0 for a null record or another ID.
    static int GetValueText(int id, const StripFootingParams* record, wchar_t* out, std::size_t capacity);
    // Applies a typed text, without a word: W2, H1 and H2 the integer at the front of the text,
    // W1 and W3 the first signed integer in it ("=" in front sets both wings), each raised to its
    // least (W2 50, W1, W3 and H1 100, H2 0); a total splits between the wings when it leaves
    // them 200 together and changes nothing otherwise. A number past the 16 bits a size is kept
    // in is refused (not taken, the record unchanged, `message` naming the value and the
    // range). A bar text that is no spec with spacing empties that spec.
    static ui::TypedNumber SetValueText(int id, const wchar_t* text, StripFootingParams* record);
    // The name a refusal gives the number of the ID ("W2", "W1+W2+W3"); empty for no number.
    static const wchar_t* NameOf(int id);
};

} // namespace korvath
