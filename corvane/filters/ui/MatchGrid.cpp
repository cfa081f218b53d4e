/*
 * Builds and paints the grid of matches that several filter windows share. match_grid sets up the
 * fixed layout once, fill_matches copies the teams and the forecast in from the main window and
 * the model, and show_header and colour_header mark whether a filter is on. None of them keeps
 * state of its own; they act on the grid they are given.
 */
#include "corvane/filters/ui/MatchGrid.h"

#include "corvane/core/Module1.h"
#include "corvane/core/ui/DBCombo.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/outputs/ui/OutputsCommon.h"
#include "forms/flexgrid.h"
#include "forms/twips.h"

namespace corvane {

forms::FlexGrid* match_grid(QWidget* parent, int leftTw, int topTw, int widthTw, int heightTw) {
    auto* g = new forms::FlexGrid(parent, QStringLiteral("Grid1"), 14, 26, 1, 6);
    forms::placeTw(g, leftTw, topTw, widthTw, heightTw);
    g->setRowHeightTw(225);
    const int widths[6] = {1140, 1140, 230, 230, 230, 400};
    const QString heads[6] = {QStringLiteral("In casa"), QStringLiteral("Ospite"), QStringLiteral("*"),
                              QStringLiteral("*"),       QStringLiteral("*"),      QStringLiteral("*")};
    for (int c = 0; c < 6; ++c) {
        g->setColWidthTw(c, widths[c]);
        g->setTextMatrix(0, c, heads[c]);
    }
    for (int c = kFirstFilterCol; c <= kLastFilterCol; ++c)
        g->setColWidthTw(c, 320);
    for (int c : {2, 3, 4})
        g->setColAlignment(c, Qt::AlignHCenter);
    for (int c = kFirstFilterCol; c <= kLastFilterCol; ++c)
        g->setColAlignment(c, Qt::AlignHCenter);
    g->setScrollBars(forms::FlexGrid::ScrollBars::Horizontal);
    return g;
}

void fill_matches(forms::FlexGrid* g, const Frmbase* main) {
    const Module1& m = model();
    // Indexed by the sign number 1 to 3, so entry 0 is only a filler.
    static const QString signs[4] = {QString(), QStringLiteral("1"), QStringLiteral("X"),
                                     QStringLiteral("2")};
    for (int r = 1; r <= 13; ++r) {
        g->setTextMatrix(r, 0, main ? main->teamPicker(r, 1)->currentText() : QString());
        g->setTextMatrix(r, 1, main ? main->teamPicker(r, 2)->currentText() : QString());
        for (int s = 1; s <= 3; ++s) {
            const bool chosen = m.pron(static_cast<std::size_t>(r), static_cast<std::size_t>(s)) == 1;
            // Text and colour are written for signs that are not chosen too, since a refill must
            // wipe what an earlier forecast left; the invalid QColor stands for no colour of the
            // cell's own.
            g->setTextMatrix(r, s + 1, chosen ? signs[s] : QString());
            g->setCellBackColor(r, s + 1, chosen ? lightCyan() : QColor());
        }
        g->setTextMatrix(r, 5, QStringLiteral(" ") + QString::number(r));
    }
}

void show_header(forms::FlexGrid* g, int col, bool on) {
    // Column 6 gives number 1 and column 25 gives number 20.
    const QString n = QString::number(col - kFirstFilterCol + 1);
    g->setTextMatrix(0, col, on ? n : QStringLiteral(" ") + n);
    g->setCellAlignment(0, col, Qt::AlignHCenter);
    colour_header(g, col, on);
}

void colour_header(forms::FlexGrid* g, int col, bool on) {
    g->setCellBackColor(0, col, on ? lightCyan() : QColor());
}

} // namespace corvane
