/*
 * Lays out a window with one framed bar chart, an explanatory text and a close button, and renews
 * its contents at every load. framedChart registers each chart it makes in charts_, whether the
 * constructor or addChart asks for it. Form_Load then clears all the registered charts, lets
 * fillChart write the cells and fits the value axes. The caption and the text are asked for at
 * load too, when the derived object is complete and its overrides can be reached.
 */
#include "charts/chartwindow.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace charts {

namespace {

// Room between the bordered box and the chart it frames.
constexpr int kBoxMarginTw = 30;
// The "%" caption stands in the box's margin left of the chart.
constexpr int kPercentWidthTw = 195;

} // namespace

ChartWindow::ChartWindow(QWidget* opener, ChartLayout layout)
    : forms::Form(nullptr, Qt::Window), layout_(std::move(layout)), opener_(opener) {
    // The parameter has been moved into layout_, so everything from here on reads the member.
    setObjectName(layout_.name);
    setWindowTitle(layout_.caption);
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    forms::setFormSizeTw(this, layout_.widthTw, layout_.heightTw);
    setFont(forms::defaultFont());
    if (layout_.modal) setWindowModality(Qt::ApplicationModal);

    // Read after setFormSizeTw, so that the panel covers the size the form really got.
    const QSize client = size();
    SSPanel1 = forms::panel(this, QStringLiteral("SSPanel1"), 0, 0, forms::pxToTwips(client.width()),
                            forms::pxToTwips(client.height()));
    // Needs SSPanel1, the parent of the box, the chart and the "%" caption.
    MSChart1 = framedChart(QStringLiteral("MSChart1"), layout_.rows, layout_.series, layout_.chartTw, Shape1,
                           Picture1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    const QRect l = layout_.labelTw;
    Label3 = forms::label(SSPanel1, QStringLiteral("Label3"), layout_.label, l.left(), l.top(), l.width(),
                          l.height(), Qt::AlignLeft | Qt::AlignTop);
    Label3->setFont(forms::font(QStringLiteral("Small Fonts"), 6.75));
    Label3->setWordWrap(true);
    const QRect b = layout_.closeTw;
    Command2 = forms::commandButton(SSPanel1, QStringLiteral("Command2"), QStringLiteral("&Chiudi"),
                                    QStringLiteral("Esci"), b.left(), b.top(), b.width(), b.height());
    if (layout_.closeIsDefault) forms::setDefaultButton(Command2);
    connect(Command2, &QPushButton::clicked, this, [this] { unload(); });
}

BarChart* ChartWindow::framedChart(const QString& name, int rows, const QStringList& series, const QRect& c,
                                   QFrame*& box, QLabel*& percent) {
    // The box is created before the chart and the caption so that these later siblings are stacked
    // above it. A chart at left 400, 2925 wide, gets a box from 175, 3180 wide: 30 twips on either
    // side and 195 more for the caption.
    box = new QFrame(SSPanel1);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    forms::placeTw(box, c.left() - kBoxMarginTw - kPercentWidthTw, c.top() - kBoxMarginTw,
                   c.width() + 2 * kBoxMarginTw + kPercentWidthTw, c.height() + 2 * kBoxMarginTw);
    auto* chart = new BarChart(SSPanel1, name, rows, series, c.left(), c.top(), c.width(), c.height());
    percent = forms::label(SSPanel1, QString(), QStringLiteral("%"), c.left() - kPercentWidthTw,
                           c.top() + c.height() / 2 - 150, kPercentWidthTw, 300, Qt::AlignCenter);
    percent->setFont(forms::boldFont());
    charts_.push_back(chart);
    return chart;
}

BarChart* ChartWindow::addChart(const QString& name, int rows, const QStringList& series,
                                const QRect& chartTw) {
    // Nobody needs these two pointers afterwards: the panel, as parent, owns both widgets.
    QFrame* box = nullptr;
    QLabel* percent = nullptr;
    return framedChart(name, rows, series, chartTw, box, percent);
}

// A label belongs to the row, not to the series, so the last call for a row decides its text.
void ChartWindow::setCell(BarChart* chart, int row, int column, const QString& label, double value) {
    chart->setRowLabel(row, label);
    chart->setData(row, column, value);
}

void ChartWindow::Form_Load() {
    if (opener_) forms::attachToOpener(this, opener_, layout_.dxTw, layout_.dyTw);
    setWindowTitle(captionAtLoad());
    Label3->setText(labelAtLoad());
    // Clearing first means that a row fillChart skips shows 0 and no label instead of what the
    // previous load left there.
    for (BarChart* c : charts_)
        c->clear();
    fillChart();
    // Has to follow fillChart, because the axis is fitted to the highest bar present.
    for (BarChart* c : charts_)
        c->fitValueAxis();
}

} // namespace charts
