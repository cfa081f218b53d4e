#pragma once
// Support for tests that work on files (header only; include it from test sources, which link
// GoogleTest).

#include "vb/number.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace vb::testing {

// A fresh empty folder for the running test, named after `prefix`, the process and the test.
inline std::filesystem::path freshTestFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Each test works in a fresh folder of its own (dir_), removed afterwards. `italian`: the test
// runs under the Italian regional settings (an Italian machine) and the C settings come back
// afterwards.
class FolderTest : public ::testing::Test {
  protected:
    explicit FolderTest(std::string prefix, bool italian = false)
        : prefix_(std::move(prefix)), italian_(italian) {}

    void SetUp() override {
        dir_ = freshTestFolder(prefix_);
        if (italian_) vb::setRegional({U',', U'.'});
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        if (italian_) vb::setRegionalFromLocale("C");
    }

    std::string at(const std::string& name) const { return (dir_ / name).string(); }
    // The names of the files in the folder.
    std::set<std::string> files() const {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            out.insert(e.path().filename().string());
        return out;
    }

    std::filesystem::path dir_;

  private:
    std::string prefix_;
    bool italian_;
};

// Runs `work` in a child process and kills it (SIGKILL) as soon as a file whose name starts with
// `prefix` is made in `folder` or renamed into it, as a crash at that moment would; returns once
// the child is gone. A child that ends first is run again, up to five times. True when a child
// was killed so; false when every one ended first or made no such file within a minute.
inline bool killWhenMade(const std::string& folder, const std::string& prefix,
                         const std::function<void()>& work) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
            ADD_FAILURE() << "cannot watch " << folder;
            if (watch >= 0) ::close(watch);
            return false;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                work();
            } catch (...) {
            }
            ::_exit(0);
        }
        bool killed = false, ended = false;
        alignas(inotify_event) char events[8192];
        for (int waited = 0; !killed && !ended && waited < 60000;) {
            pollfd p{watch, POLLIN, 0};
            if (::poll(&p, 1, 5) > 0) {
                const ssize_t n = ::read(watch, events, sizeof events);
                for (ssize_t at = 0; !killed && at < n;) {
                    const auto* e = reinterpret_cast<const inotify_event*>(events + at);
                    if (e->len > 0 && std::string(e->name).rfind(prefix, 0) == 0)
                        killed = ::kill(child, SIGKILL) == 0;
                    at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                }
            } else {
                waited += 5;
            }
            int status = 0;
            if (!killed && ::waitpid(child, &status, WNOHANG) == child) ended = true;
        }
        int status = 0;
        if (!ended) {
            if (!killed) ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        ::close(watch);
        if (killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    }
    return false;
}

// A file of `megabytes` MB, large enough for a copy of it to take a while.
inline void writeLargeFile(const std::filesystem::path& path, int megabytes) {
    std::ofstream out(path, std::ios::binary);
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < megabytes; ++i)
        out << block;
}

// The names in `folder` that hold ".tmp": the temporary files a command leaves when it is killed.
inline std::set<std::string> tempNames(const std::filesystem::path& folder) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp") != std::string::npos)
            out.insert(e.path().filename().string());
    return out;
}

} // namespace vb::testing
