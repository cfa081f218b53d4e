#pragma once
// The link editor below the grid of the AND filters windows: the filters list "Filtri" (1 to 20),
// the counts list "Punti" (0 up to the number of ticked filters, following the filters list),
// ">" that adds the ticked pair as a link line to the list "Link", and the buttons that untick
// the filters and counts lists and remove the highlighted link line. The window that holds it
// builds it onto its panel and decides, through its own rules, whether a pair may be added.

#include "dialogs/messages.h"
#include "pointfilters/signgrid.h"

#include <QString>

#include <functional>
#include <vector>

class QIcon;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace forms {
class TickList;
}

namespace filters {

// Where the editor stands on its panel (twips) and what differs between the programs.
struct LinkEditorLayout {
    int left = 0;          // the left edge of the filters list
    int top = 0;           // the top of the clear buttons; the labels stand 30 below, the lists 300
    int linksWidth = 0;    // the width of the list "Link"
    QString clearLinksTip; // the tool tip of the button that removes a link line
};

class LinkEditor {
  public:
    QLabel* Label1 = nullptr; // "Filtri"
    QLabel* Label2 = nullptr; // "Punti"
    QLabel* Label3 = nullptr; // "Link"
    forms::TickList* List1 = nullptr;
    forms::TickList* List2 = nullptr;
    forms::TickList* List3 = nullptr;
    QPushButton* Command7 = nullptr;  // ">"
    QPushButton* Command9 = nullptr;  // unticks the filters list
    QPushButton* Command11 = nullptr; // unticks the counts list
    QPushButton* Command6 = nullptr;  // removes the highlighted link line

    static std::vector<pointfilters::ListItem> listItems(const forms::TickList* list);
    static void showItems(forms::TickList* list, const std::vector<pointfilters::ListItem>& items);

  protected:
    // The controls on `panel`, the clear buttons showing `clear`; ">" calls `insert`. `context`
    // owns the connections.
    void buildLinkEditor(QWidget* panel, QObject* context, const LinkEditorLayout& at, const QIcon& clear,
                         std::function<void()> insert);
    // On opening: the filters list unticked, the counts list empty, the stored lines shown.
    void loadLinks(const std::vector<pointfilters::ListItem>& stored);
    // The counts list after a tick of the filters list changed.
    void followFilters();

    // What ">" did, given by the program's rule on the current lists: a refused pair is told
    // with its notice, an added one is shown as the last line of "Link".
    template <class Insert>
    void placed(Insert outcome, const std::vector<pointfilters::ListItem>& links, int maxLinks) {
        switch (outcome) {
        case Insert::Nothing:
            return;
        case Insert::FilterOff:
            dialogs::warn(
                QStringLiteral("Attenzione: nel LINK non si possono inserire filtri che non sono attivati."));
            return;
        case Insert::Full:
            dialogs::warn(QStringLiteral("Attenzione: si possono inserire al massimo ") +
                          QString::number(maxLinks) + QStringLiteral(" LINK."));
            return;
        case Insert::Added:
            addLine(links.back().text);
            return;
        }
    }

  private:
    void addLine(const std::string& text);
};

} // namespace filters
