#pragma once
// The draw archive "estraz.mdb": every draw in tblTutto, the working table tblSenal8 with the
// draws dated after 1 January of the first year, and the archive views shown over them. Dates
// are stored as "yyyy-mm-dd" texts, so they compare in date order as texts.

#include "db/database.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace pallisk {

// One archive view: the keys that open it, its slot of `vista`, its record source, caption,
// icon file, toolbar button and menu entry, and for the distances view the two sources its
// options switch between.
struct VistaArchivio {
    std::vector<const char*> chiavi;
    int slot = 0;
    std::string sorgente; // empty for the draw archive: see sorgenteArchivio
    const char* titolo = "";
    const char* icona = ""; // in the program folder
    int bottone = 0;
    const char* menu = "";
    std::string distanze;
    std::string distpari;
};

// The eight views; the draw archive is the one in slot 7.
const std::vector<VistaArchivio>& visteArchivio();
// The view a key opens; null for a key that names none.
const VistaArchivio* vistaDi(const QString& key);
inline constexpr int kSlotArchivio = 7;

// The draw-archive view's record source: the draws of tblTutto dated after 1 January of
// `anno0`, which the view edits in place.
std::string sorgenteArchivio(int anno0);
// "yyyy-01-01" of a year, the bound that tblSenal8 starts after.
std::string primoGennaio(int anno0);

// Rebuilds tblSenal8 from tblTutto with the draws dated after 1 January of `anno0`, in one
// transaction: a failure (db::Error) leaves the old table as it was.
void creaSenal8(db::Database& d, int anno0);

// A draw to add: the date, the six numbers (any order) and the jolly.
struct NuovaEstrazione {
    int anno = 0, mese = 0, giorno = 0;
    std::array<int, 6> numeri{};
    int jolly = 0;
};
// The numbers ascending. Throws std::invalid_argument when a number is not 1 to 90, two of the
// seven are equal or the date does not exist.
NuovaEstrazione verificata(NuovaEstrazione e);
// The next draw's number: the highest id_estrazione of tblTutto plus 1 (1 for an empty table).
long long prossimaEstrazione(db::Database& d);
// Adds the draw to tblTutto (checked and sorted as by verificata, every value bound) and
// returns its number.
long long aggiungiEstrazione(db::Database& d, const NuovaEstrazione& e);

} // namespace pallisk
