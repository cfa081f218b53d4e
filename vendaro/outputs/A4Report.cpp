/*
 * Turns the settings in the model and the developed columns into a report of lines with six
 * optional cells, handed one by one to a sink. write_a4_report fixes the order of the sections and
 * calls Writer for most of them, each filter only when its switch is 1; build_a4_database supplies
 * a sink that adds each line as a record. Most tables of admitted values share a layout: value v
 * is kept in field v + 1, for 0 to 12, and field 14 is the switch. Numbers go out through
 * blank_led or bare, which differ in the leading blank and the decimal sign.
 */
#include "vendaro/outputs/A4Report.h"

#include "report/database.h"
#include "vb/number.h"
#include "vendaro/outputs/Slips.h"

#include <algorithm>
#include <cmath>

namespace vendaro {

namespace {

using Cell = std::optional<std::string>;
// An absent cell, which is not the same as a cell holding an empty or blank text.
constexpr std::nullopt_t none = std::nullopt;

// Only the exact value 1 counts as on; a template, so that it takes whichever number type a
// setting has.
template <class T> bool is_one(T v) noexcept {
    return v == 1;
}

std::string sign_text(const Module1& m, long code) {
    return code >= 1 && code <= 4 ? m.segni_txt(static_cast<std::size_t>(code)) : std::string();
}

// The blank-led texts of the values v = first..last with admitted(v), each followed by ",", the
// last "," removed (" 0, 2, 5"). A list that admits nothing shows "*".
template <class Admitted> std::string value_list(int first, int last, Admitted admitted) {
    std::string s;
    for (int v = first; v <= last; ++v)
        if (admitted(v)) s += blank_led(v) + ",";
    // Has to come before pop_back, which is undefined on an empty string.
    if (s.empty()) return "*";
    s.pop_back();
    return s;
}

// A filter's pattern over the 12 positions: "-" without a sign, the sign alone, or the two or
// three signs in brackets.
template <class Grid> std::string pattern(const Module1& m, const Grid& g, std::size_t f) {
    std::string s;
    for (std::size_t i = 1; i <= 12; ++i) {
        // The signs fill the slots from the first: an empty a gives "-" whatever b and c hold, and
        // c is looked at only when b is set. Codes 1, 4, 0 give the texts of signs 1 and 4 in one
        // pair of brackets.
        const Byte a = g(i, f, 1), b = g(i, f, 2), c = g(i, f, 3);
        if (a == 0)
            s += "-";
        else if (b == 0)
            s += sign_text(m, a);
        else
            s += "(" + sign_text(m, a) + sign_text(m, b) + (c != 0 ? sign_text(m, c) : std::string()) + ")";
    }
    return s;
}

// In the order of the sign codes 1 to 4, the order in which signLine's four entries are filled.
const char* const kSignHeadings[4] = {"SEGNO '0'", "SEGNO '1'", "SEGNO '2'", "SEGNO 'M'"};

// Holds the model and the sink by reference, so both must outlive it. Each method writes one
// section from top to bottom, and the order of the calls is the order of the report.
class Writer {
  public:
    Writer(Module1& m, const LineSink& out) : m_(m), out_(out) {}

    void line(Cell c1, Cell c2 = none, Cell c3 = none, Cell c4 = none, Cell c5 = none, Cell c6 = none) {
        out_(ReportLine{
            {std::move(c1), std::move(c2), std::move(c3), std::move(c4), std::move(c5), std::move(c6)}});
    }
    // A spacer line carries one blank in its first cell, so it still has content, unlike a line of
    // absent cells.
    void blank(int n = 1) {
        for (int i = 0; i < n; ++i)
            line(" ");
    }
    void closing() { blank(2); }
    void signHeading(const char* heading) {
        line(heading, kSignHeadings[0], kSignHeadings[1], kSignHeadings[2], kSignHeadings[3]);
    }
    void signLine(const std::array<std::string, 4>& e) { line(none, e[0], e[1], e[2], e[3]); }

    void positions(const TeamNames& teams);
    // Presences, general consecutiveness and sign distances: the heading when some sign is on,
    // the line of the four signs ("*" for a sign that is off), the closing.
    template <class On, class Values> void signTable(const char* heading, On on, Values values);
    void consecutivenessBands();
    void andFilters();
    void orFilters();
    void formulas();
    void interruptions();
    void bands();
    void columnDistance();
    void sequences();
    void totals(bool listed, Long columns);
    Long columns(Long from, Long to);

  private:
    Module1& m_;
    const LineSink& out_;
};

void Writer::positions(const TeamNames& teams) {
    line("SQUADRE:", "PRONOSTICO:", "PICCHETTO:");
    blank();
    // Both base passes run before the loop reads the signs and percentages, in the same order as
    // in the percentage bands window.
    m_.base_scan();
    m_.base_perc();
    for (std::size_t i = 1; i <= 12; ++i) {
        const String& team = teams(i);
        // True for an empty name too, so both an empty name and one of blanks only are shown as
        // "*".
        const bool noTeam = std::all_of(team.begin(), team.end(), [](char c) { return c == ' '; });
        std::string signs, percents;
        for (std::size_t k = 1; k <= 4; ++k) {
            signs += sign_text(m_, m_.lsegni(i, k));
            // Each percentage ends in "%" and two blanks, so 50 adds " 50%  ". All four are
            // written, even where a sign has no text.
            percents += blank_led(m_.lperc(i, k)) + "%  ";
        }
        line(noTeam ? std::string("*") : team, signs, percents);
    }
    closing();
}

// on and values both receive the sign code 1 to 4, which leaves the index order to the caller:
// pres has the sign as its second index, cons_ptigen and dists as their first. values is called
// only for a sign that is on.
template <class On, class Values> void Writer::signTable(const char* heading, On on, Values values) {
    std::array<std::string, 4> e{"*", "*", "*", "*"};
    if (on(1) || on(2) || on(3) || on(4)) signHeading(heading);
    for (int s = 1; s <= 4; ++s)
        if (on(s)) e[static_cast<std::size_t>(s - 1)] = values(s);
    signLine(e);
    closing();
}

void Writer::consecutivenessBands() {
    for (std::size_t b = 1; b <= 4; ++b) {
        std::array<std::string, 4> e{"*", "*", "*", "*"};
        bool any = false;
        // Row (b - 1) * 4 + s holds sign s of band b, so the four bands use rows 1 to 16: band 3,
        // sign 2 is row 10.
        for (std::size_t s = 1; s <= 4; ++s)
            any = any || is_one(m_.cons_ptifasce((b - 1) * 4 + s, 14));
        // A band with no sign on writes neither heading nor line; the closing after the loop comes
        // once for all bands.
        if (!any) continue;
        line("CONSEC. FASCIA " + bare(m_.cons_fasce(b, 1)) + "-" + bare(m_.cons_fasce(b, 2)) + ":",
             kSignHeadings[0], kSignHeadings[1], kSignHeadings[2], kSignHeadings[3]);
        for (std::size_t s = 1; s <= 4; ++s) {
            const std::size_t r = (b - 1) * 4 + s;
            if (!is_one(m_.cons_ptifasce(r, 14))) continue;
            e[s - 1] = value_list(
                0, 12, [&](int v) { return is_one(m_.cons_ptifasce(r, static_cast<std::size_t>(v + 1))); });
        }
        signLine(e);
    }
    closing();
}

void Writer::andFilters() {
    line("QUADRI AND:", "COL. FILTRO", none, none, none, " PUNTI");
    for (std::size_t f = 1; f <= 20; ++f) {
        if (!is_one(m_.ptiand_mat(f, 14))) continue;
        // The filter's own number goes in front, as in "3] ", because filters that are off are
        // skipped and the place in the list would not show it.
        line(none, bare(static_cast<double>(f)) + "] " + pattern(m_, m_.qand_mat, f), none, none, none,
             value_list(0, 12,
                        [&](int p) { return is_one(m_.ptiand_mat(f, static_cast<std::size_t>(p + 1))); }));
    }
    blank();
    // The heading goes beside the first link that has a text and is left out when there is none.
    bool first = true;
    for (std::size_t i = 1; i <= 50; ++i) {
        if (m_.link_txt(i).empty()) continue;
        line(first ? Cell("LINK DEI FILTRI AND:") : none, m_.link_txt(i));
        first = false;
    }
    closing();
}

void Writer::orFilters() {
    line("QUADRI OR:", "COL. FILTRO", none, none, none, " PUNTI");
    for (std::size_t f = 1; f <= 20; ++f) {
        if (!is_one(m_.ptior_mat(f, 14))) continue;
        line(none, pattern(m_, m_.qor_mat, f), none, none, none, value_list(0, 12, [&](int p) {
                 return is_one(m_.ptior_mat(f, static_cast<std::size_t>(p + 1)));
             }));
    }
    closing();
}

void Writer::formulas() {
    bool first = true;
    for (std::size_t r = 1; r <= 455; ++r) {
        if (!is_one(m_.fder(r, 5))) continue;
        std::string s;
        for (std::size_t k = 1; k <= 4; ++k)
            s += blank_led(m_.fder(r, k)) + " - ";
        // Each number is followed by " - "; cutting two characters removes the last dash and its
        // blank but leaves the blank before it. The numbers 3, 4, 2, 3 give " 3 -  4 -  2 -  3 ".
        s.resize(s.size() - 2);
        line(first ? Cell("FORMULE AMMESSE:") : none, s);
        first = false;
    }
    closing();
}

void Writer::interruptions() {
    if (is_one(m_.int_gen)) line("INTERRUZIONI GEN.:", blank_led(m_.int_min) + " - " + blank_led(m_.int_max));
    for (std::size_t b = 1; b <= 4; ++b) {
        // Reads a field of the band as a number, falling back on 0. Field 5 is the switch, 1 and 2
        // name the band, and 3 and 4 are its limits.
        const auto v = [&](std::size_t k) { return m_.int_fasce(b, k).toDoubleOr(0); };
        if (v(5) != 1) continue;
        line("INTERR. FASCIA " + blank_led(v(1)) + "-" + blank_led(v(2)),
             blank_led(v(3)) + " - " + blank_led(v(4)));
    }
    closing();
}

void Writer::bands() {
    line("PICCHETTO: ", "ESTRAI FASCE");
    for (std::size_t b = 1; b <= 10; ++b) {
        if (m_.picc_fasce(b, 3) != 1) continue;
        // Every number brings its own leading blank, so bounds 10 and 25.5 give " 10% -  25.5%",
        // with two blanks after the dash.
        line(none, blank_led_single(m_.picc_fasce(b, 1)) + "%" + " - " +
                       blank_led_single(m_.picc_fasce(b, 2)) + "%");
    }
    if (is_one(m_.picc_nouguali)) {
        line(none, "ESCLUDI PERCENTUALI UGUALI");
        line(none, "Sì");
    }
    closing();
}

void Writer::columnDistance() {
    // The mode picks both the title and the figures: 1 shows the single distance distc_sim, any
    // other value the pair distc_sx and distc_dx.
    const bool symmetric = is_one(m_.distc_modo);
    line("DISTANZA COLONNE: ", "RIFERIMENTO", none,
         symmetric ? "DISTANZA SIMMETRICA" : "DISTANZA ASIMMETRICA");
    std::string ref;
    for (std::size_t i = 1; i <= 12; ++i)
        ref += m_.distc_rif(i) + " ";
    line(none, ref, none,
         symmetric ? bare_single(m_.distc_sim)
                   : "SX: " + bare_single(m_.distc_sx) + " / DX: " + bare_single(m_.distc_dx));
    closing();
}

void Writer::sequences() {
    line("SEQUELE: ", "SEQ.", "PRESENZE AMMESSE");
    for (std::size_t s = 1; s <= 20; ++s) {
        if (!is_one(m_.seq_pres(s, 14))) continue;
        std::string signs;
        for (std::size_t r = 1; r <= 12; ++r) {
            const long c = static_cast<long>(m_.seq(r, s).toDoubleOr(0));
            // The first empty row ends the sequence, so a sign below a gap would not be printed.
            // The key handling of the sequences window keeps the run unbroken.
            if (c == 0) break;
            signs += sign_text(m_, c);
        }
        line(none, signs, value_list(0, 12, [&](int c) {
                 return is_one(m_.seq_pres(s, static_cast<std::size_t>(c + 1)));
             }));
    }
    closing();
}

void Writer::totals(bool listed, Long columns) {
    // comb_int and n_col are printed as they stand in the model; the columns argument is used only
    // when listed is true.
    line("COL. INTEGRALI: " + blank_led(m_.comb_int));
    line("COL. FINALI: " + blank_led(m_.n_col));
    if (listed) line("COL. STAMPATE: " + blank_led(columns));
    line("COSTO  £" + blank_led(static_cast<double>(cost_of(m_.n_col, m_.prezzo))));
}

Long Writer::columns(Long from, Long to) {
    // A range reaching past the final columns is cut: 5 to 10 with 8 columns writes 5 to 8 and
    // returns 4.
    const Long last = std::min(to, m_.n_col);
    std::array<Cell, 4> cells;
    std::size_t used = 0;
    // Writes up to four columns side by side. Clearing the cells afterwards matters for a short
    // last line, which would otherwise repeat columns of the line before; with nothing collected
    // no line is written.
    const auto flush = [&] {
        if (used == 0) return;
        line(cells[0], cells[1], cells[2], cells[3]);
        cells = {};
        used = 0;
    };
    // The second condition keeps c inside col_num, where the column number itself is the index.
    for (Long c = from; c <= last && static_cast<std::size_t>(c) < m_.col_num.size(); ++c) {
        std::string signs;
        for (Byte code : developed_signs(m_, c))
            signs += sign_text(m_, code);
        cells[used++] = bare(c) + ":  " + signs;
        if (used == 4) flush();
    }
    flush();
    // A start beyond the last column makes the difference negative or zero, and the count is then
    // 0.
    return std::max<Long>(0, last - from + 1);
}

} // namespace

// Reads the two ends as typed in the regional number format and returns nothing if either is no
// number or the range does not lie in order within 1 to columns. With no columns every range is
// refused.
std::optional<A4Range> check_a4_range(std::string_view da, std::string_view a, Long columns) {
    double x = 0, y = 0;
    if (!vb::tryRegional(da, x) || !vb::tryRegional(a, y)) return std::nullopt;
    if (y < x || x < 1 || x > columns || y > columns) return std::nullopt;
    // The limits were tested before rounding, and rounding cannot break them since 1 and columns
    // are whole. Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return A4Range{static_cast<Long>(vb::roundHalfEven(x)), static_cast<Long>(vb::roundHalfEven(y))};
}

namespace {

// Puts a point in place of the regional decimal sign and a blank where a minus would stand. With a
// decimal comma, "12,5" becomes " 12.5" and "-3" stays "-3"; zero gets the blank too.
std::string dotted(std::string s, bool negative) {
    const std::string sep = vb::regionalDecimal();
    if (const std::size_t at = s.find(sep); at != std::string::npos) s.replace(at, sep.size(), ".");
    return (negative ? "" : " ") + s;
}

} // namespace

std::string blank_led(double v) {
    return dotted(vb::plainNumber(v), v < 0);
}

std::string blank_led_single(float v) {
    return dotted(vb::plainSingle(v), v < 0);
}

// No leading blank, and the regional decimal sign stays, so a fraction can look different here
// than in blank_led.
std::string bare(double v) {
    return vb::plainNumber(v);
}

std::string bare_single(float v) {
    return vb::plainSingle(v);
}

std::int64_t cost_of(Long columns, Long price) {
    // Widened before multiplying, so the product is formed in 64 bits: 1000000 columns at 5000
    // make 5000000000, more than 32 bits can hold.
    return static_cast<std::int64_t>(columns) * price;
}

// The two options are independent: prospetto writes the settings and colonne the list of columns,
// and the two opening lines go out in any case.
void write_a4_report(Module1& m, const TeamNames& teams, const A4Options& options, const LineSink& out) {
    Writer w(m, out);
    w.line("CONC. N." + m.concorso, "DEL " + m.data_conc);
    w.blank(3);
    if (options.prospetto) {
        w.positions(teams);
        if (is_one(m.pres_on))
            w.signTable(
                "PRESENZE: ", [&](int s) { return is_one(m.pres(14, static_cast<std::size_t>(s))); },
                [&](int s) {
                    // Here the count is the first index, so count c of sign s is at (c + 1, s) and
                    // the switch at (14, s).
                    return value_list(0, 12, [&](int c) {
                        return is_one(m.pres(static_cast<std::size_t>(c + 1), static_cast<std::size_t>(s)));
                    });
                });
        if (is_one(m.cons_on)) {
            w.signTable(
                "CONSECUTIVITA' GEN.:",
                [&](int s) { return is_one(m.cons_ptigen(static_cast<std::size_t>(s), 14)); },
                [&](int s) {
                    return value_list(0, 12, [&](int k) {
                        return is_one(
                            m.cons_ptigen(static_cast<std::size_t>(s), static_cast<std::size_t>(k + 1)));
                    });
                });
            w.consecutivenessBands();
        }
        if (is_one(m.par_on)) {
            w.line("PARALLELI:", "AMMESSI");
            std::string list;
            // par, like simm below, is indexed by the count itself from 0, with no shift. The
            // numbers are joined without blanks, as in "0,2,5", so value_list does not fit.
            for (std::size_t n = 0; n <= 6; ++n)
                if (is_one(m.par(n))) list += (list.empty() ? "" : ",") + bare(static_cast<double>(n));
            w.line(none, list.empty() ? std::string("*") : list);
            w.closing();
        }
        if (is_one(m.simm_on)) {
            w.line("SIMMETRIE:", "AMMESSE");
            std::string list;
            for (std::size_t n = 0; n <= 6; ++n)
                if (is_one(m.simm(n))) list += (list.empty() ? "" : ",") + bare(static_cast<double>(n));
            w.line(none, list.empty() ? std::string("*") : list);
            w.closing();
        }
        if (is_one(m.dists_on))
            w.signTable(
                "DISTANZE SEGNI: ", [&](int s) { return is_one(m.dists(static_cast<std::size_t>(s), 12)); },
                [&](int s) {
                    // Distances run from 1 to 11 and are their own index, so there is no + 1 here
                    // and the switch is in field 12.
                    return value_list(1, 11, [&](int d) {
                        return is_one(m.dists(static_cast<std::size_t>(s), static_cast<std::size_t>(d)));
                    });
                });
        if (is_one(m.qand_on)) w.andFilters();
        if (is_one(m.qor_on)) w.orFilters();
        if (is_one(m.fder_on)) w.formulas();
        if (is_one(m.int_on)) w.interruptions();
        if (is_one(m.picc_on)) w.bands();
        if (is_one(m.distc_on)) w.columnDistance();
        if (is_one(m.seq_on)) w.sequences();
        if (is_one(m.rid_on)) {
            // rid_gar is one above the number shown: 2 prints "GARANZIA N-1".
            w.line("RIDUZIONE: ", "GARANZIA N-" + bare(m.rid_gar - 1));
            w.closing();
        }
        w.blank(2);
        // With the list of columns to follow, the totals wait until after it, so they appear once.
        if (!options.colonne) w.totals(false, 0);
    }
    if (options.colonne) {
        w.blank(2);
        w.line("SVILUPPO COLONNARE:");
        w.blank();
        // Written before the totals, which print the count it returns.
        const Long listed = w.columns(options.col_da, options.col_a);
        w.blank(2);
        w.totals(true, listed);
    }
}

void build_a4_database(Module1& m, const TeamNames& teams, const A4Options& options,
                       const std::string& connect) {
    // The file names are appended directly, so app_path has to end with its separator.
    const std::string folder = m.app_path;
    report::rebuild_report_database(folder + "stama4.bak", folder + "stama4.mdb", connect, "prospetto",
                                    {"campo1", "campo2", "campo3", "campo4", "campo5", "campo6"},
                                    [&](const report::CellSink& add) {
                                        // The report is produced while the database is being
                                        // rebuilt: each line is handed over as one record, its six
                                        // cells in the order of campo1 to campo6.
                                        write_a4_report(m, teams, options, [&](const ReportLine& l) {
                                            add(report::Cells(l.campo.begin(), l.campo.end()));
                                        });
                                    });
}

} // namespace vendaro
