// Every input of the fuzz targets' seed corpus and every input that once found a fault, run
// through its target: each must be handled without a crash, a sanitizer report or a broken
// promise.

#include "../targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Target = int (*)(const std::uint8_t*, std::size_t);

void runAll(Target target, const std::vector<fs::path>& folders) {
    tarvel::fuzz::init();
    int inputs = 0;
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (!e.is_regular_file() || e.path().filename().string().front() == '.') continue;
            SCOPED_TRACE(e.path().string());
            std::ifstream in(e.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_EQ(target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0);
}

const fs::path kFuzz = TARVEL_FUZZ_DIR;

TEST(FuzzInputs, HelpPages) {
    runAll(tarvel::fuzz::rtfPage, {TARVEL_RTF_REGRESSIONS, TARVEL_HELP_PAGES});
}

TEST(FuzzInputs, SystemFiles) {
    runAll(tarvel::fuzz::systemFile, {kFuzz / "corpus/system_file", kFuzz / "regressions/system_file"});
}

TEST(FuzzInputs, VendaroSystemFiles) {
    runAll(tarvel::fuzz::vendaroSystemFile,
           {kFuzz / "corpus/vendaro_system_file", kFuzz / "regressions/vendaro_system_file"});
}

TEST(FuzzInputs, SettingsTables) {
    runAll(tarvel::fuzz::settingsTable,
           {kFuzz / "corpus/settings_table", kFuzz / "regressions/settings_table"});
}

} // namespace
