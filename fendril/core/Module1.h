#pragma once
// Fendril's play model: the one module-level state every Fendril window reads and writes (the
// numbers selected on the 90-number grid, the wheels, the chosen system, the stakes and amounts,
// the play's name and whether the development table holds the current play), with the rules
// that need no window: packing the selection, the wheel boxes' rule and the stake rule.

#include <array>
#include <cstdint>
#include <string>

namespace fendril {

// The product title and version the main window's caption begins with.
inline constexpr const char* kTitle = "Fendril v1.0";
// The title of the program's message boxes that name none.
inline constexpr const char* kAppTitle = "Fendril";

// The chosen system: its row of table `schemi` of the scheme library.
struct Sistema {
    std::string nome_tab;    // the name of its row table
    std::uint8_t tipo = 0;   // numbers in each developed row, 1..5
    std::int32_t righe = 0;  // rows of the development
    std::uint8_t numeri = 0; // numbers the player selects, 1..90
};

// The play as last saved or opened.
struct Copia {
    std::array<std::uint8_t, 90> flags{};
    std::array<std::uint8_t, 11> ruote{};
    std::array<std::int64_t, 6> stakes{}; // 1..5 used
    std::string sistema;
    std::int32_t posizione = 0;
};

// Indexes of Importi.
enum Importo { Parziale = 0, Estratto = 1, Ambo = 2, Terno = 3, Quaterna = 4, Cinquina = 5, Totale = 6 };

struct Module1 {
    std::string Percorso; // the program folder with one trailing separator
    // Entry i: i + 1 when number i + 1 is selected, else 0.
    std::array<std::uint8_t, 90> Selezione{};
    // Entry i: 1 when number i + 1 is selected, else 0.
    std::array<std::uint8_t, 90> Segnati{};
    // The selected numbers in ascending order, then zeros (Compattanumeri).
    std::array<std::uint8_t, 90> Compattati{};
    // The wheel boxes: 0 "Tutte", 1 "Venezia" .. 10 "Bari"; box j (1..10) is wheel 11 - j of the
    // draw archive.
    std::array<std::uint8_t, 11> RuoteScelte{};
    Sistema SistemaScelto;
    // Lire: 0 Parziale, 1..5 the stakes, 6 Totale. 64-bit: the amounts are never capped.
    std::array<std::int64_t, 7> Importi{};
    std::string NomeGiocata;
    std::string NomeSistema;
    std::int32_t PosizioneSistema = 0;
    bool Sviluppato = false; // the development table holds the development of the current play
    std::string UltimaCartella;
    bool Caricamento = false;
    bool Annullato = false;
    Copia CopiaSalvata;
    // The print-settings window's own symbol counter, kept while the program runs.
    std::uint8_t ContatoreSimbolo = 0;
    // The slip offsets last read from "stampa.dat".
    std::int16_t StampaX = 0;
    std::int16_t StampaY = 0;

    // Packs Selezione into Compattati: every non-zero entry, in index order, from index 0;
    // zeros after them.
    void Compattanumeri();
    // How many numbers Compattati holds.
    int packedCount() const;
};

Module1& model();
// A model as before start-up (tests start every run afresh).
void resetModelForTests();

// ---- The wheel boxes
inline constexpr int kTutte = 0;
inline constexpr int kWheelBoxes = 11;
// The captions of the wheel boxes.
inline constexpr const char* kWheelNames[kWheelBoxes] = {"Tutte",   "Venezia",  "Torino", "Roma",
                                                         "Palermo", "Napoli",   "Milano", "Genova",
                                                         "Firenze", "Cagliari", "Bari"};

struct WheelBoxes {
    std::array<bool, kWheelBoxes> ticked{};
    std::array<bool, kWheelBoxes> enabled{true, true, true, true, true, true, true, true, true, true, true};
};
// The boxes after box `index` changed to what `boxes` holds: all ten single wheels ticked become
// "Tutte" (the ten unticked and disabled); "Tutte" ticked unticks and disables the ten, unticked
// enables them again (they stay unticked).
WheelBoxes wheelRule(WheelBoxes boxes, int index);
// The wheels the stakes are played on: the sum of RuoteScelte (1 for "Tutte").
int countedWheels(const std::array<std::uint8_t, 11>& ruote);

// ---- Stakes and amounts
inline constexpr std::int64_t kMaxStake = 50000;
inline constexpr std::int64_t kStakeStep = 50;
// The stake a box's text gives: a number of the regional settings, rounded to a whole number of
// lire (halves to even); 0 when it is no number or lies outside 0..50000; else rounded down to a
// multiple of 50. A formatted amount ("£1.000") is no number.
std::int64_t acceptStake(const std::string& text);
// An amount as the boxes show it: "£#,##0;(£#,##0)" with the regional thousands separator.
std::string formatLire(std::int64_t lire);
// Parziale = the sum of the five stakes times the wheels; Totale = Parziale times the rows.
void computeTotals(std::array<std::int64_t, 7>& importi, int wheels, std::int64_t righe);

} // namespace fendril
