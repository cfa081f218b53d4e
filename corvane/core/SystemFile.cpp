/*
 * Moves a system between a .cv2 file, the working database "sist.mdb" and the model in memory. One
 * constexpr table ties each stored row to its place in the model, its text rule and its permitted
 * range, and reading, writing and copying all go through it. Opening runs file, checked copy,
 * staging model, rename, live model, in that order, so a refusal before the rename changes neither
 * the database nor the model. Saving runs the other way and ends by reading the new file back with
 * the same routine that opening uses. Starting a new system touches the model alone and marks it
 * as having no result to save.
 */
#include "corvane/core/SystemFile.h"

#include "corvane/core/ColumnList.h"

#include "corvane/core/settings/Passwords.h"
#include "db/database.h"
#include "db/statement.h"
#include "program/settingsrows.h"
#include "sysfile/blocks.h"
#include "sysfile/safefile.h"
#include "vb/number.h"
#include "vb/strings.h"
#include "vb/textfile.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------------------ the row layout

using sysfile::BadData;
using sysfile::Block;
using sysfile::Check;
using sysfile::fast1;
using sysfile::from0;
using sysfile::from1;
using sysfile::kAny;
using sysfile::kFlag;
using sysfile::quoted;
using sysfile::real;
using sysfile::scalar;
using sysfile::whole;

constexpr Check kSign = whole(0, 3); // 0 = no sign, 1..3 = "1", "X", "2"
// Fractions pass here, unlike the peso_ weights in the layout, which cover the same span in whole
// numbers.
constexpr Check kPercent = real(0, 100);
constexpr Check kMatch = whole(0, 13); // band ends; a band "from 0" covers the same as "from 1"
// For distc_rif, which stores the sign itself as text instead of the code 0 to 3 that kSign
// checks.
constexpr Check kSignText = sysfile::oneOf("|1|X|2|");
constexpr Check maxLen(int n) {
    return sysfile::maxLen(n);
}
// Upper bound for the rows with no limit tighter than their type: sqd and n_fin.
constexpr double kLongMax = std::numeric_limits<Long>::max();

// The AND and OR grids (match, filter, slot): for each filter, for each match, slot 1 then 2.
template <auto M> sysfile::Cell grid(Module1& m, int i) {
    // The filter changes slowest and the slot fastest, so a filter takes 13 * 2 = 26 rows. In
    // qand, row 630 is filter 1, match 1, slot 1; row 631 is slot 2 of the same match; filter 2
    // starts at row 656. The 520 rows of a grid therefore hold 20 filters.
    return sysfile::grid<M, 13, 2>(m, i);
}

using M1 = Module1;
using R = sysfile::Rule;
using S = sysfile::Snap;

// Blocks split by field where one table block holds fields of different ranges; the rows keep
// their order. The comment after each block gives its first and last row.
constexpr Block<Module1> kLayout[] = {
    {"arc_sqd", 1, R::Text, S::None, scalar<&M1::arc_sqd>, nullptr, kAny},                            // 1
    {"sqd", 26, R::Number, S::Same, fast1<&M1::sqd, 13>, fast1<&M1::sqd_el, 13>, whole(0, kLongMax)}, // 2-27
    {"pron", 39, R::Number, S::Byte, fast1<&M1::pron, 13>, fast1<&M1::pron_el, 13>, kFlag},           // 28-66
    {"nsegni", 13, R::Byte, S::None, from1<&M1::nsegni>, nullptr, whole(0, 3)},                       // 67-79
    {"picc", 39, R::Number, S::Byte, fast1<&M1::picc, 13>, fast1<&M1::picc_el, 13>, kPercent}, // 80-118
    {"prange", 10, R::LocalSingle, S::Same, fast1<&M1::prange, 5>, fast1<&M1::prange_el, 5>,
     kPercent}, // 119-128
    {"prange", 5, R::LocalSingle, S::Same, fast1<&M1::prange, 5, 3>, fast1<&M1::prange_el, 5, 3>,
     kFlag},                                                                                  // 129-133
    {"picc_on", 1, R::Number, S::Long, scalar<&M1::picc_on>, scalar<&M1::picc_on_el>, kFlag}, // 134
    {"picc_mfasce", 1, R::Number, S::Same, scalar<&M1::picc_mfasce>, scalar<&M1::picc_mfasce_el>,
     kFlag},                                                                                           // 135
    {"picc_n", 1, R::Long, S::Number, scalar<&M1::picc_n>, scalar<&M1::picc_n_el>, whole(0, 9999999)}, // 136
    {"picc_mprime", 1, R::Number, S::Same, scalar<&M1::picc_mprime>, scalar<&M1::picc_mprime_el>,
     kFlag},                                                                                        // 137
    {"picc_escl", 1, R::Number, S::Same, scalar<&M1::picc_escl>, scalar<&M1::picc_escl_el>, kFlag}, // 138
    {"int_fasce", 8, R::Number, S::Same, fast1<&M1::int_fasce, 4>, fast1<&M1::int_fasce_el, 4>,
     kMatch}, // 139-146
    {"int_fasce", 8, R::Number, S::Same, fast1<&M1::int_fasce, 4, 3>, fast1<&M1::int_fasce_el, 4, 3>,
     whole(0, 12)}, // 147-154
    {"int_fasce", 4, R::Number, S::Same, fast1<&M1::int_fasce, 4, 5>, fast1<&M1::int_fasce_el, 4, 5>,
     kFlag}, // 155-158
    {"int_min", 1, R::Number, S::Same, scalar<&M1::int_min>, scalar<&M1::int_min_el>, whole(0, 12)}, // 159
    {"int_max", 1, R::Byte, S::Same, scalar<&M1::int_max>, scalar<&M1::int_max_el>, whole(0, 12)},   // 160
    {"int_gen", 1, R::Number, S::Same, scalar<&M1::int_gen>, scalar<&M1::int_gen_el>, kFlag},        // 161
    {"int_on", 1, R::Byte, S::Same, scalar<&M1::int_on>, scalar<&M1::int_on_el>, kFlag},             // 162
    {"pres", 45, R::Byte, S::Same, fast1<&M1::pres, 3>, fast1<&M1::pres_el, 3>, kFlag},       // 163-207
    {"pres_on", 1, R::Number, S::Same, scalar<&M1::pres_on>, scalar<&M1::pres_on_el>, kFlag}, // 208
    // A formula's counts: a cell of the formulas' grid holds two digits as typed.
    {"fder", 315, R::Number, S::Same, fast1<&M1::fder, 105>, fast1<&M1::fder_el, 105>,
     whole(0, 99)}, // 209-523
    {"fder", 105, R::Number, S::Same, fast1<&M1::fder, 105, 4>, fast1<&M1::fder_el, 105, 4>,
     kFlag},                                                                                  // 524-628
    {"fder_on", 1, R::Number, S::Same, scalar<&M1::fder_on>, scalar<&M1::fder_on_el>, kFlag}, // 629
    {"qand", 520, R::Number, S::Same, grid<&M1::qand>, grid<&M1::qand_el>, kSign},            // 630-1149
    {"qand_pti", 300, R::Byte, S::Same, fast1<&M1::qand_pti, 20>, fast1<&M1::qand_pti_el, 20>,
     kFlag},                                                                                  // 1150-1449
    {"qand_on", 1, R::Number, S::Same, scalar<&M1::qand_on>, scalar<&M1::qand_on_el>, kFlag}, // 1450
    {"qand_lfil", 1050, R::Byte, S::Same, fast1<&M1::qand_lfil, 50>, fast1<&M1::qand_lfil_el, 50>,
     whole(0, 20)}, // 1451-2500
    {"qand_lpti", 50, R::Byte, S::Same, fast1<&M1::qand_lpti, 50>, fast1<&M1::qand_lpti_el, 50>,
     whole(0, 21)}, // 2501-2550
    {"qand_lpti", 1050, R::Byte, S::Same, fast1<&M1::qand_lpti, 50, 2>, fast1<&M1::qand_lpti_el, 50, 2>,
     whole(0, 20)}, // 2551-3600
    {"qand_ltxt", 50, R::Text, S::Same, from1<&M1::qand_ltxt>, from1<&M1::qand_ltxt_el>,
     sysfile::kLinkText},                                                       // 3601-3650
    {"qor", 520, R::Number, S::Same, grid<&M1::qor>, grid<&M1::qor_el>, kSign}, // 3651-4170
    {"qor_pti", 300, R::Byte, S::Same, fast1<&M1::qor_pti, 20>, fast1<&M1::qor_pti_el, 20>,
     kFlag},                                                                               // 4171-4470
    {"qor_on", 1, R::Number, S::Same, scalar<&M1::qor_on>, scalar<&M1::qor_on_el>, kFlag}, // 4471
    {"cons_gen", 45, R::Number, S::Same, fast1<&M1::cons_gen, 3>, fast1<&M1::cons_gen_el, 3>,
     kFlag}, // 4472-4516
    {"cons_fasce", 8, R::Number, S::Same, fast1<&M1::cons_fasce, 4>, fast1<&M1::cons_fasce_el, 4>,
     kMatch}, // 4517-4524
    {"cons_pti", 180, R::Byte, S::Same, fast1<&M1::cons_pti, 12>, fast1<&M1::cons_pti_el, 12>,
     kFlag},                                                                                // 4525-4704
    {"cons_on", 1, R::Byte, S::Same, scalar<&M1::cons_on>, scalar<&M1::cons_on_el>, kFlag}, // 4705
    {"seq", 260, R::Number, S::Same, fast1<&M1::seq, 13>, fast1<&M1::seq_el, 13>, kSign},   // 4706-4965
    {"seq_pti", 300, R::Byte, S::Same, fast1<&M1::seq_pti, 20>, fast1<&M1::seq_pti_el, 20>,
     kFlag},                                                                                   // 4966-5265
    {"seq_on", 1, R::Byte, S::Same, scalar<&M1::seq_on>, scalar<&M1::seq_on_el>, kFlag},       // 5266
    {"par", 7, R::Byte, S::Same, from0<&M1::par>, from0<&M1::par_el>, kFlag},                  // 5267-5273
    {"par_on", 1, R::Byte, S::Same, scalar<&M1::par_on>, scalar<&M1::par_on_el>, kFlag},       // 5274
    {"simm", 7, R::Byte, S::Same, from0<&M1::simm>, from0<&M1::simm_el>, kFlag},               // 5275-5281
    {"simm_on", 1, R::Byte, S::Same, scalar<&M1::simm_on>, scalar<&M1::simm_on_el>, kFlag},    // 5282
    {"dists", 39, R::Byte, S::Same, fast1<&M1::dists, 3>, fast1<&M1::dists_el, 3>, kFlag},     // 5283-5321
    {"dists_on", 1, R::Byte, S::Same, scalar<&M1::dists_on>, scalar<&M1::dists_on_el>, kFlag}, // 5322
    {"distc_rif", 13, R::Text, S::Same, from1<&M1::distc_rif>, from1<&M1::distc_rif_el>,
     kSignText},                                                                                 // 5323-5335
    {"distc_sum", 1, R::LocalInteger, S::None, scalar<&M1::distc_sum>, nullptr, whole(0, 1300)}, // 5336
    {"distc_d", 1, R::LocalSingle, S::Same, scalar<&M1::distc_d>, scalar<&M1::distc_d_el>, kPercent}, // 5337
    {"distc_sx", 1, R::LocalSingle, S::Same, scalar<&M1::distc_sx>, scalar<&M1::distc_sx_el>,
     kPercent}, // 5338
    {"distc_dx", 1, R::LocalSingle, S::Same, scalar<&M1::distc_dx>, scalar<&M1::distc_dx_el>,
     kPercent}, // 5339
    {"distc_simm", 1, R::LocalByte, S::Same, scalar<&M1::distc_simm>, scalar<&M1::distc_simm_el>,
     kFlag},                                                                                        // 5340
    {"distc_on", 1, R::LocalByte, S::Same, scalar<&M1::distc_on>, scalar<&M1::distc_on_el>, kFlag}, // 5341
    {"peso_cls", 1, R::Byte, S::None, scalar<&M1::peso_cls>, nullptr, whole(0, 100)},               // 5342
    {"peso_reti", 1, R::Byte, S::None, scalar<&M1::peso_reti>, nullptr, whole(0, 100)},             // 5343
    {"peso_vps", 1, R::Byte, S::None, scalar<&M1::peso_vps>, nullptr, whole(0, 100)},               // 5344
    {"peso_arcsqd", 1, R::Byte, S::None, scalar<&M1::peso_arcsqd>, nullptr, whole(0, 100)},         // 5345
    {"peso_arccol", 1, R::Byte, S::None, scalar<&M1::peso_arccol>, nullptr, whole(0, 100)},         // 5346
    {"peso_campo", 1, R::Byte, S::None, scalar<&M1::peso_campo>, nullptr, whole(0, 100)},           // 5347
    {"auto_cls", 1, R::Number, S::None, scalar<&M1::auto_cls>, nullptr, kFlag},                     // 5348
    {"auto_reti", 1, R::Number, S::None, scalar<&M1::auto_reti>, nullptr, kFlag},                   // 5349
    {"auto_vps", 1, R::Number, S::None, scalar<&M1::auto_vps>, nullptr, kFlag},                     // 5350
    {"auto_arc", 1, R::Byte, S::None, scalar<&M1::auto_arc>, nullptr, kFlag},                       // 5351
    {"campo_chk", 13, R::Byte, S::None, from1<&M1::campo_chk>, nullptr, kFlag},          // 5352-5364
    {"conc_n", 1, R::Text, S::None, scalar<&M1::conc_n>, nullptr, maxLen(2)},            // 5365
    {"conc_data", 1, R::Text, S::None, scalar<&M1::conc_data>, nullptr, maxLen(10)},     // 5366
    {"rid_tipo", 1, R::LocalByte, S::None, scalar<&M1::rid_tipo>, nullptr, whole(0, 3)}, // 5367
    {"n_fin", 1, R::Long, S::None, from0<&M1::n_fin>, nullptr, whole(0, kLongMax)},      // 5368
};

// This compares totals, so it stops a build where a block was added, dropped or resized without
// keeping the sum at 5368. Two blocks swapped, or a wrong accessor with the same count, still
// compile, though each would then read and write other rows than existing files use. The n_fin
// block must also stay last, because save_system overwrites the last row with a count.
static_assert(sysfile::layoutRows<Module1>(kLayout) == kProspettoRows,
              "the row layout must cover every row of prospetto");

// ------------------------------------------------------------------ the model's invariants

void checkInvariants(const Module1& s) {
    // These are the rules that tie several rows together, which a range on one row cannot express.
    // They run after readBlocks, so they can rely on flags being 0 or 1 and on counts being within
    // their ranges. The first rule broken throws, and the text names the match, band, link or
    // sequence where there is one.
    for (std::size_t m = 1; m <= 13; ++m) {
        int chosen = 0;
        for (std::size_t k = 1; k <= 3; ++k)
            if (s.pron(m, k) == 1) ++chosen;
        // With "1" and "X" chosen, chosen is 2 and nsegni must be 2. The count matters beyond this
        // test: readSystem multiplies the thirteen nsegni values to get the size of the integral.
        // A match with no sign and nsegni 0 agrees with itself and passes here.
        if (chosen != s.nsegni(m))
            throw BadData("il numero dei segni della partita " + std::to_string(m) +
                          " non corrisponde ai segni scelti");
    }
    // The interruptions and consecutiveness windows do not close with a band ending before its
    // start, nor the first with the general maximum below the minimum.
    for (std::size_t b = 1; b <= 4; ++b) {
        // Equal ends pass, so a band of a single match (4 to 4) and a band left at 0 to 0 are both
        // accepted. A start of 5 with an end of 3, or with an end still at 0, is refused.
        if (s.int_fasce(b, 2) < s.int_fasce(b, 1))
            throw BadData("la fascia " + std::to_string(b) + " delle interruzioni inizia dopo la sua fine");
        if (s.cons_fasce(b, 2) < s.cons_fasce(b, 1))
            throw BadData("la fascia " + std::to_string(b) + " della consecutività inizia dopo la sua fine");
    }
    if (s.int_max < s.int_min) throw BadData("il massimo generale delle interruzioni è minore del minimo");
    // Both modes are flags of 0 or 1, so a sum of 1 means exactly one is set; 0 means none and 2
    // means both. While picc_on is 0 the two flags are not compared, and any combination loads.
    if (s.picc_on == 1 && s.picc_mfasce + s.picc_mprime != 1)
        throw BadData("con il picchetto abilitato dev'essere scelta una sola modalità (fasce o prime N)");
    // Links must fill the list from the front. The first empty link sets this, and a used link
    // after it is refused: with links 1 and 3 filled and 2 empty, the error names link 3.
    bool unused = false;
    for (std::size_t l = 1; l <= 50; ++l) {
        // Column 1 of a link is the number of its filters, and the filters themselves start at
        // column 2.
        const int n = s.qand_lfil(l, 1);
        if (n == 0) {
            unused = true;
            continue;
        }
        if (unused)
            throw BadData("i collegamenti dei filtri AND hanno un vuoto prima del collegamento " +
                          std::to_string(l));
        // A count of 3 means columns 2, 3 and 4 must be non-zero. The row rule caps the count at
        // 20, so the last column reached is 21, the width of the grid (1050 rows for 50 links).
        // Columns beyond the count are not looked at.
        for (std::size_t k = 2; k <= static_cast<std::size_t>(n) + 1; ++k)
            if (s.qand_lfil(l, k) == 0)
                throw BadData("il collegamento " + std::to_string(l) +
                              " dei filtri AND ha un filtro mancante");
    }
    for (std::size_t q = 1; q <= 20; ++q) {
        // Column 15, the last of a sequence's row in seq_pti, is its switch. A sequence that is
        // off may be empty, so its signs are not examined.
        if (s.seq_pti(q, 15) == 0) continue;
        bool any = false;
        for (std::size_t m = 1; m <= 13; ++m)
            any = any || s.seq(m, q) != 0;
        // One sign in one match is enough; a sequence that is on with thirteen zeros is refused.
        if (!any) throw BadData("la sequenza " + std::to_string(q) + " è abilitata ma non ha segni");
    }
    // The row's range is 0 to 3 and cannot leave out a value in the middle, so 1 is excluded here.
    if (s.rid_tipo == 1) throw BadData("il tipo di riduzione non è valido");
}

// Reads and checks a whole system database into a fresh model. Throws BadData for a bad
// content and db::Error when the file is not such a database.
std::unique_ptr<Module1> readSystem(const std::string& dbPath, const sysfile::Schema& schema) {
    // The order counts: the schema is confirmed before rows are read from the tables, the rows are
    // checked one by one before the rules between them, and those before the integral is computed
    // from nsegni. The model is built on the side and owned by a unique_ptr, so an exception at
    // any step discards it and leaves the caller's model alone.
    db::Database d = db::Database::open(dbPath, connect(PasswordKey::Work));
    sysfile::checkSchema(d, schema, {"prospetto", "finale"});
    const auto rows = sysfile::readRows(d, "prospetto", "prosp", kProspettoRows);
    auto s = std::make_unique<Module1>();
    sysfile::readBlocks<Module1>(kLayout, rows, *s);
    checkInvariants(*s);
    // Table finale: n_fin(0) rows, each a column of the file's integral system.
    long long integral = 1;
    // The number of columns the forecast can produce: two matches with 2 signs and eleven with 1
    // give 4, and 3 signs everywhere gives 1,594,323. The row range of nsegni keeps the product
    // from going above that.
    for (std::size_t m = 1; m <= 13; ++m)
        integral *= s->nsegni(m);
    sysfile::checkFinale(d, integral, 1300, s->n_fin(0), nullptr);
    return s;
}

// The schema every system file has: the template's.
sysfile::Schema templateSchema(const std::string& app) {
    // Opening and saving both take the schema from here, so a file just saved is held to the same
    // template as one about to be opened.
    return sysfile::programTemplateSchema(app, "sist.bak", connect(PasswordKey::Work));
}

// ------------------------------------------------------------------ files

// Rows 2 and 3 of the settings table: the default teams archive and its flag, or the shipped
// archive with a notice when row 2 names none of the program folder.
program::TeamsSetting readDefaultArchive(const std::string& app) {
    // A settings failure is turned into SystemFileError, so callers of open_system and new_system
    // meet it as the same type as the other refusals.
    try {
        return program::SettingsRows::read(app + "ttc.ini", connect(PasswordKey::Settings), 3).teams(app);
    } catch (const program::SettingsError&) {
        throw SystemFileError(
            SystemFileError::Kind::Failed,
            "Impossibile leggere l'archivio squadre predefinito dal file delle impostazioni \"ttc.ini\".");
    }
}

} // namespace

// ------------------------------------------------------------------ public

bool has_cv2_extension(const std::string& path) {
    return sysfile::hasExtension(path, ".cv2");
}

std::string with_cv2_extension(const std::string& path) {
    // The standard library decides what an extension is. "mio" becomes "mio.cv2", and a dot in a
    // folder name does not count. "mio.txt" and "mio." already have one and come back unchanged,
    // for save_system to refuse. A bare ".cv2" counts as a name without extension and becomes
    // ".cv2.cv2".
    return fs::path(path).extension().empty() ? path + ".cv2" : path;
}

std::string file_title(const std::string& path) {
    return sysfile::fileTitle(path);
}

bool is_usable_archive(const std::string& app_path, const std::string& name) {
    return program::isTeamsArchive(app_path, name);
}

OpenResult open_system(Module1& m, const std::string& path) {
    const std::string title = file_title(path);
    const std::string app = m.app_path;
    const std::string work = app + "sist.mdb";

    // Read before the copy is made, then used by the check through the lambda's reference. The
    // lambda receives the path of the copy, so the contents checked are those that later become
    // "sist.mdb", whatever happens to the chosen file in the meantime.
    const sysfile::Schema schema = templateSchema(app);
    // The file is copied beside "sist.mdb" and checked there; the copy becomes "sist.mdb" only
    // when everything in it is valid, so a bad file leaves the current system whole.
    auto [copy, s] = sysfile::readCheckedCopy<Module1>(
        path, work, kMaxSystemFileBytes, [&](const std::string& p) { return readSystem(p, schema); });

    OpenResult r;
    r.nome_sist = title;
    // Kept apart from archive, because the notice must quote the name the file gave even after
    // another has taken its place.
    const std::string named = s->arc_sqd;
    std::string archive = named;
    if (!is_usable_archive(app, named)) {
        // Only a teams archive of the program folder is ever opened.
        archive = readDefaultArchive(app).file;
        r.archive_replaced = true;
        r.notice = "L'archivio squadre " + quoted(named) + " indicato nel file \"" + title +
                   "\" non è utilizzabile: viene usato l'archivio predefinito \"" + archive + "\".";
    }

    // Comes after the archive is settled, since reading the default can throw, and before the
    // first change to the model. If the rename fails, the model still matches the database left in
    // place.
    if (!copy.renameTo(work))
        throw SystemFileError(SystemFileError::Kind::Failed,
                              "Impossibile sostituire il sistema corrente con il file \"" + title + "\".");

    // This copies row 1 as well, so it must come before arc_sqd is set; in the other order an
    // unusable archive name from the file would replace the chosen one.
    sysfile::copyBlocks<Module1>(kLayout, m, *s);
    m.arc_sqd = archive;
    m.arc_def = 0;
    m.nome_sist = title;
    m.annulla = false;
    m.stampa_ok = 0;
    // Tells save_system to keep the columns in the database just installed. Left at -1 from an
    // earlier reduction, it would make the next save write that reduction's columns into the file
    // of this system.
    m.rid_fatta = 0;
    // Both calls work on the forecast, so they follow the copy of the blocks.
    m.calc_fdt();
    m.mk_lsegni();
    return r;
}

SaveResult save_system(Module1& m, const std::string& chosen) {
    // The state of the system is tested before the name, so a system with no valid result is
    // refused for that reason even when the name is wrong too.
    sysfile::checkSavable(m.annulla, m.sist_cmp() == -1);
    const std::string path = with_cv2_extension(chosen);
    const std::string title = file_title(path);
    // The extension was added above where there was none, so what fails here is a name that
    // already carried a different one.
    if (!has_cv2_extension(path))
        throw SystemFileError(SystemFileError::Kind::BadName,
                              "Il nome del file \"" + title + "\" deve terminare con .cv2.");
    // Returns the exception instead of throwing it, so that each use reads as a throw. It binds
    // the title, so every failure reported through it names the target file.
    const auto failed = [&](const std::string& detail) { return sysfile::saveFailed(title, detail); };

    std::vector<std::string> rows;
    try {
        // Done before a file is created: a model value that breaks its row's rule ends the save
        // here. The last row is provisional, taken from the model, and fill replaces it with the
        // real count.
        rows = sysfile::buildRows<Module1>(kLayout, m);
    } catch (const BadData& e) {
        throw failed(e.what());
    }

    const sysfile::Schema schema = templateSchema(m.app_path);
    // Works on the temporary copy it is given, so "sist.mdb" is not altered by a save. It captures
    // by reference, including rows, which it changes; that holds because it is used within this
    // function.
    const auto fill = [&](const std::string& temp) {
        db::Database d = db::Database::open(temp, connect(PasswordKey::Work));
        // The finale and prospetto changes share one transaction, and the row count is taken
        // inside it, after any rewrite of finale. The count stored in prospetto therefore matches
        // the table committed with it.
        d.beginTransaction();
        if (m.rid_fatta == -1) {
            // The result is the reduction held in memory: the saved finale holds its columns.
            const Long n = m.n_fin(0);
            // Index n itself must exist, so a reduction of 120 columns needs at least 121 elements
            // in each array, and even one of 0 columns needs one. The sign is tested before the
            // cast, which would turn a negative number into a huge unsigned one.
            if (n < 0 || static_cast<std::size_t>(n) >= m.rid_pos.size() ||
                static_cast<std::size_t>(n) >= m.rid_perc.size())
                throw failed("le colonne della riduzione non sono complete");
            write_reduction_into_finale(d, m);
        }
        // Row 5368 tells how many columns finale holds: the saved table's own count.
        rows.back() =
            std::to_string(static_cast<long long>(d.scalar("SELECT COUNT(*) FROM finale").toDouble()));
        sysfile::writeRows(d, "prospetto", "prosp", rows);
        d.commit();
        // The working database keeps the space of the rows deleted since it was made (a large
        // development replaced by a small reduction, the rows of prospetto): the file is saved
        // without it.
        d.compact();
        // Closed explicitly because the check that follows opens the same file again and the
        // finished file is then renamed.
        d.close();
    };
    try {
        // The model that readSystem returns is dropped; the call is there for what it throws if
        // the written file would not open again.
        sysfile::writeThroughTemp(m.app_path + "sist.mdb", path, ".cv2", fill,
                                  [&](const std::string& temp) { readSystem(temp, schema); });
    } catch (const sysfile::WriteFailed& e) {
        throw failed(e.what());
    }
    // Reached after the write has succeeded, so a failed save leaves the previous title in the
    // model.
    m.nome_sist = title;
    return {path, title};
}

std::string new_system(Module1& m) {
    const program::TeamsSetting a = readDefaultArchive(m.app_path);
    m.arc_sqd = a.file;
    // Here the flag comes from the settings, while open_system sets it to 0 because the archive
    // then belongs to the opened file.
    m.arc_def = a.isDefault;
    m.init_sqd();
    m.init_pron();
    m.init_nsegni();
    m.conc_n.clear();
    m.conc_data.clear();
    m.init_perc();
    m.init_picc();
    m.init_int();
    m.init_pres();
    m.init_fder();
    m.init_and();
    m.init_or();
    m.init_cons();
    m.init_seq();
    m.init_par();
    m.init_simm();
    m.init_dists();
    m.init_distc();
    m.init_auto();
    m.init_sp();
    m.rid_sel = 0;
    m.rid_tipo = 0;
    // A title to display; no file of this name is created.
    m.nome_sist = "nuovo.cv2";
    // With this set, save_system refuses the system for lack of a valid result. Opening a file
    // clears it again.
    m.annulla = true;
    m.n_fin(0) = 0;
    return a.notice;
}

} // namespace corvane
