/*
 * Carries a development from the model to the database. plan_development checks the forecast and
 * builds the loop shape, the prepared filters and the list pass without changing the model.
 * develop walks the sign combinations and hands the columns accepted by vercond to a sink, then
 * postelab reduces the rows and write_rows stores them. run_development ties the steps together
 * and owns the work database and the model's result fields. A stop travels up to it as a false
 * return, a failure as an exception, and both end in its discard step.
 */
#include "corvane/engine/Development.h"

#include "corvane/core/ColumnNumber.h"
#include "corvane/engine/ColumnTest.h"
#include "db/statement.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

// Every 4096 steps: yield when the interval has passed, then poll the stop request. True when
// the run must stop.
bool checkpoint(runctl::Pacer& pacer, const RunControl& ctl) {
    pacer.due();
    return ctl.stopped();
}

// One less than a power of two, so that `& kCheckMask` gives 0 just at multiples of 4096.
constexpr Long kCheckMask = 4095;

// Works as an odometer: match 13 is the inner loop and k[1..12] hold the sign indexes of the outer
// matches. A total of 0 tests nothing and counts as completed.
template <class Sink>
bool develop(const Shape& sh, const Prepared& p, Sink&& sink, const RunControl& ctl, Long* developed) {
    Long pos = 0;
    const Long total = sh.total;
    bool completed = true;
    if (total > 0) {
        // With 3^13 = 1594323 columns step is 72469, which gives 22 reports. Below 22 columns step
        // is 0; the counter is incremented before it is compared, so it never matches and no
        // report is sent.
        const Long step = total / 22;
        Long counter = 0;
        runctl::Pacer pacer(ctl);
        // Prefix of matches 1..m for the current sign indexes: entering a loop level rewrites only
        // that match's bit and percentage.
        std::uint64_t mask[14];
        int perc[14];
        int k[14] = {};
        mask[0] = 0;
        perc[0] = 0;
        // Index 0 is valid for each match here: a total above 0 means that no match has an empty
        // sign list.
        for (int m = 1; m <= 12; ++m) {
            mask[m] = mask[m - 1] | sh.bit[m][0];
            perc[m] = perc[m - 1] + sh.perc[m][0];
        }
        const int n13 = sh.n[13];
        for (;;) {
            const std::uint64_t base = mask[12];
            const int base_perc = perc[12];
            for (int j = 0; j < n13; ++j) {
                ++pos;
                const int sum = base_perc + sh.perc[13][j];
                if (vercond(base | sh.bit[13][j], sum, p)) sink(pos, static_cast<Integer>(sum));
                if (++counter == step) {
                    ctl.report(1, pos, total);
                    counter = 0;
                }
                // The poll follows the test, so column pos has already been through vercond when
                // the run stops. The break leaves the inner loop only; the check of `completed`
                // after it leaves the outer one.
                if ((pos & kCheckMask) == 0 && checkpoint(pacer, ctl)) {
                    completed = false;
                    break;
                }
            }
            if (!completed) break;
            int m = 12;
            // Carry step. With two signs per match, k[11] = 0 and k[12] = 1, k[12] reaches 2 and
            // returns to 0, then k[11] becomes 1 and the carry ends at m = 11. m = 0 means that
            // match 1 has wrapped too and the integral is exhausted.
            while (m >= 1 && ++k[m] == sh.n[m]) {
                k[m] = 0;
                --m;
            }
            if (m == 0) break;
            // Prefixes below m still hold because their sign indexes did not change. The others
            // are rebuilt in ascending order, as each one extends the one before it.
            for (int j = m; j <= 12; ++j) {
                mask[j] = mask[j - 1] | sh.bit[j][k[j]];
                perc[j] = perc[j - 1] + sh.perc[j][k[j]];
            }
        }
    }
    if (developed) *developed = pos;
    return completed;
}

// Best effort, on the way out of a stopped or failed run.
void copy_template_quietly(const std::string& tmpl, const std::string& work) noexcept {
    try {
        db::copyTemplate(tmpl, work);
    } catch (const std::exception&) {
        // Dropped: the run is already failing or stopped, and its own error is what the user
        // sees; a work database left as it was is replaced by the next development.
    }
}

} // namespace

Shape make_shape(const Arr<Byte, 13>& nsegni, const Arr2<Byte, 13, 3>& lsegni,
                 const Arr2<Byte, 13, 3>& lperc) {
    Shape sh;
    sh.total = 1;
    for (int mm = 1; mm <= 13; ++mm) {
        const int n = nsegni[mm];
        if (n > 3) throw std::invalid_argument("nsegni(" + std::to_string(mm) + ") is above 3");
        sh.n[mm] = n;
        for (int k = 1; k <= n; ++k) {
            const int s = lsegni(mm, k);
            if (s < 1 || s > 3)
                throw std::invalid_argument("lsegni(" + std::to_string(mm) + ", " + std::to_string(k) +
                                            ") is no sign of the forecast");
            sh.bit[mm][k - 1] = column_bit(mm, s);
            sh.perc[mm][k - 1] = lperc(mm, k);
        }
        // Two matches with 2 signs, one with 3 and the rest single give 12. A match without signs
        // makes the product 0, which is an empty run and not an error.
        sh.total *= n;
    }
    return sh;
}

Shape make_shape(const Module1& m) {
    return make_shape(m.nsegni, m.lsegni, m.lperc);
}

bool svil(const Shape& shape, const Prepared& p, std::vector<Row>& rows, const RunControl& ctl,
          Long* developed) {
    return develop(
        shape, p,
        [&rows](Long pos, Integer perc) {
            rows.push_back(Row{pos, perc});
        },
        ctl, developed);
}

bool svil(const Shape& shape, const Prepared& p, const std::function<void(Long, Integer)>& sink,
          const RunControl& ctl, Long* developed) {
    return develop(shape, p, sink, ctl, developed);
}

// Ranges with exclusion win over "Prime N" when both are set. Ranges without exclusion need no
// pass, since vercond has already applied them, so they fall through: with Prime they give C,
// alone none.
ListPass list_pass(const Module1& m) {
    if (m.picc_on != 1) return ListPass::none;
    const bool escl = m.picc_escl == 1;
    if (m.picc_mfasce == 1 && escl) return ListPass::A;
    if (m.picc_mprime == 1) return escl ? ListPass::B : ListPass::C;
    return ListPass::none;
}

std::vector<Row> postelab(ListPass pass, Long picc_n, const std::vector<Row>& developed,
                          const std::function<void(int, double, double)>& progress) {
    std::vector<Row> kept;
    if (pass == ListPass::none || developed.empty()) return kept;

    // Descending perc, equal sums by ascending pos.
    std::vector<Row> order(developed);
    // The tie on pos decides which column survives: passes A and B keep the earliest one of each
    // sum.
    std::stable_sort(order.begin(), order.end(), [](const Row& a, const Row& b) {
        return a.perc != b.perc ? a.perc > b.perc : a.pos < b.pos;
    });

    const Long total = static_cast<Long>(order.size());
    const Long step = total / 22;
    if (progress) progress(2, 0, total);
    Long counter = 0;
    bool have_last = false; // no row copied yet: the first row is always copied
    Integer last_perc = 0;
    for (Long read = 0; read < total; ++read) {
        // B and C end once picc_n rows are kept, while A reads to the end.
        if (pass != ListPass::A && static_cast<Long>(kept.size()) >= picc_n) break;
        const Row& row = order[read];
        if (++counter == step) {
            if (progress) progress(2, read + 1, total);
            counter = 0;
        }
        // In descending order a smaller sum is a new sum, so comparing with the last kept row is
        // enough to spot repeats. For sums 50, 50, 48, A keeps 50 and 48, B with picc_n 1 keeps
        // the first 50, and C with picc_n 2 keeps both 50s.
        const bool copy = pass == ListPass::C || !have_last || row.perc < last_perc;
        if (copy) {
            kept.push_back(row);
            have_last = true;
            last_perc = row.perc;
        }
    }
    return kept;
}

bool write_rows(db::Database& d, const std::string& table, const std::vector<Row>& rows,
                const RunControl& ctl, Long integral) {
    db::Statement insert = d.prepare("INSERT INTO " + table + " (pos, perc) VALUES (?, ?)");
    runctl::Pacer pacer(ctl);
    const Long step = static_cast<Long>(rows.size() / 22);
    Long written = 0, counter = 0;
    for (const Row& row : rows) {
        insert.bindInt64(1, row.pos);
        insert.bindInt64(2, row.perc);
        insert.run();
        // An integral of 0 silences the progress. run_development uses that for the rows kept by a
        // list pass: they are ordered by sum, so their Column numbers would make the bar jump back
        // and forth.
        if (integral > 0 && ++counter == step) {
            ctl.report(1, row.pos, integral);
            counter = 0;
        }
        // A false return leaves the rows inserted so far in the open transaction; undoing them is
        // up to the caller.
        if ((++written & kCheckMask) == 0 && checkpoint(pacer, ctl)) return false;
    }
    return true;
}

std::string prime_warning_text(Long picc_n, Long kept) {
    return "Attenzione: per l'impostazione attuale del sistema non è possibile estrarre le prime " +
           std::to_string(picc_n) + " colonne ma solamente le prime " + std::to_string(kept);
}

namespace {
std::string folder_of(const Module1& m, const RunOptions& options) {
    if (!options.folder.empty()) return options.folder;
    return m.app_path;
}
} // namespace

DevelopmentPlan plan_development(const Module1& m, const RunOptions& options) {
    DevelopmentPlan plan;
    plan.lsegni = m.chosen_signs();
    // The percentages are checked only when one of these options is on, so a bad percentage does
    // not block a run without them.
    if (m.picc_on == 1 || m.distc_on == 1 || m.distc_simm == 1) {
        try {
            plan.lperc = m.chosen_percentages();
        } catch (const PercentageError& e) {
            throw DevelopmentRefused(percentage_error_text(e) + ": impossibile elaborare il sistema.");
        }
    }
    try {
        plan.shape = make_shape(m.nsegni, plan.lsegni, plan.lperc);
    } catch (const std::invalid_argument&) {
        // Walking down from 13 leaves the lowest match that fails: with 4 and 9 incomplete the
        // message names 4. The count is tested first so that it can then serve as an index into
        // the three signs.
        int match = 1;
        for (int mm = 13; mm >= 1; --mm)
            if (m.nsegni(mm) > 3 || (m.nsegni(mm) > 0 && plan.lsegni(mm, m.nsegni(mm)) == 0)) match = mm;
        throw DevelopmentRefused("Il pronostico della partita " + std::to_string(match) +
                                 " non è completo: impossibile elaborare il sistema.");
    }
    const std::string tmpl = folder_of(m, options) + "sist.bak";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(tmpl, ec))
        throw DevelopmentRefused(
            "Il modello del database di lavoro \"sist.bak\" non è presente nella cartella "
            "del programma: impossibile elaborare il sistema.");
    plan.prepared = prepare(m);
    plan.pass = list_pass(m);
    return plan;
}

RunResult run_development(Module1& m, const RunOptions& options, const RunControl& ctl) {
    return run_development(m, plan_development(m, options), options, ctl);
}

RunResult run_development(Module1& m, const DevelopmentPlan& plan, const RunOptions& options,
                          const RunControl& ctl) {
    RunResult r;
    r.t_ini = std::chrono::system_clock::now();

    m.lsegni = plan.lsegni;
    m.lperc = plan.lperc;
    const Prepared& prepared = plan.prepared;
    const Shape& shape = plan.shape;
    r.n_int = shape.total;
    const ListPass pass = plan.pass;

    const std::string folder = folder_of(m, options);
    const std::string tmpl = folder + "sist.bak";
    const std::string work = folder + "sist.mdb";

    ctl.report(1, 0, static_cast<double>(shape.total));
    ctl.report(2, 0, 1);

    // The model's annulla is the window's stop request, beside the caller's own.
    RunControl loop = ctl;
    // Reads ctl and m through references at each poll, so `loop` and its copies must not outlive
    // this call.
    loop.stop = [&]() { return (ctl.stop && ctl.stop()) || m.annulla; };

    std::optional<db::Database> d;
    // No partial result survives a stop or a failure: the work database becomes an empty copy
    // of the template again and the model says there is no valid result.
    auto discard = [&]() {
        // d is still empty when the copy or the open itself failed. Otherwise the close has to
        // come before the template is copied over the same file.
        if (d) {
            // Errors of the rollback and the close are dropped: the work database is replaced
            // by the template below, and the stop or the run's own error is what is reported.
            try {
                if (d->inTransaction()) d->rollback();
            } catch (const std::exception&) {
            }
            try {
                d->close();
            } catch (const std::exception&) {
            }
        }
        copy_template_quietly(tmpl, work);
        m.annulla = true;
    };

    try {
        db::copyTemplate(tmpl, work);
        d.emplace(db::Database::open(work, db::connectString(options.work_password)));
        m.n_fin[0] = 0;
        // Must precede the loops: `loop.stop` reads annulla, and a true left by an earlier stopped
        // run would end this one at its first poll.
        m.annulla = false;
        m.stampa_ok = 0;

        // The loops take a few tens of milliseconds even for the full integral; writing the rows
        // takes most of the time, so pass 1 shows the rows written, by their Column number.
        RunControl quiet = loop;
        quiet.progress = nullptr;
        std::vector<Row> rows;
        const auto t0 = Clock::now();
        const bool completed = svil(shape, prepared, rows, quiet, nullptr);
        // Counts the accepted rows, not the last pos tested that svil can report through its own
        // `developed`.
        r.developed = static_cast<Long>(rows.size());
        const auto t1 = Clock::now();
        r.test_seconds = std::chrono::duration<double>(t1 - t0).count();
        m.n_fin[0] = r.developed;
        if (!completed) {
            ctl.report(1, 0, static_cast<double>(shape.total));
            discard();
            r.aborted = true;
            r.n_fin0 = m.n_fin[0];
            return r;
        }

        bool written = true;
        // One transaction spans both tables, so a stop while finale is being written also undoes
        // sviluppo.
        d->beginTransaction();
        if (pass == ListPass::none) {
            written = write_rows(*d, "finale", rows, loop, shape.total);
        } else {
            written = write_rows(*d, "sviluppo", rows, loop, shape.total);
            if (written) {
                ctl.report(1, static_cast<double>(shape.total), static_cast<double>(shape.total));
                const std::vector<Row> kept = postelab(pass, m.picc_n, rows, ctl.progress);
                m.n_fin[0] = static_cast<Long>(kept.size());
                written = write_rows(*d, "finale", kept, loop);
            }
        }
        if (!written) {
            // n_fin(0) may already hold the size of the kept list; a stopped run reports the
            // accepted columns instead.
            m.n_fin[0] = r.developed;
            ctl.report(1, 0, static_cast<double>(shape.total));
            discard();
            r.aborted = true;
            r.n_fin0 = m.n_fin[0];
            return r;
        }
        d->commit();
        d->close();
        ctl.report(1, static_cast<double>(shape.total), static_cast<double>(shape.total));
        ctl.report(2, 1, 1);
        r.write_seconds = std::chrono::duration<double>(Clock::now() - t1).count();
    } catch (...) {
        // discard drops the standard exceptions of its own steps, so the bare throw passes on the
        // error that ended the run.
        discard();
        m.n_fin[0] = 0;
        throw;
    }

    r.t_fin = std::chrono::system_clock::now();
    r.n_fin0 = m.n_fin[0];
    // Only completed runs get here. "Prime N" of 10 with exclusion over 6 distinct sums leaves 6
    // rows, and 6 < 10 sets the warning.
    if (m.picc_on == 1) {
        const bool prime = m.picc_mprime == 1;
        if (prime && m.n_fin[0] < m.picc_n) {
            r.prime_warning = true;
            r.warning = prime_warning_text(m.picc_n, m.n_fin[0]);
        }
    }
    return r;
}

} // namespace corvane
