#pragma once
// The settings window "Opzioni" of a program, in five tabs: the teams archive in use, the first
// season of the calculations over the winning-columns archive, the price of a column with its
// lire/euro factor, the positions of the marks printed on the bet slips, and a fifth tab of the
// program's own. The controls show the program's model on every activation; "&Ok" writes the rows
// of the settings table (tab_ini) found by their ID_param, all in one transaction, and changes
// the model only once they are written; "&Annulla" and the close box close without writing.
//
// Numbers are shown and typed in the user's regional form. A box that receives the focus selects
// its whole text and remembers its value; a refused value brings that value back, selected,
// after a message titled "AVVERTENZA".
//
// The window disables the main window when it loads, if it finds it enabled, and enables it
// again when it unloads only then: opened from a tool window that keeps the main window disabled,
// it leaves it so.
//
// A program derives its frmopt from OptionsForm: it gives the model's values, builds its own fifth
// tab, adds its rows to the commit and does what its closing must do to the main window.

#include "forms/form.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace forms {
class TabStrip;
class TextBox;
} // namespace forms

namespace sidewin {

struct OptionsLayout {
    int widthTw = 0; // outer size
    int heightTw = 0;
    int dxTw = 0; // place at the main window's left and top plus these
    int dyTw = 0;
    QString slipTab;           // the fourth tab's caption
    QString ownTab;            // the fifth tab's caption
    QString markSign;          // the sign of the first mark of the slip ("1", "0"), named in the captions
    int defaultDist0 = 0;      // "&Default" of the horizontal distance of those marks
    bool concBoxRight = false; // "Stampa concorso e data" with its box to the right of the caption
    std::string settingsFile;  // the settings table's file in the program folder ("ttc.ini")
    std::string connect;       // its connect string ("" or ";pwd=...")
};

// The model's values the common tabs show.
struct OptionsShown {
    long long price = 0;
    float factor = 0;
    std::string archive;
    bool archiveDefault = false;
    long long season = 0;
    long long x = 0, y = 0, dist = 0, dist0 = 0;
    bool conc = false;
};

// What the common boxes hold at "&Ok", read in the user's regional form. A box that holds no
// number has no value here.
struct OptionsTyped {
    std::optional<std::int32_t> price; // the whole part
    std::optional<float> factor;
    std::string archive; // the caption of "Corrente"
    bool archiveDefault = false;
    std::int16_t season = 0; // the whole part
    struct Slip {
        std::int16_t x, y, dist, dist0;
        bool conc;
    };
    // Only when X, Y and the sign distance all hold numbers.
    std::optional<Slip> slip;
};

// The rows "&Ok" writes, in order, and the model changes they stand for, made once every row is
// written.
class OptionsCommit {
  public:
    void row(int id, std::string value) { rows_.emplace_back(id, std::move(value)); }
    void then(std::function<void()> fn) { then_.push_back(std::move(fn)); }

    const std::vector<std::pair<int, std::string>>& rows() const { return rows_; }
    void apply() const {
        for (const auto& fn : then_)
            fn();
    }

  private:
    std::vector<std::pair<int, std::string>> rows_;
    std::vector<std::function<void()>> then_;
};

// A number as the language writes it as text: one blank before a number that is not negative.
std::string signPlace(long long v);

class OptionsForm : public forms::Form {
    Q_OBJECT
  public:
    // The tab in front, 0..4.
    int tab() const;
    void setTab(int index);

  protected:
    // `mainWindow` is disabled while the window is open and gives its placement; `programFolder`
    // ends with the separator and holds the teams archives and the settings file.
    OptionsForm(QWidget* mainWindow, std::string programFolder, OptionsLayout layout);

    // The fifth tab's page, where the program makes its controls, and the width in twips of a
    // frame across a page at left 90, as the common tabs place theirs.
    QWidget* ownPage() const;
    int frameWidthTw() const { return frameWidthTw_; }
    QWidget* mainWindow() const { return main_; }
    const std::string& programFolder() const { return folder_; }
    // A message with the window's title, icon and button.
    static void warn(const QString& message);

    // The model's values for the common tabs, on every activation.
    virtual OptionsShown shown() const = 0;
    // Fills the fifth tab from the model, after the common tabs.
    virtual void fillOwnTab() {}
    // Checks of the program's own boxes before anything is written; true refuses "&Ok" (the
    // program has said why).
    virtual bool refusedOwn() { return false; }
    // Adds the rows and the model changes of "&Ok".
    virtual void commit(const OptionsTyped& typed, OptionsCommit& c) = 0;
    // After every closing, once the main window has been enabled again (when this window had
    // disabled it).
    virtual void closed() {}

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

  private:
    void Command1_Click();
    bool refusedArchive();
    void Command2_Click();
    void Command4_Click();
    void Text1_Change();
    void Text2_Change();
    void Text2_LostFocus();
    void Text8_Change();
    void slipBox_LostFocus(int box);
    void gotFocus(int box);
    void refuse(int box, const QString& message);
    void updateEuro();
    void fillFileList();

    QPointer<QWidget> main_; // not the parent: a disabled main window would disable its children
    std::string folder_;
    OptionsLayout layout_;
    bool disabledMain_ = false; // closing enables again only what opening disabled
    int frameWidthTw_ = 0;

    forms::TabStrip* SSTab1 = nullptr;
    QListWidget* File1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label15 = nullptr;
    QCheckBox* chkteamsdef = nullptr;
    QCheckBox* Check1 = nullptr;
    // Text1 .. Text6 and Text8 at their own numbers (0 and 7 unused).
    std::array<forms::TextBox*, 9> Text{};
    // The whole-number value each of Text1 .. Text6 held when it received the focus.
    std::array<long long, 7> remembered_{};
};

} // namespace sidewin
