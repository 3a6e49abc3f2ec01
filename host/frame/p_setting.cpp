#include "host/frame/p_setting.h"

void PSetting::SettingForm::LoadFrom(sys::Document*, std::uint64_t) {}

void PSetting::SettingForm::ApplyTo(sys::Document*, std::uint64_t) {}

PSetting::PSetting() : form_(std::make_unique<SettingForm>()) {}

PSetting::~PSetting() = default;

ui::Control* PSetting::GetPage(std::uint64_t floorId) {
    floorId_ = floorId;
    return form_.get();
}

void PSetting::LoadPage(sys::Document* document) { form_->LoadFrom(document, floorId_); }

void PSetting::ApplyPage(sys::Document* document) { form_->ApplyTo(document, floorId_); }
