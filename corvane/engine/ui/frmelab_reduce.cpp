// The reduction with guarantee as the elaboration window runs it: the engine's auto_red between
// the window's labels, its grid and its run flag.

#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/engine/Reduction.h"
#include "corvane/engine/ui/frmelab.h"
#include "dialogs/dialogs.h"
#include "forms/eventloop.h"

#include <QLabel>

namespace corvane {

// The lambda captures nothing and fetches the model afresh on each call, so nothing from one run
// is carried into the next. An exception from auto_red passes through to the caller; every other
// outcome becomes a Reduced value.
frmelab::Reducer reduction_with_guarantee() {
    return [](frmelab& w) {
        Module1& m = model();
        // Stays true while auto_red runs, because ctl.yield lets window events in meanwhile.
        w.elab_run = true;
        w.unbindGrid();
        const double developSeconds = std::chrono::duration<double>(w.t_fin - w.t_ini).count();
        QLabel* rid = w.lblColonneRid();
        const QString ridBefore = rid->text();
        rid->setText(QStringLiteral("Attendere..."));
        // setText only schedules a paint; repaint draws the text now, before the long run starts.
        rid->repaint();

        ReductionControl ctl;
        // Pending events run inside yield, and stop reads annulla anew each time, so a value set
        // by an event handler is seen at the next call.
        ctl.yield = [] { forms::doEvents(); };
        ctl.stop = [] { return model().annulla; };
        ctl.progress = [rid](Long kept) {
            rid->setText(frmelab::formatInteger(kept));
            rid->repaint();
        };
        ReductionOptions options;
        options.folder = m.app_path;
        options.work_password = password(PasswordKey::Work);
        options.kind = w.n1Selected() ? 2 : 3;
        options.source = w.list_integral ? ListSource::integral : ListSource::developed;
        options.prepared = w.prepared_table;

        ReductionResult r;
        try {
            r = auto_red(m, options, ctl);
        } catch (...) {
            // The exception skips the switch below, so the flag and the label are put back here.
            w.elab_run = false;
            rid->setText(ridBefore);
            throw; // the reduce command shows the message
        }
        // Cleared before the switch, so the flag is already false while a message box is open.
        w.elab_run = false;

        switch (r.status) {
        case ReductionStatus::completed: {
            const double reduceSeconds = std::chrono::duration<double>(r.end - r.start).count();
            w.lblColonneCond()->setText(frmelab::formatInteger(m.n_fin[0]));
            // The time shown covers both phases: 12.5 s of development and 3 s of reduction give
            // 15.5 s.
            w.lblTempo()->setText(frmelab::formatDuration(developSeconds + reduceSeconds));
            w.lblFdr()->setText(frmelab::formatFdr(m.n_int, m.n_fin[1]));
            rid->setText(frmelab::formatInteger(r.kept));
            rid->repaint();
            w.lblCostoFinale()->setText(frmelab::formatCost(m.n_fin[1]));
            w.prev_cnt = 0; // the next preview rebuilds the column list database
            return frmelab::Reduced::completed;
        }
        case ReductionStatus::aborted:
            // The labels keep what they show; the development stays in force.
            return frmelab::Reduced::aborted;
        // Refused like the next case, but without a message.
        case ReductionStatus::nothing_to_do:
            rid->setText(ridBefore);
            return frmelab::Reduced::refused;
        case ReductionStatus::needs_development:
            rid->setText(ridBefore);
            dialogs::msgBox(QString::fromUtf8(r.message), dialogs::vbExclamation,
                            QStringLiteral("Avvertenza"));
            return frmelab::Reduced::refused;
        case ReductionStatus::failed:
            rid->setText(ridBefore);
            dialogs::msgBox(QString::fromUtf8(r.message), dialogs::vbCritical, QStringLiteral("Errore"));
            return frmelab::Reduced::failed;
        }
        // Reached only when the status matches none of the cases, since each of them returns.
        return frmelab::Reduced::failed;
    };
}

} // namespace corvane
