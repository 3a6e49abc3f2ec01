// Element tree reading speed: a ~5 MB settings-like document parsed from wide text in
// memory, and the same document loaded from a GBK file (read, converted and parsed).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

// Nested sections of groups of rows, with Chinese attribute names and values, like the
// beam and slab settings files but far larger.
void BuildDocument(sys::XmlNode& root) {
    const wchar_t* const kKinds[] = {L"框架梁", L"次梁", L"连梁", L"悬挑梁", L"屋面梁"};
    const wchar_t* const kGrades[] = {L"HPB300", L"HRB400", L"HRB500"};
    const wchar_t* const kPlaces[] = {L"上部通长筋", L"下部通长筋", L"支座负筋", L"箍筋", L"腰筋"};
    root.SetName(L"梁设置");
    root.SetAttribute(L"版本", L"1");
    for (int s = 0; s < 50; ++s) {
        sys::XmlNode* section = root.AddChild(L"楼层");
        section->SetAttribute(L"名称", (std::to_wstring(s + 1) + L"层").c_str());
        section->SetAttributeDouble(L"标高", 3000.0 * s + 150.5, 5);
        for (int g = 0; g < 20; ++g) {
            sys::XmlNode* group = section->AddChild(L"构件");
            group->SetAttribute(L"类型", kKinds[g % 5]);
            group->SetAttribute(L"编号", (L"KL" + std::to_wstring(g + 1)).c_str());
            for (int r = 0; r < 65; ++r) {
                sys::XmlNode* row = group->AddChild(L"钢筋");
                row->SetAttribute(L"位置", kPlaces[r % 5]);
                row->SetAttribute(L"等级", kGrades[r % 3]);
                row->SetAttribute(L"直径", std::to_wstring(12 + 2 * (r % 8)).c_str());
                row->SetAttributeDouble(L"间距", 100.0 + 12.5 * (r % 9), 5);
                if (r % 7 == 0) row->SetText(L"说明：按 \"图集\" 要求 & 锚固");
            }
        }
    }
}

struct Document {
    std::vector<char> bytes; // the GBK file image
    std::wstring wide;       // the same text as the reader sees it
    std::wstring widePath;
    std::filesystem::path path;

    Document() {
        sys::XmlNode root;
        BuildDocument(root);
        root.Serialize(bytes, 0, CP_GBK);
        const int n =
            MultiByteToWideChar(CP_GBK, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        wide.resize(static_cast<std::size_t>(n > 0 ? n : 0));
        MultiByteToWideChar(CP_GBK, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
        path = std::filesystem::temp_directory_path() /
               ("quarnel-xml-bench-" + std::to_string(getpid()) + ".xml");
        const std::string narrow = path.string();
        widePath.assign(narrow.begin(), narrow.end());
        if (!root.SaveFile(widePath.c_str())) path.clear();
    }
    ~Document() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove(path, ec);
    }
};

const Document& TheDocument() {
    static const Document document;
    return document;
}

// Bytes processed are the file's bytes in both cases, so the two rates compare directly.
void BM_XmlParseFromMemory(benchmark::State& state) {
    const Document& doc = TheDocument();
    for (auto _ : state) {
        sys::XmlNode node;
        benchmark::DoNotOptimize(node.Parse(doc.wide.c_str()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(doc.bytes.size()));
}
BENCHMARK(BM_XmlParseFromMemory)->Unit(benchmark::kMillisecond);

void BM_XmlLoadFile(benchmark::State& state) {
    const Document& doc = TheDocument();
    if (doc.path.empty()) {
        state.SkipWithError("the document could not be saved");
        return;
    }
    for (auto _ : state) {
        sys::XmlNode node;
        benchmark::DoNotOptimize(sys::XmlNode::LoadFile(doc.widePath.c_str(), &node));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(doc.bytes.size()));
}
BENCHMARK(BM_XmlLoadFile)->Unit(benchmark::kMillisecond);

} // namespace
