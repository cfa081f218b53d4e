/*
 * Keeps a list of lines that can be ticked and reports changes by row. An item change, by the user
 * or by code, comes out as itemCheck, while addItem blocks signals so that filling the list
 * reports nothing. Lookups with a row that does not exist give an empty text or false.
 */
#include "forms/ticklist.h"

#include "forms/fonts.h"
#include "forms/twips.h"

namespace forms {

TickList::TickList(QWidget* parent, const QString& name, int leftTw, int topTw, int widthTw, int heightTw)
    : QListWidget(parent) {
    setObjectName(name);
    setFont(defaultFont());
    setSelectionMode(QAbstractItemView::SingleSelection);
    placeTw(this, leftTw, topTw, widthTw, heightTw);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) { emit itemCheck(row(it)); });
}

void TickList::addItem(const QString& text, bool ticked) {
    auto* it = new QListWidgetItem(text);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    it->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    // Adding is no change of a tick.
    const QSignalBlocker quiet(this);
    QListWidget::addItem(it);
}

QString TickList::itemText(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

bool TickList::ticked(int index) const {
    const QListWidgetItem* it = item(index);
    return it && it->checkState() == Qt::Checked;
}

// A real change emits itemCheck just as a click does; setting the state a line already has does
// nothing.
void TickList::setTicked(int index, bool on) {
    QListWidgetItem* it = item(index);
    if (it && ticked(index) != on) it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

int TickList::highlighted() const {
    const QListWidgetItem* it = currentItem();
    // The current item may be unselected, and then counts as no highlight.
    return it && it->isSelected() ? row(it) : -1;
}

} // namespace forms
