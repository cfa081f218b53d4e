// The main window: its controls over the bet-slip picture, loading and activation, and everything
// that edits the sign grid, the percentages, the teams, the contest and the reduction block. The
// commands, menus and output gates are in Frmbase_commands.cpp.

#include "vendaro/core/ui/Frmbase.h"

#include "db/recordset.h"
#include "dbgrid/datacontrol.h"
#include "dialogs/dialogs.h"
#include "dialogs/messages.h"
#include "forms/events.h"
#include "forms/fonts.h"
#include "forms/splash.h"
#include "forms/twips.h"
#include "numbering/numbering.h"
#include "vb/number.h"
#include "vb/variant.h"
#include "vendaro/core/Module1.h"
#include "vendaro/core/PercBoxes.h"
#include "vendaro/core/SystemFile.h"
#include "vendaro/core/settings/Passwords.h"
#include "vendaro/core/ui/Frmbase_layout.h"
#include "vendaro/core/ui/Main.h"
#include "vendaro/core/ui/Module1_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace vendaro {

using namespace layout;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kCyan(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kLightBlue(192, 192, 255);

QColor buttonFace() {
    return forms::vbColor(0x8000000Fu);
}

// A label in bold: the headings and the counts.
QLabel* heading(QWidget* parent, const QString& name, const QString& caption, const Box& b,
                Qt::Alignment align = Qt::AlignCenter) {
    QLabel* lbl = forms::label(parent, name, caption, b.l, b.t, b.w, b.h, align);
    lbl->setFont(forms::boldFont());
    return lbl;
}

// A check box drawn as a push button: it stays down while ticked.
QPushButton* toggle(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip,
                    const Box& b) {
    QPushButton* button = forms::commandButton(parent, name, caption, tooltip, b.l, b.t, b.w, b.h);
    button->setCheckable(true);
    forms::setBackColor(button, buttonFace());
    return button;
}

using dialogs::qs;

// An image control: its picture keeps its colours while the window is disabled, as a printed
// slip does; only the controls over it show that they take no input.
class Picture : public forms::ClickLabel {
  public:
    using forms::ClickLabel::ClickLabel;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(rect(), pixmap());
    }
};

} // namespace

Frmbase::Frmbase(QWidget* parent) : forms::MainForm(parent) {
    setObjectName(QStringLiteral("frmbase"));
    // The controls lie over the picture at fixed places: the window can be minimised but neither
    // resized nor maximised.
    forms::setBorderStyle(this, forms::FormBorder::FixedSingle);
    setFont(forms::defaultFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Where the picture cannot be drawn the client shows the slip's paper (the controls keep
    // their own colours).
    QPalette paper = client->palette();
    paper.setColor(QPalette::Window, kPaper);
    client->setPalette(paper);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // The picture covers the client area, behind every other control.
    ImgScheda = new Picture(client);
    ImgScheda->setObjectName(QStringLiteral("ImgScheda"));
    forms::placeTw(ImgScheda, 0, 0, kClientWidthTw, kClientHeightTw);
    connect(ImgScheda, &forms::ClickLabel::mouseMove, this, [this] { ImgScheda_MouseMove(); });

    // The teams database; it shows no bar of its own, only the team lists.
    Data1 = new dbgrid::DataControl(client);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->hide();

    createMenus();
    createGrid(client);
    createCommands(client);
    ImgScheda->lower();
}

Frmbase::~Frmbase() {
    ending_ = true;
    if (windows().frmbase == this) windows().frmbase = nullptr;
}

void Frmbase::createGrid(QWidget* client) {
    // The contest number and date; txtnull lies under the contest box and only takes the focus.
    txtnull = forms::textBox(client, QStringLiteral("txtnull"), kContest.l + 30, kContest.t + 30, 60, 60);
    TxtConcorso = forms::textBox(client, QStringLiteral("TxtConcorso"), kContest.l, kContest.t, kContest.w,
                                 kContest.h, 2);
    TxtConcorso->setFont(forms::boldFont());
    TxtConcorso->setAlignment(Qt::AlignCenter);
    TxtConcorso->installEventFilter(this);
    txtnull->lower();
    forms::onChange(TxtConcorso, [this] { TxtConcorso_Change(); });
    Label1 = heading(client, QStringLiteral("Label1"), QStringLiteral("PARTITE DEL"), kDateHeading);
    txtdata = forms::textBox(client, QStringLiteral("txtdata"), kDate.l, kDate.t, kDate.w, kDate.h);
    // The mask "##/##/##": the prompt character "_" stands in every empty place.
    txtdata->setInputMask(QStringLiteral("00/00/00;_"));
    txtdata->setAlignment(Qt::AlignCenter);
    forms::onChange(txtdata, [this] { txtdata_Change(); });
    connect(txtdata, &forms::TextBox::lostFocus, this, [this] { txtdata_Validate(); });

    // Headings and the percentages switch.
    Label6 = heading(client, QStringLiteral("Label6"), QStringLiteral("SQUADRE"), kTeamsHeading);
    Label10 = heading(client, QStringLiteral("Label10"), QStringLiteral("BASE"), kBaseHeading);
    Chkpicc = toggle(client, QStringLiteral("Chkpicc"), QStringLiteral("Disabilitato"),
                     QStringLiteral("Abilita/disabilita picchetto"), kPiccSwitch);
    Chkpicc->installEventFilter(this);
    Label12 = heading(client, QStringLiteral("Label12"), QStringLiteral("PICCHETTO"), kPiccHeading);

    // The sign labels over the four columns of the grid.
    static const char* const signs[] = {"0", "1", "2", "M"};
    for (int s = 1; s <= 4; ++s) {
        const Box b = signLabel(s);
        forms::ClickLabel* l =
            lblsegno.add(s - 1, forms::clickLabel(client, QString(), QString::fromLatin1(signs[s - 1]), b.l,
                                                  b.t, b.w, b.h, Qt::AlignCenter));
        l->setFont(forms::boldFont());
        forms::setBackColor(l, kYellow);
        forms::setForeColor(l, kRed);
        forms::setBorder(l, true);
        const int index = s - 1;
        connect(l, &forms::ClickLabel::mouseMove, this, [this, index] { lblsegno_MouseMove(index); });
        connect(l, &forms::ClickLabel::mouseDown, this, [this, index] { lblsegno_MouseDown(index); });
        connect(l, &forms::ClickLabel::mouseUp, this, [this, index](Qt::MouseButton button) {
            const int vbButton = button == Qt::LeftButton     ? vbLeftButton
                                 : button == Qt::RightButton  ? vbRightButton
                                 : button == Qt::MiddleButton ? 4
                                                              : 0;
            lblsegno_MouseUp(index, vbButton);
        });
    }

    // One row per position: its team, its four sign boxes and percentage boxes, its total.
    for (int p = 1; p <= 12; ++p) {
        const Box t = layout::teamList(p);
        auto* team = Combo1.add(p - 1, new QComboBox(client));
        team->setFont(forms::defaultFont());
        forms::placeTw(team, t.l, t.t, t.w, t.h);
        for (int s = 1; s <= 4; ++s) {
            const int index = 4 * (p - 1) + s;
            const Box c = layout::signBox(p, s);
            QCheckBox* box =
                Check1.add(index, forms::checkBox(client, QString(), QString(), c.l, c.t, c.w, c.h));
            // A change of the box by the user (the mouse released over it, or the space bar).
            connect(box, &QCheckBox::clicked, this, [this, index] { check1_MouseUp(index); });

            const Box pb = layout::percBox(p, s);
            forms::TextBox* perc =
                TxtPic.add(index - 1, forms::textBox(client, QString(), pb.l, pb.t, pb.w, pb.h, 3));
            perc->setAlignment(Qt::AlignCenter);
            perc->setSelectAllOnFocus(true);
            perc->setEnabled(false);
            forms::onChange(perc, [this, index] { TxtPic_Change(index - 1); });
        }
        const Box tot = totalLabel(p);
        Label4.add(p - 1,
                   forms::borderedLabel(client, QString(), QStringLiteral("0%"), tot.l, tot.t, tot.w, tot.h));
        forms::setBackColor(Label4[p - 1], kWhite);
    }

    // The counts, under the grid.
    Label5 = heading(client, QStringLiteral("Label5"), QStringLiteral("Combinazioni integrali: 0"), kCount,
                     Qt::AlignLeft | Qt::AlignVCenter);
    Label9 = heading(client, QStringLiteral("Label9"), QStringLiteral("Costo integrale: 0"), kCost,
                     Qt::AlignLeft | Qt::AlignVCenter);

    // The reduction block.
    Label8 = heading(client, QStringLiteral("Label8"), QStringLiteral("RIDUZIONE"), kReductionHeading,
                     Qt::AlignLeft | Qt::AlignVCenter);
    chkrid = toggle(client, QStringLiteral("chkrid"), QStringLiteral("Disabilitata"),
                    QStringLiteral("Abilita/disabilita riduzione"), kReductionSwitch);
    connect(chkrid, &QPushButton::toggled, this, [this] { chkrid_Click(); });
    Option1 = forms::optionButton(client, QStringLiteral("Option1"), QStringLiteral("Garanzia 5 (N-1)"),
                                  kGuarantee5.l, kGuarantee5.t, kGuarantee5.w, kGuarantee5.h);
    Option2 = forms::optionButton(client, QStringLiteral("Option2"), QStringLiteral("Garanzia 4 (N-2)"),
                                  kGuarantee4.l, kGuarantee4.t, kGuarantee4.w, kGuarantee4.h);
    Option2->setChecked(true);
    forms::onClick(Option1, [] { model().rid_gar = 2; });
    forms::onClick(Option2, [] { model().rid_gar = 3; });

    // The Tab key walks the contest, the team lists, the sign boxes and the percentage boxes
    // row by row, then the switches; the box under the contest takes the focus only from code.
    txtnull->setFocusPolicy(Qt::ClickFocus);
    std::vector<QWidget*> order{TxtConcorso, txtdata};
    for (int p = 0; p <= 11; ++p)
        order.push_back(Combo1[p]);
    for (int i = 1; i <= 48; ++i)
        order.push_back(Check1[i]);
    for (int k = 0; k <= 47; ++k)
        order.push_back(TxtPic[k]);
    for (QWidget* w : std::initializer_list<QWidget*>{Chkpicc, chkrid, Option1, Option2})
        order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------------------------------------
// Loading and activation.

void Frmbase::Form_Load() {
    Module1& m = model();
    // The client area is the picture's size; the menu bar lies above it.
    setFixedSize(forms::twipsToPx(kClientWidthTw),
                 forms::twipsToPx(kClientHeightTw) + menuBar()->sizeHint().height());
    forms::moveFormTw(this, 0, 0);

    // 1: the bet-slip picture; without the file the client keeps the paper's colour.
    ImgScheda->setPixmap(forms::renderPicture(qs(m.app_path + "Schedvdc.jpg"),
                                              forms::twipsSize(kClientWidthTw, kClientHeightTw), kPaper));
    loadPictures();

    // 2: a colon and two blanks between the title and the file name.
    setWindowTitle(qs(m.titolo + ":  " + m.sist_nome));

    // 3-5: the teams database and the 12 team lists.
    Data1->Connect = vendaro::connect(PasswordKey::Teams);
    Data1->RecordSource = "SELECT * FROM TEAMS ORDER BY SERIE,NOME ASC";
    Data1_Refresh();
    fill_teams();
    if (db::Recordset* rs = Data1->Recordset()) rs->moveFirst();
}

void Frmbase::Form_Activate() {
    if (model().da_elab) {
        out_off();
    } else {
        out_on();
    }
}

bool Frmbase::Data1_Refresh() {
    const Module1& m = model();
    Data1->DatabaseName = qs(m.app_path + m.sqd_file);
    try {
        Data1->Refresh();
        return true;
    } catch (const std::exception&) {
        // The lists keep only their empty entry; the reason names the file only.
        dialogs::warn(QStringLiteral("Impossibile aprire l'archivio delle squadre \"%1\": "
                                     "l'elenco delle squadre resta vuoto.")
                          .arg(qs(m.sqd_file)));
        return false;
    }
}

void Frmbase::fill_teams() {
    // The names and keys first, once: every list holds the same entries.
    QStringList names;
    QList<qlonglong> keys;
    if (db::Recordset* rs = Data1->Recordset()) {
        try {
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                const vb::Variant nome = rs->field("nome");
                names.append(nome.isNull() ? QString() : qs(nome.toString()));
                keys.append(static_cast<qlonglong>(rs->field("ID_squadra").toDouble()));
            }
        } catch (const std::exception&) {
            // A table without the fields of the teams archive gives no teams.
            names.clear();
            keys.clear();
        }
    }
    for (int p = 1; p <= 12; ++p) {
        QComboBox* list = Combo1[p - 1];
        list->clear();
        list->addItem(QString(), 1); // no team
        for (int i = 0; i < names.size(); ++i)
            list->addItem(names[i], keys[i]);
        list->setCurrentIndex(-1);
    }
}

// ---------------------------------------------------------------------------------------------
// The sign grid.

void Frmbase::check1_MouseUp(int Index, int) {
    Module1& m = model();
    const auto p = static_cast<std::size_t>((Index - 1) / 4 + 1);
    const auto s = static_cast<std::size_t>(Index % 4 == 0 ? 4 : Index % 4);
    const bool ticked = Check1[Index]->isChecked();
    m.base(p, s) = ticked ? 1 : 0;
    forms::TextBox* perc = TxtPic[Index - 1];
    if (ticked) {
        perc->setEnabled(true);
    } else {
        // Emptying a box that held text shows the position's total again and switches the
        // percentages off (its change handler).
        perc->setText(QString());
        perc->setEnabled(false);
    }

    const Long comb = integral_columns(m);
    if (comb == 0) {
        cond_off();
        out_off();
        m.da_elab = true;
        m.comb_int = 0;
        Label5->setText(QStringLiteral("Combinazioni integrali: 0"));
        Label9->setText(QStringLiteral("Costo integrale: 0"));
    } else {
        // The outputs and da_elab stay as they are: after a development a changed base is caught
        // by the gates.
        cond_on();
        m.comb_int = comb;
        Label5->setText(QStringLiteral("Combinazioni integrali: ") + qs(vb::formatWhole(comb, "#,###")));
        // Every digit of the cost shows: it can pass the 15 digits of a double.
        Label9->setText(QStringLiteral("Costo integrale: ") +
                        qs(vb::formatWhole(integral_cost(comb, m.prezzo), "#,###")));
    }
    mnufilesave->setEnabled(cmdsave->isEnabled());
}

void Frmbase::lblsegno_MouseMove(int Index) {
    for (int s = 0; s <= 3; ++s)
        forms::setBackColor(lblsegno[s], s == Index ? kYellow : kWhite);
}

void Frmbase::ImgScheda_MouseMove() {
    for (int s = 0; s <= 3; ++s)
        forms::setBackColor(lblsegno[s], kWhite);
}

void Frmbase::lblsegno_MouseDown(int Index) {
    forms::setBackColor(lblsegno[Index], kCyan);
}

void Frmbase::lblsegno_MouseUp(int Index, int Button) {
    if (Button != vbLeftButton && Button != vbRightButton) return;
    const bool tick = Button == vbLeftButton;
    for (int p = 1; p <= 12; ++p) {
        const int index = 4 * (p - 1) + Index + 1;
        Check1[index]->setChecked(tick);
        check1_MouseUp(index, Button);
    }
}

// ---------------------------------------------------------------------------------------------
// Percentages.

void Frmbase::TxtPic_Change(int Index) {
    Module1& m = model();
    if (m.busy) return;
    // Any edit of a percentage switches the percentages off; switching them on again checks the
    // totals.
    if (Chkpicc->isChecked()) pickOff(QStringLiteral("&Disabilitato"));

    forms::TextBox* box = TxtPic[Index];
    if (!box->refusing() && !perc_text_ok(box->text().toStdString())) {
        box->refuse(); // putting the previous value back runs this handler again
        return;
    }
    showTotal(Index / 4 + 1);
}

std::int64_t Frmbase::positionTotal(int p) const {
    PositionTexts texts;
    for (int s = 1; s <= 4; ++s)
        texts[static_cast<std::size_t>(s - 1)] = percBox(p, s)->text().toStdString();
    return position_total(texts);
}

void Frmbase::showTotal(int p) {
    Label4[p - 1]->setText(qs(total_caption(positionTotal(p))));
}

void Frmbase::pickOff(const QString& caption) {
    Chkpicc->setChecked(false);
    Chkpicc->setText(caption);
    forms::setBackColor(Chkpicc, buttonFace());
    model().picc_on = 0;
}

void Frmbase::Chkpicc_MouseDown() {
    Module1& m = model();
    if (Chkpicc->isChecked()) {
        pickOff(QStringLiteral("Disabilitato"));
        return;
    }
    Chkpicc->setChecked(true);
    Chkpicc->setText(QStringLiteral("Abilitato"));
    forms::setBackColor(Chkpicc, kLightBlue);
    m.picc_on = 1;
    // The totals of the boxes themselves, whatever their labels were last given.
    PositionTotals totals{};
    for (int p = 1; p <= 12; ++p)
        totals[static_cast<std::size_t>(p - 1)] = positionTotal(p);
    if (first_wrong_total(totals) != 0) {
        dialogs::warn(QStringLiteral("Attenzione, c'è un errore nel picchetto."));
        pickOff(QStringLiteral("Disabilitato"));
        return;
    }
    picc_leggi();
}

// ---------------------------------------------------------------------------------------------
// Reduction block, contest number and date.

void Frmbase::chkrid_Click() {
    const bool on = chkrid->isChecked();
    chkrid->setText(on ? QStringLiteral("Abilitata") : QStringLiteral("Disabilitata"));
    forms::setBackColor(chkrid, on ? kLightBlue : buttonFace());
    model().rid_on = on ? 1 : 0;
}

void Frmbase::TxtConcorso_Change() {
    // A text that is not wholly a number is refused; putting the previous value back runs this
    // handler again.
    const QString t = TxtConcorso->text();
    if (!TxtConcorso->refusing() && !t.isEmpty() && !vb::Variant(t.toStdString()).isNumeric()) {
        TxtConcorso->refuse();
        return;
    }
    model().concorso = t.toStdString();
}

void Frmbase::txtdata_Change() {
    // The prompt characters count: an empty date is "__/__/__".
    model().data_conc = txtdata->displayText().toStdString();
}

bool Frmbase::txtdata_Validate() {
    // A system file keeps exactly the dates that read back as they are shown.
    const std::string shown = txtdata->displayText().toStdString();
    if (date_text(shown) == shown) return true;
    txtdata->refuse(QStringLiteral("Data non valida!"));
    txtdata->setFocus(Qt::OtherFocusReason);
    txtdata->selectAll();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Events the handlers answer before the controls do.

bool Frmbase::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Chkpicc) {
        // The switch is handled when the button goes down, before it changes its state; it then
        // holds the state the handler gave it. The space bar and the access key press it too.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
                e->type() == QEvent::MouseButtonPress)
                Chkpicc_MouseDown();
            return true;
        case QEvent::MouseButtonRelease:
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
                if (!static_cast<QKeyEvent*>(e)->isAutoRepeat()) Chkpicc_MouseDown();
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) return true;
            break;
        case QEvent::Shortcut:
            Chkpicc_MouseDown();
            return true;
        default:
            break;
        }
    } else if (watched == TxtConcorso && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtnull->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return forms::MainForm::eventFilter(watched, e);
}

} // namespace vendaro
