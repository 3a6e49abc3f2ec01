// sys::Application: the host-services interface through which the library and every
// plug-in reach the host (document, registration, ribbon, messages, prompts, factories).
//
// The host implements it once; the plug-ins call the host's object through this table,
// so the order of the operations below is binding: slot n is the n-th virtual operation,
// counting from 0. Add nothing in between, and no virtual destructor (it would take
// slots of its own). Texts are wide unless the parameter says 8-bit (const char*).
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "tolvek/sys/entity/draw_prefetch.h"

// Ribbon elements of the host: modules only pass them around, never look inside.
class RButton;
class RCheckBox;
class RComboBox;

namespace sys {

struct ClassDescriptor;
class Document;
class Entity;
class PathFactory;
class SettingClass;
class SolidFactory;
class SolidFactory2;
class WorldDraw;

// A named command: run on the document's command thread, without arguments or result.
using CommandFunction = void (*)();
// Called on every redraw of a floor, before its members, with the drawing sink and the
// floor's handle.
using DrawHook = void (*)(WorldDraw* draw, std::uint64_t floorId);

class Application {
public:
    // 0: the open document, null while no project is open.
    virtual Document* GetDocument() = 0;
    // 1: enters the function under its upper-cased name; false for a null function or a
    // name already taken. Throws "已锁定" while registration is locked.
    virtual bool RegisterCommand(const char* name, CommandFunction function) = 0;
    // 2: files the descriptor under the module being loaded (first registration wins);
    // nothing while no module loads. Throws "已锁定" while locked.
    virtual void RegisterEntityClass(const ClassDescriptor* descriptor) = 0;
    // 3: a ribbon button; null for a null category. A category beginning with ':' names an
    // existing category; a panel "name:group" hangs the button under that group button.
    // command: a registered command name, or "->" followed by the 8 bytes of a callback's
    // address. image: a "PNG" or bitmap resource of the loading module, 0 for none.
    // Throws "已锁定" while locked.
    virtual RButton* AddRibbonButton(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                     const wchar_t* tooltip, const char* command, std::int32_t imageId) = 0;
    // 4: as slot 3 for a check box.
    virtual RCheckBox* AddRibbonCheckBox(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                         const char* command) = 0;
    // 5: as slot 3 for a combo box: items one per line, a width, and the module's int that
    // holds the chosen index.
    virtual RComboBox* AddRibbonComboBox(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                         const wchar_t* items, std::int32_t width, std::int32_t* selection) = 0;
    // 6: a separator in the panel; the element made, opaque to modules.
    virtual void* AddRibbonSeparator(const wchar_t* category, const wchar_t* panel) = 0;
    // 7: the open-file dialog for an existing file; filter pairs separated by '|' (at most
    // 255 characters). True when a file was chosen, its path in out (empty otherwise).
    virtual bool ShowOpenFileDialog(const wchar_t* title, const wchar_t* filter, wchar_t out[256]) = 0;
    // 8: the four-byte edition code; modules test only the first byte for 'm'.
    virtual std::int32_t GetEditionTag() = 0;
    // 9: a message box over the active window; the button pressed.
    virtual std::int32_t ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t type) = 0;
    // 10: appends a page to the project-settings dialog. Throws "已锁定" while locked.
    virtual void AddSettingsPage(SettingClass* page) = 0;
    // 11: the prompt line: a leading '?' is a question (mode 2), '!' an error (mode 3), the
    // mark removed; anything else, and null, mode 1. The main window's answer.
    virtual LRESULT ShowPrompt(const wchar_t* text) = 0;
    // 12: adds the hook once to the library's redraw list. Throws "已锁定" while locked.
    virtual void RegisterUniqueHook(DrawHook hook) = 0;
    // 13: the main window, where the library sends its service requests and prompts.
    virtual HWND GetMainWindow() = 0;
    // 14-16: the host's path factory and its two solid factories.
    virtual PathFactory* GetPathFactory() = 0;
    virtual SolidFactory* GetCsgFactory() = 0;
    virtual SolidFactory2* GetCsgFactory2() = 0;
    // 17: publishes data under (loading module, name), names compared without case; false
    // while no module loads or when the pair exists. Throws "已锁定" while locked.
    virtual bool RegisterModuleData(const char* name, void* data) = 0;
    // 18: the data published under (module, name), compared without case; null when absent.
    virtual void* FindModuleData(const char* module, const char* name) = 0;
    // 19: the display-filter tree: the nodes along the '/'-separated path are found or made;
    // a leaf with neither yet takes the '|'-separated class list, or else the toggle byte.
    // Nothing without a path or without both. Throws "已锁定" while locked.
    virtual void RegisterComponentCategory(const wchar_t* path, const char* classList, std::uint8_t* toggle) = 0;
    // 20: a copy made by serialising the entity (into target when given).
    virtual Entity* CloneEntity(Entity* source, Entity* target) = 0;
    // 21: files the function through which the floor loops ask a member of the class for the
    // blocks its drawing reads (sys::DrawPrefetch), under the module being loaded (first
    // registration wins); nothing while no module loads, and nothing in a host that draws no
    // floors. Throws "已锁定" while locked.
    virtual void RegisterDrawPrefetch(const ClassDescriptor* descriptor, DrawPrefetch prefetch) {
        static_cast<void>(descriptor);
        static_cast<void>(prefetch);
    }

protected:
    // The host's object lives as long as the host; nobody deletes it through this table.
    ~Application() = default;
};

} // namespace sys
