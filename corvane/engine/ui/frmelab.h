#pragma once
// The elaboration window " Elaborazione": develops the current forecast ("&Elabora"), shows
// counts, reduction factor, time and costs, starts the reduction with guarantee ("&Riduci", or
// automatically after each development) and previews the final columns over "stampa.mdb"
// ("&Anteprima"). Modeless, made modal by hand: it disables its opener while it is loaded.
//
// Its own state (elab_run, prev_cnt, t_ini, t_fin) lives as long as the window object, across
// closing and opening it again.

#include "forms/form.h"

#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTimer;

namespace dbgrid {
class QueryModel;
}

namespace corvane {

struct DevelopmentPlan;
struct PreparedReduction;

class frmelab : public forms::Form {
    Q_OBJECT
  public:
    using Clock = std::chrono::system_clock;
    // How a reduction ended. Only a completed one changes the reduction in force (rid_tipo,
    // the status bar); an aborted, refused or failed one leaves it as it was.
    enum class Reduced {
        completed,
        aborted, // stopped by "&Annulla" or the close box; the list stays in force
        refused, // could not start (its message shown); nothing changed
        failed,  // its message shown; after a failed direct reduction no result is in force
    };
    // The reduction itself (auto_red): it reads the window's choice, sets elab_run, the labels,
    // prev_cnt and the model's reduction arrays. The reduce command around it handles the
    // buttons, the pointer and rid_tipo.
    using Reducer = std::function<Reduced(frmelab&)>;

    // What the window asks of the program. The reducer runs for "&Riduci" and the automatic
    // reduction; without one both do nothing. The help hook shows the help window on its index.
    // The percentage reader copies the main window's percentage boxes into the model (get_perc)
    // each time "&Elabora" is pressed, before the run is checked.
    struct Hooks {
        Reducer reduce;
        std::function<void()> help;
        std::function<void()> readPercentages;
    };

    explicit frmelab(Hooks hooks = {}, QWidget* parent = nullptr);
    ~frmelab() override;

    // The window whose Enabled, position, state and button cmdelab the window uses; null means
    // the program's main window.
    void setOpener(QWidget* opener) { opener_ = opener; }

    // ---- State read and written by the reduction
    bool elab_run = false;
    int prev_cnt = 0;
    Clock::time_point t_ini{}, t_fin{};
    // True when the list n_fin(0) counts is the integral reduced directly ("Riduzione
    // automatica" with "N-1" and no filter), so no development wrote table finale.
    bool list_integral = false;
    // The prepared reduced system the start command read for the direct reduction, before it
    // changed anything; null outside that reduction.
    const PreparedReduction* prepared_table = nullptr;
    // True when "N-1" is selected in "Riduzione".
    bool n1Selected() const;
    // Closes the preview's record source and shows an empty grid.
    void unbindGrid();
    // Widens the preview's columns to their contents and headings.
    void fitGridColumns();
    bool gridBound() const { return bound_; }
    // The value labels, by their caption.
    QLabel* lblColonneCond() const { return Label2; }
    QLabel* lblColonneRid() const { return Label14; }
    QLabel* lblTempo() const { return Label3; }
    QLabel* lblFdr() const { return Label4; }
    QLabel* lblCostoFinale() const { return Label9; }

    // Formats shared with the reduction: "hh:mm:ss", the factor "###0.00" (or "Infinito" for no
    // columns) and plain integers.
    static QString formatDuration(double seconds);
    static QString formatFdr(double n_int, double n_fin);
    static QString formatInteger(std::int64_t v);
    // The cost of `columns` columns at the column price, every digit of its 64 bits.
    static QString formatCost(std::int64_t columns);

    // The handlers, public so that the main window and tests can run them as a click does.
    void cmdelab_Click();
    void cmdexit_Click();
    void cmdpreprn_Click();
    void cmdreduct_Click();

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void svil(const DevelopmentPlan& plan);
    void Form_Resize();
    void Timer1_Timer();
    void bindGrid(bool byPosition);
    void clearResultLabels();
    void setBar(QProgressBar* bar, double value, double maximum);
    QWidget* opener() const;
    void closeIfPending();

    Hooks hooks_;
    QPointer<QWidget> opener_;
    bool bound_ = false;
    bool closePending_ = false;
    bool failed_ = false;
    bool inStart_ = false;
    Reduced reduced_ = Reduced::completed;

    QWidget* SSPanel2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QCheckBox* chkautored = nullptr;
    QPushButton* cmdreduct = nullptr;
    QTableView* DBGrid1 = nullptr;
    dbgrid::QueryModel* Data1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QWidget* SSPanel1 = nullptr;
    QLabel* Label13 = nullptr;
    QProgressBar* ProgressBar3 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* cmdelab = nullptr;
    QPushButton* cmdpreprn = nullptr;
    QPushButton* cmdexit = nullptr;
    QTimer* Timer1 = nullptr;
};

// The reduction with guarantee of the engine as the window runs it: the program's reducer.
frmelab::Reducer reduction_with_guarantee();

// The main window's development command after its own preparation (elab_first := 1 and the
// rest): creates the window with `hooks` on first use, sets its opener and shows it. The window
// lives until shutdown_frmelab().
frmelab* show_frmelab(QWidget* opener, frmelab::Hooks hooks);
// The window show_frmelab created, or null.
frmelab* frmelab_window();
// Deletes the window show_frmelab created (end of a run, tests).
void shutdown_frmelab();

} // namespace corvane
