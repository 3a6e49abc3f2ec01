#include "plugins/korvath/rules/document_rule_host.h"

#include "plugins/korvath/common/floor_queries.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

int DocumentRuleHost::LaFactor(int concrete, int steel, bool large)
{
    int value = 0;
    if (sys::Document* document = sys::OpenDocument()) document->Query(2, &value, concrete, steel, large ? 1 : 0);
    return value;
}

int DocumentRuleHost::LaeFactor(int concrete, int steel, int seismic, bool large)
{
    int value = 0;
    if (sys::Document* document = sys::OpenDocument())
        document->Query(4, &value, concrete, steel, seismic, large ? 1 : 0);
    return value;
}

std::uint64_t DocumentRuleHost::CurrentFloorId()
{
    sys::Database* database = sys::OpenDatabase();
    return database != nullptr ? database->CurrentFloorId() : 0;
}

int DocumentRuleHost::CurrentFloorSeismicGrade()
{
    return FloorSeismicGrade(0);
}

int DocumentRuleHost::WeldFactor(int index)
{
    std::uint8_t value = 0;
    if (sys::Document* document = sys::OpenDocument()) document->Query(12, &value, index);
    return value;
}

int DocumentRuleHost::JointLengthChange(int index)
{
    std::uint8_t value = 0;
    if (sys::Document* document = sys::OpenDocument()) document->Query(13, &value, index);
    return value;
}

bool DocumentRuleHost::ProjectFolder(std::wstring* folder)
{
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return false;
    // The document writes at most 255 units with the terminator.
    wchar_t text[256] = {};
    document->Query(6, text);
    text[255] = L'\0';
    *folder = text;
    return true;
}

bool DocumentRuleHost::FloorName(std::uint64_t floorId, std::wstring* name)
{
    // Id 0 names no stored object (FindFloor would take it for the current floor).
    if (floorId == 0) return false;
    sys::HandledObject* object = FindFloor(floorId);
    // Kind tests go by name: the floor class is the host's.
    if (object == nullptr || !object->IsKindOfName("InBlockTable")) return false;
    // A floor writes its name into 256 units with the terminator.
    wchar_t text[257] = {};
    if (!object->GetProperty(1, text)) return false;
    text[256] = L'\0';
    *name = text;
    return true;
}

} // namespace korvath
