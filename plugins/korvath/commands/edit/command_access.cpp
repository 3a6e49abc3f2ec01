/*
 * Gives the edit commands the open document's database and editor, and turns handled objects into
 * beams by comparing class names, so that a missing object, another class or a locked beam all
 * come out as null.
 */
#include "plugins/korvath/commands/edit/command_access.h"

#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace korvath {

const char* const kBeamFilter[] = {"ZrdFoucs", nullptr};
const char* const kBeamAndFormworkFilter[] = {"ZrdFoucs", "ZrdMBFouces", nullptr};

sys::Database* CommandDatabase()
{
    return sys::OpenDatabase();
}

sys::Editor* CommandEditor()
{
    return sys::OpenEditor();
}

bool IsClass(const sys::HandledObject* object, std::string_view name)
{
    return object != nullptr && object->ClassName() != nullptr && name == object->ClassName();
}

ZrdFoucs* AsBeam(sys::HandledObject* object)
{
    // The static cast is valid only because the class name was compared first; a null object fails
    // that test too.
    return IsClass(object, kBeamClass) ? static_cast<ZrdFoucs*>(object) : nullptr;
}

ZrdFoucs* OpenUnlockedBeam(sys::Transaction& transaction, std::uint64_t id)
{
    if (id == 0) return nullptr;
    ZrdFoucs* beam = AsBeam(transaction.GetObject(id, true));
    return beam != nullptr && !beam->IsLocked() ? beam : nullptr;
}

} // namespace korvath
