// The host's dialog templates and release date for the test program, read from
// host/resources/ and filed under the test program's module, as the program has them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/afx/afxwin.h"
#include "platform/afx/tests/afx_fixture.h"
#include "platform/dialogs/message_box.h"
#include "platform/module/resource_table.h"
#include "platform/wm/inject.h"

namespace smalltest {

inline std::vector<unsigned char> ReadBytes(const char* name) {
    std::ifstream in(std::string("../../resources/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A string-table block (16 strings from id block * 16 - 16) holding one text.
inline std::vector<wchar_t> StringBlock(unsigned id, const std::wstring& text) {
    std::vector<wchar_t> block;
    for (unsigned i = 0; i < 16; ++i) {
        if (i == id % 16) {
            block.push_back(static_cast<wchar_t>(text.size()));
            block.insert(block.end(), text.begin(), text.end());
        } else {
            block.push_back(0);
        }
    }
    return block;
}

// The text of "STRING <id> "..."" in the host's resource script (no escapes in it).
inline std::wstring ScriptString(unsigned id) {
    std::ifstream in("../../resources/host.resources");
    const std::string head = "STRING " + std::to_string(id) + " \"";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(head, 0) != 0) continue;
        const std::string text = line.substr(head.size(), line.rfind('"') - head.size());
        std::wstring wide(text.size() + 1, L'\0');
        const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), wide.data(),
                                          static_cast<int>(wide.size()));
        wide.resize(static_cast<std::size_t>(n > 0 ? n : 0));
        return wide;
    }
    return {};
}

class HostResources {
public:
    HostResources()
        : about_(ReadBytes("about_box.dlg")),
          settings_(ReadBytes("settings_dialog.dlg")),
          system_(ReadBytes("system_settings.dlg")),
          userId_(ReadBytes("user_id.dlg")),
          date_(StringBlock(101, ScriptString(101))) {
        entries_[0] = Entry(about_, 100);
        entries_[1] = Entry(settings_, 331);
        entries_[2] = Entry(system_, 368);
        entries_[3] = PlatformResourceEntry{nullptr, nullptr, date_.data(),
                                            static_cast<DWORD>(date_.size() * sizeof(wchar_t)), 6, 101 / 16 + 1, 0};
        entries_[4] = Entry(userId_, 370);
        table_ = PlatformResourceTable{entries_, 5};
        PlatformRegisterResources(&table_);
    }
    ~HostResources() { PlatformUnregisterResources(&table_); }
    // The layer files a table under the module that holds the table, so it lives in the
    // program's static storage (one fixture at a time).
    HostResources(const HostResources&) = delete;
    HostResources& operator=(const HostResources&) = delete;

    bool Loaded() const {
        return !about_.empty() && !settings_.empty() && !system_.empty() && !userId_.empty() && date_.size() > 16;
    }

private:
    static PlatformResourceEntry Entry(const std::vector<unsigned char>& bytes, WORD id) {
        return PlatformResourceEntry{nullptr, nullptr, bytes.data(), static_cast<DWORD>(bytes.size()), 5, id, 0};
    }
    std::vector<unsigned char> about_, settings_, system_, userId_;
    std::vector<wchar_t> date_;
    static inline PlatformResourceEntry entries_[5]{};
    static inline PlatformResourceTable table_{};
};

// The framework tests' private profile folder and bounded message pump serve here too.
using afxtest::Pump;
using afxtest::ScopedProfile;

struct Boxes {
    int count = 0;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
};
inline int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    auto* boxes = static_cast<Boxes*>(context);
    ++boxes->count;
    boxes->text = text ? text : L"";
    boxes->caption = caption ? caption : L"";
    boxes->type = type;
    return IDOK;
}

// Null driver, the host's resources, a private profile and message boxes answered at once.
class SmallWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        ASSERT_TRUE(resources_.Loaded()) << "the dialog templates in host/resources";
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        Pump();
    }
    ScopedProfile profile_;
    HostResources resources_;
    Boxes boxes_;
};

} // namespace smalltest
