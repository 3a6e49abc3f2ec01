// RuleVariables and the programs of the rule texts.
#include "plugins/korvath/rules/rule_variables.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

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

// A program with the names and the text it was read from. The programs are found by a hash
// of both, so that finding one builds no key.
struct StoredProgram {
    std::vector<std::string> names;
    std::wstring text;
    sys::ExpressionProgram program;

    bool Matches(std::span<const std::string_view> otherNames, const std::wstring& otherText) const {
        return text == otherText && std::equal(names.begin(), names.end(), otherNames.begin(), otherNames.end());
    }
};

struct ProgramStore {
    std::unordered_map<std::uint64_t, std::vector<StoredProgram>> byHash;
    std::size_t count = 0;
};

// FNV-1a over the names, each closed by a 0, and the text's characters.
std::uint64_t HashOf(std::span<const std::string_view> names, const std::wstring& text) {
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (std::string_view name : names) {
        for (char c : name)
            add(static_cast<unsigned char>(c));
        add(0);
    }
    for (wchar_t c : text)
        add(static_cast<std::uint32_t>(c));
    return h;
}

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
    const std::span<const std::string_view> names = variables.Names();
    std::vector<StoredProgram>& bucket = store.byHash[HashOf(names, text)];
    for (const StoredProgram& stored : bucket)
        if (stored.Matches(names, text)) return stored.program.Run(variables.Values());
    if (store.count >= kMaxPrograms) {
        store.byHash.clear();
        store.count = 0;
        return EvaluateRuleText(text, variables);
    }
    StoredProgram& stored =
        bucket.emplace_back(StoredProgram{{names.begin(), names.end()}, text, Compile(text, names)});
    ++store.count;
    return stored.program.Run(variables.Values());
}

} // namespace korvath
