// Filling the coupling-beam, side-bar and stirrup tables from texts picked in an imported
// drawing, where the table is drawn as loose texts.
#pragma once

#include <vector>

#include "plugins/korvath/notation/cad_text_pick.h"

namespace korvath {

class LL_Table;
class Twist_Table;
class Ring_Table;

// One beam a row; rows that do not read, and names the table has, are skipped.
void ImportLLTableFromTexts(const std::vector<CadTextPick>& picks, LL_Table* table);
// The header row's height columns and one row a width condition; the table's rows are
// replaced when a header is found.
void ImportTwistTableFromTexts(const std::vector<CadTextPick>& picks, Twist_Table* table);
// The same for the stirrup table in its current layout.
void ImportRingTableFromTexts(const std::vector<CadTextPick>& picks, Ring_Table* table);

} // namespace korvath
