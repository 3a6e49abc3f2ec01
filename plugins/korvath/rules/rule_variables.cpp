// RuleVariables and the programs of the rule texts.
#include "plugins/korvath/rules/rule_variables.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tolvek/ui/text/expression_program.h"

namespace korvath {

namespace {

// The rule texts are the settings' few dozen; beyond this many programs, texts typed since are
// read each time they are evaluated.
constexpr std::size_t kMaxPrograms = 4096;
// Each thread remembers this many of the programs it used last.
constexpr std::size_t kRecent = 64;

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
// the module from being unloaded. Programs are only ever added, under the lock, and stay where
// they are until the module goes.
struct ProgramStore {
    std::mutex lock;
    std::unordered_map<std::uint64_t, std::vector<std::unique_ptr<StoredProgram>>> byHash;
    std::size_t count = 0;
};

ProgramStore& Programs() {
    static ProgramStore store;
    return store;
}

// The programs a thread used last, by hash, so that the calculation threads find theirs without
// meeting at the store's lock. Plain values: a thread ends with nothing to destroy.
struct RecentProgram {
    std::uint64_t hash = 0;
    const StoredProgram* program = nullptr;
};
thread_local RecentProgram recentPrograms[kRecent];

// The programs a thread used last by where their text lies: the rule texts are the settings'
// strings, evaluated again and again from the same place, and comparing a text with the
// program's is cheaper than hashing it. A text changed or freed in between fails the
// comparison and goes the hashed way.
struct PlacedProgram {
    const wchar_t* text = nullptr;
    const StoredProgram* program = nullptr;
};
thread_local PlacedProgram placedPrograms[kRecent];

PlacedProgram& PlacedSlot(const std::wstring& text) {
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    return placedPrograms[(at >> 4 ^ at >> 12) % kRecent];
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
    const std::span<const std::string_view> names = variables.Names();
    PlacedProgram& placed = PlacedSlot(text);
    if (placed.program != nullptr && placed.text == text.data() && placed.program->Matches(names, text))
        return placed.program->program.Run(variables.Values());
    const std::uint64_t hash = HashOf(names, text);
    RecentProgram& recent = recentPrograms[hash % kRecent];
    if (recent.program != nullptr && recent.hash == hash && recent.program->Matches(names, text)) {
        placed = {text.data(), recent.program};
        return recent.program->program.Run(variables.Values());
    }
    ProgramStore& store = Programs();
    const StoredProgram* found = nullptr;
    {
        std::lock_guard<std::mutex> guard(store.lock);
        std::vector<std::unique_ptr<StoredProgram>>& bucket = store.byHash[hash];
        for (const auto& stored : bucket)
            if (stored->Matches(names, text)) found = stored.get();
        if (found == nullptr && store.count < kMaxPrograms) {
            bucket.push_back(std::make_unique<StoredProgram>(
                StoredProgram{{names.begin(), names.end()}, text, Compile(text, names)}));
            ++store.count;
            found = bucket.back().get();
        }
    }
    if (found == nullptr) return Compile(text, names).Run(variables.Values());
    recent = {hash, found};
    placed = {text.data(), found};
    return found->program.Run(variables.Values());
}

} // namespace korvath
