/*
 * Builds and runs the editor of links between filters and points: a list of filters, a list of
 * point counts and the list of finished links. Ticking filters recalculates the counts list, and
 * the ">" button calls the owner's `insert`, which can add a line through addLine(). loadLinks()
 * starts the editor afresh from stored links.
 */
#include "filters/linkeditor.h"

#include "forms/controls.h"
#include "forms/pictures.h"
#include "forms/ticklist.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace filters {

using pointfilters::ListItem;

// Copies texts and ticks into plain items, so that the rules in pointfilters work without the
// widgets. showItems() is the way back and replaces the whole list.
std::vector<ListItem> LinkEditor::listItems(const forms::TickList* list) {
    std::vector<ListItem> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back({list->itemText(i).toStdString(), list->ticked(i)});
    return out;
}

void LinkEditor::showItems(forms::TickList* list, const std::vector<ListItem>& items) {
    list->clear();
    for (const ListItem& it : items)
        list->addItem(QString::fromStdString(it.text), it.ticked);
}

// The handlers use `this` and are cut when `context` is destroyed, so the editor has to live as
// long as `context` or the controls.
void LinkEditor::buildLinkEditor(QWidget* panel, QObject* context, const LinkEditorLayout& at,
                                 const QIcon& clear, std::function<void()> insert) {
    const int x = at.left;
    const int y = at.top;
    Label1 = forms::label(panel, QStringLiteral("Label1"), QStringLiteral("Filtri"), x, y + 30);
    Command9 = forms::pictureButton(panel, QStringLiteral("Command9"), clear,
                                    QStringLiteral("Cancella lista filtri"), x + 750, y, 270, 270);
    List1 = new forms::TickList(panel, QStringLiteral("List1"), x, y + 300, 1020, 1110);
    Label2 = forms::label(panel, QStringLiteral("Label2"), QStringLiteral("Punti"), x + 1140, y + 30);
    Command11 = forms::pictureButton(panel, QStringLiteral("Command11"), clear,
                                     QStringLiteral("Cancella lista punti"), x + 1890, y, 270, 270);
    List2 = new forms::TickList(panel, QStringLiteral("List2"), x + 1140, y + 300, 1020, 1110);
    Command7 = forms::commandButton(panel, QStringLiteral("Command7"), QStringLiteral(">"),
                                    QStringLiteral("Inserisci link"), x + 2295, y + 390, 405, 375);
    Command6 = forms::pictureButton(panel, QStringLiteral("Command6"), clear, at.clearLinksTip, x + 2362,
                                    y + 915, 270, 270);
    Label3 = forms::label(panel, QStringLiteral("Label3"), QStringLiteral("Link"), x + 2835, y + 30);
    List3 = new forms::TickList(panel, QStringLiteral("List3"), x + 2835, y + 300, at.linksWidth, 1110);
    // Filter f stands in row f - 1.
    for (int f = 1; f <= 20; ++f)
        List1->addItem(QString::number(f));

    // Connected after the rows are added, so filling List1 cannot set off followFilters().
    QObject::connect(List1, &forms::TickList::itemCheck, context, [this] { followFilters(); });
    QObject::connect(Command7, &QPushButton::clicked, context, [insert = std::move(insert)] { insert(); });
    QObject::connect(Command9, &QPushButton::clicked, context, [this] {
        for (int i = 0; i < List1->count(); ++i)
            List1->setTicked(i, false);
    });
    QObject::connect(Command11, &QPushButton::clicked, context, [this] {
        for (int i = 0; i < List2->count(); ++i)
            List2->setTicked(i, false);
    });
    QObject::connect(Command6, &QPushButton::clicked, context, [this] {
        // The highlighted row is removed, whatever is ticked; a negative index means there is
        // none. takeItem only detaches the row, hence the delete.
        const int i = List3->highlighted();
        if (i >= 0) delete List3->takeItem(i);
    });
}

void LinkEditor::loadLinks(const std::vector<ListItem>& stored) {
    for (int i = 0; i < List1->count(); ++i)
        List1->setTicked(i, false);
    // Cleared after the unticking, so that rows followFilters() may have produced on the way do
    // not stay.
    List2->clear();
    showItems(List3, stored);
}

// Counts all the ticks again instead of tracking the row that changed: with filters 2, 5 and 9
// ticked, `ticked` is 3. follow_filters gets the present rows with their ticks and edits them in
// place, then the list is rebuilt from the result.
void LinkEditor::followFilters() {
    int ticked = 0;
    for (int i = 0; i < List1->count(); ++i)
        ticked += List1->ticked(i) ? 1 : 0;
    std::vector<ListItem> counts = listItems(List2);
    pointfilters::follow_filters(counts, ticked);
    showItems(List2, counts);
}

void LinkEditor::addLine(const std::string& text) {
    List3->addItem(QString::fromStdString(text));
}

} // namespace filters
