// The development of the library's largest systems, from the shipped scheme library into a copy
// of the work database: reading the rows, mapping them onto the selection and writing `tsw`.

#include "fendril/core/Library.h"
#include "fendril/core/settings/Passwords.h"
#include "fendril/engine/Development.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A work folder holding copies of the two databases of the built program folder, removed when
// the benchmark ends.
struct WorkFolder {
    fs::path dir = fs::temp_directory_path() / ("fendril-bench-" + std::to_string(::getpid()));
    WorkFolder() {
        fs::create_directories(dir);
        for (const char* f : {fendril::kSchemiFile, fendril::kSviluppoFile})
            fs::copy_file(fs::path(FENDRIL_PROGRAM_DIR) / f, dir / f, fs::copy_options::overwrite_existing);
        fendril::load_passwords(dir.string() + "/");
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};
const std::string& workFolder() {
    static const WorkFolder folder;
    static const std::string path = folder.dir.string() + "/";
    return path;
}

// Arguments: the system's numbers and row size; an integral system of the library.
void BM_DevelopIntegral(benchmark::State& state) {
    const int numeri = static_cast<int>(state.range(0)), tipo = static_cast<int>(state.range(1));
    const std::string& dir = workFolder();
    fendril::Sistema s;
    for (const fendril::SchemeEntry& e : fendril::readSchemes(dir))
        if (e.sistema.numeri == numeri && e.sistema.tipo == tipo && e.giocata.rfind("Integrale", 0) == 0)
            s = e.sistema;
    std::array<std::uint8_t, 90> packed{};
    for (int i = 0; i < numeri; ++i)
        packed[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(90 - numeri + i + 1);
    for (auto _ : state)
        fendril::develop(dir, s, packed);
    state.SetItemsProcessed(state.iterations() * s.righe);
}
BENCHMARK(BM_DevelopIntegral)->Args({59, 3})->Args({22, 5})->Args({90, 2})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
