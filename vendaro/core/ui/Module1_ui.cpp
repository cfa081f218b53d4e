/*
 * Copies the percentages and chosen teams from the main window's controls into the model, switches
 * two groups of commands, and paints a progress bar. The main window is looked up afresh on each
 * call, so without one the model keeps its former values. Even then cond_snap still takes the
 * model's snapshot, with the team ids already there.
 */
#include "vendaro/core/ui/Module1_ui.h"

#include "forms/menus.h"
#include "vendaro/core/ui/Frmbase.h"
#include "vendaro/core/ui/Main.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace vendaro {

namespace {

void switchBaseGroup(Frmbase& f, bool on) {
    for (QPushButton* b : {f.CmdSviluppo, f.cmdpres, f.cmdint, f.CmdPicc, f.CmdFiltriAnd, f.cmdor, f.Cmdcons,
                           f.cmdform, f.cmddists, f.cmdpar, f.cmdsimm, f.Command1, f.cmdseq, f.cmddistc})
        b->setEnabled(on);
    // The display needs a development as well: only out_on enables it.
    if (!on) f.cmdshow->setEnabled(false);
    f.mnuelab->setEnabled(on);
    forms::setMenuEnabled(f.mnucond, on);
}

void switchOutputGroup(Frmbase& f, bool on) {
    for (QAction* a : {f.mnufilesave, f.mnuvissvil, f.mnutoolsfind, f.mnutoolsstat, f.mnutoolsxls})
        a->setEnabled(on);
    for (QPushButton* b : {f.cmdsave, f.cmdshow, f.cmdfind, f.cmdstat, f.cmdtoxls})
        b->setEnabled(on);
}

} // namespace

void picc_leggi() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    Module1& m = model();
    for (int p = 1; p <= 12; ++p)
        for (int s = 1; s <= 4; ++s)
            m.picchetto(static_cast<std::size_t>(p), static_cast<std::size_t>(s)) =
                Module1::picc_valore(f->percBox(p, s)->text().toStdString());
}

void sqd_leggi() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    Module1& m = model();
    for (int p = 1; p <= 12; ++p) {
        const QComboBox* list = f->teamList(p);
        bool ok = false;
        // With no entry selected ok stays false, so the result is 1 by the same fallback as for
        // item data that does not convert to a number.
        const qlonglong id = list->currentIndex() >= 0 ? list->currentData().toLongLong(&ok) : 1;
        m.sqd_id(static_cast<std::size_t>(p)) = ok ? static_cast<Long>(id) : 1;
    }
}

void cond_snap() {
    // The percentage boxes are not read here; a caller that needs them current runs picc_leggi
    // itself.
    sqd_leggi();
    model().cond_snap();
}

void cond_on() {
    if (Frmbase* f = windows().frmbase) switchBaseGroup(*f, true);
}

void cond_off() {
    if (Frmbase* f = windows().frmbase) switchBaseGroup(*f, false);
}

void out_on() {
    if (Frmbase* f = windows().frmbase) switchOutputGroup(*f, true);
}

void out_off() {
    if (Frmbase* f = windows().frmbase) switchOutputGroup(*f, false);
}

void prog_draw(QLabel* box, Single fraction, bool exact_ends) {
    const QColor fore(0, 0, 128);
    const QColor back(255, 255, 255);
    const QSize size = box->size();
    // QPainter cannot paint on a null pixmap, so a box without area gets one pixel.
    QPixmap pm(size.isEmpty() ? QSize(1, 1) : size);
    pm.fill(back);

    const QString text = QString::number(prog_percent(fraction, exact_ends)) + QLatin1Char('%');
    QPainter p(&pm);
    p.setFont(box->font());
    const QRect all(QPoint(0, 0), pm.size());
    p.setPen(fore);
    p.drawText(all, Qt::AlignCenter, text);
    // The part done turns dark blue, and the text it covers white.
    if (fraction > 0) {
        // At 200 pixels wide, 0.333 gives 66.6 and fills 67; a fraction of 1.2 gives 240 and is
        // cut to 200.
        const int w = static_cast<int>(std::lround(pm.width() * static_cast<double>(fraction)));
        const QRect done(0, 0, std::min(w, pm.width()), pm.height());
        p.fillRect(done, fore);
        // Clipping the second drawing splits a digit at the bar's edge: white to the left, dark
        // blue to the right.
        p.setClipRect(done);
        p.setPen(back);
        p.drawText(all, Qt::AlignCenter, text);
    }
    p.end();
    box->setPixmap(pm);
    // Paints at once instead of waiting for the event loop, so progress shows while the caller is
    // still busy.
    box->repaint();
}

} // namespace vendaro
