/*
 * Supplies the print windows with numbered rows, their text and the checks of the range boxes.
 * Rows from the screen and from a file come in the same form, two functions over a position from
 * 0, so printing need not know the source. The box functions all read text through valoreCasella:
 * leaving a box corrects it, and intervalloAccettato gives the final verdict.
 */
#include "pallisk/outputs/Stampa.h"

#include "db/database.h"
#include "db/statement.h"

#include <QLocale>

#include <cctype>
#include <memory>

namespace pallisk {

RigheStampa righeSchermo(const RigheSviluppo& righe) {
    RigheStampa r;
    r.n = righe.n;
    r.riga = righe.riga;
    r.numero = [](long long k) { return k + 1; };
    return r;
}

RigheStampa righeFile(const std::string& path, const std::string& connect) {
    // A development file holds at most kMaxRigheSviluppo rows of seven small numbers: read once.
    auto rows = std::make_shared<std::vector<std::array<int, 7>>>();
    db::Database d = db::Database::open(path, connect);
    db::Statement s =
        d.prepare("SELECT num1, num2, num3, num4, num5, num6, Sestina FROM Sviluppo ORDER BY rowid");
    while (s.step()) {
        std::array<int, 7> v{};
        for (int i = 0; i < 7; ++i)
            v[static_cast<std::size_t>(i)] = static_cast<int>(s.columnInt64(i));
        rows->push_back(v);
    }
    RigheStampa r;
    r.n = static_cast<long long>(rows->size());
    // Both functions share ownership of `rows`, which therefore outlives this call and the
    // database connection.
    r.riga = [rows](long long k) {
        const auto& v = (*rows)[static_cast<std::size_t>(k)];
        return std::array<int, 6>{v[0], v[1], v[2], v[3], v[4], v[5]};
    };
    r.numero = [rows](long long k) {
        return static_cast<long long>((*rows)[static_cast<std::size_t>(k)][6]);
    };
    return r;
}

std::string testoRiga(const std::array<int, 6>& numeri) {
    std::string t;
    for (int n : numeri) {
        if (!t.empty()) t += ' ';
        t += std::to_string(n);
    }
    return t;
}

std::string migliaia(long long n) {
    if (n == 0) return {};
    QLocale l;
    // The default options include group separators, even if the program's default locale was set
    // to omit them.
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l.toString(n).toStdString();
}

std::optional<long long> valoreCasella(const std::string& testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '_'))
        ++i;
    long long v = 0;
    bool digits = false;
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])) != 0; ++i) {
        // Tested before the multiplication, so the value stays at twelve digits at most and cannot
        // overflow; a thirteenth digit refuses the text, unless the leading ones are zeros.
        if (v > 99'999'999'999LL) return std::nullopt;
        v = v * 10 + (testo[i] - '0');
        digits = true;
    }
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '_'))
        ++i;
    if (!digits || i != testo.size()) return std::nullopt;
    return v;
}

std::string lasciaDa(const std::string& da, const std::string& a) {
    std::optional<long long> v = valoreCasella(da);
    const std::optional<long long> va = valoreCasella(a);
    // "Da:" 9 with "A:" 5 becomes 5. The test for 0 comes after, so an "A:" of 0 still ends as 1.
    if (v && va && *v > *va) v = va;
    if (!v || *v == 0) v = 1; // an empty box reads as 0
    return std::to_string(*v);
}

std::string lasciaA(const std::string& a, const std::string& da, long long stampaA) {
    long long v = valoreCasella(a).value_or(0);
    if (const std::optional<long long> vd = valoreCasella(da); vd && v < *vd) v = *vd;
    // The upper limit is applied last and wins: "Da:" 50, "A:" 10 and a limit of 40 give 40, a
    // range that intervalloAccettato then refuses.
    if (v > stampaA) v = stampaA;
    return std::to_string(v);
}

std::optional<Intervallo> intervalloAccettato(const std::string& da, const std::string& a,
                                              long long conteggio) {
    const std::optional<long long> vd = valoreCasella(da);
    const std::optional<long long> va = valoreCasella(a);
    if (!vd || !va || *va < *vd || *vd < 1 || *vd > conteggio || *va > conteggio) return std::nullopt;
    return Intervallo{*vd, *va};
}

} // namespace pallisk
