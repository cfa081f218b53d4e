/*
 * Turns the model's settings into a report of four-cell lines and sends each line to a sink as
 * soon as it is complete. write_a4_report decides which sections appear, from the options and the
 * filters' enable flags, and a local Writer formats them one after another. The optional column
 * listing is read from a database and packed four to a line, and its count feeds the totals.
 * build_a4_database uses the same writer with a sink that adds the lines to a report table, and
 * check_a4_range validates the numbers typed for the listing.
 */
#include "corvane/outputs/A4Report.h"

#include "db/database.h"
#include "db/statement.h"
#include "report/database.h"
#include "vb/number.h"

#include <cmath>
#include <limits>

namespace corvane {

namespace {

using Cell = std::optional<std::string>;
// A cell with no value, as distinct from one holding empty text.
constexpr std::nullopt_t none = std::nullopt;

// Flags of different numeric types share this test; a value other than 1 counts as off.
template <class T> bool is_one(T v) noexcept {
    return v == 1;
}

// A whole-number setting as the report writes it.
std::string text(long v) {
    return std::to_string(v);
}

// The text of a sign code; no sign (or a code that is none) gives the empty text.
std::string sign_text(const Module1& m, double code) {
    return code >= 1 && code <= 3 ? m.segni(static_cast<std::size_t>(code)) : std::string();
}

// The values v = first.. with allowed(v), joined by "," ("0,1,2").
template <class Allowed> std::string list(int first, int last, Allowed allowed) {
    // The comma is added only when something is already in s, so allowed values 1 and 3 give "1,3"
    // and no allowed value gives empty text.
    std::string s;
    for (int v = first; v <= last; ++v)
        if (allowed(v)) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

// Keeps references to the model, the team names and the sink, so all three must outlive it. The
// order of the calls is the order of the report.
class Writer {
  public:
    Writer(Module1& m, const TeamNames& teams, const LineSink& out) : m_(m), teams_(teams), out_(out) {}

    void line(Cell c1, Cell c2 = none, Cell c3 = none, Cell c4 = none) {
        out_(ReportLine{{std::move(c1), std::move(c2), std::move(c3), std::move(c4)}});
    }
    void blank(int n = 1) {
        // The line carries a single space in its first cell, so it is not a line of four absent
        // cells.
        for (int i = 0; i < n; ++i)
            line(" ");
    }

    void matches();
    // Presences, general consecutiveness and sign distances: a heading when some sign is on,
    // then the values of the three signs ("*" for a sign that is off), then two blank lines.
    template <class On, class Values> void sign_table(const char* heading, On on, Values values);
    void consecutiveness();
    void and_filters();
    void or_filters();
    void formulas();
    void interruptions();
    void percentage_ranges();
    void column_distance();
    void sequences();
    void totals(bool listed, Long columns);
    Long listing(Long from, Long to);

  private:
    // The pattern of a filter cell of match mt: nothing, one sign or two.
    template <class Grid>
    void cell_signs(const Grid& g, int mt, int f, std::string& one, std::string& two) const {
        one = sign_text(m_, g(mt, f, 1));
        // The second sign is looked up only when a first is set, so a lone second code does not
        // show in the pattern.
        two = g(mt, f, 1) != 0 ? sign_text(m_, g(mt, f, 2)) : std::string();
    }

    Module1& m_;
    const TeamNames& teams_;
    const LineSink& out_;
};

void Writer::matches() {
    line("SQUADRE:", "PRONOSTICO:", "PICCHETTO:");
    blank();
    // These two calls come before the loop because it reads lsegni and lperc for every match.
    m_.mk_lsegni();
    m_.mk_lperc();
    for (int mt = 1; mt <= 13; ++mt) {
        const String& home = teams_(mt, 1);
        const String& away = teams_(mt, 2);
        std::string signs, percents;
        for (int k = 1; k <= 3; ++k) {
            signs += sign_text(m_, m_.lsegni(mt, k));
            percents += std::to_string(m_.lperc(mt, k)) + "%  ";
        }
        // A missing team name becomes a star padded on its outer side, so the dash between the two
        // names stays in place.
        line((home.empty() ? "*    " : home) + " - " + (away.empty() ? "    *" : away), signs, percents);
    }
    blank(2);
}

// The callers pass two functions of the sign number 1..3, one for its switch and one for its text,
// which lets tables with different column layouts share this code. With no sign on, the heading is
// left out but the line of stars and the blank lines are still written.
template <class On, class Values> void Writer::sign_table(const char* heading, On on, Values values) {
    if (on(1) || on(2) || on(3)) line(heading, "SEGNO '1'", "SEGNO 'X'", "SEGNO '2'");
    std::array<std::string, 3> cells;
    for (int s = 1; s <= 3; ++s)
        cells[static_cast<std::size_t>(s - 1)] = on(s) ? values(s) : "*";
    line(none, cells[0], cells[1], cells[2]);
    blank(2);
}

void Writer::consecutiveness() {
    sign_table(
        "CONSECUTIVITA' GEN.:", [&](int s) { return is_one(m_.cons_gen(s, 15)); },
        [&](int s) { return list(0, 13, [&](int l) { return is_one(m_.cons_gen(s, l + 1)); }); });
    for (int b = 1; b <= 4; ++b) {
        std::array<std::string, 3> cells;
        bool any = false;
        for (int s = 1; s <= 3; ++s) {
            // The twelve rows hold three signs for each of four bands: band 2, sign 3 is row (2 -
            // 1) * 3 + 3 = 6.
            const int r = (b - 1) * 3 + s;
            const bool on = is_one(m_.cons_pti(r, 15));
            any = any || on;
            const std::string values = list(0, 13, [&](int l) { return is_one(m_.cons_pti(r, l + 1)); });
            // A sign that is on but allows no length also gets a star here, whereas sign_table
            // would print empty text for it.
            cells[static_cast<std::size_t>(s - 1)] = on && !values.empty() ? values : "*";
        }
        // A band with all three signs off leaves no trace, not even its heading.
        if (!any) continue;
        line("CONSEC. FASCIA " + text(m_.cons_fasce(b, 1)) + "-" + text(m_.cons_fasce(b, 2)) + ":",
             "SEGNO '1'", "SEGNO 'X'", "SEGNO '2'");
        line(none, cells[0], cells[1], cells[2]);
    }
    blank(2);
}

void Writer::and_filters() {
    line("QUADRI AND:", "COL. FILTRO", "PUNTI");
    for (int f = 1; f <= 20; ++f) {
        if (!is_one(m_.qand_pti(f, 15))) continue;
        // Each match adds "_ " for no sign, the sign and a space for one, or both in brackets.
        // Filter 3 with "1", nothing, then "1X" begins "3]  1 _ (1X) ".
        std::string pattern = std::to_string(f) + "]  ";
        for (int mt = 1; mt <= 13; ++mt) {
            std::string one, two;
            cell_signs(m_.qand, mt, f, one, two);
            if (one.empty())
                pattern += "_ ";
            else if (two.empty())
                pattern += one + " ";
            else
                pattern += "(" + one + two + ") ";
        }
        line(none, pattern, list(0, 13, [&](int p) { return is_one(m_.qand_pti(f, p + 1)); }));
    }
    blank();
    // The label goes beside the first link that has text, not beside entry 1, which may be empty;
    // later links leave the first cell absent.
    bool first = true;
    for (int i = 1; i <= 50; ++i) {
        const String& link = m_.qand_ltxt(i);
        if (link.empty()) continue;
        line(first ? Cell("LINK DEI FILTRI AND:") : none, link);
        first = false;
    }
    blank(2);
}

void Writer::or_filters() {
    line("QUADRI OR:", "COL. FILTRO", "PUNTI");
    for (int f = 1; f <= 20; ++f) {
        if (!is_one(m_.qor_pti(f, 15))) continue;
        // Written without the filter number and without spaces, so "1", nothing, then "X2" begins
        // "1-(X2)".
        std::string pattern;
        for (int mt = 1; mt <= 13; ++mt) {
            std::string one, two;
            cell_signs(m_.qor, mt, f, one, two);
            if (one.empty())
                pattern += "-";
            else if (two.empty())
                pattern += one;
            else
                pattern += "(" + one + two + ")";
        }
        line(none, pattern, list(0, 13, [&](int p) { return is_one(m_.qor_pti(f, p + 1)); }));
    }
    blank(2);
}

void Writer::formulas() {
    bool first = true;
    for (int f = 1; f <= 105; ++f) {
        // Column 4 is the switch of the formula, and columns 1 to 3 are its three numbers.
        if (!is_one(m_.fder(f, 4))) continue;
        line(first ? Cell("FORMULE AMMESSE:") : none,
             text(m_.fder(f, 1)) + " - " + text(m_.fder(f, 2)) + " - " + text(m_.fder(f, 3)) + " ");
        first = false;
    }
    blank(2);
}

void Writer::interruptions() {
    if (is_one(m_.int_gen)) line("INTERRUZIONI GEN.:", text(m_.int_min) + " - " + std::to_string(m_.int_max));
    for (int b = 1; b <= 4; ++b) {
        // In each band row, columns 1 and 2 are the limits of the band, 3 and 4 the two values
        // printed for it, and 5 its switch.
        if (!is_one(m_.int_fasce(b, 5))) continue;
        line("INTERR. FASCIA " + text(m_.int_fasce(b, 1)) + "-" + text(m_.int_fasce(b, 2)),
             text(m_.int_fasce(b, 3)) + " - " + text(m_.int_fasce(b, 4)));
    }
    blank(2);
}

void Writer::percentage_ranges() {
    // Shared by both modes, so the exclusion is printed directly below the mode it goes with.
    const auto equal = [&] {
        if (!is_one(m_.picc_escl)) return;
        line(none, "ESCLUDI PERCENTUALI UGUALI");
        line(none, "Sì");
    };
    if (is_one(m_.picc_mfasce)) {
        line("PICCHETTO: ", "ESTRAI FASCE");
        for (int r = 1; r <= 5; ++r) {
            // The switch of a range is a Single stored next to its bounds, so it is compared as
            // one.
            if (m_.prange(r, 3) != 1.0f) continue;
            line(none,
                 vb::plainSingle(m_.prange(r, 1)) + "%" + " - " + vb::plainSingle(m_.prange(r, 2)) + "%");
        }
        equal();
    }
    if (m_.picc_mprime != 0) {
        line("PICCHETTO: ", "ESTRAI PRIME");
        line(none, std::to_string(m_.picc_n));
        equal();
    }
    blank(2);
}

void Writer::column_distance() {
    // The one flag decides both the heading and the value: a symmetric distance prints distc_d
    // alone, otherwise the left and right values are printed together.
    const bool symmetric = m_.distc_simm == 1;
    line("DISTANZA COLONNE: ", "RIFERIMENTO", symmetric ? "DISTANZA SIMMETRICA" : "DISTANZA ASIMMETRICA");
    std::string reference;
    for (int mt = 1; mt <= 13; ++mt)
        reference += m_.distc_rif(mt) + " ";
    line(none, reference,
         symmetric ? vb::plainSingle(m_.distc_d)
                   : "SX: " + vb::plainSingle(m_.distc_sx) + " / DX: " + vb::plainSingle(m_.distc_dx));
    blank(2);
}

void Writer::sequences() {
    line("SEQUELE: ", "SEQ.", "PRESENZE AMMESSE");
    for (int q = 1; q <= 20; ++q) {
        if (!is_one(m_.seq_pti(q, 15))) continue;
        std::string signs;
        for (int mt = 1; mt <= 13; ++mt) {
            const std::string s = sign_text(m_, m_.seq(mt, q));
            // The pattern ends at the first match without a sign; anything stored further down is
            // not printed.
            if (s.empty()) break;
            signs += s;
        }
        line(none, signs, list(0, 13, [&](int c) { return is_one(m_.seq_pti(q, c + 1)); }));
    }
    blank(2);
}

// columns is used only when listed is true, so a caller without a listing can pass 0. The cost is
// worked out from the final columns, not from the number printed.
void Writer::totals(bool listed, Long columns) {
    line("COL. INTEGRALI: " + vb::format(m_.n_int, "0"));
    line("COL. FINALI: " + std::to_string(m_.n_fin(0)));
    if (listed) line("COL. STAMPATE: " + std::to_string(columns));
    line("COSTO  £" + std::to_string(cost_of(m_.n_fin(0), m_.prezzo)));
}

Long Writer::listing(Long from, Long to) {
    // The file name is appended directly, so app_path has to end with a separator.
    db::Database d = db::Database::open(m_.app_path + "stampa.mdb");
    db::Statement rows = d.prepare("SELECT IDcol, colonna FROM colonne WHERE IDcol >= ? ORDER BY IDcol ASC");
    rows.bindInt64(1, from);
    ReportLine cells;
    // Index of the next free cell in the line being filled. Ten columns give two full lines and a
    // third with two cells used.
    std::size_t used = 0;
    Long listed = 0;
    while (rows.step()) {
        const long long id = rows.columnInt64(0);
        // Rows arrive in ascending IDcol, so the first one past the end finishes the listing.
        // Numbers absent from the table are simply not counted.
        if (id > to) break;
        cells.campo[used++] = std::to_string(id) + ":  " + rows.columnText(1);
        ++listed;
        if (used == cells.campo.size()) {
            out_(cells);
            // A fresh line is started so that a last, partly filled one has absent cells at its
            // end instead of texts left from the line before.
            cells = ReportLine{};
            used = 0;
        }
    }
    // Sends the remainder; when the count is an exact multiple of the line's cells, nothing is
    // left and no empty line is added.
    if (used > 0) out_(cells);
    return listed;
}

} // namespace

// Reads a whole number in the regional notation: 12 is accepted and twelve and a half is refused.
std::optional<Long> column_number(std::string_view text) {
    double v = 0;
    if (!vb::tryRegional(text, v) || v != std::floor(v)) return std::nullopt;
    // Tested before the cast, because converting a double outside the integer's range is undefined
    // behaviour.
    if (v < std::numeric_limits<Long>::min() || v > std::numeric_limits<Long>::max()) return std::nullopt;
    return static_cast<Long>(v);
}

std::optional<A4Range> check_a4_range(std::string_view da, std::string_view a, Long columns) {
    const std::optional<Long> from = column_number(da);
    const std::optional<Long> to = column_number(a);
    // Only the start has to lie within the existing columns. With 100 columns, 90 to 500 is
    // accepted and the listing ends where the rows do, while 101 to 500 is refused. With 0 columns
    // no range passes.
    if (!from || !to || *to < *from || *from < 1 || *from > columns) return std::nullopt;
    return A4Range{*from, *to};
}

std::int64_t cost_of(Long columns, Long price) {
    // Widened before multiplying: 3,000,000 columns at 1,000 each make 3,000,000,000, more than a
    // signed 32-bit integer holds.
    return static_cast<std::int64_t>(columns) * price;
}

// Returns the number of columns listed, 0 when the listing is not requested. With neither option
// set, only the heading and its blank lines are written.
Long write_a4_report(Module1& m, const TeamNames& teams, const A4Options& options, const LineSink& out) {
    Writer w(m, teams, out);
    w.line("CONC. N." + m.conc_n, "DEL " + m.conc_data);
    w.blank(3);
    if (options.prospetto) {
        w.matches();
        if (is_one(m.pres_on))
            w.sign_table(
                "PRESENZE: ", [&](int s) { return is_one(m.pres(s, 15)); },
                [&](int s) { return list(0, 13, [&](int c) { return is_one(m.pres(s, c + 1)); }); });
        if (is_one(m.cons_on)) w.consecutiveness();
        if (is_one(m.par_on)) {
            w.line("PARALLELI:", "AMMESSI");
            // The index is the number of pairs itself, 0..6, without the shift by one that the
            // points tables need.
            w.line(none, list(0, 6, [&](int n) { return is_one(m.par(n)); }));
            w.blank(2);
        }
        if (is_one(m.simm_on)) {
            w.line("SIMMETRIE:", "AMMESSE");
            w.line(none, list(0, 6, [&](int n) { return is_one(m.simm(n)); }));
            w.blank(2);
        }
        if (is_one(m.dists_on))
            w.sign_table(
                "DISTANZE SEGNI: ", [&](int s) { return is_one(m.dists(s, 13)); },
                [&](int s) { return list(1, 12, [&](int d) { return is_one(m.dists(s, d)); }); });
        if (is_one(m.qand_on)) w.and_filters();
        if (is_one(m.qor_on)) w.or_filters();
        if (is_one(m.fder_on)) w.formulas();
        if (is_one(m.int_on)) w.interruptions();
        if (is_one(m.picc_on)) w.percentage_ranges();
        if (is_one(m.distc_on)) w.column_distance();
        if (is_one(m.seq_on)) w.sequences();
        // A type of 0 means no reduction; otherwise the guarantee is one less than the type, so
        // type 3 prints "GARANZIA N-2".
        if (m.rid_tipo != 0) {
            w.line("RIDUZIONE: ", "GARANZIA N-" + std::to_string(m.rid_tipo - 1));
            w.blank(2);
        }
        w.blank(2);
        // The totals are written here only when no listing follows; otherwise they come after it,
        // together with the number of columns printed.
        if (!options.colonne) w.totals(false, 0);
    }
    Long listed = 0;
    if (options.colonne) {
        w.blank(2);
        w.line("SVILUPPO COLONNARE:");
        w.blank();
        listed = w.listing(options.col_da, options.col_a);
        w.blank(2);
        w.totals(true, listed);
    }
    return listed;
}

// Runs the report writer inside the rebuild's callback, so each line becomes one row whose four
// cells match campo1 to campo4 in order. The count returned by the writer is not passed on.
void build_a4_database(Module1& m, const TeamNames& teams, const A4Options& options,
                       const std::string& connect) {
    const std::string folder = m.app_path;
    report::rebuild_report_database(folder + "stama4.bak", folder + "stama4.mdb", connect, "prospetto",
                                    {"campo1", "campo2", "campo3", "campo4"},
                                    [&](const report::CellSink& add) {
                                        write_a4_report(m, teams, options, [&](const ReportLine& l) {
                                            add(report::Cells(l.campo.begin(), l.campo.end()));
                                        });
                                    });
}

} // namespace corvane
