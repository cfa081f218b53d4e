#pragma once
// A tab control as the settings windows draw it: a row (or rows) of tab buttons over one page
// area, one page per tab, only the page of the selected tab shown. A tab's caption may carry an
// access key ("Archivio &squadre"): the key brings its page to the front.
//
// Names: the control is `name`, its tab buttons `name`_tab0.., its page area `name`_pages and
// its pages `name`_page0.., so tests find each part.

#include <QString>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QStackedWidget;

namespace forms {

class TabStrip : public QWidget {
    Q_OBJECT
  public:
    // `rows` gives the tabs of each row of buttons, top row first (their sum is the number of
    // captions); each row shares the control's width equally. Placed at left, top, width and
    // height in twips, the rows `rowHeightTw` high each.
    TabStrip(QWidget* parent, const QString& name, const std::vector<QString>& captions,
             const std::vector<int>& rows, int leftTw, int topTw, int widthTw, int heightTw, int rowHeightTw);

    int count() const;
    // The page of tab `index`, where its controls are made; null out of range.
    QWidget* page(int index) const;
    // The tab in front.
    int tab() const;
    // Brings tab `index` to the front; out of range does nothing.
    void setTab(int index);

  signals:
    void tabChanged(int index);

  private:
    QButtonGroup* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
};

} // namespace forms
