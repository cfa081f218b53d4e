/*
 * Collects a range of seasons and a destination, then hands print_listing the archive, the
 * template and a function that fills the print table. The two year boxes validate themselves while
 * being typed in, through year_Change, and are read again by listing_year when printing starts.
 * The rows are filtered in SQL, so records that got into the archive without the entry checks are
 * left out of the listing.
 */
#include "corvane/outputs/ui/frmprcol.h"

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/outputs/ui/ArchiveListing.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "db/database.h"
#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"
#include "vb/number.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace corvane {

// The archive window is kept for placement and is not the Qt parent, so this window must be
// deleted by whoever made it.
frmprcol::frmprcol(QWidget* archiveWindow) : forms::Form(nullptr, Qt::Window), archive_(archiveWindow) {
    setObjectName(QStringLiteral("frmprcol"));
    setWindowTitle(QStringLiteral("Stampa archivio colonne"));
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, 5835, 2220);
    setFont(forms::defaultFont());

    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Stagioni iniziale e finale"), 120,
                          60, 3255, 1275);
    forms::label(Frame1, QStringLiteral("Label1"), QStringLiteral("Dal"), 195, 375, 375, 255);
    Text2 = forms::textBox(Frame1, QStringLiteral("Text2"), 645, 330, 735, 315, 4);
    forms::label(Frame1, QStringLiteral("Label2"), QStringLiteral("_"), 1470, 360, 135, 255);
    Label4 = forms::borderedLabel(Frame1, QStringLiteral("Label4"), {}, 1680, 330, 735, 315);
    forms::label(Frame1, QStringLiteral("Label3"), QStringLiteral("Al"), 195, 825, 375, 255);
    Text3 = forms::textBox(Frame1, QStringLiteral("Text3"), 645, 780, 735, 315, 4);
    forms::label(Frame1, QStringLiteral("Label6"), QStringLiteral("_"), 1470, 810, 135, 255);
    Label5 = forms::borderedLabel(Frame1, QStringLiteral("Label5"), {}, 1680, 780, 735, 315);
    for (forms::TextBox* box : {Text2, Text3}) {
        box->setSelectAllOnFocus(true);
        box->setAlignment(Qt::AlignCenter);
    }

    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Stampa"), 3495, 60, 2130, 1275);
    Option1 = forms::optionButton(Frame2, QStringLiteral("Option1"), QStringLiteral("Anteprima"), 255, 375,
                                  1635, 255);
    Option2 = forms::optionButton(Frame2, QStringLiteral("Option2"), QStringLiteral("Diretta"), 255, 795,
                                  1635, 255);
    Option1->setChecked(true);

    Command1 = forms::commandButton(this, QStringLiteral("Command1"), QStringLiteral("&Stampa"),
                                    QStringLiteral("Stampa"), 3495, 1440, 975, 345);
    Command2 = forms::commandButton(this, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), 4650, 1440, 975, 345);
    // Attached here, before Form_Load fills the boxes, because year_Change is what writes the two
    // labels.
    forms::onChange(Text2, [this] { year_Change(Text2, Label4); });
    forms::onChange(Text3, [this] { year_Change(Text3, Label5); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
}

void frmprcol::Form_Load() {
    if (archive_) forms::placeAtOffset(this, archive_, 650, 650);
    // Each load returns to the preview and to the widest usual range, from the model's stag_in to
    // the current year.
    Option1->setChecked(true);
    Text2->setText(QString::number(model().stag_in));
    Text3->setText(QString::number(QDate::currentDate().year()));
}

void frmprcol::year_Change(forms::TextBox* box, QLabel* next) {
    // A box holds a number or nothing: another text is refused. The label beside it shows the
    // following year.
    double v = 0;
    // An empty box is let through so the user can clear it and type anew. The refusing() test
    // stops a second refusal while the box is already putting its old value back.
    if (!box->text().isEmpty() && !vb::tryRegional(box->text().toStdString(), v) && !box->refusing()) {
        box->refuse();
        return; // the change that puts the previous value back shows the label
    }
    // With 2001 in the box the label shows 2002. An empty box leaves v at 0, so the label shows 1.
    next->setText(QString::fromStdString(leading_blank(v + 1)));
}

// Each listing_year call gets the year that Form_Load puts into that box. An empty result from
// either one ends the run before the database is touched.
bool frmprcol::Command1_Click() {
    const std::optional<int> from = listing_year(Text2, model().stag_in);
    if (!from) return false;
    const std::optional<int> to = listing_year(Text3, QDate::currentDate().year());
    if (!to) return false;
    const Module1& m = model();
    // The two years are bound as parameters in the order of the question marks. A season is judged
    // by its starting year alone: 2001 to 2001 lists "2001-2002" but not "2000-2001". If the first
    // year is greater than the second, BETWEEN matches no row. In the last GLOB pattern the hyphen
    // stands at the end of the set, so it means the sign itself and not a range. The digit test on
    // data ensures that the cast has a number to read.
    return print_listing(m.app_path + m.arc_col, corvane::connect(PasswordKey::Columns), "repcol.rpt",
                         Option2->isChecked(), [&](db::Database& d) {
                             // Only rows every reader accepts: a season starting with its year
                             // and a column of 13 signs.
                             d.execute(
                                 "INSERT INTO tabprn (stagione, concorso, colonna, [quota 13], [quota 12]) "
                                 "SELECT data, conc, colonna, quota13, quota12 FROM col "
                                 "WHERE data GLOB '[0-9][0-9][0-9][0-9]*' AND length(colonna) = 13 "
                                 "AND colonna NOT GLOB '*[^1X2-]*' "
                                 "AND CAST(Left(data, 4) AS INTEGER) BETWEEN ? AND ? ORDER BY data, conc",
                                 {vb::Variant(*from), vb::Variant(*to)});
                         });
}

} // namespace corvane
