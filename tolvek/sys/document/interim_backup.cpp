// Interim body of the automatic backup: writing the backup copy of the model file arrives
// with the model file, which replaces this file.
#include "tolvek/sys/document/document_a.h"

namespace sys {

void DocumentA::AutoBackup() {}

} // namespace sys
