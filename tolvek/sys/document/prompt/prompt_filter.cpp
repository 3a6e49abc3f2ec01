#include "tolvek/sys/document/prompt/prompt_filter.h"

#include <cstring>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/entity.h"

namespace sys {

bool PassesPromptFilter(PromptFilter filter, Entity* entity) {
    if (!entity) return false;
    if (!filter) return true;
    if (filter[0] && filter[1] && std::strcmp(filter[0], "function") == 0)
        return reinterpret_cast<PromptFilterFunction>(const_cast<char*>(filter[1]))(entity);
    // A null function ends the array at its second entry: the name test then looks at the
    // text "function" alone.
    for (int i = 0; i < kMaxFilterNames && filter[i]; ++i) {
        if (entity->IsKindOfName(filter[i])) return true;
    }
    return false;
}

bool DocumentA::MatchesClassFilter(PromptFilter filter, Entity* entity) {
    return PassesPromptFilter(filter, entity);
}

} // namespace sys
