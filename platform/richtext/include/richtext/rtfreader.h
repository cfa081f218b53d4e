#pragma once
// A reader of the RTF subset the programs' help pages use, into a QTextDocument.
//
// Understood: groups, the font table (names only), the colour table, \plain, \b, \i, \ul and
// \ulnone (each with 0 to switch off), \fs (half points), \cf, \f, \pard, \ql \qc \qr \qj, \li, \fi,
// \sb and \sa (twips), \par, \line, \tab, the escapes \\ \{ \}, \~ (no-break space), \- and \_ , \'xx
// (a byte of the Windows-1252 code page), \uN with its \ucN replacement count, and the named
// punctuation (\emdash, \endash, \bullet, \lquote, \rquote, \ldblquote, \rdblquote).
// Destinations that hold no page text (\stylesheet, \info, \pict, every \* group, ...) are
// skipped, and so is any other control word.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace richtext {

// Replaces the content of `doc` with the page. Returns false, leaving `doc` unchanged, when the
// text does not begin with "{\rtf".
bool readRtf(const QByteArray& rtf, QTextDocument& doc);

// Reads a page file. Returns false when the file cannot be read or is not RTF; `error` (when
// given) then says why, naming the file.
bool loadRtfFile(const QString& path, QTextDocument& doc, QString* error = nullptr);

// The character a byte stands for in the Windows-1252 code page (the five unassigned bytes map
// to themselves, as Windows does).
QChar cp1252(unsigned char byte);

} // namespace richtext
