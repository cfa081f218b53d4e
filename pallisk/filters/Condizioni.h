#pragma once
// The rules of the conditions window, without widgets: what its controls hold, how they map onto
// the condition set of the model (with the list-position encoding of the even-number maxima), the
// minimum/maximum checks, the writes when a tab is left, "Cancella" per tab, the fixed numbers'
// boxes and the commit of "OK". The section groups' editor keeps its own invariants
// (EditorSezioni). The window copies its controls into a Controlli, runs these rules and shows
// the Controlli back.

#include "pallisk/core/Module1.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace pallisk {

// The tabs of the window, in order.
enum TabCondizioni {
    TabFissi,
    TabConsecutivita,
    TabInterruzioni,
    TabSomme,
    TabPari,
    TabDistanze,
    TabSezioni
};
inline constexpr int kTabCondizioni = 7;
inline constexpr int kGruppi = 6;
inline constexpr int kMaxFissi = 5;
// A masked field with no digits, or a drop-down list without a selection.
inline constexpr int kVuoto = -1;

// A minimum and a maximum as their controls hold them: list positions for the drop-down lists,
// field values (kVuoto when empty) for the masked fields.
struct Coppia {
    int min = 0;
    int max = 0;
    bool operator==(const Coppia&) const = default;
};

// The section groups of the tab "Sezioni". The check list shows the played numbers; its ticks
// are always the members of the current group. Each group's hit lists offer " " (not set) and
// "1" .. min(n, 6) for its n numbers; a position of kVuoto is a list whose selected item was
// removed (not set).
class EditorSezioni {
  public:
    struct Gruppo {
        std::vector<int> numeri; // ascending, as the sorted list shows them
        int min = 0;             // positions of cmbSezMin and cmbSezMax
        int max = 0;
        bool linea = false; // linGruppo shown
        bool operator==(const Gruppo&) const = default;
    };

    EditorSezioni();

    // The group g (1..6).
    const Gruppo& gruppo(int g) const { return gruppi_[static_cast<std::size_t>(g - 1)]; }
    int corrente() const { return corrente_; }
    // The items of group g's hit lists, " " included: 1 + min(n, 6).
    int voci(int g) const;
    // The hit lists of group g are enabled while it holds numbers.
    bool abilitato(int g) const { return !gruppo(g).numeri.empty(); }
    // Whether number n shows ticked in the check list (a member of the current group).
    bool spuntato(int n) const;

    // Makes group g current: its line shows, the lines of the other empty groups hide.
    void seleziona(int g);
    // The user ticks (or unticks) number n in the check list: it joins (or leaves) the current
    // group, and the hit lists grow to 6 with it or shrink below 6.
    void spunta(int n, bool ticked);
    // The user picks an item of a hit list.
    void scegliMinimo(int g, int pos);
    void scegliMassimo(int g, int pos);
    // A hit list losing the focus: true when the minimum exceeds a set maximum, which then puts
    // the list being left back to " " (the caller shows the message).
    bool lasciaMinimo(int g);
    bool lasciaMassimo(int g);

    // Rebuilds the groups from the model (only the played numbers join them); the last group
    // loaded stays current, group 1 when there is none.
    void carica(const Condizioni& c, const std::vector<int>& giocati);
    // Empties every group and selects group 1.
    void pulisci();
    // The groups that have a minimum or a maximum, renumbered from 1 in button order, into
    // nSezioni, sezioni, sezMin and sezMax.
    void impacca(Condizioni& c) const;

  private:
    Gruppo& g_(int g) { return gruppi_[static_cast<std::size_t>(g - 1)]; }
    std::array<Gruppo, kGruppi> gruppi_{};
    int corrente_ = 1;
};

// What the window's controls hold.
struct Controlli {
    std::vector<int> giocati;           // the items of lstGiocati and lstIniziale, ascending
    std::array<int, kMaxFissi> fisso{}; // txtFisso(1..5): the number shown, 0 when hidden
    Coppia cons;                        // cmbConsMin/Max: positions 0..5 (position k = k)
    Coppia inte;                        // cmbIntMin/Max
    std::array<Coppia, 3> somma{{{kVuoto, kVuoto}, {kVuoto, kVuoto}, {kVuoto, kVuoto}}};
    Coppia pari;                 // cmbMinPari/MaxPari: positions 0..7 (position k + 1 = k)
    Coppia distPari;             // cmbDistPariMin/Max
    Coppia dist{kVuoto, kVuoto}; // mskDistMin/Max
    EditorSezioni sezioni;
    int tab = TabDistanze; // the current tab

    // Whether number n is ticked in lstGiocati: it shows in a box.
    bool fissoSpuntato(int n) const;
};

// The item text of a played number: a blank before it below 10, so the sorted texts are in
// numeric order.
QString testoVoce(int n);
// The smallest and largest sum six of the played numbers can make; none with fewer than six.
std::optional<std::pair<int, int>> sommeEstreme(const std::vector<int>& giocati);
// The captions of labMin and labMax.
QString testoLabMin(const std::vector<int>& giocati);
QString testoLabMax(const std::vector<int>& giocati);

// The controls as Load shows the model: every field by the mapping, the fixed numbers among
// the played ones ticked in ascending order, the groups rebuilt, tab 5 current.
Controlli caricaControlli(const Module1& m);

// A failed minimum/maximum check: the tab to show again (its maximum has been cleared).
struct Fallimento {
    int tab = 0;
};

// Leaving tab `tab`: checks its pairs and writes its fields into the model (the fixed numbers
// when there are any; the groups never). A failed pair clears its maximum, is still written,
// and ends the checks: its tab is returned.
std::optional<Fallimento> lasciaScheda(int tab, Controlli& k, Module1& m);

// What OK did: committed (the window unloads) or the tab of the first failed check.
struct EsitoOk {
    bool confermato = false;
    std::optional<Fallimento> fallimento;
};
// OK: writes every field, packs the groups and, when every check passed, computes condTot, sets
// condCambiate false and tabCond to the current tab. A failed distance pair does not stop the
// writes but keeps OK from committing.
EsitoOk confermaCondizioni(Controlli& k, Module1& m);

// "Cancella" answered Yes on tab `tab`: clears that tab's controls and fields.
void cancellaScheda(int tab, Controlli& k, Module1& m);

// The tick event of lstGiocati. Ticking a sixth number is refused (false: the caller shows the
// message and the tick is undone); a tick fills the lowest free box, an untick empties its box.
bool spuntaFisso(int n, bool ticked, Controlli& k, Module1& m);

// A sum field losing the focus with the value v (kVuoto when empty): false when v lies outside
// the possible sums (the caller shows sommaFuoriLimiti and empties the field).
bool sommaAmmessa(int v, const std::vector<int>& giocati);
// The largest distance above 89, or the smallest below 1 (an empty field passes).
bool distanzaMassimaAmmessa(int v);
bool distanzaMinimaAmmessa(int v);

// The messages of the window.
QString messaggioMinMax();
QString messaggioSestoFisso();
QString messaggioSomma(bool minima, const std::vector<int>& giocati);
QString messaggioDistanzaMassima();
QString messaggioDistanzaMinima();
QString domandaCancella(int tab);
// The caption of tab `tab`.
QString titoloScheda(int tab);
// The help page of tab `tab`: "man11.rtf" .. "man17.rtf".
QString paginaAiuto(int tab);
// The archive view and the toolbar button that fit tab `tab`.
struct VistaScheda {
    const char* chiave;
    int pulsante;
};
VistaScheda vistaScheda(int tab);

} // namespace pallisk
