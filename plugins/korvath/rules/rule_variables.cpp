// RuleVariables and the programs of the rule texts.
#include "plugins/korvath/rules/rule_variables.h"

#include <algorithm>
#include <cfloat>
#include <stdexcept>
#include <unordered_map>

#include "tolvek/ui/text/expression_program.h"

namespace korvath {

namespace {

// The rule texts are the settings' few dozen; texts typed since are read again once the
// programs grow past this.
constexpr std::size_t kMaxPrograms = 4096;

sys::ExpressionProgram Compile(const std::wstring& text, std::span<const std::string_view> names) {
    // The evaluator of rule texts reads 8-bit text: a character outside ASCII is no rule.
    if (std::any_of(text.begin(), text.end(), [](wchar_t c) { return c <= 0 || c > 126; })) return {};
    return sys::ExpressionProgram(text.c_str(), names, sys::ExpressionBuiltinFunction, false);
}

// The programs by the names they were read with (joined, in slot order), then by text.
using ProgramsByText = std::unordered_map<std::wstring, sys::ExpressionProgram>;

struct ProgramStore {
    std::unordered_map<std::string, ProgramsByText> byNames;
    std::size_t count = 0;
};

} // namespace

double& RuleVariables::operator[](std::string_view name) {
    for (std::size_t i = 0; i < count_; ++i)
        if (names_[i] == name) return values_[i];
    // The rule code names at most a handful of values per rule.
    if (count_ == kCapacity) throw std::length_error("RuleVariables: too many names");
    names_[count_] = name;
    values_[count_] = 0;
    return values_[count_++];
}

double EvaluateRuleText(const std::wstring& text, const RuleVariables& variables) {
    thread_local ProgramStore store;
    std::string key;
    for (std::string_view name : variables.Names()) {
        key += name;
        key += ',';
    }
    ProgramsByText& programs = store.byNames[key];
    auto found = programs.find(text);
    if (found == programs.end()) {
        if (store.count >= kMaxPrograms) {
            for (auto& [names, texts] : store.byNames)
                texts.clear();
            store.count = 0;
        }
        found = programs.emplace(text, Compile(text, variables.Names())).first;
        ++store.count;
    }
    return found->second.Run(variables.Values());
}

} // namespace korvath
