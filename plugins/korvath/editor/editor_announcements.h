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

} // namespace korvath
