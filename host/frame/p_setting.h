// The host's own page of the project-settings dialog. The frame owns the page and its form.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

class PSetting : public sys::SettingClass {
public:
    // The page's form "基本". Stand-in until the project/floor code lands: it holds no rule
    // rows yet, so loading and applying change nothing.
    class SettingForm : public ui::Form {
    public:
        SettingForm();
        void LoadFrom(std::uint64_t floorId);
        void ApplyTo(std::uint64_t floorId);
    };

    PSetting();
    ~PSetting();

    // Serves both the project and a floor; the floor id becomes the page's scope.
    ui::Form* GetPage(int isFloor, std::uint64_t floorId) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    std::uint64_t FloorId() const { return floorId_; }

private:
    std::unique_ptr<SettingForm> form_;
    std::uint64_t floorId_ = 0;
};
