/*
 * Carries the behaviour that wall bars share: their category text, the lookup of their wall, their
 * picked colour and the path of a rebar-list edit. An edit enters through ApplyListEdit, which
 * chooses the object to change and hands the cell to the derived bar's ApplyEdit. The free
 * functions at the end serve the grade and name cells and return an empty optional for other
 * columns, so a caller can tell "not my cell" from "refused".
 */
#include "plugins/durvane/bars/wall_bar.h"

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/trim_blanks.h"

namespace durvane {

bool WallBar::LiesInPartition(const sys::PartitionObj&, std::int32_t) const {
    return false;
}

void WallBar::CategoryText(std::wstring* text) const {
    if (text != nullptr) *text = IsDowel() ? L"插筋" : L"上接";
}

// The cast gives null when the id belongs to an object of another type, so callers need one null
// check for a missing and for a wrong owner.
const CQiangGouJian* WallBar::OwnerWall() const {
    sys::Database* database = OpenDatabase();
    const sys::HandledObject* owner = database != nullptr && ownerId_ != 0 ? database->GetObject(ownerId_) : nullptr;
    return owner != nullptr ? dynamic_cast<const CQiangGouJian*>(owner) : nullptr;
}

bool WallBar::ApplyListEdit(int code, const wchar_t* text) {
    if (sys::Editor* editor = sys::OpenEditor(); editor != nullptr && ListEditDropsDrawing())
        editor->DropCachedDrawing(this);
    if (text == nullptr) return false;
    sys::Database* database = OpenDatabase();
    // The bar is edited in place when it has no handle, or when its handle leads to a different
    // object, as with a copy of a stored bar. Comparing the pointers is what tells such a copy
    // from the stored bar.
    if (database == nullptr || Handle() == 0 || database->GetObject(Handle()) != this) return ApplyEdit(code, text);
    sys::TransactionScope scope(*database);
    auto* copy = dynamic_cast<WallBar*>(scope->GetObject(Handle(), true));
    const bool taken = copy != nullptr && copy->ApplyEdit(code, text);
    // The commit also runs after a refused edit, so ApplyEdit must leave the bar unchanged when it
    // returns false.
    scope.Commit();
    return taken;
}

void WallBar::SetDrawColour(sys::WorldDraw* draw, int colorMode, std::uint8_t red, std::uint8_t green,
                            std::uint8_t blue) {
    if (colorMode == 2)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(red, green, blue);
}

namespace {

template <class Set>
std::optional<bool> EditSpecOrNameWith(int column, const wchar_t* text, std::wstring& name, Set set) {
    if (column == 4) {
        // Parsed into a local first, so a text that gives no valid spec leaves the old one
        // standing.
        const sys::GradeDiameter parsed = sys::GradeDiameter::FromText(text);
        if (!parsed.IsValid()) return false;
        set(parsed);
        return true;
    }
    if (column == 5) {
        name = sys::TrimBlanks(text);
        return true;
    }
    return std::nullopt;
}

} // namespace

std::optional<bool> EditSpecOrName(int column, const wchar_t* text, sys::GradeDiameter& spec, std::wstring& name) {
    return EditSpecOrNameWith(column, text, name, [&](const sys::GradeDiameter& parsed) { spec = parsed; });
}

std::optional<bool> EditStoredSpecOrName(int column, const wchar_t* text, sys::GradeDiameter& spec,
                                         std::wstring& name) {
    return EditSpecOrNameWith(column, text, name,
                              [&](const sys::GradeDiameter& parsed) { spec.SetFrom(parsed.grade, parsed.Diameter()); });
}

// The cell carries only a grade and a diameter, so just these two are handed to the spacing spec.
std::optional<bool> EditSpecOrName(int column, const wchar_t* text, sys::RebarSpacingSpec& spec,
                                   std::wstring& name) {
    return EditSpecOrNameWith(column, text, name,
                              [&](const sys::GradeDiameter& parsed) { spec.SetSpec(parsed.grade, parsed.Diameter()); });
}

} // namespace durvane
