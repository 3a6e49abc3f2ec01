// The beam's edit action in Korvath.kvx reaches the editing form only through what the module
// hands over when it loads: a beam made by the loaded module's own class, double clicked, has
// its form shown through the document's editor in the full edition, and none in the formwork
// edition, which has no bars to edit.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/entry/tests/recording_host.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath::testing {
namespace {

// The editor as the edit action meets it: it counts the forms handed to it and shows none.
class BeamEditorHookEditor final : public NullEditor {
public:
    int dialogs = 0;
    LRESULT ShowDialog(ui::Control* form) override {
        if (form != nullptr) ++dialogs;
        return 0;
    }
};

class BeamEditorHookDocument final : public NullDocument {
public:
    FakeDatabase database;
    BeamEditorHookEditor editor;
    sys::Database* GetDatabase() override { return &database; }
    sys::Editor* GetEditor() override { return &editor; }
};

const sys::ClassDescriptor* BeamEditorHookClass(const RecordingApplication& app, const char* name) {
    for (const sys::ClassDescriptor* descriptor : app.classes)
        if (std::string(descriptor->name) == name) return descriptor;
    return nullptr;
}

TEST(KorvathBeamEditorHook, ABeamOfTheLoadedModuleOpensItsEditingFormInTheFullEditionOnly) {
    BeamEditorHookDocument document;
    RecordingApplication app; // "Z001"
    app.document = &document;
    LoadedModule module(KORVATH_MODULE_PATH, app, "KORVATH");
    ASSERT_TRUE(module.Loaded());
    const sys::ClassDescriptor* beamClass = BeamEditorHookClass(app, "ZrdFoucs");
    ASSERT_NE(beamClass, nullptr);
    std::unique_ptr<sys::HandledObject> made(beamClass->factory());
    ASSERT_NE(made, nullptr);
    // The module carries its own copy of the class tree: its classes are told apart by name.
    ASSERT_TRUE(made->IsKindOfName("Entity"));
    document.database.AddObject(made.get());
    auto* beam = static_cast<sys::Entity*>(made.get());

    beam->OpenEditor();
    EXPECT_EQ(document.editor.dialogs, 1) << "the beam editing form, handed over at load";

    app.editionTag = 0x3130306D; // "m001"
    beam->OpenEditor();
    EXPECT_EQ(document.editor.dialogs, 1) << "the formwork edition edits no bars";
}

} // namespace
} // namespace korvath::testing
