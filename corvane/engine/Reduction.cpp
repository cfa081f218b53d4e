/*
 * Shrinks the model's current list of columns and leaves the result in rid_col, rid_pos and
 * rid_perc, three parallel arrays whose slot 0 holds no column. auto_red drives it: it copies the
 * reduction in force, then takes one of two paths. One reads a ready table into memory and
 * installs it; the other loads the developed rows with extract2 and thins them in place with
 * greedy_cover. Both paths overwrite the same arrays, so the copy must come first. Failures travel
 * as exceptions up to auto_red, and n_fin[1] and rid_fatta are set for the new result only after a
 * path has finished.
 */
#include "corvane/engine/Reduction.h"

#include "corvane/core/ColumnNumber.h"
#include "corvane/engine/Prepared.h"
#include "covering/cover_set.h"
#include "db/statement.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock keeps the duration right even if the system time is changed during the run; the
// start and end stamps of the result use the system clock instead.
double seconds_since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Every `every` steps: yield when the interval has passed, then poll the stop requests.
class Throttle {
  public:
    // The control and the model are held by reference, so both must outlive the Throttle.
    Throttle(const ReductionControl& ctl, const Module1& m, unsigned every)
        : ctl_(ctl), m_(m), every_(every), pacer_(ctl) {}
    // True when the run must stop; cheap except at every `every`-th call.
    bool step() {
        if (!every_()) return false;
        // The pacer comes before the tests: a cancel that the interface handles during the yield
        // is then seen in this same call, not a whole interval later.
        pacer_.due();
        return ctl_.stopped() || m_.annulla;
    }

  private:
    const ReductionControl& ctl_;
    const Module1& m_;
    runctl::Every every_;
    runctl::Pacer pacer_;
};

// Sizes the three arrays to columns 0..cap without touching col_cap.
void size_arrays(Module1& m, std::size_t cap, bool preserve) {
    // cap is the last index, not a count: with cap 3000 the two vectors get 3001 entries, to match
    // columns 0..3000.
    m.rid_col.redim(cap, preserve);
    if (preserve) {
        m.rid_pos.resize(cap + 1, 0);
        m.rid_perc.resize(cap + 1, 0);
    } else {
        m.rid_pos.assign(cap + 1, 0);
        m.rid_perc.assign(cap + 1, 0);
    }
}

// Checks that every match has 1..3 chosen signs listed in lsegni with codes 1..3.
void check_forecast(const ColumnDecoder& dec) {
    if (const int mm = dec.incomplete_match(); mm != 0)
        throw ReductionError("Il pronostico della partita " + std::to_string(mm) +
                             " non è completo: impossibile ridurre il sistema.");
}

// A copy of the reduction in force, columns 1..n.
struct Saved {
    // Slot 0 is copied too, so the indexes here equal the model's. An empty pos means that the
    // arrays had no storage when the copy was made.
    Long n = 0;
    std::vector<Byte> cols;
    std::vector<Long> pos;
    std::vector<Integer> perc;
};

// No value means that no reduction was in force, which auto_red treats differently from a
// reduction with zero columns.
std::optional<Saved> save_reduction(const Module1& m) {
    if (m.rid_fatta != -1) return std::nullopt;
    Saved s;
    const std::size_t fit = std::min({m.rid_col.columns(), m.rid_pos.size(), m.rid_perc.size()});
    if (fit == 0) return s;
    // The count is cut to what all three arrays really hold, less slot 0: if the shortest has 3001
    // entries and n_fin[1] says 3200, n is 3000. A negative count becomes 0.
    s.n = static_cast<Long>(std::min(static_cast<std::size_t>(std::max<Long>(m.n_fin[1], 0)), fit - 1));
    const std::size_t n = static_cast<std::size_t>(s.n);
    s.cols.resize((n + 1) * RidCols::rows);
    // One block copy from column 0 is enough because the columns lie one after another,
    // RidCols::rows bytes each.
    std::memcpy(s.cols.data(), m.rid_col.column(0), s.cols.size());
    s.pos.assign(m.rid_pos.begin(), m.rid_pos.begin() + static_cast<std::ptrdiff_t>(n + 1));
    s.perc.assign(m.rid_perc.begin(), m.rid_perc.begin() + static_cast<std::ptrdiff_t>(n + 1));
    return s;
}

void restore_reduction(Module1& m, const Saved& s) {
    const std::size_t n = static_cast<std::size_t>(s.n);
    if (s.pos.empty()) {
        m.n_fin[1] = 0;
        return;
    }
    // The failed or stopped run may have left the arrays shorter than the copy, since
    // install_prepared sizes them to its own row count. The test on columns() keeps the
    // subtraction from wrapping around when there are none.
    if (m.rid_col.columns() < n + 1 || m.rid_pos.size() < n + 1 || m.rid_perc.size() < n + 1)
        size_arrays(m, std::max<std::size_t>(n, m.rid_col.columns() ? m.rid_col.columns() - 1 : 0), true);
    std::memcpy(m.rid_col.column(0), s.cols.data(), s.cols.size());
    std::copy(s.pos.begin(), s.pos.end(), m.rid_pos.begin());
    std::copy(s.perc.begin(), s.perc.end(), m.rid_perc.begin());
    m.n_fin[1] = s.n;
}

// File names are appended directly to this text, so it must end with the separator whichever of
// the two sources it comes from.
std::string folder_of(const Module1& m, const ReductionOptions& o) {
    if (!o.folder.empty()) return o.folder;
    return m.app_path;
}

const char* const kDevelopFirst =
    "Il sistema integrale è stato ridotto direttamente: per questa riduzione occorre prima "
    "sviluppare il sistema con \"Elabora\".";

} // namespace

Arr<Long, 13> mkgroup(const Arr<Byte, 13>& nsegni) {
    // The weights of the Column number, 0 for the matches 1..12 that have a single sign.
    Arr<Long, 13> g = weights(nsegni);
    // The loop stops at 12, so match 13 keeps its weight even with a single sign. With two signs
    // on match 12 and three on match 13, g[12] is 3 and g[13] is 1; if match 12 had one sign,
    // g[12] would be 0.
    for (int m = 1; m <= 12; ++m)
        if (nsegni[m] < 2) g[m] = 0;
    return g;
}

// read_prepared puts the name directly into its SQL text, which works because it is built only
// from fixed letters and the two counts.
std::string prepared_table_name(int doubles, int triples) {
    std::string name = "d";
    name += std::to_string(doubles);
    name += 't';
    name += std::to_string(triples);
    name += "g12";
    return name;
}

PreparedReduction read_prepared(const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni,
                                const std::string& sisridsw_path) {
    PreparedReduction out;
    const ColumnDecoder dec(nsegni, lsegni);
    check_forecast(dec);
    int dbl[14] = {}, trp[14] = {};
    int nd = 0, nt = 0;
    for (int mm = 1; mm <= 13; ++mm) {
        if (nsegni(mm) == 2) dbl[++nd] = mm;
        if (nsegni(mm) == 3) trp[++nt] = mm;
    }
    // Every sign index starts at 1: a match with one sign keeps its only sign.
    SignIndexes base{};
    base.fill(1);
    // Signs and Column number are made from the same indexes and appended together, so cols and
    // pos stay parallel.
    auto add = [&](const SignIndexes& k) {
        Column c{};
        for (int mm = 1; mm <= 13; ++mm)
            c[mm] = lsegni(mm, static_cast<std::size_t>(k[mm]));
        out.cols.push_back(c);
        out.pos.push_back(encode(k, dec.weights()));
    };
    if (nd + nt == 0) {
        // Every match has one sign: the integral is one column, its own reduction.
        add(base);
        return out;
    }

    const std::string table = prepared_table_name(nd, nt);
    // Tested before opening, so that an absent file and one that does not open give the user
    // different messages.
    if (!std::filesystem::exists(sisridsw_path))
        throw ReductionError("Il file dei sistemi ridotti \"sisridsw.mdb\" non è presente nella cartella del "
                             "programma: impossibile ridurre il sistema integrale.");
    std::optional<db::Database> d;
    try {
        d.emplace(db::Database::open(sisridsw_path));
    } catch (const db::Error&) {
        throw ReductionError("Il file dei sistemi ridotti \"sisridsw.mdb\" non si può aprire.");
    }
    const std::string missing = "Il file \"sisridsw.mdb\" non contiene il sistema ridotto per " +
                                std::to_string(nd) + " doppie e " + std::to_string(nt) + " triple (tabella " +
                                table + ").";
    if (!d->hasTable(table)) throw ReductionError(missing);
    std::vector<std::string> rows;
    try {
        // The statement lives only inside this block, so it is gone before the database is closed
        // below.
        db::Statement st = d->prepare("SELECT N1 FROM " + table + " ORDER BY rowid");
        // A null becomes an empty text, which the length test below refuses, because at least one
        // match has two or three signs here.
        while (st.step())
            rows.push_back(st.columnIsNull(0) ? std::string() : st.columnText(0));
    } catch (const db::Error&) {
        throw ReductionError("La tabella " + table + " di \"sisridsw.mdb\" non si può leggere.");
    }
    d->close();
    if (rows.empty()) throw ReductionError(missing);

    out.cols.reserve(rows.size());
    out.pos.reserve(rows.size());
    for (std::size_t j = 1; j <= rows.size(); ++j) {
        const std::string& s = rows[j - 1];
        // A wrong length also keeps both loops from running, so they never index past the end of
        // the text. With doubles on matches 2 and 5 and a triple on match 9, the row "214" gives
        // index 2 to match 2, 1 to match 5 and 3 to match 9.
        bool ok = s.size() == static_cast<std::size_t>(nd + nt);
        SignIndexes k = base;
        // A double's digit is the index of its sign among the chosen ones; a triple's is the sign
        // code, "4" standing for the sign 2.
        for (int i = 1; ok && i <= nd; ++i) {
            const char c = s[i - 1];
            ok = c == '1' || c == '2';
            // The index is stored even when the character is refused; the throw below comes before
            // add could use it.
            k[dbl[i]] = c - '0';
        }
        for (int i = 1; ok && i <= nt; ++i) {
            const char c = s[nd + i - 1];
            ok = c >= '1' && c <= '4';
            k[trp[i]] = c == '4' ? 3 : c - '0';
        }
        if (!ok)
            throw ReductionError("La riga " + std::to_string(j) + " della tabella " + table +
                                 " di \"sisridsw.mdb\" non è valida.");
        add(k);
    }
    return out;
}

Long install_prepared(Module1& m, const PreparedReduction& p) {
    m.rid_sel = 2;
    const std::size_t r = p.pos.size();
    // The old contents are dropped here, so a caller that may need them must have copied them
    // already.
    size_arrays(m, r, false);
    for (std::size_t j = 1; j <= r; ++j) {
        // The vectors count from 0 and the arrays from 1. The copy takes the whole Column, its
        // unused index 0 included.
        std::memcpy(m.rid_col.column(j), p.cols[j - 1].data(), RidCols::rows);
        m.rid_pos[j] = p.pos[j - 1];
        m.rid_perc[j] = 0;
    }
    return static_cast<Long>(r);
}

Long load_prepared(Module1& m, const std::string& sisridsw_path) {
    // The read is complete before install_prepared is entered, so a throw from it comes before any
    // write to the model.
    return install_prepared(m, read_prepared(m.nsegni, m.lsegni, sisridsw_path));
}

LoadOutcome extract2(Module1& m, db::Database& work, const ReductionControl& ctl) {
    LoadOutcome out;
    // A model that never went through start-up has no capacity yet: take start-up's.
    if (m.col_cap < 1) m.col_cap = 3000;
    // The growth step is fixed now because col_cap changes as the arrays grow: from 3000 it goes
    // to 6000 and then 9000, not 12000.
    const Long c0 = m.col_cap;
    // This empties the arrays before the forecast is checked, so even a refusal on the next lines
    // costs the old contents.
    m.redim_rid(static_cast<std::size_t>(m.col_cap), false);
    const ColumnDecoder dec(m.nsegni, m.lsegni);
    check_forecast(dec);
    const Long total = dec.size();

    // The rows are read in stored order and put in order here: by descending perc, equal sums by
    // ascending pos, the order "order by perc desc, pos asc" gives, at a fraction of the cost of
    // the engine's sort. The key holds 32767 - perc above pos.
    std::vector<std::uint64_t> keys;
    {
        const auto count = static_cast<long long>(work.scalar("SELECT COUNT(*) FROM finale").toDouble());
        keys.reserve(static_cast<std::size_t>(std::max<long long>(count, 0)));
    }
    Throttle throttle(ctl, m, 1024);
    db::Statement st = work.prepare("SELECT pos, perc FROM finale");
    while (st.step()) {
        if (throttle.step()) {
            out.aborted = true;
            out.loaded = static_cast<Long>(keys.size());
            return out;
        }
        const long long pos = st.columnInt64(0);
        // Besides catching rows of another forecast, the range keeps pos within the low 32 bits of
        // the key: 13 matches of three signs give at most 1594323 columns.
        if (pos < 1 || pos > total)
            throw ReductionError(
                "La colonna numero " + std::to_string(pos) +
                " dello sviluppo non appartiene al pronostico attuale: sviluppare di nuovo il "
                "sistema.");
        // Within these bounds 32767 - perc runs from 0 to 65535 and is never negative, which the
        // shift into the upper half of the key needs.
        const long long perc = std::clamp<long long>(st.columnInt64(1), -32768, 32767);
        // A perc of 500 gives 32267 in the upper half and one of 400 gives 32367, so an ascending
        // sort puts the 500 first; equal sums fall back on pos.
        keys.push_back(static_cast<std::uint64_t>(32767 - perc) << 32 | static_cast<std::uint64_t>(pos));
    }
    std::sort(keys.begin(), keys.end());

    Long j = 0;
    for (const std::uint64_t key : keys) {
        if (throttle.step()) {
            out.aborted = true;
            break;
        }
        const Long pos = static_cast<Long>(key & 0xFFFFFFFFu);
        ++j;
        m.rid_pos[j] = pos;
        m.rid_perc[j] = static_cast<Integer>(32767 - static_cast<long long>(key >> 32));
        dec.decode(pos, m.rid_col.column(static_cast<std::size_t>(j)));
        // Growing as soon as the last slot is filled ensures that the next row has a slot to go
        // into.
        if (j == m.col_cap)
            m.redim_rid(static_cast<std::size_t>(m.col_cap) + static_cast<std::size_t>(c0), true);
    }
    out.loaded = j;
    return out;
}

CoverOutcome greedy_cover(Module1& m, Long n, int threshold, const ReductionControl& ctl) {
    CoverOutcome out;
    n = std::clamp<Long>(n, 0, static_cast<Long>(std::min(m.rid_col.columns(), m.rid_pos.size())) - 1);
    if (n <= 0) return out;
    covering::CoverSet cover(13, 3, threshold);
    Throttle throttle(ctl, m, 2048);
    Long kept = 0;
    int label = 1;
    try {
        for (Long i = 1; i <= n; ++i) {
            if (throttle.step()) {
                out.aborted = true;
                break;
            }
            Byte* col = m.rid_col.column(static_cast<std::size_t>(i));
            // The pointer skips the unused index 0, so the covering sees the 13 signs starting at
            // match 1.
            if (!cover.offer(col + 1)) continue;
            ++kept;
            // kept never exceeds i, so the copy goes to a slot already examined and no waiting
            // candidate is overwritten. When the two are equal the column is already in place.
            if (kept != i) {
                std::memcpy(m.rid_col.column(static_cast<std::size_t>(kept)), col, RidCols::rows);
                m.rid_pos[kept] = m.rid_pos[i];
                m.rid_perc[kept] = m.rid_perc[i];
            }
            // label starts at 1 to stand for the first kept column, which the test skips. It
            // therefore reaches 100 exactly when kept is 100, and from 0 again when kept is 200.
            if (kept > 1 && ++label == 100) {
                label = 0;
                ctl.report(kept);
            }
        }
    } catch (const std::invalid_argument&) {
        throw ReductionError("Una colonna da ridurre contiene un segno non valido.");
    }
    out.kept = kept;
    return out;
}

ReductionResult auto_red(Module1& m, const ReductionOptions& options, const ReductionControl& ctl) {
    ReductionResult r;
    r.listed = m.n_fin[0];
    if (r.listed <= 0) return r;
    r.start = std::chrono::system_clock::now();
    const std::optional<Saved> saved = save_reduction(m);
    // Becomes true just before the arrays are first written, so that a refusal before that point
    // restores nothing.
    bool touched = false;
    auto put_back = [&]() {
        if (saved && touched) {
            restore_reduction(m, *saved);
            r.restored = true;
        }
    };
    const std::string folder = folder_of(m, options);
    // Any value other than 3 counts as 2.
    const Byte kind = options.kind == 3 ? 3 : 2;
    try {
        if (sys_int(m) && kind == 2) {
            r.prepared = true;
            const auto t0 = Clock::now();
            std::optional<PreparedReduction> own;
            const PreparedReduction* table = options.prepared;
            // own keeps the table read here alive until it is installed; a table handed in by the
            // caller is used without reading the file.
            if (!table) table = &own.emplace(read_prepared(m.nsegni, m.lsegni, folder + "sisridsw.mdb"));
            touched = true;
            r.kept = install_prepared(m, *table);
            r.loaded = r.kept;
            r.load_seconds = seconds_since(t0);
        } else {
            if (options.source == ListSource::integral) {
                r.status = ReductionStatus::needs_development;
                r.message = kDevelopFirst;
                return r;
            }
            db::Database work =
                db::Database::open(folder + "sist.mdb", db::connectString(options.work_password));
            const auto rows = static_cast<long long>(work.scalar("SELECT COUNT(*) FROM finale").toDouble());
            // Compared before touched is set, so a mismatch returns with the arrays as they were.
            if (rows != r.listed) {
                r.status = ReductionStatus::needs_development;
                r.message =
                    "Le colonne sviluppate non corrispondono al sistema attuale: sviluppare di nuovo il "
                    "sistema con \"Elabora\".";
                return r;
            }
            auto t0 = Clock::now();
            touched = true;
            const LoadOutcome load = extract2(m, work, ctl);
            // The rows are in the arrays by now, so the covering runs without holding the database
            // open.
            work.close();
            r.loaded = load.loaded;
            r.load_seconds = seconds_since(t0);
            if (!load.aborted) {
                // kind serves both as the mark in rid_sel and as the covering's threshold; it is
                // set only once the load is complete.
                m.rid_sel = kind;
                t0 = Clock::now();
                const CoverOutcome cov = greedy_cover(m, load.loaded, kind, ctl);
                r.cover_seconds = seconds_since(t0);
                r.kept = cov.kept;
                if (cov.aborted) r.status = ReductionStatus::aborted;
            } else {
                r.status = ReductionStatus::aborted;
            }
            if (r.status == ReductionStatus::aborted) {
                // Throttle polls this flag, so leaving it true would stop the next run at its
                // first poll.
                m.annulla = false;
                put_back();
                r.end = std::chrono::system_clock::now();
                return r;
            }
        }
    } catch (const std::exception& e) {
        // An earlier reduction, if any, is put back (or was never touched). Without one, the
        // direct reduction of the integral has no development behind it: nothing stays in force.
        if (saved) {
            put_back();
        } else if (options.source == ListSource::integral) {
            m.rid_fatta = 0;
            m.annulla = true;
            m.n_fin[0] = 0;
        }
        r.status = ReductionStatus::failed;
        // A ReductionError already carries text meant for the user; any other exception gets an
        // introduction in front of its own text.
        r.message = dynamic_cast<const ReductionError*>(&e)
                        ? e.what()
                        : std::string("Errore durante la riduzione del sistema: ") + e.what();
        r.end = std::chrono::system_clock::now();
        return r;
    }
    // Both paths meet here only on success, so the new count and the mark in rid_fatta never
    // describe a partial result.
    m.stampa_ok = 0;
    m.n_fin[1] = r.kept;
    m.rid_fatta = -1;
    r.status = ReductionStatus::completed;
    r.end = std::chrono::system_clock::now();
    return r;
}

} // namespace corvane
