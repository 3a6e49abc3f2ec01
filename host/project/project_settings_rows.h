// The rule rows of the project settings page: each row holds its value from LoadFrom until
// ApplyTo, shows it as text and takes a typed or chosen text, each row reading it its own way.
// A text that is not accepted leaves the value as it was without a word (the grid then keeps
// showing the old text).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/frame/p_setting.h"
#include "tolvek/sys/document/design_settings.h"

// The names of the seismic grades: 1 "一级" to 4 "四级", any other value "四级".
const wchar_t* SeismicGradeName(int grade);
// The grade a chosen text stands for by its first character: 一 1, 二 2, 三 3, 四 4; 0 (不限, or
// follow the project) for any other.
int SeismicGradeOfText(std::wstring_view text);

class PSetting::SettingForm::_Earthquake final : public ui::PropertyGrid::Property {
public:
    explicit _Earthquake(SettingForm* form) : form_(form) {}
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    bool SetValue(const wchar_t* text) override;
    int GetEditFlags() override { return 2; }
    void FillList(ui::ListBox* list) override;

    // 1 to 4; 0 at floor scope follows the project.
    std::uint8_t value = 4;
    // The project's grade, shown at floor scope in the "按工程(%s)" choice.
    std::uint8_t projectGrade = 4;

private:
    SettingForm* form_;
};

class PSetting::SettingForm::_Concrete final : public ui::PropertyGrid::Property {
public:
    class ConcreteValue final : public ui::PropertyGrid::Property {
    public:
        ConcreteValue(SettingForm* form, int index) : form_(form), index_(index) {}
        int GetName(wchar_t* buffer) override;
        int GetValue(wchar_t* buffer) override;
        bool SetValue(const wchar_t* text) override;
        int GetEditFlags() override { return 2; }
        void FillList(ui::ListBox* list) override;
        int Index() const { return index_; }
        // The grade the members of this family use here.
        int EffectiveGrade() const { return ownGrade != 0 ? ownGrade : projectGrade; }

        // The project's grade at floor scope, else 0.
        std::uint8_t projectGrade = 0;
        // This scope's own grade; at floor scope 0 follows the project.
        std::uint8_t ownGrade = 30;

    private:
        SettingForm* form_;
        int index_;
    };

    explicit _Concrete(SettingForm* form);
    int GetName(wchar_t* buffer) override;
    int GetChildCount() override { return 7; }
    Property* GetChild(int index) override;
    bool IsCollapsed() override { return true; }
    ConcreteValue& Value(int index) { return values_[static_cast<std::size_t>(index)]; }

private:
    std::array<ConcreteValue, 7> values_;
};

class PSetting::SettingForm::_UseLae final : public ui::PropertyGrid::Property {
public:
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;

    sys::CustomAnchorageTable rows;
};

class PSetting::SettingForm::_Protective final : public ui::PropertyGrid::Property {
public:
    class ProtectiveValue final : public ui::PropertyGrid::Property {
    public:
        ProtectiveValue(int index) : index_(index) {}
        int GetName(wchar_t* buffer) override;
        int GetValue(wchar_t* buffer) override;
        bool SetValue(const wchar_t* text) override;
        int GetEditFlags() override { return 1; }

        std::uint8_t value = 0; // mm, 0 to 100

    private:
        int index_;
    };

    _Protective();
    int GetName(wchar_t* buffer) override;
    int GetChildCount() override { return 7; }
    Property* GetChild(int index) override;
    ProtectiveValue& Value(int index) { return values_[static_cast<std::size_t>(index)]; }

private:
    std::array<ProtectiveValue, 7> values_;
};

class PSetting::SettingForm::_RoundLength final : public ui::PropertyGrid::Property {
public:
    class UnitValue final : public ui::PropertyGrid::Property {
    public:
        int GetName(wchar_t* buffer) override;
        int GetValue(wchar_t* buffer) override;
        bool SetValue(const wchar_t* text) override;
        int GetEditFlags() override { return 2; }
        void FillList(ui::ListBox* list) override;

        // 1 = 1 mm, 2 = 5 mm, 3 = 10 mm, 4 = 50 mm.
        std::uint8_t value = 2;
    };
    class ModeValue final : public ui::PropertyGrid::Property {
    public:
        int GetName(wchar_t* buffer) override;
        int GetValue(wchar_t* buffer) override;
        bool SetValue(const wchar_t* text) override;
        int GetEditFlags() override { return 2; }
        void FillList(ui::ListBox* list) override;

        // 0 四舍五入, 1 向上, 2 向下.
        std::uint8_t value = 0;
    };

    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    int GetChildCount() override { return 2; }
    Property* GetChild(int index) override;

    UnitValue unit;
    ModeValue mode;
};

class PSetting::SettingForm::_RoundNumber final : public ui::PropertyGrid::Property {
public:
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    bool SetValue(const wchar_t* text) override;
    int GetEditFlags() override { return 2; }
    void FillList(ui::ListBox* list) override;

    // 1 向下, 10 向上, k from 2 to 9 "k-1舍k入".
    std::uint8_t value = 5;
};

class PSetting::SettingForm::_Weld final : public ui::PropertyGrid::Property {
public:
    class WeldValue final : public ui::PropertyGrid::Property {
    public:
        WeldValue(int index) : index_(index) {}
        int GetName(wchar_t* buffer) override;
        int GetValue(wchar_t* buffer) override;
        bool SetValue(const wchar_t* text) override;
        int GetEditFlags() override { return 1; }

        std::uint8_t value = 1; // bar diameters, 1 to 50

    private:
        int index_;
    };

    _Weld();
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    int GetChildCount() override { return 2; }
    Property* GetChild(int index) override;
    WeldValue& Value(int index) { return values_[static_cast<std::size_t>(index)]; }

private:
    std::array<WeldValue, 2> values_;
};

class PSetting::SettingForm::_JoinVary final : public ui::PropertyGrid::Property {
public:
    class JoinVaryValue final : public ui::PropertyGrid::Property {
    public:
        JoinVaryValue(int index) : index_(index) {}
        int GetName(wchar_t* buffer) override;
        int GetValue(wchar_t* buffer) override;
        bool SetValue(const wchar_t* text) override;
        int GetEditFlags() override { return 1; }

        std::uint8_t value = 0; // 0 to 100

    private:
        int index_;
    };

    _JoinVary();
    int GetName(wchar_t* buffer) override;
    int GetChildCount() override { return 6; }
    Property* GetChild(int index) override;
    JoinVaryValue& Value(int index) { return values_[static_cast<std::size_t>(index)]; }

private:
    std::array<JoinVaryValue, 6> values_;
};

class PSetting::SettingForm::_YuanCai final : public ui::PropertyGrid::Property {
public:
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;

    std::uint16_t defaultLength = 9000; // mm
    std::vector<sys::StockLengthRow> rows;
    bool changed = false;
};

class PSetting::SettingForm::_JoinType final : public ui::PropertyGrid::Property {
public:
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;

    std::uint64_t defaultWord = 0;
    std::vector<sys::JointKindRow> rows;
    bool changed = false;
};

class PSetting::SettingForm::_WanQu final : public ui::PropertyGrid::Property {
public:
    class WanQuValue final : public ui::PropertyGrid::Property {
    public:
        WanQuValue(int index) : index_(index) {}
        int GetName(wchar_t* buffer) override;
        int GetValue(wchar_t* buffer) override;
        bool SetValue(const wchar_t* text) override;
        int GetEditFlags() override { return 1; }

        float value = 0.0f; // -100000 to 100000, two decimals

    private:
        int index_;
    };

    _WanQu();
    int GetName(wchar_t* buffer) override;
    int GetChildCount() override { return 7; }
    Property* GetChild(int index) override;
    WanQuValue& Value(int index) { return values_[static_cast<std::size_t>(index)]; }

private:
    std::array<WanQuValue, 7> values_;
};
