#include "plugins/korvath/common/host_access.h"

#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_edition.h"

namespace korvath {

bool InFormworkEdition()
{
    return sys::IsFormworkEdition();
}

std::uint64_t DatabaseChanges()
{
    std::uint64_t changes = 0;
    if (sys::Document* document = sys::OpenDocument()) document->Query(17, &changes);
    return changes;
}

const sys::PartitionObj* CurrentFloorPartitions()
{
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    return database != nullptr ? document->GetPartitions(database->CurrentFloorId()) : nullptr;
}

} // namespace korvath
