/*
 * Builds the dream-book's queries and the texts shown with their results. smorfiaSearch picks one
 * of three statements, turns the typed patterns into GLOB patterns and binds them as parameters.
 * It runs nothing itself: the caller gets the statement and, if asked for, a fault.
 */
#include "fendril/core/Smorfia.h"

#include "db/database.h"

#include <QString>

namespace fendril {

namespace {

bool hasWildcard(const std::string& s) {
    return s.find_first_of("*?#[") != std::string::npos;
}

bool isWholeNumber(const std::string& s) {
    if (s.empty()) return true; // an empty box finds nothing
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

SmorfiaQuery smorfiaSearch(const std::string& numero, const std::string& descrizione, bool byText, bool both,
                           SmorfiaFault* fault) {
    const bool numberUsed = both || !byText;
    // The fault is only reported; the query is built all the same. "12a" gives NotANumber, while
    // "1*" and an empty box do not.
    if (fault)
        *fault = numberUsed && !hasWildcard(numero) && !isWholeNumber(numero) ? SmorfiaFault::NotANumber
                                                                              : SmorfiaFault::None;
    SmorfiaQuery q;
    if (both) {
        q.sql = "SELECT * FROM smorfia WHERE descrizione GLOB ? AND CAST(numero AS TEXT) GLOB ? "
                "ORDER BY descrizione";
        // The order follows the question marks in the statement: description first, then number.
        q.params = {db::accessLikeToSql(descrizione), db::accessLikeToSql(numero)};
    } else if (!byText) {
        q.sql = "SELECT * FROM smorfia WHERE CAST(numero AS TEXT) GLOB ? ORDER BY descrizione";
        q.params = {db::accessLikeToSql(numero)};
    } else {
        q.sql = "SELECT * FROM smorfia WHERE descrizione GLOB ? ORDER BY descrizione";
        q.params = {db::accessLikeToSql(descrizione)};
    }
    return q;
}

std::string smorfiaCaption(long long found) {
    if (found <= 0) return "Nessun argomento associato";
    if (found == 1) return "1 argomento associato";
    return std::to_string(found) + " argomenti associati";
}

std::string raiseFirst(const std::string& text) {
    // QString is used because a UTF-8 letter may take several bytes: "è" becomes "È" as one
    // character.
    QString t = QString::fromStdString(text);
    if (t.isEmpty()) return text;
    t[0] = t[0].toUpper();
    return t.toStdString();
}

} // namespace fendril
