// The two steps every beam drawing command starts with: the notations of the beams already
// on the floor, and the new beam's notation, typed or picked from the imported drawing and
// completed by name from the floor's beams.
#pragma once

namespace sys {
class Editor;
class PromptCadEntitysResult;
} // namespace sys

namespace korvath {

class LL_Table;
class ZrdFoucs;

// The longest typed notation text taken.
inline constexpr int kTypedNotationCapacity = 255;

// The notations of the current floor's beams: those on the document's current layer into
// sameLayer, the others into otherLayer; the first beam of each name in floor order wins.
void CollectFloorBeamNotations(LL_Table* sameLayer, LL_Table* otherLayer);

// Parses the text (or, with none, the texts the user picks in the drawing; pick receives
// that answer) into the beam's notation. A notation that names a beam and nothing else takes
// the data of that name from the floor's coupling-beam table, then sameLayer, then
// otherLayer. True when the beam then has a section width.
bool PickBeamNotation(ZrdFoucs* beam, sys::Editor* editor, sys::PromptCadEntitysResult* pick,
                      const wchar_t* text, const LL_Table* sameLayer, const LL_Table* otherLayer);

} // namespace korvath
