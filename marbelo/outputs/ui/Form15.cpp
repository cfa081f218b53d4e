/*
 * Counts how the columns of the model's last file spread over the numbers and shows the result in
 * two bar charts and three labels. Each activation wipes the previous figures and computes them
 * anew. The counting runs under a control made from stopstat_, the flag the exit button raises. A
 * finished count also leaves its column total in the shared model and, when there are columns, the
 * factor.
 */
#include "marbelo/outputs/ui/Form15.h"

#include "marbelo/core/ui/Form1.h"
#include "marbelo/engine/ui/Form10.h"
#include "marbelo/outputs/Uscite.h"

#include "charts/barchart.h"
#include "dialogs/dialogs.h"
#include "forms/fonts.h"
#include "forms/pointer.h"

#include <QChart>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace marbelo {

namespace {

charts::BarChart* grafico(QWidget* parent, const char* name, const char* title, int rows, int l, int t, int w,
                          int h) {
    auto* g = new charts::BarChart(parent, QString::fromLatin1(name), rows, {}, l, t, w, h);
    g->chart()->setTitle(QString::fromLatin1(title));
    g->chart()->setTitleFont(forms::font(QStringLiteral("MS Sans Serif"), 7.5, true));
    return g;
}

} // namespace

Form15::Form15(Form1* main)
    : DialogFrame(main, {QStringLiteral("Form15"), QStringLiteral("STATISTICHE"), 6735, 4980, 2000, 800}) {
    QWidget* a = area();
    Graph1 = grafico(a, "Graph1", "OCCORRENZE (%)", 32, 120, 60, 6450, 2295);
    for (int k = 1; k <= 32; ++k)
        Graph1->setRowLabel(k, QString::number(k));
    Graph2 = grafico(a, "Graph2", "DISTRIBUZIONE SX/DX (%)", 9, 120, 2400, 2595, 2115);
    // Rows count from 1 but the split starts at 0, hence k + 1: row 1 reads 0-8, row 4 reads 3-5
    // and row 9 reads 8-0.
    for (int k = 0; k <= 8; ++k)
        Graph2->setRowLabel(k + 1, QStringLiteral("%1-%2").arg(k).arg(8 - k));
    QGroupBox* f = forms::frame(a, QStringLiteral("Frame3D1"), {}, 2835, 2400, 3735, 1455);
    const char* captions[3] = {"COLONNE FINALI:", "FDR:", "PREZZO FINALE:"};
    // Holds the addresses of the members so that the loop can fill them; i = 1 makes the caption
    // Label7 and the value Label8.
    QLabel** values[3] = {&Label6, &Label8, &Label10};
    for (int i = 0; i < 3; ++i) {
        forms::label(f, QStringLiteral("Label%1").arg(5 + 2 * i), QString::fromLatin1(captions[i]), 120,
                     270 + 420 * i, 1695, 255);
        *values[i] = forms::borderedLabel(f, QStringLiteral("Label%1").arg(6 + 2 * i), {}, 1860,
                                          240 + 420 * i, 1755, 300);
    }
    Command1 = forms::commandButton(a, QStringLiteral("Command1"), QStringLiteral("ESCI"), {}, 5475, 4020,
                                    1095, 375);
    forms::setBackColor(Command1, forms::vbColor(0x80000005));
    forms::setDefaultButton(Command1);
    connect(Command1, &QPushButton::clicked, this, &Form15::Command1_Click);
}

void Form15::activated() {
    // Lowered before the count starts, since Command1_Click leaves it raised.
    stopstat_ = false;
    Graph1->clear();
    Graph2->clear();
    for (int k = 1; k <= 32; ++k)
        Graph1->setRowLabel(k, QString::number(k));
    for (int k = 0; k <= 8; ++k)
        Graph2->setRowLabel(k + 1, QStringLiteral("%1-%2").arg(k).arg(8 - k));
    for (QLabel* l : {Label6, Label8, Label10})
        l->clear();
    statistiche();
}

void Form15::statistiche() {
    Modsist& m = model();
    EsitoStatistiche s;
    {
        // The block ends the hourglass before a message box can open below.
        forms::HourGlass wait;
        const ElabControl ctl = controllo(stopstat_);
        // The qualifier is needed: inside the class the bare name finds the member, which takes no
        // arguments.
        s = marbelo::statistiche(m.path(m.nome_last), ctl);
    }
    // Charts and labels stay blank as activated() left them, and the model keeps its earlier
    // count.
    if (s.interrotto) return;
    if (!s.errore.empty()) {
        dialogs::msgBox(QString::fromStdString(s.errore), dialogs::vbOKOnly | dialogs::vbExclamation,
                        QStringLiteral("AVVERTENZA"));
        return;
    }
    m.ncolfile = s.ncolfile;
    if (s.ncolfile >= 1) {
        for (std::size_t k = 1; k <= 32; ++k)
            Graph1->setData(static_cast<int>(k), 1, percento(s.occorr[k], s.ncolfile));
        for (std::size_t k = 0; k <= 8; ++k)
            Graph2->setData(static_cast<int>(k) + 1, 1, percento(s.sxdx[k], s.ncolfile));
    }
    Graph1->setValueMax(100);
    Graph2->setValueMax(100);
    Label6->setText(strValore(s.ncolfile));
    if (s.ncolfile < 1) {
        Label8->setText(QStringLiteral(" INFINITO"));
    } else {
        // The casts keep the fraction: 1000 over 300 gives 3.33, not 3. With no columns this is
        // skipped, which avoids dividing by zero and leaves the model's earlier factor in place.
        m.fattrid = static_cast<double>(m.ncolint) / static_cast<double>(s.ncolfile);
        Label8->setText(testoFattore(m.fattrid));
    }
    Label10->setText(strValore(s.ncolfile * kPrezzoColonna));
}

void Form15::Command1_Click() {
    stopstat_ = true;
    okHide();
}

} // namespace marbelo
