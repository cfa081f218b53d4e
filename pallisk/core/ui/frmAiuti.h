#pragma once
// The help box "Aiuto": one rich-text page of the program folder, fileAiuto, and "&OK", which
// closes it. It has no close box; it opens modal, 2000 twips right of and 900 twips below the
// board's upper left corner.

#include "forms/form.h"

#include <QPointer>
#include <QString>

class QPushButton;
class QTextBrowser;

namespace pallisk {

class frmAiuti : public forms::Form {
    Q_OBJECT
  public:
    // `board` gives the place (the main window's work area while there is no board).
    explicit frmAiuti(QWidget* board);

    // The full path of the page to show, set before the window is shown.
    QString fileAiuto;

    // What an opener does: sets the page and shows the box modal.
    void mostra(const QString& page);

    void bOkAiuti_Click();

  protected:
    void Form_Load() override;

  private:
    QPointer<QWidget> board_;
    QTextBrowser* RichTextBox1 = nullptr;
    QPushButton* bOkAiuti = nullptr;
};

} // namespace pallisk
