// The commands of a small system, each as the user runs it, on a copy of the built program
// folder with its keyed databases: start-up's settings, "Nuovo", a development, "Salva" and
// "Apri". Each opens one or more keyed files; none should take more than a few milliseconds.

#include "corvane/core/Module1.h"
#include "corvane/core/SystemFile.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/settings/Settings.h"
#include "corvane/engine/Development.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// A copy of the program folder, removed at the end of the benchmark.
struct Folder {
    std::string path; // with the trailing separator
    Folder() {
        char tmpl[] = "/tmp/corvane_commands_XXXXXX";
        if (!::mkdtemp(tmpl)) return;
        path = std::string(tmpl) + "/";
        fs::copy(CORVANE_PROGRAM_DIR, path,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        program::loadPasswords<corvane::PasswordKey>(path);
    }
    ~Folder() {
        if (!path.empty()) fs::remove_all(path);
    }
};

// A model after start-up with two columns: "1" in every match and "X" in the first.
std::unique_ptr<Module1> smallSystem(const std::string& app) {
    auto m = std::make_unique<Module1>();
    ini_load(*m, app, password(PasswordKey::Settings));
    m->app_path = app;
    m->reset_all();
    m->set_start_flags();
    for (std::size_t i = 1; i <= 13; ++i) {
        m->pron(i, 1) = 1;
        m->nsegni(i) = 1;
        m->picc(i, 1) = 100;
    }
    m->pron(1, 2) = 1;
    m->nsegni(1) = 2;
    m->picc(1, 1) = 60;
    m->picc(1, 2) = 40;
    m->calc_fdt();
    return m;
}

RunOptions options(const std::string& app) {
    return RunOptions{app, password(PasswordKey::Work)};
}

// A small system developed and ready to save.
std::unique_ptr<Module1> developed(const std::string& app) {
    auto m = smallSystem(app);
    run_development(*m, options(app), RunControl{});
    m->sist_snap();
    return m;
}

void BM_StartupSettings(benchmark::State& state) {
    Folder f;
    Module1 m;
    for (auto _ : state)
        ini_load(m, f.path, password(PasswordKey::Settings));
}
BENCHMARK(BM_StartupSettings)->Unit(benchmark::kMillisecond);

void BM_New(benchmark::State& state) {
    Folder f;
    auto m = smallSystem(f.path);
    for (auto _ : state)
        new_system(*m);
}
BENCHMARK(BM_New)->Unit(benchmark::kMillisecond);

void BM_Develop(benchmark::State& state) {
    Folder f;
    auto m = smallSystem(f.path);
    for (auto _ : state)
        benchmark::DoNotOptimize(run_development(*m, options(f.path), RunControl{}).n_fin0);
}
BENCHMARK(BM_Develop)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    Folder f;
    auto m = developed(f.path);
    for (auto _ : state)
        save_system(*m, f.path + "piccolo.cv2");
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state) {
    Folder f;
    auto m = developed(f.path);
    save_system(*m, f.path + "piccolo.cv2");
    for (auto _ : state)
        open_system(*m, f.path + "piccolo.cv2");
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane

BENCHMARK_MAIN();
