/*
 * Builds a window of four bar charts, one per fixed band, with a frame below where the user sets a
 * band of their own to be drawn in a second window. The base constructor makes the first chart;
 * the constructor here adds the other three and the frame. Form_Load resets the band before the
 * base load fills the charts. The texts of the two boxes hold the chosen band, and from(), to()
 * and bandText() read them afresh at each call. The button has countBand count the band first and
 * then shows the second window, whose caption reads the band back from this one.
 */
#include "charts/bandcharts.h"

#include "forms/controls.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace charts {

namespace {

constexpr int kCaptionTw = 270; // the band caption stands this far above its chart

} // namespace

// With last = 13 the fourth text is "Fascia 10-13"; the other three do not depend on it.
std::array<QString, 4> fixedBands(int last) {
    const QString f = QStringLiteral("Fascia ");
    return {f + QStringLiteral("1-3"), f + QStringLiteral("4-6"), f + QStringLiteral("7-9"),
            f + QStringLiteral("10-") + QString::number(last)};
}

BandChartsWindow::BandChartsWindow(QWidget* opener, ChartLayout layout, Design design)
    : ChartWindow(opener, std::move(layout)), design_(std::move(design)) {
    // The charts stand two by two: b = 2 takes leftTw[0] and topTw[1].
    for (std::size_t b = 0; b < 4; ++b) {
        const int left = design_.leftTw[b % 2];
        const int top = design_.topTw[b / 2];
        const QRect rect(left, top, design_.chartTw.width(), design_.chartTw.height());
        // The first chart keeps the place the layout gave it, so its caption lines up only if the
        // layout's chartTw agrees with leftTw[0] and topTw[0]. The parameter `layout` has been
        // moved from by now, hence this->layout().
        bandCharts[b] = b == 0 ? MSChart1
                               : addChart(QStringLiteral("MSChart") + QString::number(b + 1), design_.rows[b],
                                          this->layout().series, rect);
        QLabel* caption =
            Picture2.add(static_cast<int>(b),
                         forms::label(SSPanel1, QString(), design_.bands[b], left, top - kCaptionTw,
                                      design_.chartTw.width(), 225, Qt::AlignHCenter | Qt::AlignVCenter));
        caption->setFont(forms::boldFont());
    }

    const QRect f = design_.frameTw;
    Frame1 = forms::frame(SSPanel1, QStringLiteral("Frame1"), QStringLiteral("Fascia definita dall'utente"),
                          f.left(), f.top(), f.width(), f.height());
    // One row under the frame's caption: the boxes, and the picture button a little higher.
    const int row = f.height() - 375;
    forms::label(Frame1, QStringLiteral("Label1"), QStringLiteral("Da:"), 150, row + 45, 330, 225);
    Text6 = forms::textBox(Frame1, QStringLiteral("Text6"), 480, row, 360, 300);
    forms::label(Frame1, QStringLiteral("Label2"), QStringLiteral("A:"), 1260, row + 45, 330, 225);
    Text9 = forms::textBox(Frame1, QStringLiteral("Text9"), 1560, row, 360, 300);
    for (forms::TextBox* t : {Text6, Text9}) {
        t->setLocked(true);
        t->setAlignment(Qt::AlignRight);
    }
    UpDown4 = forms::upDown(Frame1, QStringLiteral("UpDown4"), Text6, 240, design_.fromMin, design_.fromMax);
    UpDown6 = forms::upDown(Frame1, QStringLiteral("UpDown6"), Text9, 240, design_.toMin, design_.toMax);
    // Raising Da past A pulls A up with it: Da 5 with A at 3 makes A 5. Lowering Da lowers A's
    // limit again but leaves A's text alone.
    connect(UpDown4, &forms::UpDown::change, this, [this] {
        const int da = UpDown4->value();
        UpDown6->setMinimum(da);
        if (to() < da) Text9->setText(QString::number(da));
    });
    Command1 = forms::pictureButton(Frame1, QStringLiteral("Command1"), design_.picture,
                                    QStringLiteral("Traccia grafico"), f.width() - 840, row - 30, 690, 360);
    forms::onClick(Command1, [this] { Command1_Click(); });
}

BandChartsWindow::~BandChartsWindow() = default;

void BandChartsWindow::Command1_Click() {
    const int a = from(), b = to();
    if (a < 1 || a > b) return; // the spinners keep A from lying before Da
    // A false result ends the click before the band window is made or shown.
    if (!countBand(a, b)) return;
    if (!band_) band_ = makeBandChart();
    forms::showAndActivate(band_.get());
}

int BandChartsWindow::from() const {
    return forms::MaskEdBox::leadingNumber(Text6->text());
}

int BandChartsWindow::to() const {
    return forms::MaskEdBox::leadingNumber(Text9->text());
}

QString BandChartsWindow::bandText() const {
    return Text6->text() + QStringLiteral("-") + Text9->text();
}

// The ranges are set again because a raised Da leaves its value as the minimum of UpDown6. The
// base load comes last, so fillChart already finds the full band in the boxes.
void BandChartsWindow::Form_Load() {
    UpDown4->setRange(design_.fromMin, design_.fromMax);
    UpDown6->setRange(design_.toMin, design_.toMax);
    Text6->setText(QStringLiteral("1"));
    Text9->setText(QString::number(design_.toMax));
    ChartWindow::Form_Load();
}

UserBandChart::UserBandChart(BandChartsWindow* band, ChartLayout layout)
    : ChartWindow(band, std::move(layout)), band_(band) {}

// The base load asks for this each time, so the one kept window shows the current band: Da 2 and A
// 5 append "2-5".
QString UserBandChart::captionAtLoad() const {
    return layout().caption + band_->bandText();
}

} // namespace charts
