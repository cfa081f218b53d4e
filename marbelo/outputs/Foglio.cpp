/*
 * Turns a set of conditions into the text lines of a printed prospect, and supplies the page
 * estimate and the label and number texts for the printed columns. prospetto() appends to one list
 * from top to bottom: the base and fixed numbers come first, then a block for each condition that
 * is switched on, closed by an empty line. The order of the blocks in the code is therefore the
 * order on paper.
 */
#include "marbelo/outputs/Foglio.h"

namespace marbelo {

namespace {

// A number in signed form: one blank in place of a plus sign.
std::string s(int v) {
    return (v >= 0 ? " " : "") + std::to_string(v);
}
std::string p(int v) {
    return std::to_string(v);
}
// A text shorter than n is emptied, so the start position cannot go below zero.
void dropLast(std::string& t, std::size_t n = 1) {
    t.erase(t.size() >= n ? t.size() - n : 0);
}

const std::string kMargine(8, ' ');

} // namespace

std::vector<RigaProspetto> prospetto(const Condizioni& c) {
    std::vector<RigaProspetto> out;
    // Without the margin, the caller's text must bring its own indentation, as the pattern rows
    // do.
    const auto riga = [&out](const std::string& t, bool margine = true) {
        out.push_back({(margine ? kMargine : "") + t});
    };
    const auto vuota = [&out](int n = 1) {
        for (int i = 0; i < n; ++i)
            out.push_back({});
    };

    // Each number brings its sign blank and a comma, and the last comma is dropped: 1 and 5 give
    // "BASE:  1, 5". With no number chosen, dropLast takes the blank after the colon instead.
    std::string t = "BASE: ";
    for (std::size_t k = 1; k <= 32; ++k)
        if (c.segni(k) != 0) t += s(static_cast<int>(k)) + ",";
    dropLast(t);
    riga(t);
    vuota();

    t = "FISSE: ";
    if (c.fixon == 1) {
        for (std::size_t k = 1; k <= 32; ++k)
            if (c.fisse(k) != 0) t += s(static_cast<int>(k)) + ",";
        dropLast(t);
    } else {
        t += " -";
    }
    riga(t);
    vuota(2);

    if (c.conson == 1 && c.ccon == 1) {
        t = "CONSECUTIVITA' AMMESSE:     2      3      4      5      6      7      8";
        if (c.cgon == 1) t += std::string(30, ' ') + "GENERALI: " + s(c.cgenmin) + " - " + s(c.cgenmax);
        riga(t);
        // This marks the line just added, so it must follow riga(t) before anything else is
        // appended.
        out.back().tratto = true;
        for (std::size_t r = 1; r <= 21; ++r) {
            // A nonzero entry 8 means the pattern is excluded, and the list shows the admitted
            // ones.
            if (c.pcons(8, r) != 0) continue;
            t = std::string(35 + 5, ' ');
            // With one-digit counts each cell is 7 characters wide, whether it holds a count (5
            // blanks, sign blank, digit) or a zero shown as 6 blanks and "_".
            for (std::size_t j = 1; j <= 7; ++j)
                t += c.pcons(j, r) != 0 ? std::string(5, ' ') + s(c.pcons(j, r)) : std::string(6, ' ') + "_";
            riga(t, false);
        }
        vuota();
    }
    // With the patterns off, the general limits get a line of their own; if they are off too, just
    // the empty line is added.
    if (c.conson == 1 && c.ccon == 0) {
        if (c.cgon == 1) riga("CONSECUTIVITA' GENERALI:  " + s(c.cgenmin) + " - " + s(c.cgenmax));
        vuota();
    }
    if (c.pdenable == 1 && c.pdlimen == 1) {
        riga("SEGNI PARI:      MIN. " + s(c.parimin) + ",    MAX. " + s(c.parimax));
        riga("SEGNI DISPARI:      MIN. " + s(c.dispmin) + ",    MAX. " + s(c.dispmax));
        vuota();
    }
    if (c.pdenable == 1 && c.pdconsen == 1) {
        riga("SEGNI PARI CONSECUTIVI:      MIN. 1,    MAX. " + s(c.paricons));
        riga("SEGNI DISPARI CONSECUTIVI:      MIN. 1,    MAX. " + s(c.dispcons));
        vuota();
    }
    if (c.secenable == 1) {
        for (std::size_t z = 1; z <= 6; ++z) {
            // Entry 6 is the section's switch; entries 1 to 5 are the values printed below.
            if (c.sez(z, 6) != 1) continue;
            riga("SEZIONE N." + s(static_cast<int>(z)) + ":         " + "  DA " + s(c.sez(z, 1)) +
                 "      A " + s(c.sez(z, 2)) + "      MIN. " + s(c.sez(z, 3)) + "      MAX. " +
                 s(c.sez(z, 4)) + "      CONSECUTIVITA' " + s(c.sez(z, 5)));
        }
        vuota();
    }
    if (c.filton == 1) {
        int otto = 0;
        for (std::size_t f = 1; f <= 5; ++f) {
            if (c.filt(34, f) != 1) continue;
            // Remembers the first active filter of eight numbers. After the loop it matters only
            // whether there was one, to decide on the line about such filters.
            if (otto == 0 && c.filt(33, f) == 8) otto = static_cast<int>(f);
            t = "FILTRO N." + s(static_cast<int>(f)) + ":         ";
            // Entry 33 holds how many numbers the filter has. The bound of 32 keeps the loop from
            // printing entries 33 and 34 as numbers.
            for (std::size_t j = 1; j <= static_cast<std::size_t>(c.filt(33, f)) && j <= 32; ++j)
                t += s(c.filt(j, f)) + ",";
            dropLast(t);
            t += std::string(20, ' ') + "PUNTI: ";
            for (std::size_t q = 0; q <= 7; ++q)
                if (c.punti(q, f) == 1) t += s(static_cast<int>(q)) + ",";
            dropLast(t);
            riga(t);
        }
        vuota();
        if (otto != 0) {
            riga(c.delfilt == 1 ? "FILTRI DA OTTO SEGNI:         ELIMINATI DAL SISTEMA."
                                : "FILTRI DA OTTO SEGNI:         PRESENTI NEL SISTEMA.");
            vuota();
        }
    }
    if (c.sumenable == 1) {
        for (std::size_t r = 1; r <= 5; ++r)
            if (c.somme(3, r) == 1)
                riga("SOMMA N." + s(static_cast<int>(r)) + ":         " + "MIN. " + s(c.somme(1, r)) +
                     ",    MAX. " + s(c.somme(2, r)));
        vuota();
    }
    const auto coppie = [&](const char* nome, const Arr<Integer, 4>& a) {
        std::string u = std::string(nome) + ":         ";
        for (std::size_t k = 0; k <= 4; ++k)
            if (a(k) == 1) u += s(static_cast<int>(k)) + " - ";
        // Each entry ends in " - ", three characters, of which two go, so one blank stays at the
        // end: 0 and 2 give " 0 -  2 ".
        dropLast(u, 2);
        riga(u);
        vuota();
    };
    if (c.paron == 1) coppie("PARALLELI", c.par);
    if (c.simmon == 1) coppie("SIMMETRIE", c.simm);
    if (c.distsenable == 1) {
        for (std::size_t z = 1; z <= 6; ++z) {
            if (c.dist(z, 32) != 1) continue;
            t = "DISTANZE SEZ." + p(static_cast<int>(z)) + ":   DA " + p(c.dist(z, 33)) + " A " +
                p(c.dist(z, 34)) + " AMMESSE ";
            // These distances are parted by single blanks, and the last blank is left in place.
            for (std::size_t d = 1; d <= 31; ++d)
                if (c.dist(z, d) == 1) t += p(static_cast<int>(d)) + " ";
            riga(t);
        }
        vuota();
    }
    if (c.ridon == 1) {
        riga(std::string("RIDUZIONE:         GARANZIA ") + (c.gar6 == 1 ? "6" : "7"));
        vuota();
    }
    return out;
}

std::int64_t pagine_foglio(std::int64_t n) {
    // The lines of 184 twips (Arial 8) from the fourth to the foot of a page.
    constexpr std::int64_t righe = (kFondoPagina - 4 * 184) / 184 + 1;
    const std::int64_t linee = (n + 2) / 3;
    return (linee + righe - 1) / righe;
}

std::string etichetta_colonna(std::int64_t k) {
    return (k >= 0 ? " " : "") + std::to_string(k) + ":";
}

std::string numeri_colonna(const Colonna& col) {
    std::string out;
    // to_string takes the byte as an int, so 12 is written as digits and not as a character.
    for (const std::uint8_t x : col)
        out += (out.empty() ? "" : ", ") + std::to_string(x);
    return out;
}

} // namespace marbelo
