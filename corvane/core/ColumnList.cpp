#include "corvane/core/ColumnList.h"

#include "corvane/core/settings/Passwords.h"
#include "db/database.h"
#include "db/statement.h"
#include "vb/number.h"
#include "vb/textfile.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using K = ColumnListError::Kind;

// Calls the caller's yield at most about every 30 ms; the clock is read every 64 rows only.
class Pacer {
  public:
    explicit Pacer(const YieldFn& y) : yield_(y), last_(Clock::now()) {}
    void tick() {
        if (!yield_ || (++rows_ & 63u) != 0) return;
        const auto now = Clock::now();
        if (now - last_ < std::chrono::milliseconds(30)) return;
        yield_();
        last_ = Clock::now();
    }

  private:
    using Clock = std::chrono::steady_clock;
    const YieldFn& yield_;
    Clock::time_point last_;
    unsigned rows_ = 0;
};

std::string appPath(const Module1& m) {
    return m.app_path.isText() ? m.app_path.toString() : std::string();
}

bool blank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

// The reduction arrays hold columns 1..n.
void checkReduction(const Module1& m, Long n) {
    const auto cols = static_cast<std::size_t>(n);
    if (n < 0 || cols >= m.rid_col.columns() || cols >= m.rid_pos.size() || cols >= m.rid_perc.size())
        throw ColumnListError(K::BadData, "Le colonne della riduzione non sono complete.");
}

Long storedLong(const db::Statement& st, int col) {
    if (st.columnIsNull(col))
        throw ColumnListError(K::BadData, "La tabella finale contiene una colonna incompleta.");
    return static_cast<Long>(st.columnInt64(col));
}

// The signs of a stored column number of the current forecast; a number that does not belong
// to it (or a forecast whose sign lists are incomplete) is refused.
const Column& signsOf(const ColumnDecoder& dec, Long pos, Column& c) {
    if (!dec.decode(pos, c.data()))
        throw ColumnListError(K::BadData, "La colonna numero " + std::to_string(pos) +
                                              " non appartiene al sistema corrente.");
    return c;
}

// Replaces finale of the open working database with the n_fin(0) reduced columns.
void rewriteFinale(db::Database& d, const Module1& m) {
    const Long n = m.n_fin(0);
    checkReduction(m, n);
    d.beginTransaction();
    write_reduction_into_finale(d, m);
    d.commit();
}

// The column text file being written: Windows-1252 lines ended by CR LF, in a temporary file
// beside the target that commit() renames over it; removed when the writing stops before.
class TextOut {
  public:
    explicit TextOut(const std::string& target) : target_(target), tmp_(vb::tempPathBeside(target)) {
        // What a writing killed before its rename left in that folder goes first.
        vb::removeStaleTempsBeside(target);
        try {
            w_.emplace(tmp_);
        } catch (const vb::FileError&) {
            tmp_.clear();
            throw fail();
        }
    }
    ~TextOut() {
        w_.reset();
        if (!tmp_.empty()) {
            std::error_code ec;
            fs::remove(tmp_, ec);
        }
    }
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    void line(std::string_view text) {
        try {
            w_->writeLine(text);
        } catch (const vb::FileError&) {
            throw fail();
        }
    }
    void commit() {
        try {
            w_->close();
        } catch (const vb::FileError&) {
            throw fail();
        }
        std::error_code ec;
        fs::rename(tmp_, target_, ec);
        if (ec) throw fail();
        tmp_.clear();
    }

  private:
    ColumnListError fail() const {
        return ColumnListError(K::Failed, "Impossibile scrivere il file colonnare \"" +
                                              fs::path(target_).filename().string() + "\".");
    }
    std::string target_, tmp_;
    std::optional<vb::TextFileWriter> w_;
};

} // namespace

std::string column_text(const Column& codes, const Arr<String, 3>& table) {
    std::string s;
    s.reserve(13);
    for (std::size_t i = 1; i <= 13; ++i)
        s += table(codes[i]);
    return s;
}

std::string percentuale(long perc) {
    return vb::format(static_cast<double>(perc) / 13.0, "###0.000");
}

namespace {

// The sort keys of an order of table colonne: the query orders by them and an index of the
// same keys serves it.
std::string colonne_order(ColonneOrder order) {
    if (order == ColonneOrder::Posizione) return "posizione ASC";
    // The text with its regional decimal separator turned into "." reads as the number it shows
    // (a value stored as a number passes unchanged).
    const std::string dec = vb::regionalDecimal();
    std::string key = "percentuale";
    if (dec != ".") {
        std::string lit;
        for (char ch : dec)
            lit += ch == '\'' ? std::string("''") : std::string(1, ch);
        key = "replace(percentuale, '" + lit + "', '.')";
    }
    return "CAST(" + key + " AS REAL) DESC, posizione ASC";
}

} // namespace

std::string colonne_query(ColonneOrder order) {
    return "SELECT * FROM colonne ORDER BY " + colonne_order(order);
}

void mk_stampa(Module1& m, const YieldFn& yield) {
    const std::string app = appPath(m);
    Pacer pace(yield);
    try {
        m.prog_cnt = 0;
        db::copyTemplate(app + "stampa.bak", app + "stampa.mdb");
        db::Database out = db::Database::open(app + "stampa.mdb");
        db::Statement ins =
            out.prepare("INSERT INTO colonne (posizione, colonna, percentuale) VALUES (?, ?, ?)");
        // One transaction for the whole table: row by row, a full integral would take minutes.
        out.beginTransaction();
        // Sums are few (at most 13 x 255): each is formatted once.
        constexpr long kCached = 13 * 255 + 1;
        std::vector<std::string> formatted(kCached);
        auto percText = [&](long perc) -> std::string {
            if (perc < 0 || perc >= kCached) return percentuale(perc);
            std::string& t = formatted[static_cast<std::size_t>(perc)];
            if (t.empty()) t = percentuale(perc);
            return t;
        };
        auto add = [&](Long pos, const Column& codes, long perc) {
            pace.tick();
            ++m.prog_cnt;
            ins.bindInt64(1, pos);
            ins.bindText(2, column_text(codes, m.segni));
            ins.bindText(3, percText(perc));
            ins.run();
        };
        if (m.rid_fatta == -1) {
            const Long n = m.n_fin(1);
            checkReduction(m, n);
            for (std::size_t c = 1; c <= static_cast<std::size_t>(n); ++c) {
                Column codes{};
                for (std::size_t i = 1; i <= 13; ++i) {
                    codes[i] = m.rid_col(i, c);
                    if (codes[i] < 1 || codes[i] > 3)
                        throw ColumnListError(K::BadData, "Le colonne della riduzione non sono complete.");
                }
                add(m.rid_pos[c], codes, m.rid_perc[c]);
            }
        } else {
            const ColumnDecoder dec(m.nsegni, m.lsegni);
            Column codes{};
            db::Database sist = db::Database::open(app + "sist.mdb", connect(PasswordKey::Work));
            db::Statement rd = sist.prepare("SELECT pos, perc FROM finale ORDER BY rowid");
            while (rd.step()) {
                const Long pos = storedLong(rd, 0);
                add(pos, signsOf(dec, pos, codes), storedLong(rd, 1));
            }
        }
        // The preview reads either order through its index, so any page of it shows at once.
        out.execute("CREATE INDEX colonne_pos ON colonne (" + colonne_order(ColonneOrder::Posizione) + ")");
        out.execute("CREATE INDEX colonne_perc ON colonne (" + colonne_order(ColonneOrder::Percentuale) +
                    ")");
        out.commit();
    } catch (const db::Error& e) {
        throw ColumnListError(K::Failed,
                              std::string("Impossibile creare il database delle colonne \"stampa.mdb\": ") +
                                  e.what());
    }
}

void mk_colfile(Module1& m, const std::string& path, const YieldFn& yield) {
    if (m.annulla.toBool())
        throw ColumnListError(
            K::NoResult, "Il sistema non ha un'elaborazione valida: il file colonnare non è stato generato.");
    const std::string app = appPath(m);
    Pacer pace(yield);
    try {
        db::Database sist = db::Database::open(app + "sist.mdb", connect(PasswordKey::Work));
        if (m.rid_fatta == -1) rewriteFinale(sist, m);
        const ColumnDecoder dec(m.nsegni, m.lsegni);
        Column codes{};
        m.prog_cnt = 0;
        TextOut out(path);
        if (!blank(m.int_file)) out.line(m.int_file);
        db::Statement rd = sist.prepare("SELECT pos FROM finale ORDER BY rowid");
        while (rd.step()) {
            pace.tick();
            ++m.prog_cnt;
            out.line(column_text(signsOf(dec, storedLong(rd, 0), codes), m.segni_col));
        }
        out.line("0");
        out.line("20");
        out.commit();
    } catch (const db::Error& e) {
        throw ColumnListError(K::Failed, std::string("Impossibile generare il file colonnare: ") + e.what());
    }
}

void check_colfile_allowed(const Module1& m) {
    if (m.sist_cmp() == -1)
        throw ColumnListError(K::Changed, "Il sistema è stato cambiato. Prima di generare il file .COL è "
                                          "necessaria una nuova elaborazione.");
    if (m.annulla.toBool())
        throw ColumnListError(
            K::NoResult, "Il sistema non ha un'elaborazione valida: il file colonnare non è stato generato.");
}

void genera_file_colonnare(Module1& m, const std::string& path, const YieldFn& yield) {
    check_colfile_allowed(m);
    m.mk_lsegni();
    mk_colfile(m, path, yield);
}

void write_reduction_into_finale(db::Database& d, const Module1& m) {
    d.execute("DELETE FROM finale");
    db::Statement ins = d.prepare("INSERT INTO finale (pos, perc) VALUES (?, ?)");
    for (std::size_t c = 1; c <= static_cast<std::size_t>(m.n_fin(0)); ++c) {
        ins.bindInt64(1, m.rid_pos[c]);
        ins.bindInt64(2, m.rid_perc[c]);
        ins.run();
    }
}

} // namespace corvane
