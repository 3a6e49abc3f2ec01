// What the three detail-file fuzz targets share: a project in the scratch folder, opened on
// a recording host, with the input as the library's file; and the check that a library read
// whole saves, reads back and saves to the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "tolvek/sys/stream/kept_file.h"

namespace fuzz {

class DetailFileRun {
public:
    DetailFileRun(const char* target, const char* file, const std::uint8_t* data, std::size_t size)
        : target_(target), file_(Scratch().Path() / "project" / file) {
        if (size > (1u << 20)) return;
        std::error_code ignored;
        std::filesystem::remove_all(Scratch().Path() / "project", ignored);
        std::filesystem::create_directories(file_.parent_path(), ignored);
        if (!ScratchFolder::Put(file_.string(), data, size))
            Fail(target_, "the scratch file cannot be written");
        // The same path serves every input: a mark left by the one before would keep this one
        // unread.
        sys::ForgetKeptFiles();
        project_ = std::make_unique<pellimor::testing::OpenProject>(
            ScratchFolder::Wide((Scratch().Path() / "project").string()));
        pellimor::Libraries().ProjectOpened();
    }
    ~DetailFileRun() { pellimor::Libraries().ProjectOpened(); }
    DetailFileRun(const DetailFileRun&) = delete;
    DetailFileRun& operator=(const DetailFileRun&) = delete;

    bool Ready() const { return project_ != nullptr; }

    // The library's file could not be read whole: it is kept, and the library left empty.
    bool Kept() const { return sys::IsKeptFile(ScratchFolder::Wide(file_.string()).c_str()); }

    // Saves what was read, reads it back (which must not be refused) and saves again: the two
    // files must have the same bytes.
    // A library that cannot be written whole (an item whose record outgrew its 16-bit frame
    // by being written in the newer form) may refuse, when the user is told.
    void SaveAndCompare(const std::function<bool()>& save, const std::function<void()>& reload) {
        if (!save()) {
            if (project_->app.messages.empty())
                Fail(target_, "a library that was read whole does not save, untold");
            return;
        }
        const std::string first = Bytes();
        reload();
        if (Kept()) Fail(target_, "a saved library does not read back");
        if (!save()) Fail(target_, "a library read back does not save");
        if (Bytes() != first) Fail(target_, "a saved library is saved back differently");
    }

private:
    static const ScratchFolder& Scratch() {
        static const ScratchFolder folder;
        return folder;
    }
    std::string Bytes() const {
        std::ifstream in(file_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    const char* target_;
    std::filesystem::path file_;
    std::unique_ptr<pellimor::testing::OpenProject> project_;
};

} // namespace fuzz
