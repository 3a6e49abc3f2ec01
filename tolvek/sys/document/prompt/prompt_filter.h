// sys::PromptFilter: the class filter of the entity prompts and picks, and the filter of the
// imported-drawing prompts.
//
// A PromptFilter points to a null-terminated array of 8-bit class names, or is null for no
// filter. An entity passes when it is a kind of one of the names (at most 255 are looked
// at). When the first entry is the text "function", the second entry is not a name but a
// PromptFilterFunction stored in the array, and it alone decides; a null function falls
// back to the name test.
#pragma once

namespace sys {

class CadEntity;
class Entity;

using PromptFilter = const char* const*;
using PromptFilterFunction = bool (*)(Entity* entity);
// The filter of imported-drawing prompts: pass or fail for an item, or null for no filter.
using CadEntityFilter = bool (*)(CadEntity* item);

inline constexpr int kMaxFilterNames = 255;

// The entry of a "function" filter that holds the function.
inline const char* FilterEntryOf(PromptFilterFunction function) {
    return reinterpret_cast<const char*>(function);
}

// Whether the entity passes the filter; a null filter passes everything, a null entity
// nothing.
bool PassesPromptFilter(PromptFilter filter, Entity* entity);

} // namespace sys
