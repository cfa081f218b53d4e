/*
 * Turns the filter text into an SQL condition in two passes: tokens() cuts it into a token list,
 * then Parser walks that list by recursive descent and builds the SQL as it reads, with no tree in
 * between. The parsing methods share one cursor, pos_, and pass down one list of values; a value
 * is appended when its ? is written, so both keep the same left-to-right order. Bad input, from an
 * unclosed quote to an unknown field, ends in FiltroNonValido. An empty text is refused too,
 * because a comparison must start with a field name.
 */
#include "pallisk/outputs/Filtro.h"

#include "db/database.h"

#include <cstddef>

namespace pallisk {

namespace {

struct Token {
    enum Kind { Parola, Campo, Numero, Testo, Simbolo, Fine } kind = Fine;
    QString text;
};

// The list ends with a Fine token even for an empty text. The parser relies on it: Fine matches no
// keyword, symbol, field or value, so pos_ stops there and t_[pos_] stays in range.
std::vector<Token> tokens(const QString& s) {
    std::vector<Token> out;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'[') {
            const qsizetype e = s.indexOf(u']', i + 1);
            if (e < 0) throw FiltroNonValido("Manca la parentesi quadra di chiusura.");
            out.push_back({Token::Campo, s.mid(i + 1, e - i - 1)});
            i = e + 1;
        } else if (c == u'\'' || c == u'"') {
            QString text;
            qsizetype k = i + 1;
            for (;;) {
                if (k >= s.size()) throw FiltroNonValido("Manca la virgoletta di chiusura.");
                if (s[k] == c) {
                    // A doubled quote adds one quote and the scan goes on: 'l''uno' gives l'uno.
                    // The other kind of quote is plain text here.
                    if (k + 1 < s.size() && s[k + 1] == c) {
                        text += c;
                        k += 2;
                        continue;
                    }
                    break;
                }
                text += s[k++];
            }
            out.push_back({Token::Testo, text});
            i = k + 1;
        } else if (c.isDigit() ||
                   ((c == u'-' || c == u'.' || c == u',') && i + 1 < s.size() && s[i + 1].isDigit())) {
            // Digits and marks are taken greedily, so 1.2.3 becomes one token here and is refused
            // later, when confronto converts it.
            qsizetype k = i + 1;
            while (k < s.size() && (s[k].isDigit() || s[k] == u'.' || s[k] == u','))
                ++k;
            out.push_back({Token::Numero, s.mid(i, k - i)});
            i = k;
        } else if (c.isLetter() || c == u'_') {
            qsizetype k = i + 1;
            while (k < s.size() && (s[k].isLetterOrNumber() || s[k] == u'_'))
                ++k;
            out.push_back({Token::Parola, s.mid(i, k - i)});
            i = k;
        } else {
            static const QStringList kDue = {QStringLiteral("<>"), QStringLiteral("<="),
                                             QStringLiteral(">=")};
            const QString two = s.mid(i, 2);
            // The two-character operators are tried first; otherwise <= would come out as < and =,
            // and the parser would meet = where it wants a value.
            if (kDue.contains(two)) {
                out.push_back({Token::Simbolo, two});
                i += 2;
            } else if (QStringLiteral("=<>()").contains(c)) {
                out.push_back({Token::Simbolo, QString(c)});
                ++i;
            } else {
                throw FiltroNonValido(QStringLiteral("Carattere non ammesso: %1").arg(c).toStdString());
            }
        }
    }
    out.push_back({Token::Fine, {}});
    return out;
}

class Parser {
  public:
    Parser(std::vector<Token> t, const QStringList& campi) : t_(std::move(t)), campi_(campi) {}

    CondizioneSql run() {
        CondizioneSql c;
        c.sql = espressione(c.valori, 0);
        // The grammar stops at the first token it cannot use. Without this check, a = 1 b = 2
        // would pass as a = 1 and lose the rest.
        if (t_[pos_].kind != Token::Fine) throw FiltroNonValido("Espressione non valida dopo la fine.");
        return c;
    }

  private:
    static constexpr int kProfonditaMassima = 64;

    bool parola(const char* w) const {
        return t_[pos_].kind == Token::Parola &&
               t_[pos_].text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool simbolo(const char* s) const {
        return t_[pos_].kind == Token::Simbolo && t_[pos_].text == QLatin1String(s);
    }

    // No parentheses are added around the parts: OR binds looser than AND in SQL as in this
    // grammar, so the flat text keeps its meaning. Chains of OR and AND loop at the same depth;
    // NOT and ( go one deeper.
    std::string espressione(std::vector<vb::Variant>& v, int depth) {
        if (depth > kProfonditaMassima) throw FiltroNonValido("Espressione troppo annidata.");
        std::string s = termine(v, depth);
        while (parola("OR")) {
            ++pos_;
            s += " OR " + termine(v, depth);
        }
        return s;
    }
    std::string termine(std::vector<vb::Variant>& v, int depth) {
        std::string s = fattore(v, depth);
        while (parola("AND")) {
            ++pos_;
            s += " AND " + fattore(v, depth);
        }
        return s;
    }
    std::string fattore(std::vector<vb::Variant>& v, int depth) {
        // Tested here as well because a run of NOTs recurses without passing through espressione.
        // Depth starts at 0, so 64 nested levels pass and the 65th is refused, which bounds the
        // recursion.
        if (depth > kProfonditaMassima) throw FiltroNonValido("Espressione troppo annidata.");
        if (parola("NOT")) {
            ++pos_;
            return "NOT " + fattore(v, depth + 1);
        }
        if (simbolo("(")) {
            ++pos_;
            std::string s = "(" + espressione(v, depth + 1) + ")";
            if (!simbolo(")")) throw FiltroNonValido("Manca la parentesi di chiusura.");
            ++pos_;
            return s;
        }
        return confronto(v);
    }
    std::string confronto(std::vector<vb::Variant>& v) {
        const Token& f = t_[pos_];
        if (f.kind != Token::Parola && f.kind != Token::Campo)
            throw FiltroNonValido("Manca il nome di un campo.");
        qsizetype found = -1;
        // There is no break, so of two names that differ just in case the last one wins. The SQL
        // takes its name from campi_, not from the typed text.
        for (qsizetype k = 0; k < campi_.size(); ++k)
            if (campi_[k].compare(f.text, Qt::CaseInsensitive) == 0) found = k;
        if (found < 0)
            throw FiltroNonValido(QStringLiteral("Campo sconosciuto: %1").arg(f.text).toStdString());
        QString campo = campi_[found];
        ++pos_;
        const Token& op = t_[pos_];
        const bool like = parola("LIKE");
        if (!like && op.kind != Token::Simbolo) throw FiltroNonValido("Manca l'operatore di confronto.");
        // Parentheses are Simbolo tokens too, so the kind alone does not prove an operator.
        if (!like && (op.text == u'(' || op.text == u')'))
            throw FiltroNonValido("Manca l'operatore di confronto.");
        const QString opText = like ? QStringLiteral("GLOB") : op.text;
        ++pos_;
        const Token& val = t_[pos_];
        vb::Variant value;
        if (val.kind == Token::Numero) {
            QString n = val.text;
            n.replace(u',', u'.');
            bool ok = false;
            const double d = n.toDouble(&ok);
            if (!ok) throw FiltroNonValido("Numero non valido.");
            if (d == static_cast<double>(static_cast<long long>(d)) && !n.contains(u'.'))
                value = vb::Variant(static_cast<long long>(d));
            else
                value = vb::Variant(d);
        } else if (val.kind == Token::Testo) {
            value = vb::Variant(val.text.toStdString());
        } else {
            throw FiltroNonValido("Manca il valore del confronto.");
        }
        ++pos_;
        if (like) {
            try {
                // The typed pattern is rewritten for GLOB, the operator chosen above, and then
                // bound like other values.
                value = vb::Variant(db::accessLikeToSql(value.toString()));
            } catch (const db::Error&) {
                throw FiltroNonValido("Modello di ricerca non valido.");
            }
        }
        v.push_back(std::move(value));
        // A quote inside a field name is doubled so that it does not close the quoted identifier.
        return "\"" + campo.replace(u'"', QStringLiteral("\"\"")).toStdString() + "\" " +
               opText.toStdString() + " ?";
    }

    std::vector<Token> t_;
    const QStringList& campi_;
    std::size_t pos_ = 0;
};

} // namespace

CondizioneSql traduciFiltro(const QString& testo, const QStringList& campi) {
    return Parser(tokens(testo), campi).run();
}

} // namespace pallisk
