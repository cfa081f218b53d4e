#pragma once
// Pallisk's working state for the life of the program: the program folder and the settings of
// "sen8.ini", the played numbers of the board, the condition set, the state of the development,
// the flags of the tool windows that are open and the slots of the archive views. Every window
// reads and writes the members directly by name; the functions below are the model's small shared
// procedures. A freshly constructed Module1 is all zero, empty and false, as the program is before
// start-up.
//
// Conventions kept from the original program:
// - arrays keep their declared index ranges (giocati 0..91, fissi 0..5, sommaMin 1..3, sezioni
//   groups 1..6 by positions 1..90); index 0 of a 1-based dimension is unused;
// - the loosely typed numbers of the model are 32-bit here: every value fits;
// - `pariMax` and `distPariMax` hold a list position: 0 not set, k + 1 at most k.

#include "vb/model.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pallisk {

using namespace vb::modeltypes;

// The conditions a development tests each sestina against; every bound uses 0 for not set.
struct Condizioni {
    Long nFissi = 0;         // 0..5 fixed numbers, in fissi(1..nFissi)
    Arr<Integer, 5> fissi{}; // the fixed numbers
    Long consMin = 0;        // consecutive pairs (neighbours differing by 1)
    Long consMax = 0;
    Long intMin = 0; // interruptions (neighbours differing by more than 1)
    Long intMax = 0;
    Arr<Long, 3> sommaMin{}; // up to three ranges of the sum of the six numbers
    Arr<Long, 3> sommaMax{};
    Long pariMin = 0;     // least count of even numbers
    Long pariMax = 0;     // list position: k + 1 = at most k even numbers
    Long distPariMin = 0; // even differences between neighbours, encoded as pariMin/pariMax
    Long distPariMax = 0;
    Long distMin = 0; // least and greatest difference between neighbours, 1..89
    Long distMax = 0;
    Arr2<Long, 6, 90> sezioni; // group g: its numbers from position 1, ended by 0
    Long nSezioni = 0;         // groups in use, packed from group 1
    Arr<Byte, 6> sezMin{};     // least and most numbers of a group in a sestina (sezMax 0: none)
    Arr<Byte, 6> sezMax{};
    Long condTot = 0; // sum of the values above: > 0 means conditions are set
};

// The seven entries of the main window's menu "&Condizioni...", in menu order.
enum class CondMenu { Fissi, Consecutivita, Interruzioni, Somme, Pari, Distanze, Sezioni, Count };
using CondMenuChecks = std::array<bool, static_cast<std::size_t>(CondMenu::Count)>;

// The eight archive views, each with its slot of `vista` (1..8).
inline constexpr int kViste = 8;

struct Module1 {
    // ---- Program folder and the settings of "sen8.ini" (rows 1..15 of tab_ini)
    String percorso;         // the program folder, ending with the separator
    Long prezzo = 0;         // 1: price of one sestina, lire
    String fileSqd;          // 2: a file name, shown only in a hidden label of the settings window
    Long usaDefault = 0;     // 3: the hidden "Usa come default" box
    Long anno0 = 0;          // 4: first year of the working draw table and of the archive view
    Long origX = 0;          // 5: bet-slip print origin X, twips
    Long origY = 0;          // 6: bet-slip print origin Y, twips
    Long distOriz = 0;       // 7: horizontal distance between slip marks, twips
    Long distVert = 0;       // 8: vertical distance between slip marks, twips
    Long stampaConcorso = 0; // 9: the hidden "Stampa concorso e data" box
    Long coloreAlto1 = 0;    // 10..12: the board's side menu (upper, lower gradient, text)
    Long coloreBasso1 = 0;
    Long coloreFont1 = 0;
    Long coloreAlto2 = 0; // 13..15: the development window's side menu
    Long coloreBasso2 = 0;
    Long coloreFont2 = 0;

    // ---- Board
    Arr<Integer, 91> giocati{}; // 1..nGiocati the played numbers
    Long nGiocati = 0;          // marked numbers, 0..90
    Arr<Long, 4> colori{};      // button face, 3D highlight, window, highlight, highlight text
    Long nIntegrale = 0;        // size of the integral development

    // ---- Conditions
    Condizioni cond;
    bool condCambiate = false;  // the board changed while conditions were set
    bool condImpostate = false; // the set was cleared or committed since start-up (else never set)
    Long tabCond = 0;           // the tab the conditions window opens on, 0..6

    // ---- Development
    Long garanzia = 0;                       // 3..6, 6 = integral
    std::vector<std::array<Byte, 6>> sestOk; // kept sestine; row r is sestOk[r - 1]
    Long nSestOk = 0;
    Long totSestine = 0;   // sestine of the development on screen; 0 = none
    Byte stopSviluppo = 0; // the development window stops its own loop
    String fileCorrente;   // the current system file

    // ---- Open windows
    bool condAperto = false;
    bool svilAperto = false;
    bool soloAnimazione = false; // the next wait window shows only the animation
    bool annullaAttesa = false;  // "&Annulla" of the wait window was pressed

    // ---- Archive views
    std::array<QPointer<QObject>, kViste + 1> vista{}; // slots 1..8: grid windows
    String dbVista;
    String sqlVista;

    // ---- Checking
    Arr<Integer, 6> vincente{};
};

// The one model of the program.
Module1& model();
// A model as before start-up (tests start every run afresh).
void resetModelForTests();

// The first value when it is <= the second, else the second (equal values give the first).
template <class T> const T& Minimo(const T& a, const T& b) {
    return a <= b ? a : b;
}
// The first value when it is >= the second, else the second.
template <class T> const T& Massimo(const T& a, const T& b) {
    return a >= b ? a : b;
}
// n! as a floating value; 1 for n = 0 (and for a negative n, whose product is empty).
double Fattoriale(int n);
// The number of k-combinations of n: n (n - 1) .. (n - k + 1) / k!, 0 when 0 <= n < k.
double Combinazioni(int n, int k);
// Rounds Combinazioni to a 32-bit integer, as its callers store it.
Long CombinazioniLong(int n, int k);
// 1 for a true (non-zero) value, 0 for false, empty or null.
int UnoSeVero(const vb::Variant& v);
inline int UnoSeVero(long long v) {
    return v != 0 ? 1 : 0;
}

// The check marks of the menu "&Condizioni...": an entry is checked when its values add up to
// more than 0.
CondMenuChecks condMenuChecks(const Condizioni& c);
// The sum condTot is kept as: every count and bound of the set and nSezioni.
Long condTotOf(const Condizioni& c);
// Clears every count and bound, the section groups and condTot; fissi's entries stay (with
// nFissi 0 they are not read), as do condCambiate and tabCond. The caller sets the menu's check
// marks from condMenuChecks (all unchecked after this). The set counts as set from now on
// (condImpostate).
void AzzeraCondizioni(Module1& m);

} // namespace pallisk
