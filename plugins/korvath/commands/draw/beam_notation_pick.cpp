/*
 * Supplies a new beam's notation, reusing what beams on the floor already carry.
 * CollectFloorBeamNotations fills two tables split by layer, and PickBeamNotation later consults
 * them to complete a notation that gives just a name. The tables are only read during the pick, so
 * a command can fill them once and use them for many beams.
 */
#include "plugins/korvath/commands/draw/beam_notation_pick.h"

#include <cstring>
#include <string>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/rules/ll_table.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

void CollectFloorBeamNotations(LL_Table* sameLayer, LL_Table* otherLayer) {
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return;
    const std::int64_t layer = document->CurrentLayer();
    TransactionScope scope(nullptr);
    sys::Transaction* transaction = scope.Get();
    if (transaction == nullptr) return;
    const std::uint64_t floorId = database->CurrentFloorId();
    auto* floor =
        static_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, false) : nullptr);
    if (floor == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        auto* entity = static_cast<sys::Entity*>(transaction->GetObject(floor->EntityAt(i), false));
        // Only entities of exactly this class are asked for a notation; the class name is checked
        // for null first because strcmp cannot take one.
        if (entity == nullptr || entity->ClassName() == nullptr ||
            std::strcmp(entity->ClassName(), "ZrdFoucs") != 0)
            continue;
        notation::BeamNotation found;
        if (!entity->GetProperty(kBeamNotation, &found) || found.IsEmpty()) continue;
        // Layers are compared with the one current when the collection began. A caller may pass
        // null for either table to ignore that group.
        LL_Table* table = entity->Layer() == layer ? sameLayer : otherLayer;
        if (table != nullptr) table->AddNotation(&found);
    }
}

// Typed text takes precedence, and a null or empty text leads to the prompt. On a false result the
// beam may already hold the parsed notation, so callers should discard it.
bool PickBeamNotation(ZrdFoucs* beam, sys::Editor* editor, sys::PromptCadEntitysResult* pick,
                      const wchar_t* text, const LL_Table* sameLayer, const LL_Table* otherLayer) {
    if (beam == nullptr) return false;
    std::wstring notationText;
    if (text != nullptr && text[0] != L'\0') {
        notationText = text;
        // A typed text of 300 characters keeps its first 255.
        if (notationText.size() > static_cast<std::size_t>(kTypedNotationCapacity))
            notationText.resize(kTypedNotationCapacity);
    } else {
        if (editor == nullptr) return false;
        sys::PromptCadEntitysResult answer;
        editor->GetCadEntities(answer, L"选择集中标注", IsDrawingTextEntity);
        // Copied before the status check, so the caller also receives an answer that ends in
        // failure. With typed text, pick is left untouched.
        if (pick != nullptr) pick->CopyFrom(answer);
        if (answer.Status() != 1) return false;
        JoinCadTexts(answer, &notationText);
    }
    // The text has to be set first: the table lookups below search by the name it contains.
    beam->SetNotationText(notationText);
    // A hit fills the notation, so the later tables find nothing left to do.
    beam->RefreshNotationFromTable(nullptr);
    beam->RefreshNotationFromTable(sameLayer);
    beam->RefreshNotationFromTable(otherLayer);
    notation::BeamSection section;
    beam->notation.GetSection(&section);
    // A section width of 0, as when neither text nor tables gave one, is refused, so callers can
    // size previews and searches by it.
    return section.width >= 1;
}

} // namespace korvath
