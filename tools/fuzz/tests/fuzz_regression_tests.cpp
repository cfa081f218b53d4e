// Every input of the fuzz targets' seed corpus and every input that once found a fault, run
// through its target: each must be handled without a crash, a sanitizer report or a broken
// promise.

#include "../targets.h"

#include "forms/animation.h"

#include <QImage>
#include <unistd.h>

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

// Clips written as the build writes the shipped animation, then every way of cutting one short and
// of changing one byte of its headers: each is read or refused, never read past its end.
TEST(FuzzInputs, AviClips) {
    tarvel::fuzz::init();
    const fs::path file = fs::temp_directory_path() / ("fuzz-avi-" + std::to_string(::getpid()) + ".avi");
    std::vector<QImage> frames;
    for (int i = 0; i < 2; ++i) {
        QImage img(3, 2, QImage::Format_RGB32);
        img.fill(qRgb(40 * i, 90, 200));
        frames.push_back(img);
    }
    ASSERT_TRUE(forms::writeAvi(QString::fromStdString(file.string()), frames, 80));
    std::ifstream in(file, std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove(file);
    auto run = [](const std::string& bytes) {
        return tarvel::fuzz::aviClip(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    };
    EXPECT_EQ(run(good), 0);
    EXPECT_TRUE(forms::readAviData(QByteArray::fromStdString(good)));
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_EQ(run(good.substr(0, n)), 0) << n;
    const std::size_t movi = good.find("movi");
    ASSERT_NE(movi, std::string::npos);
    for (std::size_t at = 0; at < movi + 12; ++at) {
        for (const int v : {0x00, 0x7f, 0xff}) {
            std::string bad = good;
            bad[at] = static_cast<char>(v);
            EXPECT_EQ(run(bad), 0) << at;
        }
    }
}

} // namespace
