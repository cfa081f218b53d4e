/*
 * Checks the model, chooses how to develop it and fills its table of kept rows. `prepara` must
 * succeed before `esegui`, which relies on the case, the table and the starting rows left there.
 * Only an enumeration needs Motore, a recursion with one level per position that passes the
 * condition counts down by value and shares the coverage set and the table across levels.
 * `rigaSviluppo` later reads a row back, by rank for an integral development and from the table
 * otherwise.
 */
#include "pallisk/engine/Sviluppo.h"

#include "pallisk/engine/Sestine.h"

#include <algorithm>
#include <optional>

namespace pallisk {

Caso casoDi(int garanzia, Long condTot, Long nFissi) {
    // Guarantee 6 stays integral when the fixed numbers account for the whole of condTot.
    if (garanzia == 6 && condTot - nFissi == 0) return Caso::Integrale;
    if (garanzia == 3 && condTot == 0) return Caso::Tabella;
    return Caso::Enumerazione;
}

std::string controllaValori(const Module1& m, int garanzia) {
    if (garanzia < 3 || garanzia > 6) return "La garanzia deve essere compresa tra 3 e 6.";
    const int n = m.nGiocati;
    if (n < 6 || n > kMaxGiocati) return "Per lo sviluppo servono da 6 a 90 numeri giocati.";
    std::array<bool, 91> visto{};
    for (int p = 1; p <= n; ++p) {
        const int v = m.giocati(static_cast<std::size_t>(p));
        // The range is tested first, since `v` then indexes `visto`.
        if (v < 1 || v > 90 || visto[static_cast<std::size_t>(v)])
            return "I numeri giocati devono essere diversi e compresi tra 1 e 90.";
        visto[static_cast<std::size_t>(v)] = true;
    }
    const Condizioni& c = m.cond;
    if (c.nFissi < 0 || c.nFissi > 5) return "I numeri fissi possono essere al massimo 5.";
    if (c.nSezioni < 0 || c.nSezioni > 6) return "Le sezioni possono essere al massimo 6.";
    if (casoDi(garanzia, c.condTot, c.nFissi) == Caso::Integrale) {
        // The integral rows are the first ranks only with every fixed number in front.
        for (int f = 1; f <= c.nFissi; ++f) {
            const Integer* fine = m.giocati.begin() + 1 + c.nFissi;
            // The search covers only the first nFissi played positions, so a fixed number played
            // further back is refused too.
            if (std::find(m.giocati.begin() + 1, fine, c.fissi(static_cast<std::size_t>(f))) == fine)
                return "I numeri fissi devono essere tra i numeri giocati.";
        }
    }
    return {};
}

// ---- The enumeration

struct Sviluppo::Motore {
    // Tenuta says that a row was kept and the levels above should leave the prefix it shares; Stop
    // and Memoria unwind the whole recursion.
    enum class Ritorno { Avanti, Tenuta, Stop, Memoria };

    Module1& m;
    TabellaSestine& tabella;
    const Controllo& ctl;
    TestCondizioni test;
    std::optional<Copertura> copertura;
    int n;
    int g; // 7 without a guarantee: no level is ever covered
    std::array<int, 91> numero{};
    std::array<int, 6> pos{};
    std::int64_t esaminate = 0;
    std::int64_t tenute = 0;
    runctl::Pacer pacer;
    runctl::Every ogni{4096};

    Motore(Module1& mm, TabellaSestine& t, const Controllo& c, bool isCond)
        : m(mm), tabella(t), ctl(c), test(mm.cond, isCond), n(mm.nGiocati),
          g(mm.garanzia < 6 ? mm.garanzia : 7), pacer(c) {
        for (int p = 1; p <= n; ++p)
            numero[static_cast<std::size_t>(p)] = m.giocati(static_cast<std::size_t>(p));
        tenute = m.nSestOk;
        if (g <= 5) {
            copertura.emplace(g);
            // Rows of the starting table count as kept, so candidates they cover are dropped from
            // the outset.
            for (const auto& riga : m.sestOk)
                copertura->prendi(riga);
        }
    }

    // A step of work: now and then the window gets its turn; true when it asks to stop.
    bool passo() {
        if (!ogni()) return false;
        if (pacer.due()) ctl.report(esaminate, tenute);
        // The stop request is looked at even when no report is due.
        return ctl.stopped();
    }

    template <int K> Ritorno nodo(int da, const Conteggi& sopra) {
        // Leaves 6 - K positions for the levels below: with n = 10 the first position goes no
        // further than 5.
        const int fine = n - 6 + K;
        if constexpr (K == 6) {
            const int ultimo = sopra.ordinati[4];
            for (int i = da; i <= fine; ++i) {
                const int v = numero[static_cast<std::size_t>(i)];
                pos[5] = i;
                ++esaminate;
                // The condition test is the cheaper one: it goes first, on the values alone when
                // the number goes last (always without fixed numbers in front).
                bool ok;
                if (v > ultimo) {
                    Valori x = sopra;
                    test.aggiungiInCoda(x, ultimo, v);
                    ok = test.passa(x);
                } else {
                    Conteggi c = sopra;
                    test.aggiungi(c, v);
                    ok = test.passa(c);
                }
                if (ok && g <= 5) {
                    Conteggi c = sopra;
                    test.aggiungi(c, v);
                    // The five numbers above hold no taken subset, or their prefix would have been
                    // skipped, so only subsets with the new number need a look.
                    ok = !copertura->copreConUltimo(c.ordinati.data(), 6, c.ultimoIndice);
                }
                if (ok) {
                    const Ritorno r = tieni();
                    if (r != Ritorno::Avanti) return r;
                    if (g <= 5) {
                        // The rest of this prefix of g positions shares them with the new row.
                        esaminate += n - i;
                        // A stop request takes precedence over skipping the rest of the prefix.
                        return passo() ? Ritorno::Stop : Ritorno::Tenuta;
                    }
                }
                if (passo()) return Ritorno::Stop;
            }
        } else {
            for (int i = da; i <= fine; ++i) {
                // Each position starts from a fresh copy of the counts above, so nothing has to be
                // undone on the way back.
                Conteggi c = sopra;
                test.aggiungi(c, numero[static_cast<std::size_t>(i)]);
                pos[K - 1] = i;
                // With g = 7 the first test fails at each level, which keeps the empty `copertura`
                // from being used.
                if (K >= g && copertura->copreConUltimo(c.ordinati.data(), K, c.ultimoIndice)) {
                    // Every sestina under this prefix is covered.
                    esaminate += binomiale(n - i, 6 - K);
                    if (passo()) return Ritorno::Stop;
                    continue;
                }
                const Ritorno r = nodo<K + 1>(i + 1, c);
                if (r == Ritorno::Stop || r == Ritorno::Memoria) return r;
                // Levels deeper than g give up their remaining positions, and level g moves on to
                // its next one. For g = 3, n = 10 and the row 1..6 kept, the counts are 1 + 4 + 10
                // + 20 = 35, the sestine that start with 1 2 3.
                if (r == Ritorno::Tenuta && K > g) {
                    esaminate += binomiale(n - i, 7 - K);
                    return Ritorno::Tenuta;
                }
            }
        }
        return Ritorno::Avanti;
    }

    // Appends the candidate at `pos` to the kept rows.
    Ritorno tieni() {
        std::array<Byte, 6> riga{};
        for (std::size_t k = 0; k < 6; ++k)
            riga[k] = static_cast<Byte>(numero[static_cast<std::size_t>(pos[k])]);
        // The table comes first: when it cannot grow, neither the counts nor the coverage set take
        // the row.
        if (!tabella.aggiungi(riga)) return Ritorno::Memoria;
        ++tenute;
        m.totSestine = m.nSestOk;
        if (g <= 5) copertura->prendi(riga);
        return Ritorno::Avanti;
    }
};

Sviluppo::Sviluppo(Module1& m, Allocatore alloc) : m_(m), alloc_(std::move(alloc)) {}
Sviluppo::~Sviluppo() = default;

Fine Sviluppo::prepara(int garanzia) {
    messaggio_ = controllaValori(m_, garanzia);
    if (!messaggio_.empty()) return Fine::Rifiutato;
    Module1& m = m_;
    // Motore reads the guarantee from the model, so it is set before the run.
    m.garanzia = garanzia;
    const int n = m.nGiocati;
    c6_ = binomiale(n, 6);
    isCond_ = m.cond.condTot > 0;
    // The sestine holding all the fixed numbers: 10 played with 2 fixed give C(8, 4) = 70.
    m.nIntegrale = static_cast<Long>(binomiale(n - m.cond.nFissi, 6 - m.cond.nFissi));
    caso_ = casoDi(garanzia, m.cond.condTot, m.cond.nFissi);
    tabella_ = std::make_unique<TabellaSestine>(m, alloc_);
    m.sestOk.clear();
    m.nSestOk = 0;
    // An integral run with fixed numbers enters here as well, and its table stays empty.
    if (m.cond.condTot > 0 || garanzia < 6) {
        if (!tabella_->inizia()) {
            messaggio_ = kMsgRisorse;
            return Fine::SenzaMemoria;
        }
        // Starting rows are built without regard to conditions, so they are used only when there
        // are none.
        if (m.cond.condTot == 0) {
            for (const RigaPosizioni& r : InitGaranzia(n, garanzia)) {
                std::array<Byte, 6> riga{};
                for (std::size_t k = 0; k < 6; ++k)
                    riga[k] = static_cast<Byte>(m.giocati(static_cast<std::size_t>(r[k])));
                // On failure the rows appended so far stay in the model.
                if (!tabella_->aggiungi(riga)) {
                    messaggio_ = kMsgRisorse;
                    return Fine::SenzaMemoria;
                }
            }
        }
    }
    return Fine::Finito;
}

EsitoSviluppo Sviluppo::esegui(const Controllo& ctl) {
    Module1& m = m_;
    EsitoSviluppo e;
    switch (caso_) {
    case Caso::Integrale:
        // No row is stored; the count alone describes the development.
        m.totSestine = m.nIntegrale;
        e.tenute = m.nIntegrale;
        return e;
    case Caso::Tabella:
        m.totSestine = m.nSestOk;
        e.tenute = m.nSestOk;
        return e;
    case Caso::Enumerazione:
        break;
    }
    // The total starts from the starting table, to which the enumeration appends.
    m.totSestine = m.nSestOk;
    Motore motore(m, *tabella_, ctl, isCond_);
    const Motore::Ritorno r = motore.nodo<1>(1, Conteggi{});
    e.esaminate = motore.esaminate;
    e.tenute = motore.tenute;
    if (r == Motore::Ritorno::Stop) {
        // Rows kept before the stop remain in sestOk.
        e.fine = Fine::Fermato;
    } else if (r == Motore::Ritorno::Memoria) {
        e.fine = Fine::SenzaMemoria;
        messaggio_ = kMsgRisorse;
    }
    // A last report, whatever the pacer says, gives the window the final counts.
    ctl.report(e.esaminate, e.tenute);
    return e;
}

// A row outside the table gives six zeros, while an integral rank out of range gives the nearest
// sestina.
std::array<int, 6> rigaSviluppo(const Module1& m, bool integrale, std::int64_t r) {
    std::array<int, 6> numeri{};
    if (integrale) {
        const Posizioni p = TrovaSest(m.nGiocati, r + 1);
        for (std::size_t k = 0; k < 6; ++k)
            numeri[k] = m.giocati(static_cast<std::size_t>(p[k]));
    } else if (r >= 0 && static_cast<std::size_t>(r) < m.sestOk.size()) {
        const auto& riga = m.sestOk[static_cast<std::size_t>(r)];
        std::copy(riga.begin(), riga.end(), numeri.begin());
    }
    return numeri;
}

} // namespace pallisk
