/*
 * Copies the percentage boxes into the model and switches two overlapping groups of commands. The
 * switches write straight to the controls and keep no state of their own, so where the groups
 * overlap the last call decides: cond_on() after out_off() leaves cmdmkcol enabled, while saving
 * stays disabled.
 */
#include "corvane/core/ui/Module1_ui.h"

#include "corvane/core/Module1.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "forms/menus.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

namespace corvane {

namespace {

// The filter group in its order; cond_off puts the two Save commands after Checkpicc.
void switchFilterGroup(Frmbase& f, bool on) {
    f.Checkpicc->setEnabled(on);
    // Saving is touched only when switching off: cond_on() leaves both Save commands as they were,
    // and out_on() enables them.
    if (!on) {
        f.mnufilesave->setEnabled(false);
        f.cmdsave->setEnabled(false);
    }
    forms::setMenuEnabled(f.mnucond, on);
    f.mnuelab->setEnabled(on);
    for (QPushButton* b : {f.cmdcons, f.cmdand, f.cmdor, f.cmdform, f.cmdint, f.cmdpicc, f.cmdpres, f.cmdseq,
                           f.cmdelab, f.cmddistc, f.cmddists, f.cmdpar, f.cmdsimm, f.cmdmkcol})
        b->setEnabled(on);
}

void switchOutputGroup(Frmbase& f, bool on) {
    forms::setMenuEnabled(f.mnutoolsprn, on);
    for (QAction* a : {f.mnufilesave, f.mnutoolsfind, f.mnutoolsstat, f.mnutoolsmkcol})
        a->setEnabled(on);
    for (QPushButton* b : {f.cmdsave, f.cmdprna4, f.cmdprnsc, f.cmdfind, f.cmdstat, f.cmdmkcol})
        b->setEnabled(on);
}

} // namespace

void get_perc() {
    Frmbase* f = windows().frmbase;
    if (!f) return;
    Module1& m = model();
    // Both indices start at 1: 13 matches by 3 signs, so 39 texts are copied with no check or
    // conversion to a number.
    for (int i = 1; i <= 13; ++i)
        for (int s = 1; s <= 3; ++s)
            m.picc(static_cast<std::size_t>(i), static_cast<std::size_t>(s)) =
                f->percBox(i, s)->text().toStdString();
}

void cond_on() {
    if (Frmbase* f = windows().frmbase) switchFilterGroup(*f, true);
}

void cond_off() {
    if (Frmbase* f = windows().frmbase) switchFilterGroup(*f, false);
}

void out_on() {
    if (Frmbase* f = windows().frmbase) switchOutputGroup(*f, true);
}

void out_off() {
    if (Frmbase* f = windows().frmbase) switchOutputGroup(*f, false);
}

} // namespace corvane
