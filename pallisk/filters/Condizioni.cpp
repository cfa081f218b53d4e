/*
 * Converts between the positions and field values in Controlli and the bounds stored in the
 * model's Condizioni, checking each minimum against its maximum on the way. caricaControlli fills
 * the controls from the model; lasciaScheda writes one tab back, and confermaCondizioni goes
 * through the tabs and then packs the groups. A check clears the offending maximum before the
 * fields are written, so the model gets the cleared value and the same pair passes next time.
 * Fixed numbers are shared state: spuntaFisso keeps the boxes and nFissi in step, while
 * scriviFissi copies the numbers themselves. EditorSezioni holds the groups apart from the model
 * until impacca writes them.
 */
#include "pallisk/filters/Condizioni.h"

#include <algorithm>
#include <numeric>

namespace pallisk {

namespace {

// The length of a group's row in the model: impacca fills this many places and carica reads no
// further.
constexpr std::size_t kPosti = 90;

// The value of an item of the lists "", "1" .. "5" at `pos`: the position itself.
int valoreConteggio(int pos) {
    // A list without a selection (kVuoto, -1) counts as 0, the same as the blank item.
    return std::max(pos, 0);
}
// The value of an item of the lists "", "0" .. "6": "" and "0" both give 0.
int valorePari(int pos) {
    // Items sit one place after their number, so position 3 is "2" and gives 2, while -1, 0 and 1
    // all give 0.
    return pos <= 1 ? 0 : pos - 1;
}
// An empty masked field holds -1 and is stored as 0, which posizioneCampo turns back into an empty
// field on load.
int valoreCampo(int v) {
    return std::max(v, 0);
}

// A pair fails when the minimum's value exceeds the maximum's and the maximum is not empty.
bool fallisce(int minValue, int maxValue, bool maxVuoto) {
    return !maxVuoto && minValue > maxValue;
}
// The kinds of pair, each checked and cleared by the rule of its controls.
bool fallisceConteggio(Coppia& c) {
    // Position and value are the same here, so the maximum is compared as it stands: 3 against 2
    // fails, while 5 against position 0 passes because the maximum is blank.
    if (!fallisce(valoreConteggio(c.min), c.max, c.max <= 0)) return false;
    c.max = 0;
    return true;
}
// The maximum's position is lowered by one to get its number before comparing. Positions 3 and 2
// mean "2" and "1", so the pair fails; position 1 is a real maximum of zero, and only 0 or less
// counts as blank.
bool fallisceListaPari(Coppia& c) {
    if (!fallisce(valorePari(c.min), c.max - 1, c.max <= 0)) return false;
    c.max = 0;
    return true;
}
// For masked fields the empty state is kVuoto rather than 0, so a typed 0 is a real maximum and
// fails against any positive minimum.
bool fallisceCampi(Coppia& c) {
    if (!fallisce(valoreCampo(c.min), c.max, c.max == kVuoto)) return false;
    c.max = kVuoto;
    return true;
}

void scriviFissi(const Controlli& k, Condizioni& c) {
    // nFissi is kept by spuntaFisso and cancellaScheda; at zero the stored numbers stay as they
    // are, since caricaControlli reads no more than nFissi of them.
    if (c.nFissi <= 0) return;
    std::size_t i = 1;
    // Unticking leaves holes among the boxes, so zeros are skipped and the numbers close up: boxes
    // 0, 5, 7 are stored as 5, 7 from index 1.
    for (int n : k.fisso)
        if (n > 0 && i <= kMaxFissi) c.fissi(i++) = static_cast<Integer>(n);
}

int posizioneConteggio(Long v) {
    return std::clamp(static_cast<int>(v), 0, 5);
}
// Zero or less becomes an empty field and larger values are capped at `hi`: with 999 as the limit,
// 0 gives kVuoto, 150 stays 150 and 1200 gives 999.
int posizioneCampo(Long v, int hi) {
    return v > 0 ? std::min(static_cast<int>(v), hi) : kVuoto;
}

// The two pairs of the tab "Distanze", each checked then written; true when it failed.
bool scriviDistanzePari(Controlli& k, Condizioni& c) {
    // The check must run before the writes, because it may clear the maximum that the next line
    // stores. The maximum is stored as its list position but the minimum as its number, so
    // positions 4 and 5 are saved as 3 and 5.
    const bool bad = fallisceListaPari(k.distPari);
    c.distPariMax = valoreConteggio(k.distPari.max);
    c.distPariMin = valorePari(k.distPari.min);
    return bad;
}
bool scriviDistanze(Controlli& k, Condizioni& c) {
    const bool bad = fallisceCampi(k.dist);
    c.distMax = valoreCampo(k.dist.max);
    c.distMin = valoreCampo(k.dist.min);
    return bad;
}

// Returns an optional so that callers can choose between it and std::nullopt in one conditional
// expression; a bare Fallimento has no common type with nullopt.
std::optional<Fallimento> fallita(int tab) {
    return Fallimento{tab};
}

} // namespace

// ------------------------------------------------------------------ section groups

EditorSezioni::EditorSezioni() {
    // Group 1 is current from the start, so its line must show without a call to seleziona.
    g_(1).linea = true;
}

int EditorSezioni::voci(int g) const {
    return 1 + std::min(static_cast<int>(gruppo(g).numeri.size()), 6);
}

bool EditorSezioni::spuntato(int n) const {
    const auto& v = gruppo(corrente_).numeri;
    return std::binary_search(v.begin(), v.end(), n);
}

// An out-of-range group is ignored. Groups that hold numbers keep their line when another becomes
// current, so the lines show which groups are in use plus the current one.
void EditorSezioni::seleziona(int g) {
    if (g < 1 || g > kGruppi) return;
    corrente_ = g;
    for (int i = 1; i <= kGruppi; ++i) {
        if (i == g)
            g_(i).linea = true;
        else if (g_(i).numeri.empty())
            g_(i).linea = false;
    }
}

void EditorSezioni::spunta(int n, bool ticked) {
    Gruppo& gr = g_(corrente_);
    // One binary search serves both directions: the position found is where a new number keeps the
    // list ascending, or where the present one is erased. spuntato relies on that order for its
    // own binary search.
    auto at = std::lower_bound(gr.numeri.begin(), gr.numeri.end(), n);
    const bool present = at != gr.numeri.end() && *at == n;
    if (ticked) {
        if (!present) gr.numeri.insert(at, n);
        return;
    }
    // Unticking a number that is not in the group changes nothing, and ticking a present one adds
    // no duplicate.
    if (!present) return;
    gr.numeri.erase(at);
    // The lists shrink with the group below six numbers; a selection beyond them is lost.
    const int items = voci(corrente_);
    // Valid positions run from 0 to items - 1. Going from six numbers to five leaves 6 items, so a
    // selection at position 6 becomes kVuoto while one at 5 stays.
    if (gr.min >= items) gr.min = kVuoto;
    if (gr.max >= items) gr.max = kVuoto;
    // An emptied group returns to blank lists, replacing any kVuoto set just above, and hides its
    // line even if it is current.
    if (gr.numeri.empty()) {
        gr.min = gr.max = 0;
        gr.linea = false;
    }
}

// Picks in a disabled list or beyond its last item are ignored. The minimum is not compared with
// the maximum here; that waits for lasciaMinimo or lasciaMassimo. The group number must already be
// within 1..6.
void EditorSezioni::scegliMinimo(int g, int pos) {
    if (abilitato(g) && pos >= 0 && pos < voci(g)) g_(g).min = pos;
}

void EditorSezioni::scegliMassimo(int g, int pos) {
    if (abilitato(g) && pos >= 0 && pos < voci(g)) g_(g).max = pos;
}

// The list being left gives way: this one clears the minimum and lasciaMassimo the maximum, so
// with 3 over 2 the result depends on which list loses the focus. A maximum of 0 or kVuoto never
// conflicts.
bool EditorSezioni::lasciaMinimo(int g) {
    Gruppo& gr = g_(g);
    if (gr.max <= 0 || valoreConteggio(gr.min) <= gr.max) return false;
    gr.min = 0;
    return true;
}

bool EditorSezioni::lasciaMassimo(int g) {
    Gruppo& gr = g_(g);
    if (gr.max <= 0 || valoreConteggio(gr.min) <= gr.max) return false;
    gr.max = 0;
    return true;
}

// Adds to the groups already held, so caricaControlli calls it on a newly built editor.
void EditorSezioni::carica(const Condizioni& c, const std::vector<int>& giocati) {
    const int groups = std::clamp(static_cast<int>(c.nSezioni), 0, kGruppi);
    for (int g = 1; g <= groups; ++g) {
        // spunta works on the current group, so each group must be selected before its numbers are
        // added. This is also why the last one loaded ends up current.
        seleziona(g);
        const std::size_t gs = static_cast<std::size_t>(g);
        // The row ends at its first zero or at the last place; the bound is tested first, so
        // nothing past the row is read. Numbers that are no longer played are passed over without
        // ending the scan.
        for (std::size_t j = 1; j <= kPosti && c.sezioni(gs, j) > 0; ++j) {
            const int n = static_cast<int>(c.sezioni(gs, j));
            if (std::find(giocati.begin(), giocati.end(), n) != giocati.end()) spunta(n, true);
        }
        Gruppo& gr = g_(g);
        const int n = static_cast<int>(gr.numeri.size());
        const int last = voci(g) - 1;
        // A stored bound can exceed what the group still holds, so it is cut to its count and to
        // the last list item: a minimum of 6 on a group reduced to two numbers becomes 2.
        gr.min = std::min({n, static_cast<int>(c.sezMin(gs)), last});
        gr.max = std::min({n, static_cast<int>(c.sezMax(gs)), last});
    }
    if (groups == 0) seleziona(1);
}

void EditorSezioni::pulisci() {
    for (Gruppo& gr : gruppi_)
        gr = Gruppo{};
    seleziona(1);
}

// Groups without bounds take no slot, so groups 2 and 5 become 1 and 2 if the others have none.
// The bounds are not compared with each other here.
void EditorSezioni::impacca(Condizioni& c) const {
    std::size_t n = 0;
    for (const Gruppo& gr : gruppi_) {
        const int min = valoreConteggio(gr.min);
        const int max = valoreConteggio(gr.max);
        if (min == 0 && max == 0) continue;
        ++n;
        c.sezMin(n) = static_cast<Byte>(min);
        c.sezMax(n) = static_cast<Byte>(max);
        // The whole row is written, with zeros after the last number, so that nothing from an
        // earlier, longer group remains and carica finds the end.
        for (std::size_t p = 1; p <= kPosti; ++p)
            c.sezioni(n, p) = p <= gr.numeri.size() ? gr.numeri[p - 1] : 0;
    }
    c.nSezioni = static_cast<Long>(n);
}

// ------------------------------------------------------------------ the window's controls

bool Controlli::fissoSpuntato(int n) const {
    return std::find(fisso.begin(), fisso.end(), n) != fisso.end();
}

QString testoVoce(int n) {
    return n < 10 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

std::optional<std::pair<int, int>> sommeEstreme(const std::vector<int>& giocati) {
    if (giocati.size() < 6) return std::nullopt;
    // Sorts a copy, so the played numbers may come in any order. For 1 to 7 the six smallest add
    // up to 21 and the six largest to 27.
    std::vector<int> v = giocati;
    std::sort(v.begin(), v.end());
    const int lo = std::accumulate(v.begin(), v.begin() + 6, 0);
    const int hi = std::accumulate(v.end() - 6, v.end(), 0);
    return std::pair{lo, hi};
}

QString testoLabMin(const std::vector<int>& giocati) {
    QString t = QStringLiteral("con i numeri che hai scelto, la somma minima non puo` essere minore di ");
    if (auto s = sommeEstreme(giocati)) t += QString::number(s->first);
    return t;
}

QString testoLabMax(const std::vector<int>& giocati) {
    QString t = QStringLiteral(" la somma massima non puo` essere maggiore di ");
    if (auto s = sommeEstreme(giocati)) t += QString::number(s->second);
    return t;
}

Controlli caricaControlli(const Module1& m) {
    const Condizioni& c = m.cond;
    Controlli k;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(std::clamp(m.nGiocati, 0, 90)); ++i)
        k.giocati.push_back(m.giocati(i));
    std::sort(k.giocati.begin(), k.giocati.end());
    k.cons = {posizioneConteggio(c.consMin), posizioneConteggio(c.consMax)};
    k.inte = {posizioneConteggio(c.intMin), posizioneConteggio(c.intMax)};
    for (std::size_t r = 1; r <= 3; ++r)
        k.somma[r - 1] = {posizioneCampo(c.sommaMin(r), 999), posizioneCampo(c.sommaMax(r), 999)};
    // The inverse of valorePari for counts from 1 up: a count of 2 gives position 3. A stored 0
    // always comes back as the blank item, never as "0". The even maxima skip this step because
    // they are stored as positions.
    auto posPari = [](Long v) { return v <= 0 ? 0 : std::min(static_cast<int>(v) + 1, 7); };
    k.pari = {posPari(c.pariMin), std::clamp(static_cast<int>(c.pariMax), 0, 7)};
    k.distPari = {posPari(c.distPariMin), std::clamp(static_cast<int>(c.distPariMax), 0, 7)};
    k.dist = {posizioneCampo(c.distMin, 99), posizioneCampo(c.distMax, 99)};

    std::size_t box = 0;
    const std::size_t fixed = static_cast<std::size_t>(std::clamp(c.nFissi, 0, kMaxFissi));
    // Walking the played numbers, not the stored ones, puts the boxes in ascending order and drops
    // fixed numbers that are not played; the break gives each played entry at most one box.
    for (int n : k.giocati) {
        for (std::size_t f = 1; f <= fixed && box < kMaxFissi; ++f) {
            if (c.fissi(f) != n) continue;
            k.fisso[box++] = n;
            break;
        }
    }
    k.sezioni.carica(c, k.giocati);
    k.tab = TabDistanze;
    return k;
}

std::optional<Fallimento> lasciaScheda(int tab, Controlli& k, Module1& m) {
    Condizioni& c = m.cond;
    switch (tab) {
    case TabFissi:
        scriviFissi(k, c);
        return std::nullopt;
    case TabConsecutivita: {
        const bool bad = fallisceConteggio(k.cons);
        c.consMax = valoreConteggio(k.cons.max);
        c.consMin = valoreConteggio(k.cons.min);
        return bad ? fallita(tab) : std::nullopt;
    }
    case TabInterruzioni: {
        const bool bad = fallisceConteggio(k.inte);
        c.intMax = valoreConteggio(k.inte.max);
        c.intMin = valoreConteggio(k.inte.min);
        return bad ? fallita(tab) : std::nullopt;
    }
    case TabSomme:
        // The rows are handled in turn, and a failed one is written before the return; the rows
        // after it keep their old model values until a later call.
        for (std::size_t r = 1; r <= 3; ++r) {
            Coppia& p = k.somma[r - 1];
            const bool bad = fallisceCampi(p);
            c.sommaMin(r) = valoreCampo(p.min);
            c.sommaMax(r) = valoreCampo(p.max);
            if (bad) return fallita(tab);
        }
        return std::nullopt;
    case TabPari: {
        const bool bad = fallisceListaPari(k.pari);
        c.pariMax = valoreConteggio(k.pari.max);
        c.pariMin = valorePari(k.pari.min);
        return bad ? fallita(tab) : std::nullopt;
    }
    case TabDistanze:
        // A failed even-distance pair returns before the distance range is checked or written.
        if (scriviDistanzePari(k, c)) return fallita(tab);
        return scriviDistanze(k, c) ? fallita(tab) : std::nullopt;
    default:
        return std::nullopt; // the groups are written by OK only
    }
}

EsitoOk confermaCondizioni(Controlli& k, Module1& m) {
    Condizioni& c = m.cond;
    m.condCambiate = false;
    scriviFissi(k, c);
    // Each tab goes through lasciaScheda, so OK and a tab change follow the same rules. The first
    // failure ends the loop, leaving later tabs, distances and groups unwritten.
    for (int tab : {TabConsecutivita, TabInterruzioni, TabSomme, TabPari}) {
        if (auto f = lasciaScheda(tab, k, m)) {
            k.tab = tab;
            return {false, f};
        }
    }
    // The even distances stop OK; the distance range only keeps it from committing.
    if (scriviDistanzePari(k, c)) {
        k.tab = TabDistanze;
        return {false, Fallimento{TabDistanze}};
    }
    const bool badDist = scriviDistanze(k, c);
    k.sezioni.impacca(c);
    if (badDist) {
        k.tab = TabDistanze;
        return {false, Fallimento{TabDistanze}};
    }
    // Must come after all the writes, the groups included, because it is computed from the stored
    // fields.
    c.condTot = condTotOf(c);
    m.condImpostate = true;
    m.tabCond = k.tab;
    return {true, std::nullopt};
}

// Clears the controls and the model together, so a later load does not bring the old values back.
// Lists return to position 0 and masked fields to kVuoto; the count of fixed numbers or groups
// drops to 0, which is enough to hide their stored entries from a load.
void cancellaScheda(int tab, Controlli& k, Module1& m) {
    Condizioni& c = m.cond;
    switch (tab) {
    case TabFissi:
        k.fisso.fill(0);
        c.nFissi = 0;
        break;
    case TabConsecutivita:
        k.cons = {};
        c.consMin = c.consMax = 0;
        break;
    case TabInterruzioni:
        k.inte = {};
        c.intMin = c.intMax = 0;
        break;
    case TabSomme:
        for (std::size_t r = 1; r <= 3; ++r) {
            k.somma[r - 1] = {kVuoto, kVuoto};
            c.sommaMin(r) = c.sommaMax(r) = 0;
        }
        break;
    case TabPari:
        k.pari = {};
        c.pariMin = c.pariMax = 0;
        break;
    case TabDistanze:
        k.distPari = {};
        k.dist = {kVuoto, kVuoto};
        c.distPariMin = c.distPariMax = c.distMin = c.distMax = 0;
        break;
    case TabSezioni:
        k.sezioni.pulisci();
        c.nSezioni = 0;
        break;
    default:
        break;
    }
}

bool spuntaFisso(int n, bool ticked, Controlli& k, Module1& m) {
    Condizioni& c = m.cond;
    // Keeps nFissi in step with the filled boxes: it drops only when a box was really emptied and
    // grows only when one was filled, so repeating a tick or an untick leaves the count alone.
    if (!ticked) {
        auto at = std::find(k.fisso.begin(), k.fisso.end(), n);
        if (at == k.fisso.end()) return true;
        *at = 0;
        --c.nFissi;
        return true;
    }
    if (k.fissoSpuntato(n)) return true;
    if (c.nFissi >= kMaxFissi) return false;
    auto free = std::find(k.fisso.begin(), k.fisso.end(), 0);
    if (free == k.fisso.end()) return false;
    *free = n;
    ++c.nFissi;
    return true;
}

bool sommaAmmessa(int v, const std::vector<int>& giocati) {
    if (v == kVuoto) return true;
    const auto s = sommeEstreme(giocati);
    // With fewer than six played numbers there are no limits, so any value passes.
    return !s || (v >= s->first && v <= s->second);
}

bool distanzaMassimaAmmessa(int v) {
    return v <= 89;
}

bool distanzaMinimaAmmessa(int v) {
    // The empty field needs its own test because kVuoto is below 1; the maximum's check lets it
    // through as it is, -1 being no more than 89.
    return v == kVuoto || v >= 1;
}

QString messaggioMinMax() {
    return QStringLiteral("Il valore massimo non può essere minore del minimo!");
}

QString messaggioSestoFisso() {
    return QStringLiteral("Non puoi scegliere più di 5 numeri fissi!");
}

QString messaggioSomma(bool minima, const std::vector<int>& giocati) {
    QString t = minima ? QStringLiteral("Con i numeri che hai scelto, la somma minima non ")
                       : QStringLiteral("Con i numeri che hai scelto, la somma massima non ");
    const auto s = sommeEstreme(giocati).value_or(std::pair{0, 0});
    return t + QStringLiteral("puo' essere minore di ") + QString::number(s.first) +
           QStringLiteral(" ne' maggiore di ") + QString::number(s.second);
}

QString messaggioDistanzaMassima() {
    return QStringLiteral("La distanza massima fra due numeri non puo` essere maggiore di 89!");
}

QString messaggioDistanzaMinima() {
    return QStringLiteral("La distanza minima fra due numeri non puo` essere minore di 1!");
}

QString titoloScheda(int tab) {
    static const char* const kTitoli[kTabCondizioni] = {
        "Numeri fissi", "Conse cutivita'", "Interru zioni", "Somme", "Pari e dispari", "Distanze", "Sezioni",
    };
    return tab >= 0 && tab < kTabCondizioni ? QString::fromUtf8(kTitoli[tab]) : QString();
}

QString domandaCancella(int tab) {
    return QStringLiteral("Cancello le condizioni del quadro ") + titoloScheda(tab) + QLatin1Char('?');
}

QString paginaAiuto(int tab) {
    return QStringLiteral("man%1.rtf").arg(tab + 11);
}

VistaScheda vistaScheda(int tab) {
    static constexpr VistaScheda kPerScheda[kTabCondizioni] = {
        {"Fisse", 11},       {"Consecutivita", 12}, {"Interruzioni", 13}, {"Somme", 14},
        {"PariDispari", 15}, {"Distanze", 16},      {"Frequenze", 11},
    };
    // An out-of-range tab is clamped to the first or last entry, whereas titoloScheda returns an
    // empty string for it.
    return kPerScheda[std::clamp(tab, 0, kTabCondizioni - 1)];
}

} // namespace pallisk
