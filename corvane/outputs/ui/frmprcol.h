#pragma once
// The listing of the winning-columns archive "Stampa archivio colonne": the contests of the
// seasons from "Dal" to "Al" copied into the archive's table tabprn and printed with the
// template "repcol.rpt", to the preview window or to the printer.

#include "forms/form.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace forms {
class TextBox;
}

namespace corvane {

class frmprcol : public forms::Form {
    Q_OBJECT
  public:
    // `archiveWindow` (frmcol) places the window; it stays enabled.
    explicit frmprcol(QWidget* archiveWindow);

    QGroupBox* Frame1 = nullptr;
    forms::TextBox* Text2 = nullptr; // "Dal"
    forms::TextBox* Text3 = nullptr; // "Al"
    QLabel* Label4 = nullptr;        // the year after "Dal"
    QLabel* Label5 = nullptr;        // the year after "Al"
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option1 = nullptr; // "Anteprima"
    QRadioButton* Option2 = nullptr; // "Diretta"
    QPushButton* Command1 = nullptr; // "&Stampa"
    QPushButton* Command2 = nullptr; // "&Chiudi"

    // What "&Stampa" runs; true when the listing went to the preview or the printer.
    bool Command1_Click();

  protected:
    void Form_Load() override;

  private:
    void year_Change(forms::TextBox* box, QLabel* next);

    QPointer<QWidget> archive_;
};

} // namespace corvane
