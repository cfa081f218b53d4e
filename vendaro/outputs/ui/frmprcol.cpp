/*
 * Prints the archived contests of a date range. Both typed dates are turned into the archive's
 * text form first, and only if both can be read does the base class's list run, with a function
 * that copies the matching rows into the print table.
 */
#include "vendaro/outputs/ui/frmprcol.h"

#include "db/database.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/outputs/Archive.h"

#include <QGroupBox>

#include <optional>

namespace vendaro {

// The numbers fill Layout by position: client size, offset from the opener, the frame "Stampa",
// then the positions of the print and close buttons. Reordering that struct would silently move
// the controls.
frmprcol::frmprcol(QWidget* archiveWindow)
    : ListingWindow(archiveWindow, QStringLiteral("frmprcol"), QStringLiteral("Stampa archivio colonne"),
                    QStringLiteral("Stampa intervallo"),
                    {5355, 2160, 650, 650, 2295, 120, 1455, 1335, 3915, 195, 3915, 735}) {
    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Date iniziale e finale"), 120, 120,
                          2055, 1335);
    forms::label(Frame1, QStringLiteral("Label1"), QStringLiteral("Dal"), 240, 435, 375, 255);
    Text2 = forms::textBox(Frame1, QStringLiteral("Text2"), 720, 390, 1095, 315, 8);
    forms::label(Frame1, QStringLiteral("Label2"), QStringLiteral("Al"), 240, 870, 375, 255);
    Text3 = forms::textBox(Frame1, QStringLiteral("Text3"), 720, 825, 1095, 315, 8);
    for (forms::TextBox* box : {Text2, Text3}) {
        box->setSelectAllOnFocus(true);
        box->setAlignment(Qt::AlignCenter);
    }
}

void frmprcol::Form_Load() {
    ListingWindow::Form_Load();
    // The range is reset at each load, so dates typed in an earlier opening are not kept.
    Text2->setText(QStringLiteral("01/01/99"));
    Text3->setText(QStringLiteral("31/12/99"));
}

// A date that cannot be read ends the command with a message and the focus on its box, before the
// database is touched. The order of the two dates is not checked: if "Dal" is later than "Al",
// BETWEEN matches no row and none is copied.
bool frmprcol::Command1_Click() {
    const std::optional<std::string> from = archive_date(Text2->text().toStdString());
    if (!from) {
        dialogs::warn(QStringLiteral("C'è un'errore nella data iniziale."));
        Text2->setFocus();
        return false;
    }
    const std::optional<std::string> to = archive_date(Text3->text().toStdString());
    if (!to) {
        dialogs::warn(QStringLiteral("C'è un'errore nella data finale."));
        Text3->setFocus();
        return false;
    }
    const Module1& m = model();
    // The dates are bound as parameters, not joined into the SQL. The brackets are needed because
    // those column names contain a blank.
    return list(m.app_path + m.arc_nome, vendaro::connect(PasswordKey::Columns), "repcol.rpt",
                [&](db::Database& d) {
                    // The dates as the archive keeps them ("yyyy-mm-dd") compare as texts.
                    d.execute("INSERT INTO tabprn (data, concorso, colonna, [quota 6], [quota 5], [quota 4]) "
                              "SELECT data, conc, colonna, quota6, quota5, quota4 FROM col "
                              "WHERE data BETWEEN ? AND ? ORDER BY data, conc",
                              {vb::Variant(*from), vb::Variant(*to)});
                });
}

} // namespace vendaro
