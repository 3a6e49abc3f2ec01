#include "host/frame/p_setting.h"

PSetting::SettingForm::SettingForm() { SetText(L"基本"); }

void PSetting::SettingForm::LoadFrom(std::uint64_t) {}

void PSetting::SettingForm::ApplyTo(std::uint64_t) {}

PSetting::PSetting() : form_(std::make_unique<SettingForm>()) {}

PSetting::~PSetting() = default;

ui::Form* PSetting::GetPage(int isFloor, std::uint64_t floorId) {
    floorId_ = isFloor ? floorId : 0;
    return form_.get();
}

void PSetting::LoadPage(ui::Form* form) {
    if (form == form_.get()) form_->LoadFrom(floorId_);
}

void PSetting::ApplyPage(ui::Form* form) {
    if (form == form_.get()) form_->ApplyTo(floorId_);
}
