/*
 * Builds the printed report as rows of text cells, in three parts: the summary of the played
 * numbers and conditions, the list of columns, and the closing totals. The functions keep no state
 * and return their rows, so the caller decides how to join them. The small helpers at the top
 * settle how a limit, a list of numbers or an empty line looks, and the summary blocks are put
 * together from them.
 */
#include "pallisk/outputs/Prospetto.h"

#include "pallisk/core/Module1.h"

namespace pallisk {

namespace {

RigaProspetto riga(std::optional<std::string> c1, std::optional<std::string> c2 = {},
                   std::optional<std::string> c3 = {}) {
    RigaProspetto r;
    r.campo[0] = std::move(c1);
    r.campo[1] = std::move(c2);
    r.campo[2] = std::move(c3);
    return r;
}
// An empty line holds a single space in its first cell, which sets it apart from a row whose cells
// have no value.
RigaProspetto vuota() {
    return riga(std::string(" "));
}
std::string limite(long long v) {
    return v > 0 ? std::to_string(v) : std::string("-");
}
// A list position (k + 1 = at most k).
std::string massimoLista(long long v) {
    // Here 0 gives a dash while 1 gives "0" and 5 gives "4", so a maximum of zero stays distinct
    // from one that is not set.
    return v > 0 ? std::to_string(v - 1) : std::string("-");
}
std::string unisci(const std::vector<int>& v, const char* sep) {
    std::string t;
    for (int n : v) {
        if (!t.empty()) t += sep;
        t += std::to_string(n);
    }
    return t;
}
// The maximum arrives already formatted because the callers differ: the even-number blocks pass it
// through massimoLista, the others through limite.
void blocco(std::vector<RigaProspetto>& out, const std::string& titolo, long long min,
            const std::string& max) {
    out.push_back(vuota());
    out.push_back(riga(titolo, std::string("Min."), std::string("Max.")));
    out.push_back(riga(std::nullopt, limite(min), max));
}

} // namespace

std::vector<int> giocatiDi(const Module1& m) {
    std::vector<int> g;
    for (Long i = 1; i <= m.nGiocati; ++i)
        g.push_back(m.giocati(i));
    return g;
}

std::vector<RigaProspetto> righeRiepilogo(const std::vector<int>& giocati, const Condizioni& c,
                                          long long garanzia) {
    std::vector<RigaProspetto> out;
    out.push_back(riga(std::string("BASE:"), unisci(giocati, ", ")));
    out.push_back(vuota());
    std::vector<int> fissi;
    for (Long i = 1; i <= c.nFissi; ++i)
        fissi.push_back(c.fissi(i));
    out.push_back(riga(std::string("Fisse: "), fissi.empty() ? std::string("-") : unisci(fissi, ",")));
    // Each block starts with its empty line; the first comes after "Fisse: ".
    out.push_back(vuota());
    out.push_back(riga(std::string("Consecutivita': "), std::string("Min."), std::string("Max.")));
    out.push_back(riga(std::nullopt, limite(c.consMin), limite(c.consMax)));
    blocco(out, "Interruzioni: ", c.intMin, limite(c.intMax));
    for (int k = 1; k <= 3; ++k)
        blocco(out, "Somma " + std::to_string(k) + ": ", c.sommaMin(k), limite(c.sommaMax(k)));
    blocco(out, "Pari: ", c.pariMin, massimoLista(c.pariMax));
    blocco(out, "Distanze: ", c.distMin, limite(c.distMax));
    blocco(out, "Distanze pari: ", c.distPariMin, massimoLista(c.distPariMax));
    for (Long g = 1; g <= c.nSezioni; ++g) {
        std::vector<int> numeri;
        // The numbers of a section end at the first 0 or after 90 places; the bound on p is tested
        // first, so place 91 is not read.
        for (int p = 1; p <= 90 && c.sezioni(g, p) != 0; ++p)
            numeri.push_back(static_cast<int>(c.sezioni(g, p)));
        out.push_back(vuota());
        out.push_back(riga("Sezione " + std::to_string(g) + ": ", unisci(numeri, ",")));
        // Section limits print as stored, without the shift by one that massimoLista applies, and
        // a 0 shows as a dash.
        const int mn = c.sezMin(g), mx = c.sezMax(g);
        out.push_back(riga(std::nullopt, "Min. " + (mn != 0 ? std::to_string(mn) : std::string("-")),
                           "Max. " + (mx != 0 ? std::to_string(mx) : std::string("-"))));
    }
    out.push_back(vuota());
    out.push_back(riga(std::string("Garanzia: "), std::to_string(garanzia)));
    out.push_back(vuota());
    out.push_back(vuota());
    return out;
}

std::vector<RigaProspetto> righeColonne(const RigheStampa& righe, long long da, long long a) {
    std::vector<RigaProspetto> out;
    out.push_back(riga(std::string("SVILUPPO:")));
    out.push_back(vuota());
    RigaProspetto linea;
    int cella = 0;
    // da and a are positions counted from 1, both included, while righe counts from 0; da must
    // therefore be at least 1. A range past the end is cut at righe.n, and one with da above a
    // leaves just the heading and the empty line.
    for (long long s = da; s <= a && s <= righe.n; ++s) {
        const long long k = s - 1;
        linea.campo[static_cast<std::size_t>(cella)] =
            std::to_string(righe.numero(k)) + ":  " + testoRiga(righe.riga(k));
        if (++cella == 4) {
            out.push_back(linea);
            // Clearing the row keeps old cells out of a short last one: six columns give a row of
            // four, then a row of two with the other cells unset.
            linea = {};
            cella = 0;
        }
    }
    if (cella > 0) out.push_back(linea);
    return out;
}

std::vector<RigaProspetto> righeFinali(long long finali, std::optional<long long> stampate,
                                       long long prezzo) {
    std::vector<RigaProspetto> out;
    out.push_back(vuota());
    out.push_back(vuota());
    out.push_back(riga("SESTINE FINALI: " + migliaia(finali)));
    if (stampate) out.push_back(riga("SESTINE STAMPATE: " + migliaia(*stampate)));
    // The cost follows the final count even when a different number was printed: 120 columns at
    // 800 give 96000, whatever stampate holds.
    out.push_back(riga("COSTO  £ " + migliaia(finali * prezzo)));
    return out;
}

} // namespace pallisk
