#pragma once
// Marbelo's main window: the splash over it until a click or Enter, the 32 number boxes, the size
// and price of the integral system, the commands of a new, opened and saved system, the condition
// dialogs, the elaboration window and the outputs, each enabled by its rule.

#include "marbelo/core/Modsist.h"
#include "marbelo/core/ui/Commands.h"

#include "dialogs/dialogs.h"
#include "forms/form.h"
#include "program/openers.h"

#include <QString>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace marbelo {

// The program's model.
Modsist& model();

class Form1 : public forms::MainForm, public program::MainCommands<Form1, Command> {
    Q_OBJECT
  public:
    Form1();

    // The number box k (1..32).
    QCheckBox* segno(int k) const { return segno_[static_cast<std::size_t>(k - 1)]; }
    // Sets box k from code; its change runs the box's handling as a click does.
    void setSegno(int k, bool on);

    // Recounts the selection and enables the conditions and the processing from 9 numbers.
    void conta_segni();
    // Rewrites "SEGNI", "COLONNE" and "PREZZO" from the model.
    void agg_prezzo();
    // Enables or disables the outputs: "SALVA", "&Salva", "&Opzioni" and the frame "OPZIONI".
    void abilitaUscite(bool on);
    // A new, empty system (the model's part and every box and dialog it shows).
    void nuovo_sis();
    // The commands of the window.
    void cmdnewsys_Click();
    void cmdopen_Click();
    void salva_sis();
    void cmdstat_Click();
    // The exit question; true when the program ends.
    bool esci();

    // Whether the splash still covers the window.
    bool splashShown() const;
    void hideSplash(bool enableHelp);

    // What OK to the exit question runs (ends the event loop by default).
    static void setExitAction(std::function<void()> fn);

  signals:
    // The condition dialogs set their boxes from the model: after a new system, after opening.
    void sistemaNuovo();
    void sistemaCaricato();

  protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildControls();
    void buildMenus();
    void setFileLabel(const QString& text);
    void showSelection();

    QFrame* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* filelabel = nullptr;
    QGroupBox* framebase = nullptr;
    std::array<QCheckBox*, 32> segno_{};
    QLabel* numsegni = nullptr;
    QLabel* colint = nullptr;
    QLabel* prezzoint = nullptr;
    QPushButton* cmdnewsys = nullptr;
    QPushButton* cmdelab = nullptr;
    QGroupBox* Framecond = nullptr;
    std::array<QPushButton*, 10> cond_{};
    QPushButton* cmdopen = nullptr;
    QPushButton* cmdsave = nullptr;
    QGroupBox* Frame3D5 = nullptr;
    QPushButton* cmdstat = nullptr;
    QPushButton* cmdprint = nullptr;
    QPushButton* cmdwinsearch = nullptr;
    QPushButton* cmdexit1 = nullptr;

    QMenu* mnufile = nullptr;
    QAction* mnufilesalva = nullptr;
    QMenu* mnucond = nullptr;
    std::array<QAction*, 10> mnucondEntries_{};
    QAction* mnuelab = nullptr;
    QMenu* mnuopz = nullptr;
    QAction* mnuhelp = nullptr;
    QAction* mnuinfo = nullptr;
    QAction* mnutarvelline = nullptr;

    dialogs::FileDialog CMDialog1;
    dialogs::FileDialog CMDialog2;
    int risposta_ = 0; // the answer to the last question
    bool ending_ = false;
};

} // namespace marbelo
