/*
 * Turns team figures and archived winning columns into three whole percentages for each of 13
 * matches. calcola runs the checks first; then each ticked team base yields a strength difference
 * per match, calc_pasmat weighs these into one and maps it to probabilities, and calc_pacmat takes
 * sign frequencies from the columns. calc_pabsmat blends both tables and rounds them into
 * picc_auto. The steps pass their results through member tables, so their order matters:
 * calc_const must precede teamChecks, which in turn guards the divisors of the calc_dxy steps.
 */
#include "corvane/engine/AutoPerc.h"

#include "corvane/core/settings/Passwords.h"
#include "db/database.h"
#include "db/recordset.h"
#include "vb/number.h"

#include <cmath>

namespace corvane {

namespace {

// An empty or null field counts as 0, so missing figures can surface in teamChecks as a zero
// divisor and be refused there.
long num(const db::Recordset& rs, const char* field) {
    const vb::Variant v = rs.field(field);
    return v.isEmpty() || v.isNull() ? 0 : static_cast<long>(v.toLong());
}

// Single-precision quotient of two whole numbers, as a division stored into a Single.
Single quot(long a, long b) {
    // b must not be 0: the floating-point division would not stop but give an infinity or a NaN
    // that spreads through the tables.
    return static_cast<Single>(static_cast<double>(a) / static_cast<double>(b));
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// The parameters are the first season and the pattern for a column holding "-". With stag_in 1998,
// rows whose data begins with 1998 or a later year qualify. countColumns and calc_pacmat share
// this text, so the check and the count go by the same condition.
const char* const kColumnsQuery =
    "select * from col where CAST(Left([data],4) AS INTEGER) >= ? and colonna NOT GLOB ?";

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new outcome without a message.
std::string autoMessage(AutoOutcome outcome) {
    switch (outcome) {
    case AutoOutcome::NoTeams:
        return "Per eseguire questo tipo di calcolo è necessario inserire tutte le squadre nella schermata "
               "principale.";
    case AutoOutcome::MixedSeries:
        return "Calcolo impossibile. Controllare che le coppie di squadre appartengano alla stessa serie.";
    case AutoOutcome::BadSeries:
        return "Calcolo impossibile. Probabilmente nell'archivio squadre sono stati immessi dati in modo non "
               "corretto.";
    case AutoOutcome::ShortData:
        return "Calcolo impossibile. I dati dell'archivio squadre non sono sufficienti.";
    case AutoOutcome::NoColumns:
        return "Calcolo impossibile. Le impostazioni per i calcoli basati sull'archivio colonne non sono "
               "corrette. Controllare il quadro \"Archivio colonne\" sotto la voce \"Opzioni\" del menu "
               "\"Strumenti\".";
    case AutoOutcome::NoBase:
        return "Selezionare almeno una modalità di calcolo dal riquadro \"Calcola in base a\".";
    case AutoOutcome::Done:
    case AutoOutcome::ArchiveError:
        break;
    }
    return {};
}

AutoArchives autoArchivesOf(const Module1& m) {
    const std::string dir = m.app_path;
    return {dir + m.arc_sqd, connect(PasswordKey::Teams), dir + m.arc_col, connect(PasswordKey::Columns)};
}

// ---- Probability maps ----------------------------------------------------------------------

namespace {
// The single-precision value nearest to 1/3 (0.333333343).
constexpr Single kThird = 1.0f / 3.0f;
} // namespace

// Computes d*d/6 + d/2 + 1/3, which runs from 0 at d = -1 through 1/3 at 0 to 1 at d = 1. The
// named steps round each partial result to single; merging them could change the last digits.
Single AutoPerc::p1_as(const Single& d) {
    const Single dd = d * d;
    const Single a = dd / 6.0f;
    const Single b = d / 2.0f;
    const Single s = a + b;
    return s + kThird;
}

Single AutoPerc::p2_as(const Single& d) {
    const Single dd = d * d;
    const Single a = dd / 6.0f;
    const Single b = d / 2.0f;
    const Single s = a - b;
    return s + kThird;
}

Single AutoPerc::px_as() const {
    // Reads the member dxy, which must be set beforehand. The remainder is about (1 - d*d)/3: 1/3
    // for equal teams, 0.25 at 0.5 and 0 at either end.
    const double v = 1.0 - static_cast<double>(p1_as(dxy)) - static_cast<double>(p2_as(dxy));
    return static_cast<Single>(v);
}

// ---- Heavy pitch -----------------------------------------------------------------------------

void AutoPerc::campo_pesante(int& p1, int& px, int& p2, int K) {
    // When signs 1 and 2 together hold no more than K points, the draw takes everything. Past this
    // test their sum exceeds K, so the subtractions below cannot go negative.
    if (100 - px <= K) {
        p1 = 0;
        px = 100;
        p2 = 0;
        return;
    }
    px += K;
    if (p1 == 0) {
        p2 = 100 - px;
    } else if (p2 == 0) {
        p1 = 100 - px;
    } else {
        // h1 is K/2 rounded up, h0 is K/2 rounded half to even.
        const auto h1 = static_cast<int>(vb::roundHalfEven(K / 2.0 + 0.1));
        const auto h0 = static_cast<int>(vb::roundHalfEven(K / 2.0));
        // With 50, 30, 20 and K = 5, h0 is 2 and h1 is 3, giving 48, 35, 17. If one sign cannot
        // give its half, it drops to 0 and the other pays the rest: 1, 39, 60 becomes 0, 44, 56.
        if (p2 >= h1 && p1 >= h0) {
            p1 -= h0;
            p2 = 100 - p1 - px;
        } else if (p1 < h0) {
            p2 = p1 + p2 - K;
            p1 = 0;
        } else {
            p1 = p1 + p2 - K;
            p2 = 0;
        }
    }
}

// ---- Teams archive ---------------------------------------------------------------------------

AutoPerc::Team AutoPerc::team(db::Database& d, Long id) {
    Team t;
    db::Recordset rs = d.query("select * from teams where ID_squadra=?", {vb::Variant(id)});
    // The caller must test found: a missing team comes back with all figures 0.
    if (rs.eof()) return t;
    t.found = true;
    t.serie = rs.field("serie").isNull() ? std::string() : rs.field("serie").toString();
    t.pti = num(rs, "pti");
    t.rfc = num(rs, "rfc");
    t.rsc = num(rs, "rsc");
    t.rff = num(rs, "rff");
    t.rsf = num(rs, "rsf");
    t.vc = num(rs, "vc");
    t.pc = num(rs, "pc");
    t.sc = num(rs, "sc");
    t.vf = num(rs, "vf");
    t.pf = num(rs, "pf");
    t.sf = num(rs, "sf");
    return t;
}

int AutoPerc::seriePos(const Module1& m, const std::string& s) {
    for (int k = 1; k <= 7; ++k)
        if (m.serie(k) == s) return k;
    return 0;
}

// Stores the points between the first and last team of each series, for example 60 - 18 = 42. An
// empty series, or one whose teams are level, gets 0, which teamChecks refuses because calc_dxypti
// divides by it.
void AutoPerc::calc_const(const Module1& m, db::Database& d) {
    for (int s = 1; s <= 7; ++s) {
        db::Recordset rs = d.query("select * from teams where serie=? order by pti desc",
                                   {vb::Variant(trimmed(m.serie(s)))});
        if (rs.eof()) {
            delta_serie(s) = 0;
            continue;
        }
        const long first = num(rs, "pti");
        rs.moveLast();
        delta_serie(s) = vb::toByte(static_cast<double>(first - num(rs, "pti")));
    }
}

AutoOutcome AutoPerc::teamChecks(const Module1& m, db::Database& d, bool teamsMissing) {
    if (teamsMissing) return AutoOutcome::NoTeams;
    // A team chosen and later deleted from the archive has no figures to compute with: it is
    // refused as insufficient data rather than read as some other team's row.
    Team h[14], a[14];
    for (int i = 1; i <= 13; ++i) {
        h[i] = team(d, m.sqd(i, 1));
        a[i] = team(d, m.sqd(i, 2));
        if (!h[i].found || !a[i].found) return AutoOutcome::ShortData;
        if (h[i].serie != a[i].serie) return AutoOutcome::MixedSeries;
    }
    // Looking up the home series is enough, since the loop above has shown that both teams share
    // it.
    if (m.auto_cls == 1) {
        for (int i = 1; i <= 13; ++i) {
            const int s = seriePos(m, h[i].serie);
            if (s == 0) return AutoOutcome::BadSeries;
            if (delta_serie(s) == 0) return AutoOutcome::ShortData;
        }
    }
    const bool reti = m.auto_reti == 1, vps = m.auto_vps == 1;
    for (int i = 1; i <= 13; ++i) {
        for (int side = 0; side < 2; ++side) {
            const Team& t = side == 0 ? h[i] : a[i];
            // These sums are the divisors of calc_dxyrfs, which needs both for either team.
            // calc_dxyvps divides by the home totals of the first team and the away totals of the
            // second, hence the test on side below.
            if (reti && (t.rfc + t.rff == 0 || t.rsc + t.rsf == 0)) return AutoOutcome::ShortData;
            if (vps && side == 0 && t.vc + t.pc + t.sc == 0) return AutoOutcome::ShortData;
            if (vps && side == 1 && t.vf + t.pf + t.sf == 0) return AutoOutcome::ShortData;
        }
    }
    return AutoOutcome::Done;
}

// Scales the points gap by the spread of the series, so it lies within -1 and 1: 45 against 24
// points with a spread of 42 gives 0.5.
void AutoPerc::calc_dxypti(const Module1& m, db::Database& d) {
    for (int i = 1; i <= 13; ++i) {
        const Team h = team(d, m.sqd(i, 1));
        const Team a = team(d, m.sqd(i, 2));
        const int s = seriePos(m, a.serie);
        dxy_pti(i) = quot(h.pti - a.pti, delta_serie(s));
    }
}

// Each quotient is a share between 0 and 1, so the difference of the two products stays within -1
// and 1. With A = 0.75, B = 0.6667, C = 0.25 and D = 0.4 the result is about 0.5 - 0.1 = 0.4.
void AutoPerc::calc_dxyrfs(const Module1& m, db::Database& d) {
    for (int i = 1; i <= 13; ++i) {
        const Team h = team(d, m.sqd(i, 1));
        const Team a = team(d, m.sqd(i, 2));
        const Single A = quot(h.rfc, h.rfc + h.rff);
        const Single B = quot(a.rsf, a.rsc + a.rsf);
        const Single C = quot(a.rff, a.rff + a.rfc);
        const Single D = quot(h.rsc, h.rsc + h.rsf);
        const Single ab = A * B;
        const Single cd = C * D;
        dxy_rfs(i) = ab - cd;
    }
}

void AutoPerc::calc_dxyvps(const Module1& m, db::Database& d) {
    for (int i = 1; i <= 13; ++i) {
        const Team h = team(d, m.sqd(i, 1));
        const Team a = team(d, m.sqd(i, 2));
        const long ht = h.vc + h.pc + h.sc, at = a.vf + a.pf + a.sf;
        const Single Hw = quot(h.vc, ht), Hl = quot(h.sc, ht);
        const Single Aw = quot(a.vf, at), Al = quot(a.sf, at);
        const Single lw = Al * Hw;
        const Single wl = Aw * Hl;
        dxy_vps(i) = lw - wl;
    }
}

void AutoPerc::calc_pasmat(const Module1& m) {
    const int cls = m.auto_cls, reti = m.auto_reti, vps = m.auto_vps;
    // S sums the weights of the ticked bases, so their shares add up to 1. With weights 50, 30, 20
    // and the last base off, S is 80 and the factors are 0.625, 0.375 and 0; the flag cancels
    // whatever an earlier run left in that base's table.
    const long S = long{m.peso_cls} * cls + long{m.peso_reti} * reti + long{m.peso_vps} * vps;
    const Single w_cls = quot(m.peso_cls, S), w_reti = quot(m.peso_reti, S), w_vps = quot(m.peso_vps, S);
    const Single k_cls = w_cls * static_cast<Single>(cls);
    const Single k_reti = w_reti * static_cast<Single>(reti);
    const Single k_vps = w_vps * static_cast<Single>(vps);
    for (int i = 1; i <= 13; ++i) {
        const Single t1 = dxy_pti(i) * k_cls;
        const Single t2 = dxy_rfs(i) * k_reti;
        const Single t3 = dxy_vps(i) * k_vps;
        const Single s12 = t1 + t2;
        // dxy has to be stored before px_as is called, because that method takes no argument.
        dxy = s12 + t3;
        pas_mat(i, 1) = p1_as(dxy);
        pas_mat(i, 2) = px_as();
        pas_mat(i, 3) = p2_as(dxy);
    }
    // Residues of single precision near the ends of the range (a difference a hair above 1
    // after the weights were rounded) become 0.
    const Single tiny = 0.001f;
    for (int i = 1; i <= 13; ++i)
        for (int j = 1; j <= 3; ++j)
            if (std::fabs(pas_mat(i, j)) < tiny) pas_mat(i, j) = 0;
}

// ---- Winning-columns archive -----------------------------------------------------------------

long AutoPerc::countColumns(db::Database& d, const Module1& m) {
    db::Recordset rs = d.query(kColumnsQuery, {vb::Variant(static_cast<long long>(m.stag_in)),
                                               vb::Variant(db::accessLikeToSql("*-*"))});
    return static_cast<long>(rs.recordCount());
}

void AutoPerc::calc_pacmat(const Module1& m, db::Database& d) {
    // The counters still hold the previous run's values, as the tables outlive a computation.
    for (int i = 1; i <= 13; ++i) {
        ncol_arc(i) = 0;
        for (int j = 1; j <= 3; ++j)
            cnt_segni(i, j) = 0;
    }
    db::Recordset rs = d.query(kColumnsQuery, {vb::Variant(static_cast<long long>(m.stag_in)),
                                               vb::Variant(db::accessLikeToSql("*-*"))});
    for (; !rs.eof(); rs.moveNext()) {
        const vb::Variant v = rs.field("colonna");
        const std::string col = v.isNull() ? std::string() : v.toString();
        for (int i = 1; i <= 13; ++i) {
            // The i-th character; a column shorter than 13 gives an empty one, which is no "-".
            const char c = static_cast<std::size_t>(i) <= col.size() ? col[i - 1] : '\0';
            if (c == '1')
                cnt_segni(i, 1) += 1;
            else if (c == 'X')
                cnt_segni(i, 2) += 1;
            else if (c == '2')
                cnt_segni(i, 3) += 1;
            if (c != '-') ncol_arc(i) = static_cast<Integer>(ncol_arc(i) + 1);
        }
    }
    // ncol_arc is not 0 here if the query returned a row: rows with "-" are filtered out, so each
    // one read adds 1 for every match. calcola checks the count beforehand. 90 times "1" in 200
    // columns gives 0.45.
    for (int i = 1; i <= 13; ++i)
        for (int j = 1; j <= 3; ++j)
            pac_mat(i, j) = static_cast<Single>(static_cast<double>(cnt_segni(i, j)) / ncol_arc(i));
}

// ---- Mean and whole percentages ---------------------------------------------------------------

void AutoPerc::calc_pabsmat(const Module1& m) {
    // T and C switch a whole side on or off. With peso_arcsqd 3 and peso_arccol 1, both on, the
    // shares are 0.75 and 0.25; with the columns alone they are 0 and 1, and the old pas_mat has
    // no effect.
    const int T = m.auto_cls + m.auto_reti + m.auto_vps > 0 ? 1 : 0;
    const int C = m.auto_arc == 1 ? 1 : 0;
    const long M = long{C} * m.peso_arccol + long{T} * m.peso_arcsqd;
    const Single ws = quot(long{T} * m.peso_arcsqd, M);
    const Single wc = quot(long{C} * m.peso_arccol, M);
    for (int i = 1; i <= 13; ++i)
        for (int j = 1; j <= 3; ++j)
            pabs_mat(i, j) = static_cast<Single>(static_cast<double>(pas_mat(i, j)) * ws +
                                                 static_cast<double>(pac_mat(i, j)) * wc);
    for (int i = 1; i <= 13; ++i) {
        // Probabilities 0.625, 0.25, 0.125 give X 24.975, rounded to 25, and 2 12.4875, rounded to
        // 12, leaving 63 for sign 1. While X and 2 add up to at most 1, their rounded values
        // cannot pass 100, so p1 does not fall below 0.
        int px = static_cast<int>(vb::roundHalfEven(static_cast<double>(pabs_mat(i, 2)) * 99.9));
        int p2 = static_cast<int>(vb::roundHalfEven(static_cast<double>(pabs_mat(i, 3)) * 99.9));
        int p1 = 100 - px - p2;
        if (m.campo_chk(i) == 1) campo_pesante(p1, px, p2, m.peso_campo);
        picc_auto(i, 1) = static_cast<Byte>(p1);
        picc_auto(i, 2) = static_cast<Byte>(px);
        picc_auto(i, 3) = static_cast<Byte>(p2);
    }
}

// ---- "C&alcola" --------------------------------------------------------------------------------

AutoOutcome AutoPerc::calcola(const Module1& m, const AutoArchives& archives, bool teamsMissing) {
    const bool cls = m.auto_cls == 1, reti = m.auto_reti == 1, vps = m.auto_vps == 1;
    const bool teamBase = m.auto_cls + m.auto_reti + m.auto_vps > 0;
    const bool arc = m.auto_arc == 1;
    // The probability tables are worked on a copy, so a refusal or an archive failure halfway
    // leaves every shown table as it was.
    AutoPerc work = *this;
    try {
        // calc_const runs on this object, not on the copy, so the new spreads remain even after a
        // refusal. They are then copied into work, where teamChecks and calc_dxypti read them.
        if (cls) {
            db::Database d = db::Database::open(archives.teamsPath, archives.teamsConnect);
            calc_const(m, d);
            work.delta_serie = delta_serie;
        }
        if (teamBase) {
            db::Database d = db::Database::open(archives.teamsPath, archives.teamsConnect);
            const AutoOutcome o = work.teamChecks(m, d, teamsMissing);
            if (o != AutoOutcome::Done) return o;
        }
        // The columns are checked before any team figures are computed, so NoColumns is reported
        // without that work.
        if (arc) {
            db::Database d = db::Database::open(archives.columnsPath, archives.columnsConnect);
            if (countColumns(d, m) == 0) return AutoOutcome::NoColumns;
        }
        if (teamBase) {
            db::Database d = db::Database::open(archives.teamsPath, archives.teamsConnect);
            if (cls) work.calc_dxypti(m, d);
            if (reti) work.calc_dxyrfs(m, d);
            if (vps) work.calc_dxyvps(m, d);
            work.calc_pasmat(m);
        }
        if (arc) {
            db::Database d = db::Database::open(archives.columnsPath, archives.columnsConnect);
            work.calc_pacmat(m, d);
        }
    } catch (const std::exception& e) {
        // Set on this object, because work is discarded on this path.
        error = e.what();
        return AutoOutcome::ArchiveError;
    }
    // With no base at all, both weights in calc_pabsmat would be 0 / 0, so this return must come
    // before it.
    if (!teamBase && !arc) return AutoOutcome::NoBase;
    work.calc_pabsmat(m);
    // Cleared in the copy, so the assignment below also removes the text of an earlier failure.
    work.error.clear();
    *this = work;
    return AutoOutcome::Done;
}

} // namespace corvane
