#pragma once
// A list box whose items carry a tick box (the classic list box with check boxes): items are
// addressed by their index from 0, and ItemCheck reports every change of a tick, by the user or
// by code. The highlighted item is the current item while it is selected.

#include <QListWidget>
#include <QString>

namespace forms {

class TickList : public QListWidget {
    Q_OBJECT
  public:
    // Named `name`, placed at twips in `parent`.
    TickList(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw, int heightTw);

    void addItem(const QString& text, bool ticked = false);
    QString itemText(int index) const;
    bool ticked(int index) const;
    void setTicked(int index, bool ticked);
    // The highlighted item, -1 when none is.
    int highlighted() const;

  signals:
    void itemCheck(int index);
};

} // namespace forms
