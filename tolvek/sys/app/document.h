// sys::Document: the interface of the open project's document, through which library code
// and the plug-ins reach its database, editor, commands and design settings. The host
// implements it once; everything else reaches it through sys::Application::GetDocument.
//
// The plug-ins call the host's document through this table, so the order of the operations
// below is binding: slot n is the n-th virtual operation, counting from 0. Add nothing in
// between, and no virtual destructor (it would take slots of its own).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/app/application.h"

namespace sys {

class Database;
class Editor;
class PartitionTask;
struct PartitionEdge;

// Run on the command thread after a command started with RunCommandThen has finished.
using CompletionCallback = void (*)();

class Document {
public:
    // 0: the document's database; never changes while the document lives.
    virtual Database* GetDatabase() = 0;
    // 1, 2: undo or redo one record; false when refused or when nothing was done.
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    // 3: called by the database after a commit with the change bits; tells the host and
    // redraws.
    virtual void OnDatabaseChanged(std::uint32_t changeBits) = 0;
    // 4: the prompt interface.
    virtual Editor* GetEditor() = 0;
    // 5: starts a command on the command thread; null repeats the last one.
    virtual void RunCommand(CommandFunction function) = 0;
    // 6: as slot 5, then the callback on the command thread.
    virtual void RunCommandThen(CommandFunction function, CompletionCallback callback) = 0;
    // 7: runs a registered command by its 8-bit name.
    virtual void RunCommandByName(const char* name) = 0;
    // 8: a project design value or text into out, whose type depends on the code; the
    // further arguments (grades, indices, a floor id, a bar specification) by code.
    virtual void Query(int code, void* out, ...) = 0;
    // 9: the merged partition boundaries of a floor (0: the current floor).
    virtual bool GetPartitionEdges(std::uint64_t floorId, std::vector<PartitionEdge>* edges) = 0;
    // 10: the floor's partition polygons (0: the current floor), or null.
    virtual PartitionTask* GetPartitions(std::uint64_t floorId) = 0;
    // 11: the database's layer filter; 0 without a database.
    virtual std::int64_t CurrentLayer() = 0;

protected:
    // The host owns the document; nobody deletes it through this table.
    ~Document() = default;
};

} // namespace sys
