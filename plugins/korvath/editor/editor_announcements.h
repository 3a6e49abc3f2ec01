// The editor operations' announcements: a help text for the editor's status bar and a
// "?"-prefixed prompt for the host, by operation code; 100 clears both when an operation ends.
#pragma once

#include <optional>
#include <string>

namespace korvath {

struct EditorAnnouncement {
    std::wstring helpText;
    std::wstring prompt;
};

// None for a code outside the table (which sends nothing). With the announcement switch off
// the prompt is empty while the help text still goes to the status bar.
std::optional<EditorAnnouncement> EditorAnnouncementFor(int code, bool announceTools);

// Whether a prompt is passed to the host: only one longer than a character.
bool PromptGoesToHost(const std::wstring& prompt);

// The help text to the open editor's status line and a prompt longer than a character to
// the host's prompt line; nothing without an open editor.
void ShowEditorHelp(const std::wstring& helpText, const std::wstring& prompt);
// The operation's announcement by its code (the module's announcement switch decides the
// prompt); a code outside the table sends nothing.
void AnnounceEditorOperation(int code);

// Announces the code for its life and 100 when it ends, by whatever way the command leaves.
class AnnouncedOperation {
public:
    explicit AnnouncedOperation(int code) { AnnounceEditorOperation(code); }
    ~AnnouncedOperation() { AnnounceEditorOperation(100); }
    AnnouncedOperation(const AnnouncedOperation&) = delete;
    AnnouncedOperation& operator=(const AnnouncedOperation&) = delete;
};

} // namespace korvath
