// What the README tells a newcomer of the modules, held against the eight modules loaded
// into one host as the program loads them: every module the README names is one that loads,
// and no sentence that says a thing is not there yet names a button the ribbon registers
// (such a sentence went stale before, once the button had come).
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/r_button.h"
#include "host/frame/ribbon_registration.h"
#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/kernel/codepage.h"
#include "platform/windows.h"
#include "plugins/testing/host_in_process.h"

namespace {

std::string ReadReadme() {
    std::ifstream in(README_PATH, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Utf8(const std::wstring& wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The module files the build makes, by the name the README uses ("Korvath.kvx").
std::map<std::string, std::string> BuiltModules() {
    std::map<std::string, std::string> modules;
    for (const char* path : {KORVATH_MODULE_PATH, PELLIMOR_MODULE_PATH, ZELMONT_MODULE_PATH, DURVANE_MODULE_PATH,
                             MIRVALE_MODULE_PATH, NOSTREL_MODULE_PATH, GRAVIK_MODULE_PATH, HALDRIC_MODULE_PATH}) {
        const std::string file = path;
        modules[file.substr(file.find_last_of('/') + 1)] = file;
    }
    return modules;
}

// Sentences of the text, split where a sentence or a list item ends; the lines of a
// paragraph are joined first, since a sentence runs across lines.
std::vector<std::string> Sentences(const std::string& text) {
    std::vector<std::string> sentences;
    std::string current;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const bool breaksParagraph = line.empty() || line.rfind("- ", 0) == 0 || line.rfind("#", 0) == 0 ||
                                     line.rfind("|", 0) == 0;
        if (breaksParagraph) {
            sentences.push_back(current);
            current.clear();
        }
        for (char c : line) {
            current += c;
            if (c == '.' || c == ';') {
                sentences.push_back(current);
                current.clear();
            }
        }
        current += ' ';
    }
    sentences.push_back(current);
    std::erase_if(sentences, [](const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; });
    return sentences;
}

bool SaysNotThereYet(const std::string& sentence) {
    static const std::regex words("still to come|to come|not yet|cannot yet|yet to be|尚未|待实现", std::regex::icase);
    return std::regex_search(sentence, words);
}

// The captions of every button the loaded modules registered, sub-items of group buttons too.
std::set<std::string> RegisteredCaptions(const AppF& app) {
    std::set<std::string> captions;
    for (const auto& category : app.ribbonItemLists)
        for (const auto& panel : category->panels)
            for (const auto& element : panel->owned)
                if (element->Kind() == RBElement::KindButton) {
                    const std::wstring text = static_cast<RButton*>(element.get())->GetText();
                    if (!text.empty()) captions.insert(Utf8(text));
                }
    return captions;
}

TEST(ReadmeModules, EveryModuleTheReadmeNamesIsBuiltAndLoads) {
    const std::string readme = ReadReadme();
    ASSERT_FALSE(readme.empty()) << README_PATH;
    const auto built = BuiltModules();
    std::set<std::string> named;
    static const std::regex module("([A-Z][A-Za-z]+)\\.kvx");
    for (std::sregex_iterator it(readme.begin(), readme.end(), module), end; it != end; ++it)
        named.insert((*it)[0]);
    // The layout table names the modules without their suffix.
    for (const auto& [file, path] : built) {
        const std::string stem = file.substr(0, file.size() - 4);
        if (readme.find('`' + stem + '`') != std::string::npos) named.insert(file);
    }
    EXPECT_EQ(named.size(), built.size()) << "the README names every module the build makes";
    AppF app;
    for (const std::string& file : named) {
        const auto found = built.find(file);
        ASSERT_NE(found, built.end()) << "the README names " << file << ", which the build does not make";
        EXPECT_EQ(plugintest::LoadModule(app, found->second), L"") << file;
    }
    EXPECT_EQ(app.modules.size(), built.size());
    UnloadPlugins(&app);
}

TEST(ReadmeModules, NoSentenceCallsARegisteredButtonMissing) {
    AppF app;
    for (const auto& [file, path] : BuiltModules()) ASSERT_EQ(plugintest::LoadModule(app, path), L"") << file;
    const std::set<std::string> captions = RegisteredCaptions(app);
    EXPECT_GT(captions.size(), 10u);
    for (const std::string& sentence : Sentences(ReadReadme())) {
        if (!SaysNotThereYet(sentence)) continue;
        for (const std::string& caption : captions)
            EXPECT_EQ(sentence.find(caption), std::string::npos)
                << "the README calls " << caption << " missing, but a module registers it: " << sentence;
    }
    UnloadPlugins(&app);
}

// The checker itself: a sentence of the old README, which called a registered panel's
// button still to come, is caught, and its split across lines does not hide it.
TEST(ReadmeModules, TheSentenceCheckFindsAStaleClaimAcrossLines) {
    const auto sentences = Sentences("- The raft: 计算模型 only answers\n  that it is still to come. Rafts draw.\n");
    ASSERT_EQ(sentences.size(), 2u);
    EXPECT_TRUE(SaysNotThereYet(sentences[0]));
    EXPECT_NE(sentences[0].find("计算模型"), std::string::npos);
    EXPECT_FALSE(SaysNotThereYet(sentences[1]));
}

} // namespace
