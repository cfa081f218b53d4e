#pragma once
// The grid window's filter: a small expression language of its own, turned into an SQL condition
// whose literals are all bound, so that nothing the user types reaches the statement as text.
//
//   espressione := termine { OR termine }
//   termine     := fattore { AND fattore }
//   fattore     := NOT fattore | "(" espressione ")" | campo operatore valore
//   campo       := a field name of the view, bare or in [brackets]
//   operatore   := = <> < > <= >= LIKE
//   valore      := a number, or a text in '...' or "..." (a doubled quote stands for itself)
//
// LIKE takes the archive's patterns: * any text, ? one character, # one digit. Keywords and field
// names are matched without regard to case.

#include "vb/variant.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <vector>

namespace pallisk {

// An expression that is not of the language, or names a field the view lacks; what() is the
// message shown to the user.
class FiltroNonValido : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct CondizioneSql {
    std::string sql; // with ? for each value, field names quoted
    std::vector<vb::Variant> valori;
};

// The condition of `testo` over a view whose fields are `campi`. Throws FiltroNonValido.
CondizioneSql traduciFiltro(const QString& testo, const QStringList& campi);

} // namespace pallisk
