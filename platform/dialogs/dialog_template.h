// Reading dialog templates (DLGTEMPLATE and DLGTEMPLATEEX bytes) into a plain description.
// Internal to the layer; the byte layout is documented in dialog_template.cpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::dialogs {

// A name-or-ordinal field of a template (menu, class, title): empty, a text, or a 16-bit id.
struct NameOrId {
    bool isId = false;
    WORD id = 0;
    std::wstring text;
    bool Empty() const { return !isId && text.empty(); }
};

struct TemplateItem {
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    DWORD id = 0; // 16 bits in a DLGTEMPLATE, 32 in a DLGTEMPLATEEX
    NameOrId windowClass;
    NameOrId title;
    // The creation data as the item's WM_CREATE sees it: the 16-bit size word first (empty
    // when the template gives none).
    std::vector<BYTE> creationData;
};

struct DialogTemplate {
    bool extended = false;
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    NameOrId menu;
    NameOrId windowClass;
    std::wstring title;
    bool hasFont = false;
    WORD pointSize = 0;
    WORD weight = 0; // 0 in a DLGTEMPLATE: normal
    BYTE italic = 0;
    BYTE charset = 1; // DEFAULT_CHARSET in a DLGTEMPLATE
    std::wstring face;
    std::vector<TemplateItem> items;
};

// Reads a template of at most `size` bytes (a resource's size; in-memory templates have no
// size and are read up to what their header declares). Null for a template that is cut
// short, names more than it holds, or carries text that is not UTF-16.
// Exported for the layer's tests.
PLATFORM_API std::optional<DialogTemplate> ReadDialogTemplate(const void* bytes, std::size_t size);

// The window class an item's predefined class atom stands for ("Button" for 0x0080 ...),
// or null for another atom.
LPCWSTR PredefinedClassName(WORD atom);

} // namespace platform::dialogs
