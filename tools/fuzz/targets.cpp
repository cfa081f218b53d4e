#include "targets.h"

#include "input.h"

#include "corvane/core/Module1.h"
#include "corvane/core/SystemFile.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/settings/Settings.h"
#include "db/database.h"
#include "db/statement.h"
#include "forms/animation.h"
#include "program/passwords.h"
#include "richtext/rtfreader.h"
#include "vb/number.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvel::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWork = "fuzz-work";
constexpr const char* kSettings = "fuzz-settings";

struct Scratch {
    std::string app; // the scratch program folder, with its separator
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// A keyed database of the scratch folder made from its empty template, so that every file shares
// the template's salt and its key is derived only once.
db::Database fromTemplate(const std::string& templ, const std::string& name, const char* pwd) {
    db::copyTemplate(scratch().app + templ, scratch().app + name);
    return db::Database::open(scratch().app + name, db::connectString(pwd));
}

// Corvane's system files, for checkSystemFile.
struct Corvane {
    static std::unique_ptr<corvane::Module1> fresh() {
        auto m = std::make_unique<corvane::Module1>();
        m->app_path = scratch().app;
        m->reset_all();
        m->set_start_flags();
        m->init_segni();
        return m;
    }
    static void open(corvane::Module1& m, const std::string& path) { corvane::open_system(m, path); }
    static void save(corvane::Module1& m, const std::string& path) { corvane::save_system(m, path); }
    static bool untouched(const corvane::Module1& m) { return m.annulla; }
    static bool unchanged(const corvane::Module1& m) { return m.sist_cmp() == 0; }
    static long long columns(const corvane::Module1& m) { return m.n_fin(0); }
    static bool sound(const corvane::Module1&) { return true; }
};

} // namespace

void init() {
    Scratch& s = scratch();
    if (!s.app.empty()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tarvel-fuzz";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: Qt's own objects outlive every static destructor.
    static QGuiApplication* qt = new QGuiApplication(argc, argv);
    (void)qt;

    // On a memory file system when there is one: the writes' flushes to disk cost nothing there.
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string tmpl = (base / "tarvel-fuzz-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    s.app = tmpl + "/";
    std::ofstream(s.app + "passwords.conf") << "work=" << kWork << "\nsettings=" << kSettings << "\n";
    program::loadPasswords<corvane::PasswordKey>(s.app);
    {
        std::ifstream in(TARVEL_SIST_SQL);
        std::stringstream sql;
        sql << in.rdbuf();
        db::Database d = db::Database::create(s.app + "sist.bak", db::connectString(kWork));
        d.executeScript(sql.str());
    }
    fs::copy_file(s.app + "sist.bak", s.app + "sist.mdb");
    {
        db::Database d = db::Database::create(s.app + "tab_ini.bak", db::connectString(kSettings));
        d.executeScript("CREATE TABLE tab_ini (ID_param INTEGER, param TEXT)");
    }
    {
        db::Database d = fromTemplate("tab_ini.bak", "ttc.ini", kSettings);
        d.executeScript("INSERT INTO tab_ini VALUES (2, 'Squadre.mdb'); INSERT INTO tab_ini VALUES (3, '1')");
    }
    std::ofstream(s.app + "Squadre.mdb") << "teams";
    std::atexit([] { fs::remove_all(scratch().app); });
}

int rtfPage(const std::uint8_t* data, std::size_t size) {
    init();
    QTextDocument doc;
    richtext::readRtf(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), doc);
    doc.setTextWidth(600);
    const double height = doc.documentLayout()->documentSize().height();
    // Clamped measures keep a page within what the text engine can lay out.
    check(std::isfinite(height) && height >= 0 && height < 1e8, "the page lays out within bounds");
    return 0;
}

int systemFile(const std::uint8_t* data, std::size_t size) {
    init();
    const std::string app = scratch().app;
    {
        db::Database d = fromTemplate("sist.bak", "in.cv2", kWork);
        fillSystem(d, data, size);
    }
    checkSystemFile<Corvane>(app + "in.cv2", app + "out.cv2");
    return 0;
}

int settingsTable(const std::uint8_t* data, std::size_t size) {
    init();
    const std::string text(reinterpret_cast<const char*>(data), size);
    program::Passwords::parse(text); // the passwords file of the program folder, as text
    {
        // A program folder of its own: the other targets read the settings of the scratch folder.
        fs::create_directories(scratch().app + "settings");
        db::Database d = fromTemplate("tab_ini.bak", "settings/ttc.ini", kSettings);
        d.beginTransaction();
        db::Statement ins = d.prepare("INSERT INTO tab_ini (ID_param, param) VALUES (?, ?)");
        for (const std::string& l : lines(data, size)) {
            const std::size_t tab = l.find('\t');
            ins.bind(1, cell(l.substr(0, tab)));
            ins.bind(2, tab == std::string::npos ? vb::Variant::null() : cell(l.substr(tab + 1)));
            ins.run();
        }
        d.commit();
    }
    corvane::Module1 m;
    try {
        corvane::ini_load(m, scratch().app + "settings/", kSettings);
    } catch (const corvane::StartupError&) {
        return 0;
    }
    // The factor as the settings window stores it reads back as the same number.
    check(static_cast<float>(vb::readStored(vb::storedSingle(m.fatt_euro))) == m.fatt_euro,
          "the stored factor reads back");
    return 0;
}

int aviClip(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<forms::AviClip> clip = forms::readAviData(bytes);
    if (!clip) return 0;
    // A clip read has frames, all of one size, and a time for each.
    check(!clip->frames.empty(), "a clip has frames");
    check(clip->frameMs > 0, "a frame has a time");
    for (const QImage& f : clip->frames)
        check(!f.isNull() && f.size() == clip->frames.front().size(), "the frames share one size");
    return 0;
}

} // namespace tarvel::fuzz
