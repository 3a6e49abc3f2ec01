// The rows of the project slab settings page's property grid: seven top-level values and the
// four categories 底筋, 盖筋, 分布筋 and 温度筋 with their values. Every row knows its index in
// its group, the page's working copy and the page (which repaints its sketch when a formula
// row changes).
#pragma once

#include <cstdint>
#include <string>

#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace gravik {

class BanSettingSketch;

// How one value row is shown, edited and kept.
struct ProjectRowSpec {
    enum class Kind { Integer, Text, Switch, List };
    const wchar_t* caption;
    Kind kind;
    std::wstring SlabProjectSettings::*text;
    std::int32_t SlabProjectSettings::*number;
    bool SlabProjectSettings::*flag;
    const wchar_t* choices; // one a line
    std::int32_t low, high; // what a typed number may be; low > high: no range but the value's own
    std::int32_t fallback;  // what a typed number outside the range stores
    bool repaints;
};

// A value row: the name, value, editor and range of its spec.
class ProjectValueRow : public ui::PropertyGrid::Property {
public:
    ProjectValueRow(const ProjectRowSpec& spec, int index, SlabProjectSettings* working, BanSettingSketch* form)
        : spec_(&spec), index_(index), working_(working), form_(form) {}
    virtual ~ProjectValueRow() = default;
    ProjectValueRow(const ProjectValueRow&) = delete;
    ProjectValueRow& operator=(const ProjectValueRow&) = delete;

    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    bool SetValue(const wchar_t* text) override;
    int GetEditFlags() override;
    void FillList(ui::ListBox* list) override;
    int GetChildCount() override { return 0; }
    ui::PropertyGrid::Property* GetChild(int) override { return nullptr; }

    int Index() const { return index_; }

private:
    const ProjectRowSpec* spec_;
    int index_;
    SlabProjectSettings* working_;
    BanSettingSketch* form_;
};

// A category: a name and its rows, no value.
template <int N> class ProjectCategoryRow : public ui::PropertyGrid::Property {
public:
    class Item final : public ProjectValueRow {
    public:
        using ProjectValueRow::ProjectValueRow;
    };

    ProjectCategoryRow(const wchar_t* name, const ProjectRowSpec (&specs)[N], SlabProjectSettings* working,
                       BanSettingSketch* form)
        : name_(name), items_(Make(specs, working, form, std::make_integer_sequence<int, N>())) {}
    virtual ~ProjectCategoryRow() = default;
    ProjectCategoryRow(const ProjectCategoryRow&) = delete;
    ProjectCategoryRow& operator=(const ProjectCategoryRow&) = delete;

    int GetName(wchar_t* buffer) override { return PutText(buffer, name_); }
    int GetChildCount() override { return N; }
    ui::PropertyGrid::Property* GetChild(int index) override {
        return index >= 0 && index < N ? &items_.rows[index] : nullptr;
    }

private:
    struct Items {
        Item rows[N];
    };
    template <int... I>
    static Items Make(const ProjectRowSpec (&specs)[N], SlabProjectSettings* working, BanSettingSketch* form,
                      std::integer_sequence<int, I...>) {
        return Items{{Item(specs[I], I, working, form)...}};
    }
    const wchar_t* name_;
    Items items_;
};

// The row tables, in grid order.
extern const ProjectRowSpec kGongChengRows[7];
extern const ProjectRowSpec kDiJinRows[5];
extern const ProjectRowSpec kGaiJinRows[7];
extern const ProjectRowSpec kFenBuJinRows[2];
extern const ProjectRowSpec kWenDuJinRows[3];

// What the rows ask of their page.
class BanSettingSketch {
public:
    virtual void RepaintSketch() = 0;

protected:
    ~BanSettingSketch() = default;
};

} // namespace gravik
