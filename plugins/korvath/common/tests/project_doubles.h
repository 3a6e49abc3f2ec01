// A document whose project lies in a folder, and an application that keeps the messages it
// was asked to show: what the tests of the module's settings files stand on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "tolvek/sys/app/document.h"

namespace korvath::testing {

// The open project: Query code 6 answers its folder (empty: no project open).
class ProjectDocument final : public NullDocument {
public:
    std::wstring folder;
    void Query(int code, void* out, ...) override {
        if (code != 6 || out == nullptr) return;
        auto* text = static_cast<wchar_t*>(out);
        const std::size_t n = std::min<std::size_t>(folder.size(), 255);
        folder.copy(text, n);
        text[n] = L'\0';
    }
};

class MessageApplication final : public NullApplication {
public:
    sys::Document* document = nullptr;
    std::vector<std::wstring> messages;
    sys::Document* GetDocument() override { return document; }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t) override {
        messages.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
};

} // namespace korvath::testing
