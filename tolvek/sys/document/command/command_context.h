// What the built-in commands share: the open document with its database and editor, the
// current floor, the stamp of one command step's edit events, the prompt texts that show a
// remembered value, and the small readings of the answers.
//
// Every built-in command but "NetLoad" runs on the command thread. Its remembered values are
// plain process-wide variables of its own file: only the one command thread reads or writes
// them, and they are never stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sys {

class DocumentA;
class Editor;
class Entity;
class InBlockTable;
class InDatabase;
class PromptPointResult;
class PromptResult;
class Transaction;
struct Point2d;

class CommandContext {
public:
    // The open document (through the host-services object), its database and its editor.
    // Valid() is false when any of them is missing: the command then returns.
    CommandContext();

    bool Valid() const { return document_ && database_ && editor_; }
    DocumentA& Document() const { return *document_; }
    InDatabase& Database() const { return *database_; }
    sys::Editor& Editor() const { return *editor_; }

    // The current floor as stored (for reading); null when there is none.
    InBlockTable* CurrentFloor() const;
    // The current floor opened for writing in the transaction; throws "err" without one.
    InBlockTable* OpenCurrentFloor(Transaction& transaction) const;
    // Stores a new entity built by the command and appends it to the floor opened for
    // writing; its handle. Throws "err" when the database refuses it.
    std::uint64_t AddToFloor(Transaction& transaction, InBlockTable& floor, Entity& entity) const;

private:
    DocumentA* document_ = nullptr;
    InDatabase* database_ = nullptr;
    sys::Editor* editor_ = nullptr;
};

// The stamp that every edit event of one command step carries: the tick count taken once
// before the step's first event.
std::uint32_t EditStamp();

// A prompt text that shows a remembered value is kept within a buffer of this many wide
// characters, its terminator included. Only what is shown is cut: the value itself goes on
// whole to whatever the command hands it to.
inline constexpr std::size_t kPromptBufferChars = 100;
std::wstring BoundedPrompt(std::wstring text);

// True for the answers that clear a command's remembered text: Backspace (8) or Delete (46).
bool IsClearKey(const PromptResult& result);

// The text without spaces at either end.
std::wstring TrimSpaces(std::wstring_view text);

// The point of a point prompt's answer in plan (its elevation dropped).
Point2d PlanPoint(const PromptPointResult& answer);

// The value cut towards zero to an int, held at the int range (a typed number may be any
// size).
int TruncateToInt(double value);

} // namespace sys
