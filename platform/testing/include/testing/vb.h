#pragma once
// Support for tests that work on files (header only; include it from test sources, which link
// GoogleTest).

#include "vb/number.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// Runs `work` in a child process and gives back what it returns (the text of an exception it
// throws). In the child each folder of `disks` is first made an empty disk of its own of the
// given size in KB: a tmpfs in the child's own user and mount namespaces, which takes no
// privileges where the system allows such namespaces (as Debian does). std::nullopt when the
// system refuses them.
inline std::optional<std::string> inChild(const std::vector<std::pair<std::string, int>>& disks,
                                          const std::function<std::string()>& work) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        constexpr int kRefused = 77;
        const auto put = [](const char* file, const std::string& text) {
            std::ofstream f(file);
            f << text;
            f.close();
            return !f.fail();
        };
        if (!disks.empty()) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !put("/proc/self/setgroups", "deny") ||
                !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                ::_exit(kRefused);
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
            for (const auto& [folder, kb] : disks)
                if (::mount("tmpfs", folder.c_str(), "tmpfs", 0,
                            ("size=" + std::to_string(kb) + "k").c_str()) != 0)
                    ::_exit(kRefused);
        }
        std::string result;
        try {
            result = work();
        } catch (const std::exception& e) {
            result = e.what();
        }
        for (std::size_t at = 0; at < result.size();) {
            const ssize_t n = ::write(out[1], result.data() + at, result.size() - at);
            if (n <= 0) break;
            at += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string result;
    char buf[4096];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        result.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed";
    return result;
}

} // namespace vb::testing
