// AppF: the host's one implementation of the host-services interface sys::Application,
// through which the host's library code and every plug-in reach the host; its global
// instance theAppF; and the display-filter tree (ComponentCategoryNode) it keeps.
//
// The registration operations work only while the registration lock is open (the host's
// own settings page, the plug-in scan, a document's built-in commands, the .NET bridge);
// otherwise they throw "已锁定". The four ribbon operations are implemented with the
// ribbon registration (host/frame/ribbon_registration.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/shell/geometry_factories.h"
#include "platform/types.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/export/csg_factory.h"

namespace sys {
class DocumentA;
}

struct RibbonCategoryRecord;

// One node of the display-filter tree. A node holds at most one of a class list and a
// toggle; the first registration of either wins.
struct ComponentCategoryNode {
    std::wstring name;
    std::string classList; // class names separated by '|'
    std::uint8_t shown = 1;
    std::uint8_t* toggle = nullptr; // owned by the registering module
    std::vector<ComponentCategoryNode> children;

    // True when the class name is one of the entries of the class list.
    bool HasClass(const char* className) const;
};

// Shows every node of the list that has a class list, and the same below it; toggle nodes
// and what lies under them keep their state.
void ShowAllComponentCategories(std::vector<ComponentCategoryNode>& nodes);

// Data a module published under a name; the data stays the module's.
struct ModuleDataRecord {
    std::string module;
    std::string name;
    void* data = nullptr;
};

// What one module registered while it loaded, beside what the lists below file under its
// name, so that unloading it takes all of it back: the functions and objects lived in the
// module, and a later load of it must find its names free.
struct ModuleRegistrations {
    std::vector<std::pair<std::string, sys::CommandFunction>> commands;
    std::vector<sys::DrawHook> drawHooks;
    std::vector<sys::SettingClass*> settingsPages;
    std::vector<std::uint8_t*> categoryToggles;
    std::vector<const sys::ClassDescriptor*> drawPrefetches;
};

class AppF final : public sys::Application {
public:
    // Stores itself as the library's current application.
    AppF();
    // Unloads the plug-ins still loaded; the objects its lists point to stay their owners'.
    ~AppF();
    AppF(const AppF&) = delete;
    AppF& operator=(const AppF&) = delete;

    // ---- sys::Application ----
    sys::Document* GetDocument() override;
    bool RegisterCommand(const char* name, sys::CommandFunction function) override;
    void RegisterEntityClass(const sys::ClassDescriptor* descriptor) override;
    RButton* AddRibbonButton(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                             const wchar_t* tooltip, const char* command, std::int32_t imageId) override;
    RCheckBox* AddRibbonCheckBox(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                 const char* command) override;
    RComboBox* AddRibbonComboBox(const wchar_t* category, const wchar_t* panel, const wchar_t* caption,
                                 const wchar_t* items, std::int32_t width, std::int32_t* selection) override;
    void* AddRibbonSeparator(const wchar_t* category, const wchar_t* panel) override;
    bool ShowOpenFileDialog(const wchar_t* title, const wchar_t* filter, wchar_t out[256]) override;
    // The four bytes "m001".
    std::int32_t GetEditionTag() override;
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t type) override;
    void AddSettingsPage(sys::SettingClass* page) override;
    LRESULT ShowPrompt(const wchar_t* text) override;
    void RegisterUniqueHook(sys::DrawHook hook) override;
    HWND GetMainWindow() override;
    sys::PathFactory* GetPathFactory() override;
    sys::SolidFactory* GetCsgFactory() override;
    sys::SolidFactory2* GetCsgFactory2() override;
    bool RegisterModuleData(const char* name, void* data) override;
    void* FindModuleData(const char* module, const char* name) override;
    void RegisterComponentCategory(const wchar_t* path, const char* classList, std::uint8_t* toggle) override;
    sys::Entity* CloneEntity(sys::Entity* source, sys::Entity* target) override;
    void RegisterDrawPrefetch(const sys::ClassDescriptor* descriptor, sys::DrawPrefetch prefetch) override;

    // The polygon booleans, over Clipper.
    class PathFactory final : public sys::PathFactory {
    public:
        bool UnionPathsPaths(const sys::PolygonPaths& s, const sys::PolygonPaths& c,
                             sys::PolygonPaths& out) override;
        bool UnionPathsPath(const sys::PolygonPaths& s, const sys::PolygonPath& c,
                            sys::PolygonPaths& out) override;
        bool UnionPathPaths(const sys::PolygonPath& s, const sys::PolygonPaths& c,
                            sys::PolygonPaths& out) override;
        bool UnionPathPath(const sys::PolygonPath& s, const sys::PolygonPath& c,
                           sys::PolygonPaths& out) override;
        bool DifferencePathsPaths(const sys::PolygonPaths& s, const sys::PolygonPaths& c,
                                  sys::PolygonPaths& out) override;
        bool DifferencePathsPath(const sys::PolygonPaths& s, const sys::PolygonPath& c,
                                 sys::PolygonPaths& out) override;
        bool DifferencePathPaths(const sys::PolygonPath& s, const sys::PolygonPaths& c,
                                 sys::PolygonPaths& out) override;
        bool DifferencePathPath(const sys::PolygonPath& s, const sys::PolygonPath& c,
                                sys::PolygonPaths& out) override;
        bool IntersectionPathsPaths(const sys::PolygonPaths& s, const sys::PolygonPaths& c,
                                    sys::PolygonPaths& out) override;
        bool IntersectionPathsPath(const sys::PolygonPaths& s, const sys::PolygonPath& c,
                                   sys::PolygonPaths& out) override;
        bool IntersectionPathPaths(const sys::PolygonPath& s, const sys::PolygonPaths& c,
                                   sys::PolygonPaths& out) override;
        bool IntersectionPathPath(const sys::PolygonPath& s, const sys::PolygonPath& c,
                                  sys::PolygonPaths& out) override;
    };

    // The solid boolean of the library.
    class CsgFactory2 final : public sys::SolidFactory2 {
    public:
        void Combine(const sys::Solid2& a, const sys::Solid2& b, int type, sys::Solid2& out) override;
    };

    // ---- fields ----
    sys::DocumentA* document = nullptr;      // the open project's document
    std::map<std::string, HMODULE> modules;  // loaded plug-ins by module name
    const char* loadingModuleName = nullptr; // set only during a plug-in's codes 1 and 3
    HMODULE loadingModuleHandle = nullptr;
    std::int32_t menuMode = 0; // 0 drop-down groups, 1 flat groups
    std::vector<sys::SettingClass*> settingsPages;
    std::vector<ComponentCategoryNode> categoryRoots;
    std::vector<ModuleDataRecord> moduleData;
    std::map<std::string, ModuleRegistrations> moduleRegistrations; // by module name
    sys::CsgFactory csgFactory;
    CsgFactory2 csgFactory2;
    std::vector<std::unique_ptr<RibbonCategoryRecord>> ribbonItemLists;
    PathFactory pathFactory;
};

// The host's one object, built by static initialisation.
extern AppF theAppF;
