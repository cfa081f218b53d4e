#include "vendaro/core/SystemFile.h"

#include "db/database.h"
#include "db/statement.h"
#include "program/settingsrows.h"
#include "sysfile/blocks.h"
#include "sysfile/safefile.h"
#include "vb/strings.h"
#include "vb/variant.h"
#include "vendaro/core/PercBoxes.h"
#include "vendaro/core/settings/Passwords.h"

#include <QDate>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace vendaro {
namespace {

using std::size_t;

// ------------------------------------------------------------------ the row layout

using sysfile::BadData;
using sysfile::Block;
using sysfile::Check;
using sysfile::fast1;
using sysfile::fast2;
using sysfile::from0;
using sysfile::from1;
using sysfile::grid;
using sysfile::kAny;
using sysfile::kFlag;
using sysfile::real;
using sysfile::scalar;
using sysfile::whole;

constexpr Check kSign = whole(0, 4); // 0 = none, 1..4 = "0", "1", "2", "M"
// Band ends: other versions of the program end the fourth bands at 13, one past the last
// position, and a box emptied in the interruptions window stores 0; such a bound is read as the
// nearest position, so no filter ever looks outside positions 1 to 12.
constexpr Check kPosition = sysfile::limited(1, 12);
constexpr Check kPercent = real(0, 100);
constexpr Check kFilter = whole(0, 20); // a link's filters and admitted counts (0 = unused entry)
// A percentage box holds three characters.
constexpr Check kBoxPercent = whole(-99, 999);
// A count of the derived formulas' grid: two digits (a row is ticked only when its counts add up
// to 12, but an unticked row keeps what was typed).
constexpr Check kFormulaCount = whole(0, 99);
// The largest column value: 12 signs of at most 255 percent each.
constexpr double kMaxColumnValue = 12 * 255;
// The columns of the largest integral system: four signs at each of the 12 positions.
constexpr double kMaxIntegral = 16777216;

using M1 = Module1;
using R = sysfile::Rule;
using S = sysfile::Snap;

// The rows in the order of the file. Values written as "whole" or "decimal" read under the
// regional settings (Local*), "lead" values take their leading number (Byte, Long, Number).
// Blocks split by field where one block holds fields of different ranges; the rows keep their
// order. The comment after each block gives its first and last row.
constexpr Block<Module1> kLayout[] = {
    {"sqd_file", 1, R::Text, S::None, scalar<&M1::sqd_file>, nullptr, kAny},                   // 1
    {"sqd_id", 12, R::Long, S::Same, from1<&M1::sqd_id>, from1<&M1::sqd_id_snap>, kAny},       // 2-13
    {"base", 48, R::LocalByte, S::Same, fast2<&M1::base, 4>, fast2<&M1::base_snap, 4>, kFlag}, // 14-61
    {"picchetto", 48, R::LocalInteger, S::Same, fast1<&M1::picchetto, 12>, fast1<&M1::picchetto_snap, 12>,
     kBoxPercent}, // 62-109
    {"picc_fasce", 20, R::LocalSingle, S::Same, fast1<&M1::picc_fasce, 10>, fast1<&M1::picc_fasce_snap, 10>,
     kPercent}, // 110-129
    {"picc_fasce", 10, R::LocalSingle, S::Same, fast1<&M1::picc_fasce, 10, 3>,
     fast1<&M1::picc_fasce_snap, 10, 3>, kFlag},                                                   // 130-139
    {"picc_on", 1, R::LocalByte, S::Same, scalar<&M1::picc_on>, scalar<&M1::picc_on_snap>, kFlag}, // 140
    {"picc_nouguali", 1, R::LocalByte, S::Same, scalar<&M1::picc_nouguali>, scalar<&M1::picc_nouguali_snap>,
     kFlag}, // 141
    {"rid_gar", 1, R::LocalByte, S::Same, scalar<&M1::rid_gar>, scalar<&M1::rid_gar_snap>,
     whole(2, 3)},                                                                              // 142
    {"rid_on", 1, R::LocalByte, S::Same, scalar<&M1::rid_on>, scalar<&M1::rid_on_snap>, kFlag}, // 143
    {"cons_ptigen", 56, R::LocalByte, S::Same, fast2<&M1::cons_ptigen, 14>, fast2<&M1::cons_ptigen_snap, 14>,
     kFlag}, // 144-199
    {"cons_fasce", 8, R::LocalByte, S::Same, fast2<&M1::cons_fasce, 2>, fast2<&M1::cons_fasce_snap, 2>,
     kPosition}, // 200-207
    {"cons_ptifasce", 224, R::LocalByte, S::Same, fast2<&M1::cons_ptifasce, 14>,
     fast2<&M1::cons_ptifasce_snap, 14>, kFlag},                                                   // 208-431
    {"cons_on", 1, R::LocalByte, S::Same, scalar<&M1::cons_on>, scalar<&M1::cons_on_snap>, kFlag}, // 432
    {"int_fasce", 8, R::Number, S::Same, fast1<&M1::int_fasce, 4>, fast1<&M1::int_fasce_snap, 4>,
     kPosition}, // 433-440
    {"int_fasce", 8, R::Number, S::Same, fast1<&M1::int_fasce, 4, 3>, fast1<&M1::int_fasce_snap, 4, 3>,
     whole(0, 12)}, // 441-448
    {"int_fasce", 4, R::Number, S::Same, fast1<&M1::int_fasce, 4, 5>, fast1<&M1::int_fasce_snap, 4, 5>,
     kFlag}, // 449-452
    {"int_min", 1, R::Byte, S::Same, scalar<&M1::int_min>, scalar<&M1::int_min_snap>, whole(0, 12)}, // 453
    {"int_max", 1, R::Byte, S::Same, scalar<&M1::int_max>, scalar<&M1::int_max_snap>, whole(0, 12)}, // 454
    {"int_gen", 1, R::Byte, S::Same, scalar<&M1::int_gen>, scalar<&M1::int_gen_snap>, kFlag},        // 455
    {"int_on", 1, R::Byte, S::Same, scalar<&M1::int_on>, scalar<&M1::int_on_snap>, kFlag},           // 456
    {"pres", 56, R::LocalByte, S::Same, fast2<&M1::pres, 4>, fast2<&M1::pres_snap, 4>, kFlag},     // 457-512
    {"pres_on", 1, R::LocalByte, S::Same, scalar<&M1::pres_on>, scalar<&M1::pres_on_snap>, kFlag}, // 513
    {"qand_mat", 720, R::Byte, S::Same, grid<&M1::qand_mat, 12, 3>, grid<&M1::qand_mat_snap, 12, 3>,
     kSign}, // 514-1233
    {"ptiand_mat", 280, R::Byte, S::Same, fast1<&M1::ptiand_mat, 20>, fast1<&M1::ptiand_mat_snap, 20>,
     kFlag},                                                                                    // 1234-1513
    {"qand_on", 1, R::Byte, S::Same, scalar<&M1::qand_on>, scalar<&M1::qand_on_snap>, kFlag},   // 1514
    {"link_mat", 50, R::Byte, S::Same, fast1<&M1::link_mat, 50>, fast1<&M1::link_mat_snap, 50>, // 1515-1564
     kFilter},
    {"link_mat", 1000, R::Byte, S::Same, fast1<&M1::link_mat, 50, 2>, fast1<&M1::link_mat_snap, 50, 2>,
     kFilter}, // 1565-2564
    {"ptilink_mat", 50, R::Byte, S::Same, fast1<&M1::ptilink_mat, 50>, fast1<&M1::ptilink_mat_snap, 50>,
     whole(0, 21)}, // 2565-2614
    {"ptilink_mat", 1050, R::Byte, S::Same, fast1<&M1::ptilink_mat, 50, 2>,
     fast1<&M1::ptilink_mat_snap, 50, 2>, kFilter}, // 2615-3664
    {"link_txt", 50, R::Text, S::Same, from1<&M1::link_txt>, from1<&M1::link_txt_snap>,
     sysfile::kLinkText}, // 3665-3714
    {"qor_mat", 720, R::Byte, S::Same, grid<&M1::qor_mat, 12, 3>, grid<&M1::qor_mat_snap, 12, 3>,
     kSign}, // 3715-4434
    {"ptior_mat", 280, R::Byte, S::Same, fast1<&M1::ptior_mat, 20>, fast1<&M1::ptior_mat_snap, 20>,
     kFlag},                                                                               // 4435-4714
    {"qor_on", 1, R::Byte, S::Same, scalar<&M1::qor_on>, scalar<&M1::qor_on_snap>, kFlag}, // 4715
    {"fder", 1820, R::Byte, S::Same, fast1<&M1::fder, 455>, fast1<&M1::fder_snap, 455>,    // 4716-6535
     kFormulaCount},
    {"fder", 455, R::Byte, S::Same, fast1<&M1::fder, 455, 5>, fast1<&M1::fder_snap, 455, 5>,
     kFlag},                                                                                     // 6536-6990
    {"fder_on", 1, R::Byte, S::Same, scalar<&M1::fder_on>, scalar<&M1::fder_on_snap>, kFlag},    // 6991
    {"dists", 48, R::Byte, S::Same, fast1<&M1::dists, 4>, fast1<&M1::dists_snap, 4>, kFlag},     // 6992-7039
    {"dists_on", 1, R::Byte, S::Same, scalar<&M1::dists_on>, scalar<&M1::dists_on_snap>, kFlag}, // 7040
    {"par", 7, R::Byte, S::Same, from0<&M1::par>, from0<&M1::par_snap>, kFlag},                  // 7041-7047
    {"par_on", 1, R::Byte, S::Same, scalar<&M1::par_on>, scalar<&M1::par_on_snap>, kFlag},       // 7048
    {"simm", 7, R::Byte, S::Same, from0<&M1::simm>, from0<&M1::simm_snap>, kFlag},               // 7049-7055
    {"simm_on", 1, R::Byte, S::Same, scalar<&M1::simm_on>, scalar<&M1::simm_on_snap>, kFlag},    // 7056
    {"seq", 240, R::Number, S::Same, fast1<&M1::seq, 12>, fast1<&M1::seq_snap, 12>, kSign},      // 7057-7296
    {"seq_pres", 280, R::Byte, S::Same, fast1<&M1::seq_pres, 20>, fast1<&M1::seq_pres_snap, 20>,
     kFlag},                                                                               // 7297-7576
    {"seq_on", 1, R::Byte, S::Same, scalar<&M1::seq_on>, scalar<&M1::seq_on_snap>, kFlag}, // 7577
    {"distc_rif", 12, R::Text, S::Same, from1<&M1::distc_rif>, from1<&M1::distc_rif_snap>,
     sysfile::oneOf("|0|1|2|M|")}, // 7578-7589
    // Any short: the column-distance window adds and takes off the typed percentages (a box holds
    // up to 999) as reference signs are typed, and the next development recomputes it.
    {"distc_rifperc", 1, R::LocalInteger, S::None, scalar<&M1::distc_rifperc>, nullptr, kAny}, // 7590
    {"distc_sim", 1, R::LocalSingle, S::Same, scalar<&M1::distc_sim>, scalar<&M1::distc_sim_snap>,
     kPercent}, // 7591
    {"distc_sx", 1, R::LocalSingle, S::Same, scalar<&M1::distc_sx>, scalar<&M1::distc_sx_snap>,
     kPercent}, // 7592
    {"distc_dx", 1, R::LocalSingle, S::Same, scalar<&M1::distc_dx>, scalar<&M1::distc_dx_snap>,
     kPercent}, // 7593
    {"distc_modo", 1, R::LocalByte, S::Same, scalar<&M1::distc_modo>, scalar<&M1::distc_modo_snap>,
     kFlag},                                                                                          // 7594
    {"distc_on", 1, R::LocalByte, S::Same, scalar<&M1::distc_on>, scalar<&M1::distc_on_snap>, kFlag}, // 7595
    {"concorso", 1, R::Text, S::None, scalar<&M1::concorso>, nullptr, kAny},                          // 7596
    {"data_conc", 1, R::Text, S::None, scalar<&M1::data_conc>, nullptr, kAny},                        // 7597
    {"n_col", 1, R::LocalLong, S::None, scalar<&M1::n_col>, nullptr, whole(0, kMaxIntegral)},         // 7598
    {"nsegni", 12, R::LocalByte, S::None, from1<&M1::nsegni>, nullptr, whole(0, 4)}, // 7599-7610
};

static_assert(sysfile::layoutRows<Module1>(kLayout) == kProspettoRows,
              "the row layout must cover every row of prospetto");

// ------------------------------------------------------------------ the model's invariants

std::string num(size_t n) {
    return std::to_string(n);
}

void checkInvariants(const Module1& s) {
    for (size_t b = 1; b <= 4; ++b) {
        if (s.cons_fasce(b, 1) > s.cons_fasce(b, 2))
            throw BadData("la fascia " + num(b) + " della consecutività inizia dopo la sua fine");
        if (s.int_fasce(b, 1).toDouble() > s.int_fasce(b, 2).toDouble())
            throw BadData("la fascia " + num(b) + " delle interruzioni inizia dopo la sua fine");
    }
    // The interruptions window does not close with the general maximum below the minimum.
    if (s.int_max < s.int_min) throw BadData("il massimo generale delle interruzioni è minore del minimo");
    // A link with points and no filter is the link of the remaining filters when every filter
    // that is on belongs to a link: it is not used, and is kept as it is.
    for (size_t l = 1; l <= 50; ++l)
        for (size_t k = 2; k <= s.link_mat(l, 1) + 1u; ++k)
            if (s.link_mat(l, k) == 0)
                throw BadData("il collegamento " + num(l) + " dei filtri AND ha un filtro mancante");
    if (s.n_col > integral_columns(s))
        throw BadData("il numero delle colonne supera quello del sistema integrale della base");
}

// ------------------------------------------------------------------ reading

// A whole system file read and checked: the model's values and the developed columns.
struct Staged {
    Module1 m;
    std::vector<Long> col_num;
    std::vector<Integer> col_perc;
};

sysfile::Schema templateSchema(const std::string& app) {
    return sysfile::programTemplateSchema(app, kSystemTemplate, std::string());
}

// Reads and checks a whole system database. Throws BadData for a bad content and db::Error when
// the file is not such a database.
std::unique_ptr<Staged> readSystem(const std::string& dbPath, const sysfile::Schema& schema) {
    db::Database d = db::Database::open(dbPath);
    sysfile::checkSchema(d, schema, {"prospetto", "finale"});
    const auto rows = sysfile::readRows(d, "prospetto", "prosp", kProspettoRows);
    auto s = std::make_unique<Staged>();
    sysfile::readBlocks<Module1>(kLayout, rows, s->m);
    checkInvariants(s->m);
    s->col_num.reserve(static_cast<size_t>(s->m.n_col));
    s->col_perc.reserve(static_cast<size_t>(s->m.n_col));
    sysfile::checkFinale(d, integral_columns(s->m), kMaxColumnValue, s->m.n_col,
                         [&](long long pos, long long perc) {
                             s->col_num.push_back(static_cast<Long>(pos));
                             s->col_perc.push_back(static_cast<Integer>(perc));
                         });
    return s;
}

// The keys of the teams of a teams database; nothing when it cannot be read.
std::optional<std::set<Long>> teamKeys(const std::string& path) {
    try {
        db::Database d = db::Database::open(path, connect(PasswordKey::Teams));
        db::Statement st = d.prepare("SELECT ID_squadra FROM TEAMS");
        std::set<Long> keys;
        while (st.step())
            if (!st.columnIsNull(0)) keys.insert(static_cast<Long>(st.columnDouble(0)));
        return keys;
    } catch (const db::Error&) {
        return std::nullopt;
    }
}

} // namespace

// ------------------------------------------------------------------ public

bool has_vdz_extension(const std::string& path) {
    return sysfile::hasExtension(path, ".vdz");
}

std::string with_vdz_extension(const std::string& path) {
    return has_vdz_extension(path) ? path : path + ".vdz";
}

std::string date_text(const std::string& stored) {
    const std::string t = vb::trim(stored);
    int part[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int k = 0;
    char sep = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            if (++digits[k] > 4) return "__/__/__";
            part[k] = part[k] * 10 + (c - '0');
        } else if ((c == '/' || c == '-' || c == '.') && k < 2 && digits[k] > 0 && (sep == 0 || c == sep)) {
            sep = c;
            ++k;
        } else {
            return "__/__/__";
        }
    }
    if (k != 2 || digits[0] > 2 || digits[1] > 2 || (digits[2] != 2 && digits[2] != 4)) return "__/__/__";
    // Two-digit years as the date box means them: 00 to 29 this century, 30 to 99 the last.
    const int year = digits[2] == 4 ? part[2] : part[2] < 30 ? 2000 + part[2] : 1900 + part[2];
    const QDate d(year, part[1], part[0]);
    if (!d.isValid()) return "__/__/__";
    return d.toString(QStringLiteral("dd/MM/yy")).toStdString();
}

OpenResult open_system(Module1& m, const std::string& path) {
    const std::string title = sysfile::fileTitle(path);
    const std::string app = m.app_path;

    const sysfile::Schema schema = templateSchema(app);
    const std::unique_ptr<Staged> s =
        sysfile::readCheckedCopy<Staged>(path, app + kSystemWork, kMaxSystemFileBytes,
                                         [&](const std::string& p) { return readSystem(p, schema); })
            .staged;
    Module1& f = s->m;

    // Only a teams database of the program folder is ever opened; a name that is no such file,
    // or one that cannot be read, leaves the teams in use.
    OpenResult r;
    r.sist_nome = title;
    const std::string named = f.sqd_file;
    std::optional<std::set<Long>> keys;
    if (program::isTeamsArchive(app, named)) keys = teamKeys(app + named);
    if (!keys) {
        r.teams_kept = true;
        r.notice = "L'archivio squadre " + sysfile::quoted(named) + " indicato nel file \"" + title +
                   "\" non è utilizzabile: resta in uso l'archivio \"" + m.sqd_file + "\".";
        keys = teamKeys(app + m.sqd_file);
    }
    // A team the lists cannot show opens as no team, so the outputs find the system unchanged.
    for (size_t p = 1; p <= 12; ++p) {
        if (f.sqd_id(p) == 1 || (keys && keys->count(f.sqd_id(p)))) continue;
        f.sqd_id(p) = f.sqd_id_snap(p) = 1;
        ++r.teams_dropped;
    }

    const std::string inUse = m.sqd_file;
    sysfile::copyBlocks<Module1>(kLayout, m, f);
    if (r.teams_kept) {
        m.sqd_file = inUse;
    } else {
        m.sqd_def = 0;
    }
    // The contest box keeps only a number; the date box a date.
    if (!vb::Variant(m.concorso).isNumeric()) m.concorso.clear();
    m.data_conc = date_text(m.data_conc);
    m.redim_col(static_cast<size_t>(m.n_col), false);
    for (size_t k = 1; k <= static_cast<size_t>(m.n_col); ++k) {
        m.col_num[k] = s->col_num[k - 1];
        m.col_perc[k] = s->col_perc[k - 1];
    }
    m.base_scan();
    m.comb_int = integral_columns(m);
    m.da_elab = false;
    m.sist_nome = title;
    return r;
}

SaveResult save_system(Module1& m, const std::string& chosen) {
    sysfile::checkSavable(m.da_elab, m.cond_diff());
    const std::string path = with_vdz_extension(chosen);
    const std::string title = sysfile::fileTitle(path);
    const auto failed = [&](const std::string& detail) { return sysfile::saveFailed(title, detail); };
    if (m.n_col < 0 || (m.n_col > 0 && (static_cast<size_t>(m.n_col) >= m.col_num.size() ||
                                        static_cast<size_t>(m.n_col) >= m.col_perc.size())))
        throw failed("le colonne dello sviluppo non sono complete");

    std::vector<std::string> rows;
    try {
        rows = sysfile::buildRows<Module1>(kLayout, m);
    } catch (const BadData& e) {
        throw failed(e.what());
    }

    const std::string app = m.app_path;
    const sysfile::Schema schema = templateSchema(app);
    // The template's copy beside the target is the work database: filled, read back and renamed
    // over the target, it leaves no full-size copy of the system in the program folder.
    const auto fill = [&](const std::string& temp) {
        db::Database d = db::Database::open(temp);
        d.beginTransaction();
        sysfile::writeRows(d, "prospetto", "prosp", rows);
        {
            db::Statement ins = d.prepare("INSERT INTO finale (perc, pos) VALUES (?, ?)");
            for (size_t k = 1; k <= static_cast<size_t>(m.n_col); ++k) {
                ins.bindInt64(1, m.col_perc[k]);
                ins.bindInt64(2, m.col_num[k]);
                ins.run();
            }
        }
        d.commit();
        d.close();
    };
    try {
        sysfile::writeThroughTemp(app + kSystemTemplate, path, ".vdz", fill,
                                  [&](const std::string& temp) { readSystem(temp, schema); });
    } catch (const sysfile::WriteFailed& e) {
        throw failed(e.what());
    }
    // The work copy an earlier save kept there is of no further use.
    std::error_code ec;
    std::filesystem::remove(app + kSystemWork, ec);
    m.sist_nome = title;
    return {path, title};
}

} // namespace vendaro
