// The host's own page of the project-settings dialog. The frame owns the page and its form.
#pragma once

#include <cstdint>
#include <memory>

#include "host/project/setting_class.h"
#include "tolvek/ui/control/control.h"

class PSetting : public sys::SettingClass {
public:
    // The page's form. Stand-in until the project/floor code lands: it holds no fields yet,
    // so loading and applying change nothing.
    class SettingForm : public ui::Control {
    public:
        void LoadFrom(sys::Document* document, std::uint64_t floorId);
        void ApplyTo(sys::Document* document, std::uint64_t floorId);
    };

    PSetting();
    ~PSetting();

    ui::Control* GetPage(std::uint64_t floorId) override;
    void LoadPage(sys::Document* document) override;
    void ApplyPage(sys::Document* document) override;

    std::uint64_t FloorId() const { return floorId_; }

private:
    std::unique_ptr<SettingForm> form_;
    std::uint64_t floorId_ = 0;
};
