/*
 * Turns the text of a print template, made of "key: value" lines, into a Template. parseTemplate
 * splits the lines and hands columns, order and numbers to small parsers, and the first mistake
 * stops the reading with an error that names the source and the line. The checks on the template
 * as a whole come after the last line, so the keys may stand in any order.
 */
#include "report/template.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace report {

namespace {

// Does not return, so the code after a failed check can rely on the value.
[[noreturn]] void fail(const QString& source, int line, const QString& what) {
    throw TemplateError(QStringLiteral("%1, riga %2: %3").arg(source).arg(line).arg(what).toStdString());
}

// Both limits are accepted: a font of 4 or 72 points passes. A decimal comma, as in "12,5", is
// refused.
double number(const QString& text, const QString& source, int line, const QString& what, double min,
              double max) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok); // QString::toDouble reads '.' whatever the locale
    if (!ok || v < min || v > max)
        fail(source, line, what + QStringLiteral(" non valido: \"") + text + QLatin1Char('"'));
    return v;
}

// "importo | Importo | 25 | right" gives the field, its heading, 25 mm and right alignment. The
// caption may be empty. A format cannot contain a bar, since that would make a sixth part.
Column parseColumn(const QString& value, const QString& source, int line) {
    const QStringList parts = value.split(QLatin1Char('|'));
    if (parts.size() < 3 || parts.size() > 5)
        fail(source, line,
             QStringLiteral("una colonna si scrive campo | intestazione | larghezza [| allineamento "
                            "[| formato]]"));
    Column c;
    c.field = parts[0].trimmed();
    if (c.field.isEmpty()) fail(source, line, QStringLiteral("colonna senza campo"));
    c.caption = parts[1].trimmed();
    c.widthMm = number(parts[2], source, line, QStringLiteral("larghezza"), 1, 1000);
    if (parts.size() > 3) {
        const QString a = parts[3].trimmed().toLower();
        // An empty part means left, so a format can be given without an alignment: "importo |
        // Importo | 25 | | 0.00".
        if (a.isEmpty() || a == QStringLiteral("left"))
            c.alignment = Qt::AlignLeft;
        else if (a == QStringLiteral("center"))
            c.alignment = Qt::AlignHCenter;
        else if (a == QStringLiteral("right"))
            c.alignment = Qt::AlignRight;
        else
            fail(source, line,
                 QStringLiteral("allineamento non valido: \"") + parts[3].trimmed() + QLatin1Char('"'));
    }
    if (parts.size() > 4) c.format = parts[4].trimmed().toStdString();
    return c;
}

// "data desc, codice" gives two keys, the first descending. An empty part, as after a trailing
// comma, is an error.
std::vector<OrderKey> parseOrder(const QString& value, const QString& source, int line) {
    std::vector<OrderKey> keys;
    for (const QString& part : value.split(QLatin1Char(','))) {
        QString f = part.trimmed();
        OrderKey k;
        const QString lower = f.toLower();
        // The leading space is part of the suffix, so a field itself called "desc" is kept as a
        // name. The lower-case copy serves the comparison only; the field keeps its own case.
        if (lower.endsWith(QStringLiteral(" desc"))) {
            k.descending = true;
            f.chop(5);
        } else if (lower.endsWith(QStringLiteral(" asc"))) {
            f.chop(4);
        }
        k.field = f.trimmed();
        if (k.field.isEmpty()) fail(source, line, QStringLiteral("ordine senza campo"));
        keys.push_back(k);
    }
    return keys;
}

} // namespace

// Gives -1 both when no field is set and when no column has that name; parseTemplate tells the two
// apart and refuses the second.
int Template::evenColumn() const {
    if (evenField.isEmpty()) return -1;
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].field.compare(evenField, Qt::CaseInsensitive) == 0) return static_cast<int>(c);
    return -1;
}

// One caption is enough. Without any, the report leaves out the heading row and its rule and gives
// the space to the rows.
bool Template::hasHeadings() const {
    for (const Column& c : columns)
        if (!c.caption.isEmpty()) return true;
    return false;
}

// A repeated key replaces the earlier value, except column, which adds one more in the order of
// the lines.
Template parseTemplate(const QString& text, const QString& source) {
    Template t;
    // Kept for the check after the loop, which can name the right line only if it was noted here.
    int evenLine = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int line = i + 1;
        // Trimming also removes the carriage return of Windows line ends. A # starts a comment
        // only at the beginning of the line; later on it belongs to the value.
        const QString raw = lines[i].trimmed();
        if (raw.isEmpty() || raw.startsWith(QLatin1Char('#'))) continue;
        // The first colon divides the line, so a value may contain others, as in "title: Ore:
        // totale". A colon in first place means an empty key and is refused like a missing one.
        const qsizetype colon = raw.indexOf(QLatin1Char(':'));
        if (colon <= 0) fail(source, line, QStringLiteral("atteso \"chiave: valore\""));
        const QString key = raw.left(colon).trimmed().toLower();
        const QString value = raw.mid(colon + 1).trimmed();
        if (key == QStringLiteral("title")) {
            t.title = value;
        } else if (key == QStringLiteral("subtitle")) {
            t.subtitle = value;
        } else if (key == QStringLiteral("table")) {
            t.table = value;
        } else if (key == QStringLiteral("order")) {
            t.order = parseOrder(value, source, line);
        } else if (key == QStringLiteral("orientation")) {
            if (value.toLower() == QStringLiteral("landscape"))
                t.landscape = true;
            else if (value.toLower() == QStringLiteral("portrait"))
                t.landscape = false;
            else
                fail(source, line, QStringLiteral("orientamento non valido: \"") + value + QLatin1Char('"'));
        } else if (key == QStringLiteral("font")) {
            // The last comma divides family and size, so commas before it stay in the family.
            const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
            if (comma <= 0) fail(source, line, QStringLiteral("il carattere si scrive famiglia, punti"));
            t.fontFamily = value.left(comma).trimmed();
            t.fontPoints = number(value.mid(comma + 1), source, line, QStringLiteral("corpo"), 4, 72);
        } else if (key == QStringLiteral("margin")) {
            t.marginMm = number(value, source, line, QStringLiteral("margine"), 0, 60);
        } else if (key == QStringLiteral("footer")) {
            t.footer = value;
        } else if (key == QStringLiteral("overflow")) {
            if (value.toLower() == QStringLiteral("yes"))
                t.overflow = true;
            else if (value.toLower() == QStringLiteral("no"))
                t.overflow = false;
            else
                fail(source, line,
                     QStringLiteral("overflow si scrive yes o no: \"") + value + QLatin1Char('"'));
        } else if (key == QStringLiteral("column")) {
            t.columns.push_back(parseColumn(value, source, line));
        } else if (key == QStringLiteral("even")) {
            // The first bar ends the field, so the expression may contain bars: "tipo | ^(T|S)$".
            // Without a bar the pattern is empty and is refused below.
            const qsizetype bar = value.indexOf(QLatin1Char('|'));
            t.evenField = value.left(bar).trimmed();
            t.evenPattern = bar < 0 ? QString() : value.mid(bar + 1).trimmed();
            if (t.evenField.isEmpty() || t.evenPattern.isEmpty())
                fail(source, line, QStringLiteral("even si scrive campo | espressione"));
            // Tested here so that a mistake is reported with its line, since an invalid expression
            // would later simply match no row.
            if (!QRegularExpression(t.evenPattern).isValid())
                fail(source, line,
                     QStringLiteral("espressione non valida: \"") + t.evenPattern + QLatin1Char('"'));
            evenLine = line;
        } else {
            fail(source, line,
                 QStringLiteral("chiave sconosciuta: \"") + raw.left(colon).trimmed() + QLatin1Char('"'));
        }
    }
    // Something absent has no line of its own, so the error names the last line of the text.
    if (t.table.isEmpty())
        fail(source, static_cast<int>(lines.size()), QStringLiteral("manca la tabella (table:)"));
    if (t.columns.empty())
        fail(source, static_cast<int>(lines.size()), QStringLiteral("nessuna colonna (column:)"));
    if (!t.evenField.isEmpty() && t.evenColumn() < 0)
        fail(source, evenLine,
             QStringLiteral("il campo \"") + t.evenField + QStringLiteral("\" non è una colonna"));
    return t;
}

// Reads the file as UTF-8. Messages carry its name without the folder.
Template loadTemplate(const QString& path) {
    QFile f(path);
    const QString name = QFileInfo(path).fileName();
    if (!f.open(QIODevice::ReadOnly))
        throw TemplateError(
            QStringLiteral("Impossibile leggere il modello di stampa \"%1\".").arg(name).toStdString());
    return parseTemplate(QString::fromUtf8(f.readAll()), name);
}

} // namespace report
