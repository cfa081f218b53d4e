/*
 * Turns a working set's settings into bit masks and small tables, tests columns of eight numbers
 * against them, and writes the survivors to a text file. The Condiziona constructor does the
 * translation once, and passa() then reads the prepared fields without changing them. In
 * sviluppo() an odometer of seven indexes with an inner loop for the eighth fills a fixed-size
 * block. A full block, or the partial one left at the end, is tested as a whole, checked for a
 * stop request and then written as one string. Modsist supplies the numbers and settings and
 * receives the count of written columns in colfin.
 */
#include "marbelo/engine/Sviluppo.h"

#include "marbelo/core/WorkFile.h"

#include <bit>
#include <string>

namespace marbelo {

namespace {

// Number 1 sits at bit 0 and number 32 at bit 31, so x must be in 1..32; anything else would shift
// by an undefined amount.
std::uint32_t bitOf(int x) {
    return 1u << (x - 1);
}

std::uint32_t maskOf(const Colonna& col) {
    std::uint32_t m = 0;
    for (const std::uint8_t x : col)
        m |= bitOf(x);
    return m;
}

// A switch counts as set when it is exactly 1. The admitted tables (punti, par, simm, dist) are
// read differently below, where any nonzero value admits.
bool on(Integer v) {
    return v == 1;
}

} // namespace

bool dispari(int x) {
    return x % 2 != 0;
}

Condiziona::Condiziona(const Condizioni& c, const Arr<Integer, 7>& lfisse, Integer nfisse) {
    fix_ = on(c.fixon) && nfisse > 0;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(nfisse); ++k)
        fixmask_ |= bitOf(lfisse(k));

    cons_ = on(c.conson);
    ccon_ = on(c.ccon);
    cgon_ = on(c.cgon);
    // Packs the seven run counts of a selected row into one integer, so a pattern is compared in a
    // single step. Entry j counts the runs of j + 1 numbers: one run of 2 and two runs of 3 give 1
    // + (2 << 3) = 17. Three bits are enough, because eight numbers hold at most four runs.
    for (std::size_t r = 1; r <= 21; ++r) {
        if (!on(c.pcons(8, r))) continue;
        std::uint32_t key = 0;
        for (std::size_t j = 1; j <= 7; ++j)
            key |= static_cast<std::uint32_t>(c.pcons(j, r)) << (3 * (j - 1));
        excluded_[static_cast<std::size_t>(nexcl_++)] = key;
    }
    cgenmin_ = c.cgenmin;
    cgenmax_ = c.cgenmax;

    pd_ = on(c.pdenable);
    pdlim_ = on(c.pdlimen);
    pdcons_ = on(c.pdconsen);
    parimin_ = c.parimin, parimax_ = c.parimax, dispmin_ = c.dispmin, dispmax_ = c.dispmax;
    paricons_ = c.paricons, dispcons_ = c.dispcons;

    sec_ = on(c.secenable);
    for (std::size_t s = 1; s <= 6; ++s) {
        if (!on(c.sez(s, 6))) continue;
        std::uint32_t mask = 0;
        // The bounds of 1 and 32 keep bitOf() within its range when a section is set wider than
        // the numbers.
        for (int x = c.sez(s, 1); x <= c.sez(s, 2) && x <= 32; ++x)
            if (x >= 1) mask |= bitOf(x);
        sez_[static_cast<std::size_t>(nsez_++)] = {mask, c.sez(s, 3), c.sez(s, 4), c.sez(s, 5)};
    }

    filt_ = on(c.filton);
    for (std::size_t f = 1; f <= 5; ++f) {
        if (!on(c.filt(34, f))) continue;
        Filtro fl{0, false, 0};
        const int n = c.filt(33, f);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(n) && i <= 32; ++i)
            if (c.filt(i, f) >= 1 && c.filt(i, f) <= 32) fl.mask |= bitOf(c.filt(i, f));
        fl.whole = n == 8 && on(c.delfilt);
        // Covers 0 to 7 hits, which fill the eight bits of ammessi; filtri() decides the case of 8
        // hits through `whole`.
        for (std::size_t p = 0; p <= 7; ++p)
            if (c.punti(p, f) != 0) fl.ammessi |= static_cast<std::uint8_t>(1u << p);
        filt_list_[static_cast<std::size_t>(nfilt_++)] = fl;
    }

    sum_ = on(c.sumenable);
    for (std::size_t r = 1; r <= 5; ++r)
        if (on(c.somme(3, r))) sum_list_[static_cast<std::size_t>(nsum_++)] = {c.somme(1, r), c.somme(2, r)};

    par_ = on(c.paron);
    simm_ = on(c.simmon);
    for (std::size_t p = 0; p <= 4; ++p) {
        if (c.par(p) != 0) par_ok_ |= static_cast<std::uint8_t>(1u << p);
        if (c.simm(p) != 0) simm_ok_ |= static_cast<std::uint8_t>(1u << p);
    }

    dist_ = on(c.distsenable);
    for (std::size_t s = 1; s <= 6; ++s) {
        if (!on(c.dist(s, 32))) continue;
        Distanza d{c.dist(s, 33), c.dist(s, 34), 0};
        // Distance k goes to bit k, with bit 0 unused, since two ascending numbers differ by 1 to
        // 31.
        for (std::size_t k = 1; k <= 31; ++k)
            if (c.dist(s, k) != 0) d.ok |= 1u << k;
        dist_list_[static_cast<std::size_t>(ndist_++)] = d;
    }
}

bool Condiziona::consecutive(const Colonna& col) const {
    std::uint32_t key = 0;
    int longest = 1, len = 1;
    // The extra step k = 8 closes a run that reaches the last number; testing k < 8 first keeps
    // col[8] from being read.
    for (std::size_t k = 1; k <= 8; ++k) {
        if (k < 8 && col[k] == col[k - 1] + 1) {
            ++len;
            continue;
        }
        // Must build the same layout as the constructor's keys. For 1 2 3 5 6 10 11 12 the runs of
        // 3, 2 and 3 add 8, 1 and 8, giving 17. Single numbers add nothing, so a column without
        // runs has key 0.
        if (len >= 2) key += 1u << (3 * (len - 2));
        if (len > longest) longest = len;
        len = 1;
    }
    if (ccon_)
        for (int r = 0; r < nexcl_; ++r)
            if (excluded_[static_cast<std::size_t>(r)] == key) return false;
    return !cgon_ || (longest >= cgenmin_ && longest <= cgenmax_);
}

bool Condiziona::paridispari(const Colonna& col) const {
    if (pdlim_) {
        int d = 0;
        for (const std::uint8_t x : col)
            d += dispari(x);
        // The even count is 8 - d, so one count serves both pairs of limits.
        if (d < dispmin_ || d > dispmax_ || 8 - d < parimin_ || 8 - d > parimax_) return false;
    }
    if (pdcons_) {
        // Both counters start at 1 and never fall below it, so a limit of 0 refuses every column.
        int pari = 1, disp = 1;
        for (std::size_t k = 0; k < 7; ++k) {
            const bool a = dispari(col[k]), b = dispari(col[k + 1]);
            disp = a && b ? disp + 1 : 1;
            pari = !a && !b ? pari + 1 : 1;
            if (pari > paricons_ || disp > dispcons_) return false;
        }
    }
    return true;
}

bool Condiziona::sezioni(std::uint32_t mask) const {
    for (int s = 0; s < nsez_; ++s) {
        const Sezione& z = sez_[static_cast<std::size_t>(s)];
        const std::uint32_t in = mask & z.mask;
        const int c = std::popcount(in);
        if (c < z.min || c > z.max) return false;
        // More than `run` consecutive numbers inside the section: run + 1 successive bits.
        if (c > z.run) {
            // Each pass keeps a bit only if the next higher one is also set, shortening each run
            // by one. With run = 2, the numbers 1 2 3 go from 111 to 011 to 001, and the bit left
            // over refuses the column. With run = 0 no pass is made and any number inside refuses
            // it.
            std::uint32_t y = in;
            for (int q = 0; q < z.run && y; ++q)
                y &= y >> 1;
            if (y) return false;
        }
    }
    return true;
}

bool Condiziona::filtri(std::uint32_t mask) const {
    for (int f = 0; f < nfilt_; ++f) {
        const Filtro& fl = filt_list_[static_cast<std::size_t>(f)];
        const int h = std::popcount(mask & fl.mask);
        // ammessi has no bit for 8 hits, so this case is split off; a longer formula holding all
        // eight numbers lets the column through.
        if (h == 8) {
            if (fl.whole) return false;
        } else if (!(fl.ammessi & (1u << h))) {
            return false;
        }
    }
    return true;
}

bool Condiziona::somme(const Colonna& col) const {
    int s = 0;
    for (const std::uint8_t x : col)
        s += x;
    // Both ends of a range are included and one matching range is enough; with no active range the
    // column is refused.
    for (int r = 0; r < nsum_; ++r)
        if (s >= sum_list_[static_cast<std::size_t>(r)][0] && s <= sum_list_[static_cast<std::size_t>(r)][1])
            return true;
    return false;
}

bool Condiziona::distanze(const Colonna& col) const {
    for (int s = 0; s < ndist_; ++s) {
        const Distanza& d = dist_list_[static_cast<std::size_t>(s)];
        // A pair is judged only when both of its numbers lie within from..to, so a gap crossing
        // the section's edge is ignored.
        for (std::size_t k = 0; k < 7; ++k)
            if (col[k] >= d.from && col[k + 1] <= d.to && !(d.ok & (1u << (col[k + 1] - col[k]))))
                return false;
    }
    return true;
}

bool Condiziona::passa(const Colonna& col) const {
    const std::uint32_t mask = maskOf(col);
    if (fix_ && (mask & fixmask_) != fixmask_) return false;
    if (cons_ && !consecutive(col)) return false;
    if (pd_ && !paridispari(col)) return false;
    if (sec_ && !sezioni(mask)) return false;
    if (filt_ && !filtri(mask)) return false;
    if (sum_ && !somme(col)) return false;
    // The shift puts x + 16 on the bit of x, so 1 and 17 meet at bit 0 and each common bit is one
    // pair. Eight numbers make at most four pairs, which par_ok_ covers with bits 0 to 4.
    if (par_ && !(par_ok_ & (1u << std::popcount(mask & (mask >> 16) & 0xFFFFu)))) return false;
    if (simm_) {
        int p = 0;
        // Pairs are taken by position, first with last and so on inwards.
        for (std::size_t k = 0; k < 4; ++k)
            p += col[k] + col[7 - k] == 33;
        if (!(simm_ok_ & (1u << p))) return false;
    }
    if (dist_ && !distanze(col)) return false;
    return true;
}

EsitoElab sviluppo(Modsist& m, const ElabControl& ctl) {
    const std::string nome = m.path(m.nome_last);
    const auto fallita = [&] {
        return EsitoElab{Esito::ErroreFile, "Impossibile scrivere il file " + m.nome_last + "."};
    };
    m.colfin = 0;
    LineWriter out(nome);
    if (!out.ok()) return fallita();
    out.write(scrivi_testa(m.condizioni));

    // The lines of the numbers 1..32, in the header's form.
    std::array<std::string, 33> line;
    // Formatting each number once lets a column be written by joining eight ready strings.
    for (int x = 1; x <= 32; ++x)
        appendValueLine(line[static_cast<std::size_t>(x)], x);

    const Condiziona cond(m.condizioni, m.lfisse, m.nfisse);
    Pacer pacer(ctl);
    const int n = m.nsegni;
    std::array<std::uint8_t, 33> num{};
    for (std::size_t k = 1; k <= 32; ++k)
        num[k] = static_cast<std::uint8_t>(m.lsegni(k));

    // A stop keeps the header and the blocks already written.
    const auto interrotto = [&] { return out.close() ? EsitoElab{Esito::Interrotto, {}} : fallita(); };

    std::array<Colonna, kBlocco> blocco;
    std::array<bool, kBlocco> vivo;
    int c = 0;
    std::string text;
    text.reserve(kBlocco * 8 * 6);
    // Conditions and writes the first `count` columns of the block; false on a stop request.
    const auto scrivi_blocco = [&](int count) {
        for (int k = 0; k < count; ++k)
            vivo[static_cast<std::size_t>(k)] = cond.passa(blocco[static_cast<std::size_t>(k)]);
        // The stop check falls between testing and writing, so a stopped block is dropped whole
        // and colfin does not count it.
        if (pacer.stop()) return false;
        text.clear();
        for (int k = 0; k < count; ++k) {
            if (!vivo[static_cast<std::size_t>(k)]) continue;
            ++m.colfin;
            for (const std::uint8_t x : blocco[static_cast<std::size_t>(k)])
                text += line[x];
        }
        out.write(text);
        return out.ok();
    };

    // With fewer than eight numbers there is no column, and the file holds the header alone.
    if (n >= 8) {
        // Index tuples 1 <= i1 < ... < i8 <= n in lexicographic order; i[7] is the innermost.
        std::array<int, 8> i{};
        for (int p = 0; p < 8; ++p)
            i[static_cast<std::size_t>(p)] = p + 1;
        for (;;) {
            // A new value of i7: the yield point of the enumeration.
            if (pacer.stop()) return interrotto();
            Colonna col;
            for (std::size_t p = 0; p < 7; ++p)
                col[p] = num[static_cast<std::size_t>(i[p])];
            for (int i8 = i[6] + 1; i8 <= n; ++i8) {
                col[7] = num[static_cast<std::size_t>(i8)];
                blocco[static_cast<std::size_t>(c++)] = col;
                if (c == kBlocco) {
                    // scrivi_blocco() returns false for a stop as well as for a write error;
                    // out.ok() tells the two apart.
                    if (!scrivi_blocco(c)) return out.ok() ? interrotto() : fallita();
                    c = 0;
                }
            }
            // The next tuple of i1..i7 (i7 up to n - 1, leaving room for i8).
            int p = 6;
            // Position p can go no higher than n - 7 + p. With n = 9, the indexes 1 2 3 4 5 6 8
            // have the last at its limit of 8, so the sixth rises to 7 and the seventh restarts at
            // 8. When all seven are at their limits the enumeration is over.
            while (p >= 0 && i[static_cast<std::size_t>(p)] == n - 7 + p)
                --p;
            if (p < 0) break;
            ++i[static_cast<std::size_t>(p)];
            for (int q = p + 1; q < 7; ++q)
                i[static_cast<std::size_t>(q)] = i[static_cast<std::size_t>(q - 1)] + 1;
        }
        // Writes the columns left in a block that never filled up.
        if (c > 0 && !scrivi_blocco(c)) return out.ok() ? interrotto() : fallita();
    }
    if (!out.close()) return fallita();
    return {};
}

} // namespace marbelo
