// RuleVariables and the programs of the rule texts.
#include "plugins/korvath/rules/rule_variables.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>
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
        return text == otherText &&
               std::equal(names.begin(), names.end(), otherNames.begin(), otherNames.end());
    }
};

// The module's programs. A plain static rather than one per thread: a thread's store would keep
// the module from being unloaded. Programs are only ever added, under the lock.
struct ProgramStore {
    std::shared_mutex lock;
    std::unordered_map<std::uint64_t, std::vector<StoredProgram>> byHash;
    std::size_t count = 0;
};

ProgramStore& Programs() {
    static ProgramStore store;
    return store;
}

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
    ProgramStore& store = Programs();
    const std::span<const std::string_view> names = variables.Names();
    const std::uint64_t hash = HashOf(names, text);
    {
        std::shared_lock<std::shared_mutex> reading(store.lock);
        const auto bucket = store.byHash.find(hash);
        if (bucket != store.byHash.end())
            for (const StoredProgram& stored : bucket->second)
                if (stored.Matches(names, text)) return stored.program.Run(variables.Values());
    }
    // Read outside the lock; a program another thread stored meanwhile is taken instead.
    sys::ExpressionProgram program = Compile(text, names);
    std::unique_lock<std::shared_mutex> writing(store.lock);
    if (store.count >= kMaxPrograms) {
        store.byHash.clear();
        store.count = 0;
    }
    std::vector<StoredProgram>& bucket = store.byHash[hash];
    for (const StoredProgram& stored : bucket)
        if (stored.Matches(names, text)) return stored.program.Run(variables.Values());
    StoredProgram& stored =
        bucket.emplace_back(StoredProgram{{names.begin(), names.end()}, text, std::move(program)});
    ++store.count;
    return stored.program.Run(variables.Values());
}

} // namespace korvath
