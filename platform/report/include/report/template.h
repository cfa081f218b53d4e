#pragma once
// Report templates: the ".rpt" files of the program folder, in a small text format of our own.
// A template names the table it prints, the order of its rows, the page header and footer, the
// font and the columns (field, heading, width, alignment and number format). It holds no data:
// the rows come from a row source (rowsource.h).
//
// The format: UTF-8 text, one "key: value" a line; blank lines and lines starting with '#' are
// ignored; keys are matched without regard to case.
//
//   title: Archivio colonne vincenti      first line of every page's header (bold)
//   subtitle: Stampato il {date}          second line of the header (optional)
//   table: tabprn                         the table of the data file whose rows are printed
//   order: stagione, concorso desc        the rows' order (optional; stored order otherwise)
//   orientation: portrait                 portrait or landscape (default portrait)
//   font: Liberation Sans, 9              family and size in points of the rows
//   margin: 15                            page margin in millimetres, on every side
//   footer: Pagina {page} di {pages}      centred at the foot of every page (this by default)
//   overflow: yes                         a left-aligned text too long for its column runs on
//                                         over the empty cells to its right, as a worksheet
//                                         shows it (no by default: every cell keeps its column)
//   column: stagione | Campionato | 30 | left
//   column: quota 13 | Ai tredici | 35 | right | "L. "#,##0
//   even: campo1 | ^[0-9]+:              a row whose field (one of the columns) matches the
//                                         regular expression stands in columns of equal width
//                                         across the page, one for each column line, in place
//                                         of the columns' own widths: a listing laid out in even
//                                         cells among rows that need wider and narrower ones
//
// A column line gives the field, the heading (may be empty), the width in millimetres (a '.'
// before decimals), the alignment (left, center or right; left by default) and, optionally, a
// number pattern of the language's Format (vb::format) for numeric values. When every heading
// is empty the pages have no heading row. In the header and footer texts {page} is the page
// number, {pages} the number of pages and {date} the day of printing (dd/MM/yyyy).

#include <QString>
#include <Qt>

#include <stdexcept>
#include <string>
#include <vector>

namespace report {

// A template that cannot be read: the message names the file (or "template") and the line.
class TemplateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Column {
    QString field;
    QString caption;
    double widthMm = 30;
    Qt::Alignment alignment = Qt::AlignLeft;
    std::string format; // vb::format pattern for numbers; empty: the number written out in full
};

struct OrderKey {
    QString field;
    bool descending = false;
};

struct Template {
    QString title;
    QString subtitle;
    QString table;
    std::vector<OrderKey> order;
    bool landscape = false;
    QString fontFamily = QStringLiteral("Liberation Sans");
    double fontPoints = 9;
    double marginMm = 15;
    QString footer = QStringLiteral("Pagina {page} di {pages}");
    bool overflow = false;
    std::vector<Column> columns;
    // The rows laid out in even columns (an empty field: none).
    QString evenField;
    QString evenPattern;

    // True when some column has a heading: the pages then carry a heading row.
    bool hasHeadings() const;
    // The column of evenField (field names compared without regard to case); -1 for none.
    int evenColumn() const;
};

// Reads a template from its text. `source` names it in messages. Throws TemplateError.
Template parseTemplate(const QString& text, const QString& source = QStringLiteral("modello"));
// Reads the template file at `path` (UTF-8). Throws TemplateError, also when it cannot be read.
Template loadTemplate(const QString& path);

} // namespace report
