#include "plugins/korvath/common/host_access.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/plugin/host_edition.h"

namespace korvath {

sys::Document* OpenDocument()
{
    sys::Application* app = sys::AppInstance();
    return app != nullptr ? app->GetDocument() : nullptr;
}

bool InFormworkEdition()
{
    return sys::IsFormworkEdition();
}

std::uint64_t DatabaseChanges()
{
    std::uint64_t changes = 0;
    if (sys::Document* document = OpenDocument()) document->Query(17, &changes);
    return changes;
}

sys::Database* OpenDatabase()
{
    sys::Document* document = OpenDocument();
    return document != nullptr ? document->GetDatabase() : nullptr;
}

sys::Editor* OpenDocumentEditor()
{
    sys::Document* document = OpenDocument();
    return document != nullptr ? document->GetEditor() : nullptr;
}

const sys::PartitionObj* CurrentFloorPartitions()
{
    sys::Document* document = OpenDocument();
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    return database != nullptr ? document->GetPartitions(database->CurrentFloorId()) : nullptr;
}

} // namespace korvath
