#pragma once
// The bet-slip window " Stampa schedine": prints the columns of the current result onto the
// game's slips fed into the printer, up to four columns a slip and each slip a print job of its
// own, with a small marker picture in the box of every sign. The columns come from the column
// list database "stampa.mdb"; the slip geometry is that of the settings window, which this
// window opens; the default marker is kept in row 12 of the settings table "ttc.ini".
//
// Modeless, made modal by hand: it disables the main window while it is loaded and gives the
// focus back to the main window's slip button when it closes. "Tutte" prints one job after the
// other and keeps the window answering: the print button reads "&Interrompi" meanwhile and
// stops after the slip being printed, as closing the window does.

#include "corvane/outputs/Slips.h"
#include "print/printer.h"
#include "print/target.h"

#include "db/database.h"
#include "forms/form.h"

#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;

namespace dbgrid {
class QueryModel;
}
namespace forms {
class TextBox;
}
namespace corvane {

class Frmbase;

// Draws one slip: the contest number and date when the layout asks for them, the title, the
// range text and the marker of every sign of `columns` (the slip's columns from slip.from on).
// Ends the print job.
void draw_slip(print::Printer& printer, const SlipLayout& layout, const SlipRange& slip,
               const std::vector<SlipColumn>& columns, const print::Picture& marker,
               const std::string& contestNumber, const std::string& contestDate);

class frmprnsc : public forms::Form {
    Q_OBJECT
  public:
    explicit frmprnsc(Frmbase* main);
    ~frmprnsc() override;

    // Prints one slip holding the columns from..to (1 to 4 columns) on the printer of the print
    // command in progress. Returns false when it failed; the message has been shown.
    bool prn_sched(Long from, Long to);

    // The ten marker pictures (1..10) and the one displayed (and printed).
    const print::Picture& marker(int number) const;
    int displayedMarker() const;
    bool printing() const { return printing_; }

    // ---- Controls
    QTableView* DBGrid1 = nullptr;
    dbgrid::QueryModel* Data1 = nullptr;
    QPushButton* Command5 = nullptr; // "<<"
    QPushButton* Command4 = nullptr; // ">>"
    QGroupBox* Frame1 = nullptr;     // "Colonne"
    forms::TextBox* Text1 = nullptr; // "Da:"
    forms::TextBox* Text2 = nullptr; // "A:"
    QGroupBox* Frame2 = nullptr;     // "Stampa"
    QRadioButton* Option3 = nullptr; // "Schedina singola"
    QRadioButton* Option4 = nullptr; // "Tutte"
    QGroupBox* Frame3 = nullptr;     // "Marcatura"
    QScrollBar* HScroll1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* Check1 = nullptr;     // "Default"
    QPushButton* Command1 = nullptr; // "&Stampa" / "S&uccessiva"
    QPushButton* Command6 = nullptr; // "&Ripeti"
    QPushButton* Command3 = nullptr; // "&Imposta"
    QPushButton* Command7 = nullptr; // "?"
    QPushButton* Command2 = nullptr; // "&Chiudi"

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Option3_Click();
    void Option4_Click();
    void HScroll1_Change();
    void Check1_MouseDown();
    void range_Change();

    void printAll(const SlipRange& range);
    void setRunning(bool on);
    void moveGrid(int row);
    void readMarkerDefault();
    void bindGrid();
    void unbindGrid();
    void setCaption(bool further);
    void restoreRange();
    static void showFailure(const QString& what);

    QPointer<Frmbase> main_;
    std::array<print::Picture, 11> markers_; // 1..10
    std::optional<db::Database> stampa_;
    std::unique_ptr<SlipReader> reader_;
    print::PrintCommands commands_{QStringLiteral("Stampa schedine")};

    // The window's state while it is open.
    Long rangeStart_ = 0;
    Long rangeEnd_ = 0;
    Long counter_ = 0;
    std::optional<SlipRange> lastSlip_;
    bool printing_ = false;
    bool stop_ = false;
    bool closeAfterRun_ = false;
    bool refuseToggle_ = false;
    bool ripetiWasEnabled_ = false; // "&Ripeti" before a run of "Tutte" disabled it
};

// Registers the opener frmprnsc with the main window (what its slip command and the progress
// window frmbar5 open). The window is created on first use and lives as long as the main window.
void connect_frmprnsc(Frmbase& main);
// The window, null before the first opening.
frmprnsc* frmprnsc_window();

} // namespace corvane
