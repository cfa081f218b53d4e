#pragma once
// What the two archive listing windows (frmprcol, frmprtms) share: a fixed window opened modal
// over its archive window at an offset of it, the frame "Stampa" with "Anteprima" (chosen at each
// opening) and "Diretta", the buttons "&Stampa" and "&Chiudi", and the listing itself: tabprn of
// the archive emptied and refilled, then the archive's template printed over it.

#include "forms/form.h"

#include <QPointer>

#include <functional>
#include <string>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace db {
class Database;
}

namespace vendaro {

class ListingWindow : public forms::Form {
    Q_OBJECT
  public:
    QGroupBox* Frame2 = nullptr;     // "Stampa"
    QRadioButton* Option3 = nullptr; // "Anteprima"
    QRadioButton* Option4 = nullptr; // "Diretta"
    QPushButton* Command1 = nullptr; // "&Stampa"
    QPushButton* Command2 = nullptr; // "&Chiudi"

    // What "&Stampa" runs; true when the listing went to the preview or the printer.
    virtual bool Command1_Click() = 0;

  protected:
    struct Layout {
        int clientW, clientH;
        int dxTw, dyTw;                     // offset from the archive window
        int frameL, frameT, frameW, frameH; // the frame "Stampa"
        int printL, printT, closeL, closeT; // the two buttons, 1215 x 375
    };
    ListingWindow(QWidget* archiveWindow, const QString& name, const QString& caption,
                  const QString& printTooltip, const Layout& layout);

    void Form_Load() override;
    // The listing of the archive at `databasePath`: `fill` copies the rows into tabprn, then the
    // template `templateName` of the program folder runs to the preview or the printer.
    bool list(const std::string& databasePath, const std::string& connect, const std::string& templateName,
              const std::function<void(db::Database&)>& fill);

  private:
    QPointer<QWidget> archive_;
    int dxTw_, dyTw_;
};

} // namespace vendaro
