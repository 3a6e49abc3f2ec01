/*
 * Draws sloping roofs corner by corner until a round yields no valid roof. Each corner gets its
 * elevation from a typed or picked level, or from the outline of a roof already on the floor.
 * Elevations are held as offsets from the floor's top, while the user enters absolute levels, and
 * TypedRoofOffset converts between the two. Finished roofs are stored one transaction each and
 * join the list that later corners are matched against.
 */
#include "plugins/korvath/commands/draw/roof_draw_command.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/supports/member_class_lists.h"
#include "plugins/korvath/common/command_hints.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_jig.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kRoofDrawCommandPicked = 1;
constexpr int kRoofDrawCommandTyped = 2;
constexpr int kHintRoof = 21;
constexpr int kHintClear = 23;
constexpr std::size_t kTypedCapacity = 300;
constexpr const wchar_t* kCornerLevel = L"标高";

// The roofs are copied by value, so the list stays usable after the transaction that read them has
// ended.
std::vector<ZrdRoof> FloorRoofCopies(sys::Database& database) {
    std::vector<ZrdRoof> copies;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return copies;
    std::vector<sys::Entity*> roofs;
    CollectCurrentFloorRoofs(transaction, &roofs);
    for (sys::Entity* entity : roofs) {
        if (entity != nullptr && entity->IsKindOf(&ZrdRoof::ClassDesc))
            copies.push_back(*static_cast<ZrdRoof*>(entity));
    }
    transaction->Commit();
    return copies;
}

bool StoreRoof(ZrdRoof& roof, sys::Database& database) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    const bool stored = AppendEntityToFloor(&roof, transaction) != 0;
    transaction->Commit();
    return stored;
}

std::wstring PointPrompt(int fixed, int offset) {
    // From the fourth corner on the prompt no longer shows an elevation.
    if (fixed > 2) return L"指定下一个位置点 ";
    std::wstring elevation;
    FormatTopElevationText(offset, &elevation);
    return L"指定标高位置点 " + elevation;
}

} // namespace

// False with said empty means that no number was read; false with a message means that the level
// is out of range. The offset keeps its value in both cases.
bool TypedRoofOffset(std::wstring_view text, int floorTop, int* offset, std::wstring* said) {
    if (text.size() > kTypedCapacity) text = text.substr(0, kTypedCapacity);
    said->clear();
    const std::size_t first = text.find_first_not_of(L" \t\u3000");
    if (first == std::wstring_view::npos) return false;
    text.remove_prefix(first);
    // The text is the corner's own level, counted from 0; one that reads no number keeps the
    // offset as it was.
    int level = 0;
    if (!notation::ParseMetreText(text, &level)) return false;
    // Widened first, because the difference of two ints may not fit an int. A level of 4500 over a
    // floor top of 3000 gives 1500.
    const long long wanted = static_cast<long long>(level) - floorTop;
    // The offset is kept in an int: one past it would wrap into another elevation.
    if (wanted < std::numeric_limits<int>::min() || wanted > std::numeric_limits<int>::max()) {
        // The bounds shown are levels, not offsets, and are held within int so that the casts
        // below are exact. With a floor top of 3000 the lowest is the int minimum plus 3000 and
        // the highest the int maximum.
        const long long low = std::max<long long>(std::numeric_limits<int>::min(),
                                                  static_cast<long long>(std::numeric_limits<int>::min()) + floorTop);
        const long long high = std::min<long long>(std::numeric_limits<int>::max(),
                                                   static_cast<long long>(std::numeric_limits<int>::max()) + floorTop);
        *said = std::wstring(kCornerLevel) + L" " + std::wstring(text) + L" 不在 " +
                notation::FormatMetres(static_cast<int>(low)) + L"～" + notation::FormatMetres(static_cast<int>(high)) +
                L" 之间，请重新输入";
        return false;
    }
    *offset = static_cast<int>(wanted);
    return true;
}

void RoofDrawCommand() {
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    ShowCommandHint(kHintRoof);
    const int floorTop = FloorTopElevation(database->CurrentFloorId());
    // Read once for the whole command; each roof stored below is added by hand, so the next one
    // can join onto it.
    std::vector<ZrdRoof> existing = FloorRoofCopies(*database);
    for (;;) {
        ZrdRoof roof;
        // The jig works on this roof, which is why the roof can be stored directly once Finish
        // succeeds.
        ZrdRoof::ZrdRoofJig jig(roof);
        // Starts at the floor's top for every roof and then holds from corner to corner until
        // another level is entered.
        int offset = 0;
        for (;;) {
            const int fixed = jig.FixedCount();
            const std::wstring prompt = PointPrompt(fixed, offset);
            sys::PromptPointResult answer;
            editor->GetPoint(answer, prompt.c_str(), &jig);
            // Any text typed before the fourth corner is an elevation, a pair of coordinates too.
            if (answer.Status() == kRoofDrawCommandTyped && fixed < 4) {
                std::wstring text = answer.TypedText();
                std::size_t start = text.find_first_not_of(L" \t");
                // A leading T asks for a level text to be picked in the drawing. If none is
                // picked, the typed text itself goes on to TypedRoofOffset.
                if (start != std::wstring::npos && (text[start] == L't' || text[start] == L'T')) {
                    sys::PromptCadEntityResult picked;
                    editor->GetCadEntity(picked, L"选择标高文字", &IsDrawingTextEntity);
                    // The entity is tested again before the cast, which is valid only for a text.
                    if (picked.Status() == kRoofDrawCommandPicked && IsDrawingTextEntity(picked.Item()))
                        text = static_cast<const sys::CadText*>(picked.Item())->Text();
                }
                std::wstring said;
                TypedRoofOffset(text, floorTop, &offset, &said);
                if (!said.empty())
                    if (sys::Application* app = sys::AppInstance()) app->ShowPrompt(said.c_str());
                // No corner was added, so the same one is asked for again, with the new level in
                // the prompt if it was accepted.
                continue;
            }
            // Any other answer ends the corners of this roof, and so does typed text once four are
            // fixed.
            if (answer.Status() != kRoofDrawCommandPicked) break;
            sys::Point3d picked;
            answer.GetPoint(picked);
            const sys::Point2d plan(picked.x, picked.y);
            int elevation = offset;
            // Each of the first three corners that lies on the outline of a present roof takes
            // that roof's elevation in place of the offset, so the two meet. The first roof that
            // matches decides.
            if (fixed < 3) {
                for (const ZrdRoof& other : existing) {
                    if (other.ElevationOnOutline(plan, &elevation)) break;
                }
            }
            jig.AddPoint(plan, elevation);
        }
        // Fewer than three corners, or three on one line, make no roof: the command ends.
        if (!jig.Finish()) break;
        // Only a roof that was really stored may serve as a neighbour for later corners.
        if (StoreRoof(roof, *database)) existing.push_back(roof);
    }
    ShowCommandHint(kHintClear);
}

} // namespace korvath
