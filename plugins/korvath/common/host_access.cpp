/*
 * Hands the module's questions about edition, change count and partitions on to the host, with no
 * state kept here.
 */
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
    return sys::DatabaseChanges();
}

const sys::PartitionObj* CurrentFloorPartitions()
{
    sys::Document* document = sys::OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    // A database was found only if there is a document, so this one test covers both pointers.
    return database != nullptr ? document->GetPartitions(database->CurrentFloorId()) : nullptr;
}

} // namespace korvath
