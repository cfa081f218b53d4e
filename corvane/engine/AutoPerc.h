#pragma once
// The automatic percentages: for each of the 13 matches a whole percentage for each sign 1, X
// and 2, computed from the teams archive (standings points, goals, home and away results) and
// from the winning-columns archive. This is the work behind the "C&alcola" button of frmauto;
// the window keeps one AutoPerc for its lifetime, so tables of a base that is switched off keep
// their old values (they enter the result with weight 0).
//
// Arithmetic is kept as the program always did it: reals are single precision, each quotient and
// product is rounded to single before it is used, the probability of X and the mean of the two
// archives are formed in double and stored in single, and the percentages are rounded half to
// even from probability x 99.9 (not 100), sign 1 taking what remains of 100.

#include "corvane/core/Module1.h"

#include <string>

namespace db {
class Database;
}

namespace corvane {

// Why a computation stopped; Done when it filled picc_auto.
enum class AutoOutcome {
    Done,
    NoTeams,      // a team base is on and a match lacks a team
    MixedSeries,  // the two teams of a match belong to different series
    BadSeries,    // "Classifica" is on and a home team's series is none of the seven
    ShortData,    // the teams archive lacks the figures a base divides by
    NoColumns,    // "Archivio colonne" is on and no archived column qualifies
    NoBase,       // no base is ticked
    ArchiveError, // an archive could not be opened or read (AutoPerc::error says why)
};

// The message shown for an outcome (UTF-8); empty for Done and ArchiveError.
std::string autoMessage(AutoOutcome outcome);

// Where the two archives are and how they are opened.
struct AutoArchives {
    std::string teamsPath, teamsConnect;
    std::string columnsPath, columnsConnect;
};
// The archives of the program folder: app_path & arc_sqd and app_path & arc_col, each with its
// database password.
AutoArchives autoArchivesOf(const Module1& m);

class AutoPerc {
  public:
    // The computation of "C&alcola". teamsMissing tells whether a team label of the window is
    // empty (the window's no_teams()). On any outcome but Done, picc_auto and the probability
    // tables are as they were (delta_serie may have been recomputed).
    AutoOutcome calcola(const Module1& m, const AutoArchives& archives, bool teamsMissing);

    // The probability maps: p1_as and p2_as of a strength difference, px_as of the one in dxy.
    static Single p1_as(const Single& d);
    static Single p2_as(const Single& d);
    Single px_as() const;

    // Moves percentage points of a heavy pitch to the draw: K = peso_campo, on whole
    // percentages that sum to 100; they still do afterwards.
    static void campo_pesante(int& p1, int& px, int& p2, int K);

    // The window data, named as the window module names it (index 0 unused).
    Single dxy = 0;
    Arr<Byte, 7> delta_serie{};
    Arr2<Byte, 13, 3> picc_auto;
    Arr<Integer, 13> ncol_arc{};
    Arr<Single, 13> dxy_pti{};
    Arr<Single, 13> dxy_rfs{};
    Arr<Single, 13> dxy_vps{};
    Arr2<Single, 13, 3> pas_mat;
    Arr2<Single, 13, 3> pac_mat;
    Arr2<Single, 13, 3> cnt_segni;
    Arr2<Single, 13, 3> pabs_mat;

    // The text of the last ArchiveError.
    std::string error;

  private:
    struct Team {
        bool found = false;
        std::string serie;
        long pti = 0, rfc = 0, rsc = 0, rff = 0, rsf = 0;
        long vc = 0, pc = 0, sc = 0, vf = 0, pf = 0, sf = 0;
    };
    static Team team(db::Database& d, Long id);
    static int seriePos(const Module1& m, const std::string& s);

    void calc_const(const Module1& m, db::Database& d);
    AutoOutcome teamChecks(const Module1& m, db::Database& d, bool teamsMissing);
    void calc_dxypti(const Module1& m, db::Database& d);
    void calc_dxyrfs(const Module1& m, db::Database& d);
    void calc_dxyvps(const Module1& m, db::Database& d);
    void calc_pasmat(const Module1& m);
    static long countColumns(db::Database& d, const Module1& m);
    void calc_pacmat(const Module1& m, db::Database& d);
    void calc_pabsmat(const Module1& m);
};

} // namespace corvane
