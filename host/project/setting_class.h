// Stand-in until the project/floor code lands: a page of the project-settings dialog as the
// settings dialog asks it (three operations in this order).
#pragma once

#include <cstdint>

namespace ui {
class Control;
} // namespace ui

namespace sys {

class Document;

class SettingClass {
public:
    // Binds the page to a floor (0: the whole project) and answers its form.
    virtual ui::Control* GetPage(std::uint64_t floorId) = 0;
    virtual void LoadPage(Document* document) = 0;
    virtual void ApplyPage(Document* document) = 0;

protected:
    ~SettingClass() = default;
};

} // namespace sys
