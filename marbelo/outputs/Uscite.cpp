/*
 * Reads the columns of a work file in order and derives counts, statistics, ranges and list lines
 * from them. LettoreColonne checks each column before handing it on. spoglio(), statistiche() and
 * conta_colonne() pass through ogniColonna(), which can be stopped, while leggi_intervallo()
 * drives the reader itself.
 */
#include "marbelo/outputs/Uscite.h"

#include <cmath>

namespace marbelo {

namespace {

std::string numero(std::int64_t v) {
    return std::to_string(v);
}

} // namespace

LettoreColonne::LettoreColonne(const std::string& path) : in_(path) {}

LettoreColonne::Esito LettoreColonne::fallita(const std::string& detail) {
    errore_ = "Il file last.tpr non è valido: " + detail + ".";
    return Esito::Errore;
}

LettoreColonne::Esito LettoreColonne::next(Colonna& col) {
    std::string_view line;
    if (!iniziato_) {
        if (!in_.is_open()) return fallita("non si può leggere");
        while (in_.next(line) && line != "SIS") {
        }
        if (line != "SIS") return fallita(in_.error() ? "non si può leggere" : "manca la riga SIS");
        iniziato_ = true;
    }
    for (std::size_t p = 0; p < 8; ++p) {
        if (!in_.next(line)) {
            if (in_.error()) return fallita("non si può leggere");
            return Esito::Fine; // an incomplete last column is not counted
        }
        const std::optional<int> x = lineValue(line);
        // The zero test comes first, because zero is an end mark here and would otherwise be
        // reported as a bad column or taken as a first number.
        if (x && *x == 0) return Esito::Fine;
        if (!x || *x > 32 || (p > 0 && *x <= col[p - 1]))
            return fallita("la colonna " + numero(lette_ + 1) + " non è valida");
        col[p] = static_cast<std::uint8_t>(*x);
    }
    // Counted only once all eight numbers are in. On any result but Letta, col may be partly
    // overwritten and must not be used.
    ++lette_;
    return Esito::Letta;
}

namespace {

// Hands every column of the work file to `fn`, yielding at every column; false when the window
// asked to stop. `errore` tells a file that cannot be read or holds a bad column.
template <class F>
bool ogniColonna(const std::string& path, const ElabControl& ctl, std::string& errore, F&& fn) {
    LettoreColonne in(path);
    Pacer pacer(ctl);
    Colonna col;
    for (;;) {
        const LettoreColonne::Esito r = in.next(col);
        // An error also returns true, so callers must look at errore as well. It is not cleared
        // here: conta_colonne() needs it empty on entry.
        if (r == LettoreColonne::Esito::Errore) errore = in.errore();
        if (r != LettoreColonne::Esito::Letta) return true;
        // The stop is tested before the column is handed on, so the counts cover just the columns
        // already processed.
        if (pacer.stop()) return false;
        fn(col);
    }
}

} // namespace

EsitoSpoglio spoglio(const std::string& path, std::uint32_t vincenti, const ElabControl& ctl,
                     const std::function<void(const Vincente&)>& trovata) {
    EsitoSpoglio e;
    e.interrotto = !ogniColonna(path, ctl, e.errore, [&](const Colonna& col) {
        ++e.colonne;
        int h = 0;
        for (const std::uint8_t x : col)
            h += (vincenti >> (x - 1)) & 1u;
        if (h < 6) return;
        (h == 8 ? e.npt8 : h == 7 ? e.npt7 : e.npt6) += 1;
        if (trovata) trovata({e.colonne, h});
    });
    return e;
}

EsitoStatistiche statistiche(const std::string& path, const ElabControl& ctl) {
    EsitoStatistiche e;
    e.interrotto = !ogniColonna(path, ctl, e.errore, [&e](const Colonna& col) {
        ++e.ncolfile;
        int sx = 0;
        for (const std::uint8_t x : col) {
            ++e.occorr[x];
            // The comparison adds 1 or 0, so sx ends between 0 and 8 and fits the nine entries.
            sx += x <= 16;
        }
        ++e.sxdx[static_cast<std::size_t>(sx)];
    });
    return e;
}

int percento(std::int64_t count, std::int64_t total) {
    if (total <= 0) return 0;
    // In the default rounding mode 1 of 8 (12.5) gives 12 and 3 of 8 (37.5) gives 38.
    return static_cast<int>(std::nearbyint(static_cast<double>(count) / static_cast<double>(total) * 100.0));
}

std::int64_t conta_colonne(const std::string& path, const ElabControl& ctl, std::string& errore) {
    std::int64_t n = 0;
    const bool completo = ogniColonna(path, ctl, errore, [&n](const Colonna&) { ++n; });
    return completo && errore.empty() ? n : -1;
}

bool intervallo_passo(std::int64_t& da, std::int64_t& a, std::int64_t n, bool ultima, bool up) {
    std::int64_t& v = ultima ? a : da;
    // Each step keeps 1 <= da <= a <= n if it held before. With da = a = 3 and n = 10, da cannot
    // go up but a can.
    const bool ok = ultima ? (up ? a < n : a > da) : (up ? da < a : da >= 2);
    if (ok) v += up ? 1 : -1;
    return ok;
}

bool leggi_intervallo(const std::string& path, std::int64_t first, std::int64_t last,
                      const std::function<void(std::int64_t k, const Colonna&)>& colonna,
                      std::string& errore) {
    LettoreColonne in(path);
    Colonna col;
    // Reading starts at the top of the file each time, so a bad column before first also fails the
    // call. A file that ends early still returns true; prossima_scheda() notices by counting what
    // it received.
    for (std::int64_t k = 1; k <= last; ++k) {
        const LettoreColonne::Esito r = in.next(col);
        if (r == LettoreColonne::Esito::Errore) {
            errore = in.errore();
            return false;
        }
        if (r == LettoreColonne::Esito::Fine) break;
        if (k >= first) colonna(k, col);
    }
    return true;
}

std::string riga_spoglio(const Vincente& v) {
    const std::string n = numero(v.ncol);
    const int blanks = 15 - 2 * static_cast<int>(n.size());
    // The count is held at zero before the cast, since a negative one would become a huge unsigned
    // length.
    return "Col. " + n + std::string(static_cast<std::size_t>(blanks > 0 ? blanks : 0), ' ') + "pt. " +
           numero(v.punti);
}

std::string riga_schermo(std::int64_t k, const Colonna& col) {
    const std::string n = ' ' + numero(k);
    // For k = 12 the text is 3 long and gives 4 blanks; for k = 1234 it is 5 long, and 2.4 rounds
    // to 2.
    const auto blanks = static_cast<std::size_t>(std::nearbyint(12.0 / static_cast<double>(n.size())));
    std::string out = ' ' + n + ':' + std::string(blanks, ' ');
    for (const std::uint8_t x : col)
        out += numero(x) + "  ";
    return out;
}

} // namespace marbelo
