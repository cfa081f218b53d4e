#include "vendaro/filters/ui/frmand.h"

#include "dialogs/dialogs.h"
#include "forms/controls.h"
#include "forms/pictures.h"
#include "forms/ticklist.h"

#include <QLabel>
#include <QPushButton>

namespace vendaro {

namespace {

QIcon clear_picture() {
    return forms::svgIcon(QString::fromStdString(model().app_path) + QStringLiteral("icons/cancella.svg"),
                          {QSize(12, 12), QSize(16, 16), QSize(24, 24)});
}

void warn(const QString& text) {
    dialogs::msgBox(text, dialogs::vbExclamation | dialogs::vbOKOnly, QStringLiteral("Avvertenza"));
}

constexpr int kTopTw = 4200; // the link editor, below Frame1

} // namespace

frmand::frmand(Frmbase* main)
    : SignGridWindow(main,
                     {QStringLiteral("frmand"), 6120, QStringLiteral("Command5"), QStringLiteral("Command8"),
                      QStringLiteral("frmpti"), QStringLiteral("frmstand"), &and_filters}) {
    const QIcon clear = clear_picture();
    Label1 = forms::label(SSPanel1, QStringLiteral("Label1"), QStringLiteral("Filtri"), 135, kTopTw + 30);
    Command9 = forms::pictureButton(SSPanel1, QStringLiteral("Command9"), clear,
                                    QStringLiteral("Cancella lista filtri"), 885, kTopTw, 270, 270);
    List1 = new forms::TickList(SSPanel1, QStringLiteral("List1"), 135, kTopTw + 300, 1020, 1110);
    Label2 = forms::label(SSPanel1, QStringLiteral("Label2"), QStringLiteral("Punti"), 1275, kTopTw + 30);
    Command11 = forms::pictureButton(SSPanel1, QStringLiteral("Command11"), clear,
                                     QStringLiteral("Cancella lista punti"), 2025, kTopTw, 270, 270);
    List2 = new forms::TickList(SSPanel1, QStringLiteral("List2"), 1275, kTopTw + 300, 1020, 1110);
    Command7 = forms::commandButton(SSPanel1, QStringLiteral("Command7"), QStringLiteral(">"),
                                    QStringLiteral("Inserisci link"), 2430, kTopTw + 390, 405, 375);
    Command6 = forms::pictureButton(SSPanel1, QStringLiteral("Command6"), clear,
                                    QStringLiteral("Cancella link"), 2497, kTopTw + 915, 270, 270);
    Label3 = forms::label(SSPanel1, QStringLiteral("Label3"), QStringLiteral("Link"), 2970, kTopTw + 30);
    List3 = new forms::TickList(SSPanel1, QStringLiteral("List3"), 2970, kTopTw + 300, 5775, 1110);
    for (int f = 1; f <= 20; ++f)
        List1->addItem(QString::number(f));

    connect(List1, &forms::TickList::itemCheck, this, [this] { List1_ItemCheck(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < List1->count(); ++i)
            List1->setTicked(i, false);
    });
    connect(Command11, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < List2->count(); ++i)
            List2->setTicked(i, false);
    });
    connect(Command6, &QPushButton::clicked, this, [this] {
        const int i = List3->highlighted();
        if (i >= 0) delete List3->takeItem(i);
    });
}

frmand::~frmand() = default;

std::vector<ListItem> frmand::items(const forms::TickList* list) {
    std::vector<ListItem> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back({list->itemText(i).toStdString(), list->ticked(i)});
    return out;
}

void frmand::show(forms::TickList* list, const std::vector<ListItem>& items) {
    list->clear();
    for (const ListItem& it : items)
        list->addItem(QString::fromStdString(it.text), it.ticked);
}

void frmand::Form_Load() {
    SignGridWindow::Form_Load();
    for (int i = 0; i < List1->count(); ++i)
        List1->setTicked(i, false);
    List2->clear();
    show(List3, stored_links(model()));
}

void frmand::List1_ItemCheck() {
    int ticked = 0;
    for (int i = 0; i < List1->count(); ++i)
        ticked += List1->ticked(i) ? 1 : 0;
    std::vector<ListItem> counts = items(List2);
    pointfilters::follow_filters(counts, ticked);
    show(List2, counts);
}

void frmand::Command7_Click() {
    std::vector<ListItem> links = items(List3);
    switch (insert_link(model(), items(List1), items(List2), links)) {
    case Insert::Nothing:
        return;
    case Insert::FilterOff:
        warn(QStringLiteral("Attenzione: nel LINK non si possono inserire filtri che non sono attivati."));
        return;
    case Insert::Full:
        warn(QStringLiteral("Attenzione: si possono inserire al massimo ") + QString::number(kMaxLinks) +
             QStringLiteral(" LINK."));
        return;
    case Insert::Added:
        List3->addItem(QString::fromStdString(links.back().text));
        return;
    }
}

bool frmand::settle() {
    std::vector<ListItem> links = items(List3);
    if (close_and(model(), cells(), links)) {
        show(List3, links);
        warn(QStringLiteral("I filtri disattivati sono stati tolti dai LINK."));
    }
    return true;
}

} // namespace vendaro
