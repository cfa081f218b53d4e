#include "corvane/engine/ui/frmelab.h"

#include "corvane/core/ColumnList.h"
#include "corvane/core/Module1.h"
#include "corvane/core/settings/Passwords.h"
#include "corvane/core/ui/Frmbase.h"
#include "corvane/core/ui/Main.h"
#include "corvane/engine/Development.h"
#include "corvane/engine/Prepared.h"
#include "corvane/engine/Reduction.h"
#include "db/database.h"
#include "db/recordset.h"
#include "dbgrid/querymodel.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/controls.h"
#include "forms/eventloop.h"
#include "forms/fonts.h"
#include "forms/pointer.h"
#include "forms/twips.h"
#include "forms/windowslot.h"
#include "vb/number.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

namespace {

using dialogs::qs;

QProgressBar* progressBar(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    QProgressBar* p = forms::progressBar(parent, name, l, t, w, h);
    p->setRange(0, 1);
    return p;
}

// The result values: bordered, on light grey.
QLabel* value(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    QLabel* lbl = forms::borderedLabel(parent, name, {}, l, t, w, h);
    forms::setBackColor(lbl, forms::vbColor(0x00E0E0E0));
    return lbl;
}

} // namespace

frmelab::frmelab(Hooks hooks, QWidget* parent) : forms::Form(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("frmelab"));
    setWindowTitle(QStringLiteral(" Elaborazione"));
    setFont(forms::defaultFont());
    // A fixed window with a minimise box and no maximise box.
    forms::setBorderStyle(this, forms::FormBorder::Fixed);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    forms::setFormSizeTw(this, 7185, 6000);
    setFixedSize(size());

    // The background panel holds the four buttons; every other control lies on the window,
    // above it.
    SSPanel2 = new QFrame(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    static_cast<QFrame*>(SSPanel2)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel2->setGeometry(0, 0, width(), height());

    // Left column: the two passes, the results, the reduction. It leaves the preview the width
    // its three columns need.
    Frame1 = forms::frame(this, QStringLiteral("Frame1"), QStringLiteral("Passo 1"), 120, 60, 3015, 615);
    ProgressBar1 = progressBar(Frame1, QStringLiteral("ProgressBar1"), 120, 270, 2775, 255);
    Frame2 = forms::frame(this, QStringLiteral("Frame2"), QStringLiteral("Passo 2"), 120, 720, 3015, 615);
    ProgressBar2 = progressBar(Frame2, QStringLiteral("ProgressBar2"), 120, 270, 2775, 255);

    Frame3 = forms::frame(this, QStringLiteral("Frame3"), {}, 120, 1380, 3015, 2655);
    struct Caption {
        QLabel** cap;
        const char16_t* capName;
        const char16_t* text;
        QLabel** val;
        const char16_t* valName;
    };
    const Caption rows[] = {
        {&Label5, u"Label5", u"Colonne integrali:", &Label1, u"Label1"},
        {&Label6, u"Label6", u"Colonne cond.:", &Label2, u"Label2"},
        {&Label15, u"Label15", u"Colonne rid.:", &Label14, u"Label14"},
        {&Label7, u"Label7", u"Tempo di calcolo:", &Label3, u"Label3"},
        {&Label8, u"Label8", u"FDR:", &Label4, u"Label4"},
        {&Label12, u"Label12", u"Costo integrale:", &Label11, u"Label11"},
        {&Label10, u"Label10", u"Costo finale:", &Label9, u"Label9"},
    };
    int top = 180;
    for (const Caption& r : rows) {
        *r.cap = forms::label(Frame3, QString::fromUtf16(r.capName), QString::fromUtf16(r.text), 120,
                              top + 30, 1455, 255);
        *r.val = value(Frame3, QString::fromUtf16(r.valName), 1620, top, 1275, 300);
        top += 345;
    }

    Frame4 = forms::frame(this, QStringLiteral("Frame4"), QStringLiteral("Riduzione"), 120, 4110, 3015, 1395);
    Option3 =
        forms::optionButton(Frame4, QStringLiteral("Option3"), QStringLiteral("N-1"), 120, 300, 975, 255);
    Option4 =
        forms::optionButton(Frame4, QStringLiteral("Option4"), QStringLiteral("N-2"), 120, 630, 975, 255);
    Option3->setChecked(true);
    chkautored = forms::checkBox(Frame4, QStringLiteral("chkautored"), QStringLiteral("Riduzione automatica"),
                                 120, 990, 2295, 255);
    cmdreduct = forms::commandButton(Frame4, QStringLiteral("cmdreduct"), QStringLiteral("&Riduci"),
                                     QStringLiteral("Riduci il sistema"), 1740, 300, 1155, 495);
    cmdreduct->setEnabled(false);

    // Right column: the preview and its order, the buttons at the bottom.
    // The preview reads the rows as the grid shows them, so it opens at once at any size.
    Data1 = new dbgrid::QueryModel(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    Data1->setColumns({{QStringLiteral("posizione"), QStringLiteral("pos. originale"), right},
                       {QStringLiteral("colonna"), QStringLiteral("colonna")},
                       {QStringLiteral("percentuale"), QStringLiteral("percentuale"), right}});
    // No record selectors: the three columns take the grid's whole width.
    DBGrid1 = forms::grid(this, QStringLiteral("DBGrid1"), Data1, 3240, 120, 3735, 3735);
    fitGridColumns();

    Frame5 =
        forms::frame(this, QStringLiteral("Frame5"), QStringLiteral("Ordina per"), 3240, 3960, 3735, 615);
    Option1 = forms::optionButton(Frame5, QStringLiteral("Option1"), QStringLiteral("Percentuale"), 120, 270,
                                  1575, 255);
    Option2 = forms::optionButton(Frame5, QStringLiteral("Option2"), QStringLiteral("Posizione"), 2100, 270,
                                  1455, 255);
    Option1->setChecked(true);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    static_cast<QFrame*>(SSPanel1)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setAutoFillBackground(true);
    forms::placeTw(SSPanel1, 3600, 1500, 3015, 975);
    Label13 = forms::label(SSPanel1, QStringLiteral("Label13"),
                           QStringLiteral("Creazione database delle colonne..."), 120, 150, 2775, 255,
                           Qt::AlignCenter);
    ProgressBar3 = progressBar(SSPanel1, QStringLiteral("ProgressBar3"), 120, 540, 2775, 255);
    // The whole window is disabled while the panel shows the rows written; the panel keeps its
    // enabled look, so its bar is seen filling.
    forms::keepEnabledLook(SSPanel1);
    SSPanel1->hide();

    Command7 = forms::commandButton(SSPanel2, QStringLiteral("Command7"), QStringLiteral("?"),
                                    QStringLiteral("Guida in linea"), 3480, 4830, 495, 495);
    Command7->setFont(forms::boldFont());
    cmdelab = forms::commandButton(SSPanel2, QStringLiteral("cmdelab"), QStringLiteral("&Elabora"),
                                   QStringLiteral("Sviluppa il sistema"), 4065, 4830, 910, 495);
    cmdpreprn = forms::commandButton(SSPanel2, QStringLiteral("cmdpreprn"), QStringLiteral("&Anteprima"),
                                     QStringLiteral("Mostra colonne su video"), 5065, 4830, 910, 495);
    cmdpreprn->setEnabled(false);
    cmdexit = forms::commandButton(SSPanel2, QStringLiteral("cmdexit"), QStringLiteral("&Chiudi"),
                                   QStringLiteral("Esci"), 6065, 4830, 910, 495);
    // Over the abort button the pointer is the arrow while a run shows the hourglass; the
    // hourglass is a pointer over the whole program, so it is lifted while the pointer is on
    // the button and put back when it leaves.
    cmdexit->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    connect(cmdelab, &QPushButton::clicked, this, [this] { cmdelab_Click(); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { cmdexit_Click(); });
    connect(cmdpreprn, &QPushButton::clicked, this, [this] { cmdpreprn_Click(); });
    connect(cmdreduct, &QPushButton::clicked, this, [this] { cmdreduct_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [] { model().rid_sel = 2; });
    connect(Option4, &QRadioButton::clicked, this, [] { model().rid_sel = 3; });
    connect(Command7, &QPushButton::clicked, this, [this] {
        if (hooks_.help) hooks_.help();
    });
}

frmelab::~frmelab() = default;

QWidget* frmelab::opener() const {
    if (opener_) return opener_;
    return windows().frmbase;
}

bool frmelab::n1Selected() const {
    return Option3->isChecked();
}

// ---------------------------------------------------------------------------------------------
// Formats

QString frmelab::formatDuration(double seconds) {
    return qs(vb::formatTime(seconds < 0 ? 0 : seconds, "hh:mm:ss"));
}

QString frmelab::formatFdr(double n_int, double n_fin) {
    if (n_fin == 0) return QStringLiteral("Infinito");
    return qs(vb::format(n_int / n_fin, "###0.00"));
}

QString frmelab::formatInteger(std::int64_t v) {
    return qs(vb::formatWhole(v, "0"));
}

QString frmelab::formatCost(std::int64_t columns) {
    return formatInteger(columns * model().prezzo);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void frmelab::Form_Load() {
    Module1& m = model();
    if (QWidget* o = opener()) {
        forms::attachToOpener(this, o, 1300, 350, o->findChild<QWidget*>(QStringLiteral("cmdelab")));
    }
    elab_run = false;
    prev_cnt = 0;
    closePending_ = false;
    m.rid_sel = 0;
    fitGridColumns();
    // The window object outlives its closing: every opening starts from the controls as a
    // freshly loaded window has them, with nothing of an earlier run or system on show.
    setEnabled(true);
    Timer1->stop();
    unbindGrid();
    SSPanel1->hide();
    for (QProgressBar* bar : {ProgressBar1, ProgressBar2, ProgressBar3})
        setBar(bar, 0, 1);
    for (QLabel* l : {Label1, Label11})
        l->clear();
    clearResultLabels();
    Option1->setChecked(true);
    for (QWidget* c : std::initializer_list<QWidget*>{Option1, Option2, Frame4, cmdelab})
        c->setEnabled(true);
    cmdpreprn->setEnabled(false);
    cmdreduct->setEnabled(false);
    cmdexit->setText(QStringLiteral("&Chiudi"));
    // The reduction choice follows the reduction of the current system.
    if (m.rid_tipo == 3) {
        Option4->setChecked(true);
    } else {
        Option3->setChecked(true);
        if (m.rid_tipo != 2) m.rid_tipo = 0;
    }
    chkautored->setChecked(m.rid_tipo != 0);
}

void frmelab::Form_Activate() {
    if (elab_run) return;
    const Module1& m = model();
    // The integral system of 13 matches has at most 3^13 columns: a whole number.
    const auto n_int = static_cast<std::int64_t>(m.n_int);
    Label1->setText(formatInteger(n_int));
    Label11->setText(formatCost(n_int));
    // Preview and reduction wait for a new development.
    cmdpreprn->setEnabled(false);
    cmdreduct->setEnabled(false);
}

bool frmelab::eventFilter(QObject* watched, QEvent* e) {
    if (watched == cmdexit && elab_run) {
        if (e->type() == QEvent::Enter) forms::setBusyPointer(false);
        if (e->type() == QEvent::Leave) forms::setBusyPointer(true);
    }
    return forms::Form::eventFilter(watched, e);
}

void frmelab::showEvent(QShowEvent* e) {
    forms::Form::showEvent(e);
    // Showing the window is its first resize after the main window opened it.
    Form_Resize();
}

void frmelab::changeEvent(QEvent* e) {
    forms::Form::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) Form_Resize();
}

void frmelab::Form_Resize() {
    Module1& m = model();
    if (m.elab_first == 1) {
        m.elab_first = 0;
        return;
    }
    // Minimising or restoring this window takes the main window down with it. From then on this
    // window is no longer kept above the main window, which would take it down too and keep it
    // from coming back on its own.
    forms::freeFromOpener(this);
    if (QWidget* o = opener(); o && !(o->windowState() & Qt::WindowMinimized)) o->showMinimized();
}

void frmelab::Form_QueryUnload(bool& cancel, int) {
    if (elab_run) {
        // Closing stops the run in progress; the window closes once the run has stopped.
        model().annulla = true;
        closePending_ = true;
        cancel = true;
    }
}

void frmelab::Form_Unload(bool&) {
    Module1& m = model();
    Timer1->stop();
    unbindGrid();
    if (m.rid_fatta == -1) m.n_fin[0] = m.n_fin[1];
    if (QWidget* o = opener()) o->setWindowState(o->windowState() & ~Qt::WindowMinimized);
}

void frmelab::closeIfPending() {
    if (closePending_ && isLoaded()) {
        closePending_ = false;
        unload();
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void frmelab::cmdexit_Click() {
    if (cmdexit->text() == QStringLiteral("&Chiudi"))
        unload();
    else
        model().annulla = true; // the run in progress stops at its next check
}

void frmelab::cmdelab_Click() {
    // The run yields to the event loop: the window is not deleted under it.
    const auto running = forms::windowSlot<frmelab>().loop();
    Module1& m = model();
    forms::setBusyPointer(true);
    // The boxes into the model, then everything that can refuse the run: a run refused here
    // changes nothing, neither the result in force nor what the window shows.
    if (hooks_.readPercentages) hooks_.readPercentages();
    const bool autoRed = chkautored->isChecked();
    const bool integral = sys_int(m);
    const bool direct = autoRed && integral && n1Selected() && hooks_.reduce;
    const RunOptions options{m.app_path, password(PasswordKey::Work)};
    std::optional<DevelopmentPlan> plan;
    std::optional<PreparedReduction> table;
    try {
        if (direct)
            table = read_prepared(m.nsegni, m.chosen_signs(), options.folder + "sisridsw.mdb");
        else
            plan = plan_development(m, options);
    } catch (const std::exception& e) {
        forms::setBusyPointer(false);
        dialogs::msgBox(QString::fromUtf8(e.what()), dialogs::vbExclamation, QStringLiteral("Avvertenza"));
        return;
    }

    inStart_ = true;
    // The run starts: the reduction in force is dropped, and with it its kind.
    m.rid_tipo = 0;
    if (m.rid_fatta != 0) prev_cnt = 0;
    unbindGrid();
    m.rid_fatta = 0;
    cmdexit->setText(QStringLiteral("&Annulla"));
    cmdelab->setEnabled(false);
    cmdpreprn->setEnabled(false);
    cmdreduct->setEnabled(false);

    failed_ = false;
    if (direct) {
        // The whole integral reduced straight from the prepared tables: no development, and
        // "sist.mdb" stays as it is. No development time belongs to this run.
        m.mk_lsegni();
        t_ini = t_fin = Clock::now();
        setBar(ProgressBar1, 0, 1);
        setBar(ProgressBar2, 0, 1);
        clearResultLabels();
        m.n_fin[0] = static_cast<Long>(m.n_int);
        list_integral = true;
        prepared_table = &*table;
        cmdreduct_Click();
        prepared_table = nullptr;
        if (reduced_ == Reduced::completed) {
            m.annulla = false;
        } else {
            // Nothing stays in force: no development stands behind the count of the integral.
            failed_ = true;
            m.annulla = true;
            m.n_fin[0] = 0;
        }
    } else {
        list_integral = false;
        svil(*plan);
    }

    cmdelab->setEnabled(true);
    const bool done = !failed_ && !m.annulla;
    if (done) {
        cmdpreprn->setEnabled(true);
        cmdreduct->setEnabled(true);
        m.sist_snap();
    }
    cmdexit->setText(QStringLiteral("&Chiudi"));
    forms::setBusyPointer(false);

    if (done && autoRed && (!integral || !n1Selected())) cmdreduct_Click();
    if (!failed_ && m.annulla) {
        closePending_ = true; // an aborted development closes the window
    }
    inStart_ = false;
    closeIfPending();
}

void frmelab::svil(const DevelopmentPlan& plan) {
    Module1& m = model();
    t_ini = Clock::now();
    setBar(ProgressBar1, 0, 1);
    setBar(ProgressBar2, 0, 1);
    clearResultLabels();

    RunControl ctl;
    ctl.yield = [] { forms::doEvents(); };
    ctl.stop = [] { return model().annulla; };
    ctl.progress = [this](int pass, double v, double max) {
        setBar(pass == 1 ? ProgressBar1 : ProgressBar2, v, max);
    };

    RunResult r;
    elab_run = true;
    try {
        r = run_development(m, plan, RunOptions{m.app_path, password(PasswordKey::Work)}, ctl);
    } catch (const std::exception& e) {
        elab_run = false;
        failed_ = true;
        setBar(ProgressBar1, 0, 1);
        forms::setBusyPointer(false);
        dialogs::msgBox(QStringLiteral("Errore durante l'elaborazione del sistema: ") +
                            QString::fromUtf8(e.what()),
                        dialogs::vbCritical, QStringLiteral("Errore"));
        return;
    }
    elab_run = false;
    if (r.aborted) {
        setBar(ProgressBar1, 0, 1);
        return;
    }
    t_fin = r.t_fin;

    if (r.prime_warning)
        dialogs::msgBox(QString::fromUtf8(r.warning), dialogs::vbExclamation, QStringLiteral("Avvertenza"));

    const QString count = formatInteger(m.n_fin[0]);
    Label2->setText(count);
    Label14->setText(count);
    Label3->setText(formatDuration(std::chrono::duration<double>(t_fin - t_ini).count()));
    Label4->setText(formatFdr(m.n_int, m.n_fin[0]));
    Label9->setText(formatCost(m.n_fin[0]));
}

void frmelab::cmdreduct_Click() {
    const auto running = forms::windowSlot<frmelab>().loop();
    Module1& m = model();
    // Nothing happens without a list, nor without a reducer.
    reduced_ = Reduced::refused;
    if (!hooks_.reduce || m.n_fin[0] == 0) return;
    forms::setBusyPointer(true);
    Option1->setEnabled(false);
    Option2->setEnabled(false);
    Frame4->setEnabled(false);
    cmdpreprn->setEnabled(false);
    cmdelab->setEnabled(false);
    cmdexit->setText(QStringLiteral("&Annulla"));
    try {
        reduced_ = hooks_.reduce(*this);
    } catch (const std::exception& e) {
        elab_run = false;
        reduced_ = Reduced::failed;
        dialogs::msgBox(QStringLiteral("Errore durante la riduzione del sistema: ") +
                            QString::fromUtf8(e.what()),
                        dialogs::vbCritical, QStringLiteral("Errore"));
    }
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    // The preview only while a result is in force (a failed direct reduction leaves none).
    cmdpreprn->setEnabled(!m.annulla);
    cmdelab->setEnabled(true);
    Frame4->setEnabled(true);
    cmdexit->setText(QStringLiteral("&Chiudi"));
    // Only a reduction that completed is the reduction of the current system.
    if (reduced_ == Reduced::completed) m.rid_tipo = m.rid_sel;
    forms::setBusyPointer(false);
    // A close box pressed during a reduction closes the window now; within the start command
    // the window closes once that command ends.
    if (!inStart_) closeIfPending();
}

void frmelab::cmdpreprn_Click() {
    Module1& m = model();
    forms::setBusyPointer(true);
    const bool byPosition = Option2->isChecked();
    if (prev_cnt <= 0) {
        if (m.n_fin[0] > 40000) {
            const int answer =
                dialogs::msgBox(QStringLiteral("Il numero di colonne è elevato; l'anteprima potrebbe "
                                               "richiedere qualche minuto. Continuare ?"),
                                dialogs::vbOKCancel | dialogs::vbQuestion, QStringLiteral("Avvertenza"));
            if (answer == dialogs::vbCancel) {
                forms::setBusyPointer(false);
                return;
            }
        }
        setEnabled(false);
        ProgressBar3->setRange(0, static_cast<int>(m.n_fin[0]) + 1);
        ProgressBar3->setValue(0);
        SSPanel1->show();
        SSPanel1->raise();
        Timer1->start();
        try {
            mk_stampa(m, [] { forms::doEvents(); });
        } catch (const std::exception& e) {
            Timer1->stop();
            SSPanel1->hide();
            setEnabled(true);
            forms::setBusyPointer(false);
            dialogs::msgBox(QString::fromUtf8(e.what()), dialogs::vbCritical, QStringLiteral("Errore"));
            return;
        }
        Timer1->stop();
        ProgressBar3->setValue(ProgressBar3->maximum());
    }
    unbindGrid();
    try {
        bindGrid(byPosition);
    } catch (const std::exception& e) {
        SSPanel1->hide();
        setEnabled(true);
        forms::setBusyPointer(false);
        dialogs::msgBox(QStringLiteral("Impossibile leggere il database delle colonne: ") +
                            QString::fromUtf8(e.what()),
                        dialogs::vbCritical, QStringLiteral("Errore"));
        return;
    }
    setEnabled(true);
    ++prev_cnt;
    SSPanel1->hide();
    m.stampa_ok = -1;
    repaint();
    forms::setBusyPointer(false);
}

void frmelab::Timer1_Timer() {
    ProgressBar3->setValue(static_cast<int>(model().prog_cnt));
}

// ---------------------------------------------------------------------------------------------
// Grid and labels

void frmelab::bindGrid(bool byPosition) {
    const std::string path = model().app_path + "stampa.mdb";
    Data1->setQuery(db::Database::open(path),
                    colonne_query(byPosition ? ColonneOrder::Posizione : ColonneOrder::Percentuale));
    bound_ = true;
}

void frmelab::fitGridColumns() {
    // Each column takes its widest content or its heading, whichever is wider: the largest
    // Column number, thirteen "X" (the widest sign) and "100,000" in the regional format. When
    // the headings on one line leave no room for that beside a vertical scroll bar, they wrap
    // onto two lines ("pos." over "originale").
    const QFontMetrics cell(DBGrid1->font());
    QHeaderView* head = DBGrid1->horizontalHeader();
    const QFontMetrics heading(head->font());
    const int margin =
        2 * (DBGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, DBGrid1) + 1) + 1;
    const QString widest[3] = {QStringLiteral("1594323"), QString(13, QLatin1Char('X')),
                               qs(vb::format(100.0, "###0.000"))};
    int content[3], single[3], wrapped[3];
    for (int c = 0; c < 3; ++c) {
        const QString caption = Data1->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const int headMargin = head->sectionSizeHint(c) - heading.horizontalAdvance(caption);
        int word = 0;
        for (const QString& w : caption.split(QLatin1Char(' ')))
            word = std::max(word, heading.horizontalAdvance(w));
        content[c] = cell.horizontalAdvance(widest[c]) + margin;
        single[c] = std::max(content[c], head->sectionSizeHint(c));
        wrapped[c] = std::max(content[c], word + headMargin);
    }
    const int room = DBGrid1->width() - 2 * DBGrid1->frameWidth() -
                     DBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DBGrid1);
    const bool wrap = single[0] + single[1] + single[2] > room;
    head->setDefaultAlignment(wrap ? Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap)
                                   : Qt::Alignment(Qt::AlignCenter));
    if (wrap)
        head->setFixedHeight(2 * heading.lineSpacing() + head->sizeHint().height() - heading.lineSpacing());
    for (int c = 0; c < 3; ++c)
        DBGrid1->setColumnWidth(c, wrap ? wrapped[c] : single[c]);
    // The last column takes what is left, so the three fill the grid.
    head->setStretchLastSection(true);
}

void frmelab::unbindGrid() {
    if (!bound_) return;
    Data1->clear();
    bound_ = false;
}

void frmelab::clearResultLabels() {
    for (QLabel* l : {Label2, Label3, Label4, Label9, Label14})
        l->clear();
}

void frmelab::setBar(QProgressBar* bar, double v, double max) {
    const int top = max >= 1 ? static_cast<int>(max) : 1;
    bar->setRange(0, top);
    bar->setValue(v <= 0 ? 0 : (v >= max ? top : static_cast<int>(v)));
}

// ---------------------------------------------------------------------------------------------

frmelab* show_frmelab(QWidget* opener, frmelab::Hooks hooks) {
    frmelab* w = forms::windowSlot<frmelab>().ensure([&hooks] { return new frmelab(std::move(hooks)); });
    w->setOpener(opener);
    forms::showAndActivate(w);
    return w;
}

frmelab* frmelab_window() {
    return forms::windowSlot<frmelab>();
}

void shutdown_frmelab() {
    forms::windowSlot<frmelab>().close();
}

} // namespace corvane
