// Test helpers: a temporary folder removed afterwards, and an environment variable set for
// one test and restored afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

struct ScopedFolder {
    std::string path;
    ScopedFolder() {
        char pattern[] = "/tmp/quarnel-shell-test-XXXXXX";
        if (mkdtemp(pattern)) path = pattern;
    }
    ~ScopedFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
};

struct ScopedEnv {
    std::string name;
    std::optional<std::string> old;
    ScopedEnv(std::string variable, const std::optional<std::string>& value) : name(std::move(variable)) {
        if (const char* current = std::getenv(name.c_str())) old = current;
        Set(value);
    }
    ~ScopedEnv() { Set(old); }
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};
