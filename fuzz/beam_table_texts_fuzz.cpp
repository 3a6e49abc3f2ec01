// Fuzz target: the coupling-beam, side-bar and stirrup tables filled from a table drawn as
// loose texts in an imported drawing. Any texts, anywhere, fill the tables without a crash,
// and the same texts fill them the same way.
// fuzz-link: korvath_members
// fuzz-source: plugins/korvath/recognition/beam_table_import.cpp plugins/korvath/recognition/text_table.cpp
//
// Input: the picked texts, one a line, "x y text" (drawing_texts_support.h), each 300 high
// and 1000 wide, written left to right.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/drawing_texts_support.h"
#include "plugins/korvath/recognition/beam_table_import.h"
#include "plugins/korvath/rules/ll_table.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/twist_table.h"

namespace {

struct Tables {
    korvath::LL_Table ll;
    korvath::Twist_Table twist;
    korvath::Ring_Table ring;
    bool operator==(const Tables&) const = default;
};

Tables Fill(const std::vector<fuzz::DrawnText>& texts) {
    // Sized once: the tables' reading keeps pointers into the picks.
    std::vector<korvath::CadTextPick> picks(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        picks[i].text = texts[i].text.substr(0, 255);
        picks[i].Place({texts[i].x, texts[i].y}, 0.0, 300.0, 1000.0);
    }
    Tables tables;
    korvath::ImportLLTableFromTexts(picks, &tables.ll);
    korvath::ImportTwistTableFromTexts(picks, &tables.twist);
    korvath::ImportRingTableFromTexts(picks, &tables.ring);
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    const std::vector<fuzz::DrawnText> texts = fuzz::DrawnTexts(data, size);
    if (!(Fill(texts) == Fill(texts))) fuzz::Fail("beam_table_texts_fuzz", "the same texts filled two ways");
    return 0;
}
