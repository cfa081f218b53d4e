/*
 * Develops every combination of the signs chosen for the twelve positions, keeps the numbers and
 * values of the columns that vercond accepts, reduces them if asked and fills in the result texts.
 * plan() checks the settings and prepares the filters first, so a refused run throws before the
 * column list is touched. After that elab_esegui works directly in the model's lists, and
 * m.da_elab, cleared at the start, is its stop signal: an exit through stop() gives up the list
 * and skips the snapshot that a completed run takes.
 */
#include "vendaro/engine/Development.h"

#include "numbering/numbering.h"
#include "vb/number.h"
#include "vendaro/engine/ColumnTest.h"
#include "vendaro/engine/Reduction.h"

#include <string>

namespace vendaro {

namespace {

using std::size_t;
using Clock = std::chrono::steady_clock;

constexpr Long kListStep = 10000;

double seconds_since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// What each loop level adds for its k-th sign.
struct Level {
    int n = 0;
    std::uint64_t lanes[4] = {};
    std::uint32_t word[4] = {};
    int perc[4] = {};
};

// Prepares the run without changing anything but the derived tables nsegni, lsegni and lperc,
// which are put back when the run is refused.
Prepared plan(Module1& m) {
    const auto nsegni = m.nsegni;
    const auto lsegni = m.lsegni;
    const auto lperc = m.lperc;
    try {
        m.base_scan();
        // Each loop level needs a sign: with n at 0 the carry test ++k[i] == lv[i].n would never
        // hold.
        for (size_t i = 1; i <= 12; ++i)
            if (m.nsegni(i) < 1) throw DevelopmentRefused("Ogni posizione deve avere almeno un segno.");
        if (m.rid_on == 1 && m.rid_gar != 2 && m.rid_gar != 3)
            throw DevelopmentRefused("Riduzione: la garanzia scelta non è ammessa.");
        // The column values come from the typed percentages whenever the picchetto or the column
        // distance uses them.
        if (m.picc_on == 1 || m.distc_on == 1)
            m.base_perc();
        else
            m.lperc.fill(0);
        return prepare(m);
    } catch (...) {
        // A failure in prepare() comes here as well as the refusals above, after base_scan() has
        // already rewritten the tables.
        m.nsegni = nsegni;
        m.lsegni = lsegni;
        m.lperc = lperc;
        throw;
    }
}

} // namespace

ElabResult elab_esegui(Module1& m, const ElabControl& ctl) {
    const Prepared p = plan(m);
    ElabResult r;
    auto progress = [&](double fraction, bool exact) { ctl.report(static_cast<Single>(fraction), exact); };
    // The count reached is kept, the columns are not: the lists are cut to one entry without
    // preserving their contents.
    auto stop = [&](Long reached) {
        m.n_col = reached;
        m.redim_col(1, false);
        r.stopped = true;
        r.n_col = reached;
        return r;
    };

    // The run starts: closing the window from here on stops it.
    m.da_elab = false;
    if (ctl.message) ctl.message("Condizionamento in corso...");
    const auto t0 = Clock::now();
    runctl::Pacer pacer(ctl);
    pacer.now();
    if (m.da_elab) return stop(0);
    progress(0, true);

    // The loop levels and the integral.
    Level lv[13];
    for (size_t i = 1; i <= 12; ++i) {
        lv[i].n = m.nsegni(i);
        for (int k = 0; k < lv[i].n; ++k) {
            const int s = m.lsegni(i, static_cast<size_t>(k + 1));
            lv[i].lanes[k] = lane_bit(static_cast<int>(i), s);
            lv[i].word[k] = word_bits(static_cast<int>(i), s);
            lv[i].perc[k] = m.lperc(i, static_cast<size_t>(k + 1));
        }
    }
    const Long n_integr = numbering::total<12, Long>([&lv](size_t i) { return lv[i].n; });
    m.n_integr = n_integr;
    r.n_integr = n_integr;

    // Empty lists of 10000 entries.
    Long lista_cap = kListStep;
    m.redim_col(static_cast<size_t>(lista_cap), false);
    m.n_col = 0;
    Long* num = m.col_num.data();
    Integer* perc = m.col_perc.data();
    Long n_col = 0;
    ValueSet taken;

    // The twelve loops: positions 1..11 as prefixes, position 12 innermost.
    const auto t_dev = Clock::now();
    // Entry i holds the signs and the summed percentages of positions 1 to i, so the innermost
    // loop adds only position 12 to entry 11.
    std::uint64_t lanes[13];
    std::uint32_t word[13];
    int val[13];
    int k[13] = {};
    lanes[0] = 0;
    word[0] = 0;
    val[0] = 0;
    for (int i = 1; i <= 11; ++i) {
        lanes[i] = lanes[i - 1] | lv[i].lanes[0];
        word[i] = word[i - 1] | lv[i].word[0];
        val[i] = val[i - 1] + lv[i].perc[0];
    }
    const Level& last = lv[12];
    Long col_corr = 0;
    runctl::Every every(1000);
    for (;;) {
        for (int j = 0; j < last.n; ++j) {
            ++col_corr;
            const int col_val = val[11] + last.perc[j];
            if (vercond(ColumnSigns{lanes[11] | last.lanes[j], word[11] | last.word[j]}, col_val, p, taken)) {
                ++n_col;
                // Columns are numbered from 1 in loop order, rejected ones included, and the lists
                // are filled from index 1: if columns 1 and 2 fail and 3 passes, num[1] is 3.
                num[n_col] = col_corr;
                perc[n_col] = static_cast<Integer>(col_val);
                // Marked only after acceptance, so when equal values are excluded the first
                // accepted column of a value stays and later ones fail.
                taken.set(col_val);
                // Grown as soon as entry 10000 is filled, so that entry 10001 has room; the
                // pointers are fetched again because resizing can move the data.
                if (n_col == lista_cap) {
                    lista_cap += kListStep;
                    m.redim_col(static_cast<size_t>(lista_cap), true);
                    num = m.col_num.data();
                    perc = m.col_perc.data();
                }
            }
            if (every()) {
                if (m.da_elab) return stop(n_col);
                if (pacer.due()) {
                    if (m.da_elab) return stop(n_col);
                    progress(static_cast<double>(col_corr) / static_cast<double>(n_integr), false);
                }
            }
        }
        int i = 11;
        // Steps the positions like an odometer, 11 fastest. With three signs at 10 and two at 11,
        // k[10] and k[11] go 0 0, 0 1, 1 0, 1 1, 2 0, 2 1, then the carry moves to 9; i reaches 0
        // when position 1 is exhausted too.
        while (i >= 1 && ++k[i] == lv[i].n) {
            k[i] = 0;
            --i;
        }
        if (i == 0) break;
        // Positions before i kept their signs, so their prefixes still hold and only i to 11 are
        // rebuilt.
        for (int t = i; t <= 11; ++t) {
            lanes[t] = lanes[t - 1] | lv[t].lanes[k[t]];
            word[t] = word[t - 1] | lv[t].word[k[t]];
            val[t] = val[t - 1] + lv[t].perc[k[t]];
        }
    }
    m.n_col = n_col;
    r.develop_seconds = seconds_since(t_dev);
    r.n_cond = n_col;

    // The enumeration is complete.
    progress(1, true);
    if (ctl.developed)
        ctl.developed("Colonne iniziali " + std::to_string(n_integr),
                      "Colonne condizionate " + std::to_string(n_col));
    pacer.now();
    if (m.da_elab) return stop(n_col);

    // The reduction.
    if (m.rid_on == 1 && n_col > 0) {
        if (ctl.message) ctl.message("Riduzione in corso...");
        pacer.now();
        if (m.da_elab) return stop(n_col);
        const auto t_red = Clock::now();
        // A false return counts as a stop, and the count reported is then that of the columns
        // before reduction.
        if (!autored(m, ctl)) return stop(n_col);
        r.reduce_seconds = seconds_since(t_red);
        r.reduced = true;
        progress(1, true);
    }

    // A completed run.
    r.elapsed = Clock::now() - t0;
    if (ctl.snapshot)
        ctl.snapshot();
    else
        m.cond_snap();
    r.n_col = m.n_col;
    const double integral = static_cast<double>(n_integr);
    // Widened before multiplying: 500000 columns at 5000 make 2500000000, more than a signed
    // 32-bit number holds.
    const std::int64_t cost = static_cast<std::int64_t>(m.n_col) * m.prezzo;
    r.lblcolin = "Colonne iniziali " + std::to_string(n_integr);
    r.lblcolout = "Colonne condizionate " + std::to_string(r.n_cond);
    r.lblrid = "Colonne ridotte " + std::to_string(m.n_col);
    // Measured against the integral system, not the filtered list: 1000 initial, 400 filtered and
    // 100 final columns give 90 %.
    r.Lblriduzione =
        "Riduzione del " + vb::format(1.0 - static_cast<double>(m.n_col) / integral, "###0.00 %");
    r.lblmsg = "Costo finale £" + vb::formatWhole(cost, "#,###");
    r.lbltime = "Tempo di elaborazione " + vb::formatElapsed(r.elapsed);
    return r;
}

} // namespace vendaro
