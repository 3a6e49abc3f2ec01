// The module's entity classes and settings pages as the host learns of them at attach. The
// model file names a member's class as "KORVATH:<class name>", so the names here are part of
// the stored model: a class that is not registered cannot be read back.
#pragma once

#include <cstddef>

namespace sys {
class Application;
struct ClassDescriptor;
} // namespace sys

namespace korvath {

class Beam_Project_Setting_Form;
class Basics_Project_Setting_Form;
class RooBanProjectSetting_Form;

struct PluginClass {
    const char* name;
    // The class's descriptor; null while the class's code has not landed (it joins the
    // registration when it does).
    const sys::ClassDescriptor* descriptor;
};

// The 26 classes in registration order (the settings pages go in after ZrdCoverRebarNew).
const PluginClass* PluginClasses(std::size_t* count);

// The three settings pages, statically built, living until the module unloads.
Beam_Project_Setting_Form& BeamSettingsPage();
Basics_Project_Setting_Form& FoundationSettingsPage();
RooBanProjectSetting_Form& RoofSlabSettingsPage();

// Registers the classes that have a descriptor and the three settings pages.
void RegisterPluginClasses(sys::Application& app);

} // namespace korvath
