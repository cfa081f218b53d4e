/*
 * Describes the archive views and reads and writes the draws in tblTutto. The views are a fixed
 * table searched by key. The start year becomes a date text that both the archive query and the
 * tblSenal8 copy use as their lower bound, so the two select the same draws. A new draw is checked
 * and sorted, given the next id and then inserted, so bad input throws before the database is
 * touched.
 */
#include "pallisk/core/Archivio.h"

#include <QDate>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace pallisk {

// Built on the first call and returned by reference, so pointers to its entries stay valid. The
// Archivio entry has an empty query, while sorgenteArchivio builds a statement from a start year.
const std::vector<VistaArchivio>& visteArchivio() {
    static const std::vector<VistaArchivio> kViste = {
        {{"Frequenze", "Fisse", "Sezioni"},
         1,
         "SELECT * FROM qryFrequenze",
         "Frequenza dei numeri estratti",
         "icons/frequenze.svg",
         11,
         "mnuFrequenzeArch",
         {},
         {}},
        {{"Ritardi"},
         2,
         "SELECT * FROM qryRitardi",
         "Ritardi numeri estratti",
         "icons/ritardi.svg",
         10,
         "mnuRitardiArch",
         {},
         {}},
        {{"Consecutivita"},
         3,
         "SELECT * FROM qryConsecutivita",
         "Consecutivita",
         "icons/consecutivita.svg",
         12,
         "mnuConsecutivitaArch",
         {},
         {}},
        {{"Interruzioni"},
         4,
         "SELECT * FROM qryInterruzioni",
         "Interruzioni",
         "icons/interruzioni.svg",
         13,
         "mnuInterruzioniArch",
         {},
         {}},
        {{"Somme"}, 5, "SELECT * FROM qrySomme", "Somme", "icons/somme.svg", 14, "mnuSommeArch", {}, {}},
        {{"PariDispari"},
         6,
         "SELECT * FROM qryPari",
         "Presenza numeri pari",
         "icons/paridispari.svg",
         15,
         "mnuPariArch",
         {},
         {}},
        {{"Distanze"},
         8,
         "SELECT * FROM qryDistanzePari",
         "Frequenza delle distanze",
         "icons/distanze.svg",
         16,
         "mnuDistanzeArch",
         "SELECT * FROM qryDistFreq",
         "SELECT * FROM qryDistanzePari"},
        {{"Archivio"},
         kSlotArchivio,
         {},
         "Archivio delle estrazioni",
         "icons/archivio.svg",
         18,
         "mnuEstrazioniArch",
         {},
         {}},
    };
    return kViste;
}

// The match is exact, and several keys can lead to one view: "Fisse" and "Sezioni" both find the
// Frequenze entry. An unknown key gives nullptr, which the caller must check.
const VistaArchivio* vistaDi(const QString& key) {
    for (const VistaArchivio& v : visteArchivio())
        for (const char* k : v.chiavi)
            if (key == QLatin1String(k)) return &v;
    return nullptr;
}

// Clamping keeps the year at four digits, so the text fits the buffer and sorts in date order: 85
// gives "0085-01-01" and 12000 gives "9999-01-01".
std::string primoGennaio(int anno0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-01-01", std::clamp(anno0, 0, 9999));
    return buf;
}

// The comparison is strict: for 2009, a row whose Data is exactly "2009-01-01" is left out.
std::string sorgenteArchivio(int anno0) {
    // The bound is written from a number, never from text the user typed.
    return "SELECT * FROM tblTutto WHERE Data > '" + primoGennaio(anno0) + "'";
}

// Refills tblSenal8 in one transaction, so a failed insert does not leave the table emptied; the
// error is rethrown to the caller after the rollback.
void creaSenal8(db::Database& d, int anno0) {
    d.beginTransaction();
    try {
        d.execute("CREATE TABLE IF NOT EXISTS tblSenal8 (id_estrazione INTEGER, Data TEXT, numero1 INTEGER, "
                  "numero2 INTEGER, numero3 INTEGER, numero4 INTEGER, numero5 INTEGER, numero6 INTEGER, "
                  "jolly INTEGER)");
        // The table may already exist from an earlier call, and without this its old rows would be
        // doubled.
        d.execute("DELETE FROM tblSenal8");
        d.execute("INSERT INTO tblSenal8 (id_estrazione, Data, numero1, numero2, numero3, numero4, numero5, "
                  "numero6, jolly) SELECT id_estrazione, Data, numero1, numero2, numero3, numero4, numero5, "
                  "numero6, jolly FROM tblTutto WHERE Data > ? ORDER BY Data, id_estrazione",
                  {vb::Variant(primoGennaio(anno0))});
        d.commit();
    } catch (...) {
        d.rollback();
        throw;
    }
}

// Works on its own copy and returns it with the six numbers ascending. An impossible date such as
// 30 February throws.
NuovaEstrazione verificata(NuovaEstrazione e) {
    if (!QDate(e.anno, e.mese, e.giorno).isValid()) throw std::invalid_argument("data non valida");
    std::array<int, 7> tutti{};
    std::copy(e.numeri.begin(), e.numeri.end(), tutti.begin());
    tutti[6] = e.jolly;
    for (int n : tutti)
        if (n < 1 || n > 90) throw std::invalid_argument("numero fuori da 1..90");
    // Sorting puts equal values side by side for adjacent_find. The jolly takes part, so a jolly
    // of 40 is refused when 40 is also among the six.
    std::sort(tutti.begin(), tutti.end());
    if (std::adjacent_find(tutti.begin(), tutti.end()) != tutti.end())
        throw std::invalid_argument("numero ripetuto");
    std::sort(e.numeri.begin(), e.numeri.end());
    return e;
}

// With a highest id of 120 this gives 121; an empty table gives 1, because IFNULL turns the
// missing maximum into 0.
long long prossimaEstrazione(db::Database& d) {
    const vb::Variant v = d.scalar("SELECT IFNULL(MAX(id_estrazione), 0) + 1 FROM tblTutto");
    return static_cast<long long>(v.toDouble());
}

long long aggiungiEstrazione(db::Database& d, const NuovaEstrazione& nuova) {
    const NuovaEstrazione e = verificata(nuova);
    const long long id = prossimaEstrazione(d);
    const std::string data =
        QDate(e.anno, e.mese, e.giorno).toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    std::vector<vb::Variant> p{vb::Variant(id), vb::Variant(data)};
    // The values must follow the column list: id, date, six sorted numbers, then the jolly, nine
    // in all.
    for (int n : e.numeri)
        p.emplace_back(n);
    p.emplace_back(e.jolly);
    d.execute(
        "INSERT INTO tblTutto (id_estrazione, Data, numero1, numero2, numero3, numero4, numero5, numero6, "
        "jolly) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        p);
    return id;
}

} // namespace pallisk
