/*
 * Supplies the distances window with its row labels and with access to the model, while
 * SignRowsWindow gets the layout from distances() at construction. Settings are read and written
 * directly in the model, and history() counts the archive into the chart held by chart_.
 */
#include "corvane/filters/ui/frmdists.h"

#include "corvane/core/ui/Frmbase.h"
#include "corvane/filters/History.h"
#include "corvane/filters/ui/FilterFrames.h"
#include "corvane/outputs/ui/frmstds.h"

namespace corvane {

namespace {

const SignRowsWindow::Rows& distances() {
    static const SignRowsWindow::Rows rows{
        1,
        12,
        QStringLiteral(" 1     2    3    4    5    6    7    8    9  10  11 12  "),
        {QStringLiteral("Label14"), QStringLiteral("Label2"), QStringLiteral("Label3")},
        {QStringLiteral("Distanze  1"), QStringLiteral("Distanze  X"), QStringLiteral("Distanze 2")},
        4335,
    };
    return rows;
}

} // namespace

frmdists::frmdists(Frmbase* main)
    : SignRowsWindow(main, filter_frame(QStringLiteral("frmdists"), 5805, 3660), distances()) {
    Label14 = numbers[0];
    Label2 = numbers[1];
    Label3 = numbers[2];
}

// Defined here because unique_ptr needs the complete frmstds to delete it, and the header only
// declares that class.
frmdists::~frmdists() = default;

// Returns a reference into the model, so a write through it changes the setting at once.
Byte& frmdists::cell(int s, int index) {
    return model().dists(static_cast<std::size_t>(s), static_cast<std::size_t>(index));
}

int frmdists::flag() const {
    return model().dists_on;
}

void frmdists::setFlag(int value) {
    model().dists_on = static_cast<Byte>(value);
}

void frmdists::history() {
    history_chart(this, chart_, [] {
        Module1& m = model();
        return distances_history(m, history_source(m));
    });
}

} // namespace corvane
