// The fuzz target of Vendaro's system files ("*.vdz").

#include "targets.h"

#include "input.h"

#include "db/database.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/SystemFile.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace tarvel::fuzz {
namespace {

namespace fs = std::filesystem;

// A scratch program folder holding the template "Sist.bak", with its separator. The name is
// kept to the end of the process: the folder is removed at exit, after the statics are gone.
const std::string& folder() {
    static const std::string* app = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string tmpl = (base / "tarvel-fuzz-vdz-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        std::ifstream in(TARVEL_VENDARO_SIST_SQL);
        std::stringstream sql;
        sql << in.rdbuf();
        db::Database::create(tmpl + "/" + vendaro::kSystemTemplate).executeScript(sql.str());
        std::atexit([] { fs::remove_all(folder()); });
        return new std::string(tmpl + "/");
    }();
    return *app;
}

// Vendaro's system files, for checkSystemFile.
struct Vendaro {
    static std::unique_ptr<vendaro::Module1> fresh() {
        auto m = std::make_unique<vendaro::Module1>();
        m->app_path = folder();
        m->sqd_file = "Squadre.mdb";
        m->rst_startup();
        m->da_elab = true;
        return m;
    }
    static void open(vendaro::Module1& m, const std::string& path) { vendaro::open_system(m, path); }
    static void save(vendaro::Module1& m, const std::string& path) { vendaro::save_system(m, path); }
    static bool untouched(const vendaro::Module1& m) { return m.da_elab; }
    static bool unchanged(const vendaro::Module1& m) { return !m.cond_diff(); }
    static long long columns(const vendaro::Module1& m) { return m.n_col; }
    // The engine never looks outside positions 1 to 12.
    static bool sound(const vendaro::Module1& m) {
        for (std::size_t b = 1; b <= 4; ++b)
            for (std::size_t k = 1; k <= 2; ++k) {
                const double i = m.int_fasce(b, k).toDouble();
                if (m.cons_fasce(b, k) < 1 || m.cons_fasce(b, k) > 12 || i < 1 || i > 12) return false;
            }
        return true;
    }
};

} // namespace

int vendaroSystemFile(const std::uint8_t* data, std::size_t size) {
    const std::string app = folder();
    {
        db::copyTemplate(app + vendaro::kSystemTemplate, app + "in.vdz");
        db::Database d = db::Database::open(app + "in.vdz");
        fillSystem(d, data, size);
    }
    checkSystemFile<Vendaro>(app + "in.vdz", app + "out.vdz");
    return 0;
}

} // namespace tarvel::fuzz
