#pragma once
// Support for tests that work on files (header only; include it from test sources, which link
// GoogleTest).

#include "vb/number.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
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

} // namespace vb::testing
