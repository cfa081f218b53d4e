/*
 * Keeps the marks of the 90-number board in step with the played count, the condition set and the
 * enabled commands. A click goes through CliccaNumero, which on unmarking first takes the number
 * out of the conditions and only then lowers the count. RaccogliGiocati lists the marked numbers
 * in giocati, and FissiInTesta reorders that list, so it has to run afterwards.
 */
#include "pallisk/core/Board.h"

#include <QLocale>

#include <utility>

namespace pallisk {

namespace {

constexpr std::size_t kGruppi = 6;
constexpr std::size_t kPosti = 90;

// Removes `number` from fissi 1..nFissi (the first match); true when it was there.
bool togliFisso(Condizioni& c, int number) {
    for (std::size_t i = 1; i <= static_cast<std::size_t>(c.nFissi); ++i) {
        if (c.fissi(i) != number) continue;
        --c.nFissi;
        // Closing the gap keeps the remaining fixed numbers in order and packed from position 1:
        // 4, 9, 12 without 9 becomes 4, 12, 0.
        for (std::size_t j = i; j < 5; ++j)
            c.fissi(j) = c.fissi(j + 1);
        c.fissi(5) = 0;
        return true;
    }
    return false;
}

// Removes `number` from the lists of groups 1..nSezioni, wherever it stands; true when found.
bool togliDaiGruppi(Condizioni& c, int number) {
    bool found = false;
    for (std::size_t g = 1; g <= static_cast<std::size_t>(c.nSezioni) && g <= kGruppi; ++g) {
        std::size_t p = 1;
        // A list ends at its first 0, but one holding all 90 numbers has no 0, hence the check on
        // the position too. After a removal p stays where it is, because the next number has moved
        // into that place.
        while (p <= kPosti && c.sezioni(g, p) != 0) {
            if (c.sezioni(g, p) != number) {
                ++p;
                continue;
            }
            for (std::size_t q = p; q < kPosti; ++q)
                c.sezioni(g, q) = c.sezioni(g, q + 1);
            c.sezioni(g, kPosti) = 0;
            found = true;
        }
    }
    return found;
}

// Drops the groups whose list is empty; the later groups move forward with their bounds.
bool compattaGruppi(Condizioni& c) {
    bool changed = false;
    std::size_t g = 1;
    while (g <= static_cast<std::size_t>(c.nSezioni) && g <= kGruppi) {
        if (c.sezioni(g, 1) != 0) {
            ++g;
            continue;
        }
        // The next group slides into place g, which is then tested again, so several empty groups
        // in a row are all dropped.
        for (std::size_t h = g; h < kGruppi; ++h) {
            for (std::size_t p = 1; p <= kPosti; ++p)
                c.sezioni(h, p) = c.sezioni(h + 1, p);
            c.sezMin(h) = c.sezMin(h + 1);
            c.sezMax(h) = c.sezMax(h + 1);
        }
        for (std::size_t p = 1; p <= kPosti; ++p)
            c.sezioni(kGruppi, p) = 0;
        c.sezMin(kGruppi) = c.sezMax(kGruppi) = 0;
        --c.nSezioni;
        changed = true;
    }
    return changed;
}

} // namespace

Abilitazioni abilitazioniPer(int nGiocati) {
    return {nGiocati > 0, nGiocati > 6};
}

EsitoClic CliccaNumero(Module1& m, Tabellone& t, int index) {
    EsitoClic e;
    if (index < 0 || index >= 90) return e;
    const int number = index + 1;
    // Reads condTot before the unmarking below can bring it to 0, so the click that empties the
    // set is recorded too.
    if (m.cond.condTot > 0) m.condCambiate = true;
    const Abilitazioni before = t.abil;
    bool& marked = t.segnato[static_cast<std::size_t>(index)];
    if (marked) {
        Condizioni& c = m.cond;
        const bool fisso = togliFisso(c, number);
        const bool gruppi = togliDaiGruppi(c, number);
        const bool compattati = compattaGruppi(c);
        e.condizioni = fisso || gruppi || compattati;
        // The set must say what is left of it: a set emptied here is no longer conditioned.
        if (e.condizioni) c.condTot = condTotOf(c);
        marked = false;
        --m.nGiocati;
        if (m.nGiocati < 7 && t.abil.sviluppo) t.abil.sviluppo = false;
        if (m.nGiocati == 0) t.abil.azzera = false;
    } else {
        marked = true;
        ++m.nGiocati;
        t.abil.azzera = true;
        if (m.nGiocati > 6 && !t.abil.sviluppo) t.abil.sviluppo = true;
    }
    // Seven numbers give 7 sestine, eight give 28.
    if (m.nGiocati > 5) m.nIntegrale = CombinazioniLong(m.nGiocati, 6);
    e.marked = marked;
    e.abilitazioni = !(before == t.abil);
    return e;
}

void Azzera(Module1& m, Tabellone& t) {
    m.nGiocati = 0;
    for (std::size_t n = 1; n <= 90; ++n)
        m.giocati(n) = 0;
    t.segnato.fill(false);
    t.abil = {};
    AzzeraCondizioni(m);
}

void RaccogliGiocati(Module1& m, const Tabellone& t) {
    std::size_t pos = 0;
    // nGiocati must already match the marks: it caps the list, and entries beyond it keep their
    // old values.
    for (int n = 1; n <= 90 && pos < static_cast<std::size_t>(m.nGiocati); ++n)
        if (t.isMarked(n)) m.giocati(++pos) = static_cast<Integer>(n);
}

void FissiInTesta(Module1& m) {
    const std::size_t played = static_cast<std::size_t>(m.nGiocati);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(m.cond.nFissi) && i <= 5; ++i) {
        for (std::size_t j = 1; j <= played; ++j) {
            // The search starts from position 1 each time, since an earlier exchange may have
            // moved the number. With 1..8 played and 5, 1 fixed, 5 changes places with 1, which is
            // then found at position 5, giving 5,1,3,4,2,6,7,8.
            if (m.giocati(j) != m.cond.fissi(i)) continue;
            std::swap(m.giocati(i), m.giocati(j));
            break;
        }
    }
}

QString testoIntegrale(int nGiocati) {
    if (nGiocati <= 5) return {};
    return QLocale().toString(static_cast<qlonglong>(CombinazioniLong(nGiocati, 6)));
}

QString testoGiocati(int nGiocati) {
    return nGiocati > 0 ? QString::number(nGiocati) : QString();
}

} // namespace pallisk
