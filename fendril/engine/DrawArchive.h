#pragma once
// The draw archive as its editor keeps it: the captions of the grid's columns, the check of a
// row before it is stored, and "t77.dat", the file that says whether the editor's warning is
// still wanted.

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <string>

namespace fendril {

inline constexpr const char* kWarningFile = "t77.dat";

// The caption of field Ruota`r` (1..50): the wheel's name and the number's place 1..5, without
// a blank ("Bari1" .. "Venezia5").
QString archiveCaption(int r);

// A date as the archive stores it ("1999-02-01"), from a date typed as day/month/year (a
// two-digit year 30..99 is 19xx, 00..29 20xx) or already in the stored form; null when it is no
// calendar date.
QDate archiveDate(const QString& text);
QString storedDate(QDate d);

// What is wrong with a draw row: the message shown, or nothing when the date and all fifty
// numbers are there, each 1..90, and no wheel holds a number twice.
std::optional<QString> archiveRowFault(const QString& data, const std::array<QString, 50>& ruote);
// The message for one number cell typed: empty when it is blank (not filled yet) or 1..90.
std::optional<QString> archiveValueFault(const QString& text);

// "t77.dat": one line, 0 (show the warning) or 1 (do not). readWarningFlag takes the first number
// of the file, blanks around it ignored (anything unreadable counts as 1, do not show); a missing
// file is created holding "0". writeWarningFlag replaces the file. Both throw std::runtime_error
// with the description of a file that cannot be written.
int readWarningFlag(const std::string& path);
void writeWarningFlag(const std::string& path, int value);

} // namespace fendril
