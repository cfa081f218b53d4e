/*
 * Draws the game window and runs a game through it. The keypad reaches the Game object through
 * PressKey; pbGuessClick has the entry rated and shows the rating, the log and the guesses left.
 * The settings are shared state: the option handlers change them, Logs and Option tell which side
 * panels are open, and the destructor saves them. shift_ is the extra width for codes longer than
 * 4 digits; NewGame sets it and the placing code adds it, so each NewGame here is followed by
 * ReapplyPanels.
 */
#include "mindvault/core/ui/TfMain.h"

#include "dialogs/dialogs.h"
#include "drawn/sevensegment.h"
#include "drawn/transparentbutton.h"
#include "forms/fonts.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace mindvault {

namespace {

constexpr int kHeight = 304;
// Where a side panel starts for 4 digits: beside the main part, or beside the first panel. Each is
// one less than the window's width without that panel: 182 - 1 and 328 - 1.
constexpr int kFirstSlot = 181;
constexpr int kSecondSlot = 327;
// The window's width without side panels, with one and with both, for 4 digits.
constexpr int kWidthNone = 182;
constexpr int kWidthOne = 328;
constexpr int kWidthBoth = 474;

const QColor kRed(255, 0, 0);

QString n(const char* name) {
    return QString::fromLatin1(name);
}

QFont labelFont() {
    return forms::font(QStringLiteral("MS Sans Serif"), 8, true);
}

// A white bold label on the skin, which lets the pictures behind it show.
QLabel* skinLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(n(name));
    l->setFont(labelFont());
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    l->adjustSize();
    l->move(x, y);
    return l;
}

// A frame picture of the skin; a body picture is stretched to its width.
QLabel* skinPicture(QWidget* parent, const char* name, const QString& file, QRect geometry) {
    auto* img = new QLabel(parent);
    img->setObjectName(n(name));
    img->setPixmap(QPixmap(file));
    img->setScaledContents(true);
    img->setGeometry(geometry);
    return img;
}

// The small X button of the main part and of both side panels. A right click on it does not open
// the window's popup menu.
drawn::TTransparentButton* closeButton(QWidget* parent, const char* name, QRect geometry) {
    auto* b = new drawn::TTransparentButton(parent);
    b->setObjectName(n(name));
    b->setCaption(QStringLiteral("X"));
    QFont f = labelFont();
    b->setFont(f);
    b->setPalette(QPalette(Qt::white, Qt::black));
    b->setGeometry(geometry);
    b->setContextMenuPolicy(Qt::PreventContextMenu);
    return b;
}

drawn::TSevenSegment* display(QWidget* parent, const char* name, QRect geometry) {
    auto* s = new drawn::TSevenSegment(parent);
    s->setObjectName(n(name));
    s->setGeometry(geometry);
    s->setColor(Qt::black);
    s->setOnColor(kRed);
    return s;
}

} // namespace

// Builds the controls first, since setting the radio buttons and placing the panels need them.
// Audio must be given; empty ticks and digits fall back to systemTicks and clockDigits. The first
// game waits for the first showing.
TfMain::TfMain(Services services)
    : forms::Form(nullptr, Qt::Window | Qt::FramelessWindowHint), services_(std::move(services)) {
    if (!services_.ticks) services_.ticks = systemTicks();
    if (!services_.digits) services_.digits = clockDigits;
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral("Mindvault Game"));
    build();

    // FormCreate. The settings file writes its defaults on the first run.
    settings_ = file_.LoadSettings();
    InitPanelOffsets();
    selectOptions();
    ReapplyPanels();
    // The stored place, kept on the screen: a place saved on a larger or a second screen would
    // leave the window out of reach.
    QRect screen;
    if (QScreen* s = QGuiApplication::screenAt(QPoint(settings_.Left, settings_.Top))) {
        screen = s->availableGeometry();
    } else if (QScreen* p = QGuiApplication::primaryScreen()) {
        screen = p->availableGeometry();
    }
    const QPoint at = placeOnScreen(QPoint(settings_.Left, settings_.Top), size(), screen);
    move(at);
    // A hidden window gets its move event only when it is shown, so the corrected place is stored
    // here without waiting for moveEvent.
    settings_.Left = at.x();
    settings_.Top = at.y();
}

// Deleting the window is what writes the settings, so the changes of a run are kept only if it is
// deleted, as shutdown() does.
TfMain::~TfMain() {
    tPlay->stop();
    file_.SaveSettings(settings_);
}

// ---------------------------------------------------------------------------------------------
// The controls.

void TfMain::build() {
    // Siblings are stacked in the order they are made: the black panel first, behind everything,
    // then the skin pictures before the controls that stand on them.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(QPalette(Qt::white, Qt::black));

    buildMainPanel();
    buildLogPanel();
    buildOptionPanel();

    puMain = new QMenu(this);
    puMain->setObjectName(QStringLiteral("puMain"));
    const auto item = [this](const char* name, const QString& text, const char* icon) {
        QAction* a = puMain->addAction(QIcon(services_.folder + QString::fromLatin1(icon)), text);
        a->setObjectName(n(name));
        return a;
    };
    GiveUp1 = item("GiveUp1", QStringLiteral("Give &Up"), "giveup.png");
    HelpContents1 = item("HelpContents1", QStringLiteral("&Help Contents"), "help.png");
    puMain->addSeparator();
    mLogs = item("mLogs", QStringLiteral("Show &Logs"), "logs.png");
    mOptions = item("mOptions", QStringLiteral("Show &Options"), "options.png");
    puMain->addSeparator();
    mExit = item("mExit", QStringLiteral("E&xit"), "exit.png");
    connect(GiveUp1, &QAction::triggered, this, &TfMain::GiveUp1Click);
    connect(HelpContents1, &QAction::triggered, this, &TfMain::HelpContents1Click);
    connect(mLogs, &QAction::triggered, this, &TfMain::mLogsClick);
    connect(mOptions, &QAction::triggered, this, &TfMain::mOptionsClick);
    connect(mExit, &QAction::triggered, this, &TfMain::tbCloseMainClick);

    tPlay = new QTimer(this);
    tPlay->setObjectName(QStringLiteral("tPlay"));
    tPlay->setInterval(10);
    connect(tPlay, &QTimer::timeout, this, &TfMain::tPlayTimer);

    // Every picture, label and display drags the window.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Panel1, imgMainLeft, imgMainBody, imgMainRight, lTitle, lCorrect,
                                         lPlace, ssNumbers, ssPlace, ssLeft, imgLogLeft, imgLogBody,
                                         imgLogRight, lLog, imgOptLeft, imgOptBody, imgOptRight, lOptions})
        w->installEventFilter(this);
    for (auto* s : ssNum)
        s->installEventFilter(this);
}

// The places are those for 4 digits; NewGame and FormResize move the parts for longer codes. All
// six cells and "?" labels are made at once, and NewGame hides the labels a code does not need.
void TfMain::buildMainPanel() {
    const QString& f = services_.folder;
    imgMainLeft = skinPicture(this, "imgMainLeft", f + QStringLiteral("mainleft.bmp"), {2, 2, 27, 300});
    imgMainBody = skinPicture(this, "imgMainBody", f + QStringLiteral("mainbody.bmp"), {26, 2, 127, 300});
    imgMainRight = skinPicture(this, "imgMainRight", f + QStringLiteral("mainright.bmp"), {153, 2, 27, 300});
    tbCloseMain = closeButton(this, "tbCloseMain", {163, 1, 17, 17});
    connect(tbCloseMain, &drawn::TTransparentButton::clicked, this, &TfMain::tbCloseMainClick);
    lTitle = skinLabel(this, "lTitle", QStringLiteral("Mindvault Game"), 40, 7);

    // The "?" labels stand behind the digit cells and show where a cell is hidden.
    QFont qm = forms::font(QStringLiteral("Times New Roman"), 30);
    qm.setPixelSize(40);
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(QStringLiteral("?"), this);
        l->setObjectName(QStringLiteral("lQM%1").arg(i + 1));
        l->setFont(qm);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
        l->setGeometry(32 + 32 * i, 40, 25, 46);
        lQM[static_cast<std::size_t>(i)] = l;
    }
    // Made after the "?" labels, so a shown cell covers its label and hiding the cell brings the
    // "?" back. Unlit segments are black on black and cannot be seen.
    for (int i = 0; i < 6; ++i) {
        auto* s = display(this, "", {32 + 32 * i, 40, 25, 41});
        s->setObjectName(QStringLiteral("ssNum%1").arg(i + 1));
        s->setNumberOfDigit(1);
        s->setThickness(4);
        s->setSpace(2);
        s->setHorzSpace(8);
        s->setVertSpace(2);
        s->setOffColor(Qt::black);
        s->hide();
        ssNum[static_cast<std::size_t>(i)] = s;
    }

    // The keypad: 7 8 9 / 4 5 6 / 1 2 3 / C 0 <-.
    QFont bold = labelFont();
    // Makes one key. Its code goes to PressKey: 0 to 9 for the digits, 10 for clear, 11 for back.
    // A click leaves the keyboard focus where it was, and with it the topic that F1 opens.
    const auto key = [this, &bold](const QString& name, const QString& text, QRect geometry, int code) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setFont(bold);
        b->setGeometry(geometry);
        b->setFocusPolicy(Qt::NoFocus);
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        connect(b, &QToolButton::clicked, this, [this, code] { PressKey(code); });
        return b;
    };
    const int xs[] = {24, 48, 72};
    for (int d = 1; d <= 9; ++d) {
        // For 7 the row is 2 - 6 / 3 = 0, at y 120; for 1 it is 2 - 0 = 2, at y 168. The column is
        // (d - 1) % 3, so 7, 4 and 1 stand below each other.
        const int row = 2 - (d - 1) / 3; // 7 8 9 on top
        sb[static_cast<std::size_t>(d)] = key(QStringLiteral("sb%1").arg(d), QString::number(d),
                                              {xs[(d - 1) % 3], 120 + 24 * row, 24, 23}, d);
    }
    sbClear = key(QStringLiteral("sbClear"), QStringLiteral("C"), {24, 192, 24, 23}, 10);
    sb[0] = key(QStringLiteral("sb0"), QStringLiteral("0"), {48, 192, 25, 23}, 0);
    sbBack = key(QStringLiteral("sbBack"), QStringLiteral("<-"), {72, 192, 24, 23}, 11);

    pbGuess = new QPushButton(QStringLiteral("&Guess"), this);
    pbGuess->setObjectName(QStringLiteral("pbGuess"));
    pbGuess->setFont(bold);
    pbGuess->setGeometry(104, 120, 57, 49);
    pbGuess->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(pbGuess, &QPushButton::clicked, this, &TfMain::pbGuessClick);

    const auto counter = [this](const char* name, QRect geometry) {
        auto* s = display(this, name, geometry);
        s->setNumberOfDigit(1);
        s->setThickness(2);
        s->setOffColor(QColor(0x40, 0x40, 0x40));
        return s;
    };
    ssNumbers = counter("ssNumbers", {16, 224, 18, 26});
    ssPlace = counter("ssPlace", {16, 256, 18, 26});
    lCorrect = skinLabel(this, "lCorrect", QStringLiteral("Correct Number"), 36, 230);
    lPlace = skinLabel(this, "lPlace", QStringLiteral("Correct Place"), 36, 262);

    ssLeft = display(this, "ssLeft", {112, 172, 41, 41});
    ssLeft->setNumberOfDigit(2);
    ssLeft->setThickness(4);
    ssLeft->setHorzSpace(5);
    ssLeft->setLeadingZeros(true);
    ssLeft->setOffColor(QColor(0x20, 0x20, 0x20));
    ssLeft->setToolTip(QStringLiteral("Number of guesses left"));

    imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setPixmap(QPixmap(services_.folder + QStringLiteral("about.png")));
    imgAbout->setGeometry(127, 246, 32, 32);
    imgAbout->setCursor(Qt::PointingHandCursor);
    imgAbout->setToolTip(QStringLiteral("About Mindvault Game"));
    imgAbout->installEventFilter(this);
}

// The x values given here do not last: placePanel sets them from the slot and the offsets in
// logParts_. The y values stay, as placePanel reads them back. The option panel is built the same
// way.
void TfMain::buildLogPanel() {
    const QString& f = services_.folder;
    imgLogLeft = skinPicture(this, "imgLogLeft", f + QStringLiteral("panelleft.bmp"), {0, 2, 23, 300});
    imgLogBody = skinPicture(this, "imgLogBody", f + QStringLiteral("panelbody.bmp"), {0, 2, 99, 300});
    imgLogRight = skinPicture(this, "imgLogRight", f + QStringLiteral("panelright.bmp"), {0, 2, 23, 300});

    sgLogs = new QTableWidget(0, 2, this);
    sgLogs->setObjectName(QStringLiteral("sgLogs"));
    sgLogs->setGeometry(0, 34, 105, 242);
    sgLogs->horizontalHeader()->hide();
    sgLogs->verticalHeader()->hide();
    sgLogs->setColumnWidth(0, 54);
    sgLogs->setColumnWidth(1, 28);
    sgLogs->verticalHeader()->setDefaultSectionSize(23);
    sgLogs->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgLogs->setSelectionMode(QAbstractItemView::SingleSelection);
    sgLogs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgLogs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgLogs->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgLogs->setFont(labelFont());
    sgLogs->setStyleSheet(
        QStringLiteral("QTableWidget { background: black; color: white; gridline-color: #404040; }"));
    sgLogs->setContextMenuPolicy(Qt::PreventContextMenu);

    lLog = skinLabel(this, "lLog", QStringLiteral("Tries Log"), 0, 3);
    tbCloseLog = closeButton(this, "tbCloseLog", {0, 1, 17, 17});
    connect(tbCloseLog, &drawn::TTransparentButton::clicked, this, &TfMain::mLogsClick);
}

void TfMain::buildOptionPanel() {
    const QString& f = services_.folder;
    imgOptLeft = skinPicture(this, "imgOptLeft", f + QStringLiteral("panelleft.bmp"), {0, 2, 23, 300});
    imgOptBody = skinPicture(this, "imgOptBody", f + QStringLiteral("panelbody.bmp"), {0, 2, 99, 300});
    imgOptRight = skinPicture(this, "imgOptRight", f + QStringLiteral("panelright.bmp"), {0, 2, 23, 300});
    lOptions = skinLabel(this, "lOptions", QStringLiteral("Options"), 0, 3);
    tbCloseOptions = closeButton(this, "tbCloseOptions", {0, 1, 16, 17});
    connect(tbCloseOptions, &drawn::TTransparentButton::clicked, this, &TfMain::mOptionsClick);

    // Makes a titled box of radio buttons. Each button's id is its index in items, which
    // selected() later returns; the new button group is handed back through buttons.
    const auto group = [this](const char* name, const QString& title, const QStringList& items, int y, int h,
                              QButtonGroup*& buttons, void (TfMain::*handler)()) {
        auto* g = new QGroupBox(title, this);
        g->setObjectName(n(name));
        g->setFont(forms::font(QStringLiteral("MS Sans Serif"), 8));
        g->setStyleSheet(
            QStringLiteral("QGroupBox { background: black; color: white; border: 1px solid #808080;"
                           " margin-top: 6px; }"
                           "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
        // White captions on black, the round boxes white as usual.
        QPalette look = g->palette();
        look.setColor(QPalette::WindowText, Qt::white);
        look.setColor(QPalette::Window, Qt::black);
        look.setColor(QPalette::Base, Qt::white);
        look.setColor(QPalette::Text, Qt::black);
        g->setGeometry(0, y, 89, h);
        buttons = new QButtonGroup(g);
        for (int i = 0; i < items.size(); ++i) {
            auto* r = new QRadioButton(items[i], g);
            r->setPalette(look);
            r->setObjectName(QStringLiteral("%1_%2").arg(n(name)).arg(i));
            r->setGeometry(8, 15 + 18 * i, 76, 17);
            buttons->addButton(r, i);
        }
        // idClicked comes from a click, not from setChecked, so selectOptions does not run the
        // handlers.
        connect(buttons, &QButtonGroup::idClicked, this, [this, handler] { (this->*handler)(); });
        return g;
    };
    rgDigit = group("rgDigit", QStringLiteral("# Di&git"),
                    {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}, 27, 73, rgDigitItems,
                    &TfMain::rgDigitClick);
    rgDuplicate = group("rgDuplicate", QStringLiteral("&Dupicated digit"),
                        {QStringLiteral("Yes"), QStringLiteral("No")}, 103, 57, rgDuplicateItems,
                        &TfMain::rgDuplicateClick);
    rgMusic = group("rgMusic", QStringLiteral("&Music Option"), {QStringLiteral("On"), QStringLiteral("Off")},
                    165, 57, rgMusicItems, &TfMain::rgMusicClick);
    rgSound = group("rgSound", QStringLiteral("&Sound Option"), {QStringLiteral("On"), QStringLiteral("Off")},
                    224, 57, rgSoundItems, &TfMain::rgSoundClick);
}

// The x of each part inside its panel. The pictures join without a gap: the left one is 23 wide
// and the body 99, so the right one starts at 122. The lists must be filled before ReapplyPanels
// walks them.
void TfMain::InitPanelOffsets() {
    logParts_ = {{imgLogLeft, 0}, {imgLogBody, 23}, {imgLogRight, 122},
                 {sgLogs, 18},    {lLog, 45},       {tbCloseLog, 129}};
    optParts_ = {{imgOptLeft, 0},   {imgOptBody, 23},      {imgOptRight, 122},
                 {lOptions, 53},    {tbCloseOptions, 129}, {rgDigit, 31},
                 {rgDuplicate, 31}, {rgMusic, 31},         {rgSound, 31}};
}

// Ids 0, 1 and 2 stand for kMinDigit and the next two lengths, so settings_.Digit must lie in that
// range: button() returns null for another id. In the other groups id 0 is Yes or On.
void TfMain::selectOptions() {
    rgDigitItems->button(settings_.Digit - kMinDigit)->setChecked(true);
    rgDuplicateItems->button(settings_.Duplicate ? 0 : 1)->setChecked(true);
    rgMusicItems->button(settings_.Music ? 0 : 1)->setChecked(true);
    rgSoundItems->button(settings_.Sound ? 0 : 1)->setChecked(true);
}

int TfMain::selected(const QButtonGroup* group) const {
    return group->checkedId();
}

// ---------------------------------------------------------------------------------------------
// Window events.

void TfMain::showEvent(QShowEvent* e) {
    forms::Form::showEvent(e);
    // The window can be shown again, for instance after it was minimised; the running game must
    // not be replaced then.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Starts the first game. NewGame comes first because it sets shift_, by which ReapplyPanels sizes
// the window and places the panels.
void TfMain::FormShow() {
    NewGame();
    ReapplyPanels();
    if (settings_.Music) {
        services_.audio->playMusic();
        clock_.MusicStart = services_.ticks();
    }
}

void TfMain::resizeEvent(QResizeEvent* e) {
    forms::Form::resizeEvent(e);
    FormResize();
}

// Fits the background to the window and keeps the controls centred below the digit cells by adding
// half of shift_ to each x. With 6 digits shift_ is 64, h is 32 and the first key column stands at
// 56. The x is counted from fixed numbers, not from the present place, so running it twice moves
// nothing further.
void TfMain::FormResize() {
    Panel1->setGeometry(rect());
    const int h = shift_ / 2;
    for (int i = 0; i < 3; ++i) {
        const int x = h + 24 + 24 * i;
        for (int row = 0; row < 3; ++row)
            sb[static_cast<std::size_t>(1 + i + 3 * row)]->move(
                x, sb[static_cast<std::size_t>(1 + i + 3 * row)]->y());
    }
    sbClear->move(h + 24, sbClear->y());
    sb[0]->move(h + 48, sb[0]->y());
    sbBack->move(h + 72, sbBack->y());
    pbGuess->move(h + 104, pbGuess->y());
    lTitle->move(h + 40, lTitle->y());
    ssNumbers->move(h + 16, ssNumbers->y());
    ssPlace->move(h + 16, ssPlace->y());
    lCorrect->move(h + 36, lCorrect->y());
    lPlace->move(h + 36, lPlace->y());
    imgAbout->move(h + 127, imgAbout->y());
    ssLeft->move(h + 112, ssLeft->y());
}

// Also follows moves made by the window system, so the destructor saves the last place whoever
// moved the window.
void TfMain::moveEvent(QMoveEvent* e) {
    forms::Form::moveEvent(e);
    settings_.Left = x();
    settings_.Top = y();
}

// Handles the mouse for the controls given this filter while building. The about icon takes a left
// release over it as a click and has no part in dragging. The result is false throughout, so the
// controls still get their events.
bool TfMain::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    if (w == imgAbout) {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && imgAbout->rect().contains(m->position().toPoint()))
                imgAboutClick();
        }
        return false;
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton) lTitleMouseDown(m->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->buttons() & Qt::LeftButton) dragTo(m->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonRelease:
        drag_ = Drag::None;
        break;
    default:
        break;
    }
    return false;
}

void TfMain::lTitleMouseDown(QPoint globalPos) {
    // The window moves once the pointer has moved a little with the button held, so that a plain
    // click on a picture moves nothing.
    drag_ = Drag::Pressed;
    // Where in the window the pointer took hold. With the window at (100, 100) and a press at
    // (150, 110) the offset is (50, 10); a pointer at (170, 140) then puts the window at (120,
    // 130).
    dragOffset_ = globalPos - pos();
    pressedAt_ = globalPos;
}

void TfMain::dragTo(QPoint globalPos) {
    if (drag_ == Drag::Pressed) {
        if ((globalPos - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
        // The window system's own move, as a title bar starts it; where it has none (off screen),
        // the window follows the pointer until the button is released. moveEvent keeps the place.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            // The window system now has the pointer, and the release may not reach eventFilter, so
            // the drag ends here.
            drag_ = Drag::None;
            return;
        }
        drag_ = Drag::Following;
    }
    if (drag_ == Drag::Following) move(globalPos - dragOffset_);
}

void TfMain::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        // Only the controls with a topic of their own have help on F1.
        if (const int topic = helpContext(); topic > 0) {
            helpTopic_ = topic;
            open(Command::fHelp);
        }
        return;
    }
    forms::Form::keyPressEvent(e);
}

// Comes for right clicks on the window and on child controls that leave the event unhandled; the
// buttons with PreventContextMenu keep it from getting here.
void TfMain::contextMenuEvent(QContextMenuEvent* e) {
    puMain->popup(e->globalPos());
}

// Walks from the focused control up through its parents, since in an option group the focus lies
// on a radio button inside the box. It gives 0 for a control without a topic. Topic 2, the log,
// makes the help open at "context2".
int TfMain::helpContext() const {
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
        if (w == pbGuess) return 1;
        if (w == sgLogs) return 2;
        if (w == rgDigit || w == rgDuplicate || w == rgMusic || w == rgSound) return 3;
    }
    return 0;
}

// Clears the topic an earlier F1 may have left, so that the help opens at its contents.
void TfMain::HelpContents1Click() {
    helpTopic_ = 0;
    open(Command::fHelp);
}

// ---------------------------------------------------------------------------------------------
// The game.

void TfMain::NewGame() {
    // Resets the display and the game, then fits the main part to the code length. The window's
    // width and the side panels stay as they were until the caller runs ReapplyPanels.
    tPlay->start();
    for (auto* s : ssNum) {
        s->hide();
        s->setValue(QStringLiteral("0"));
    }
    ssNumbers->setValue(QStringLiteral("0"));
    ssPlace->setValue(QStringLiteral("0"));
    rgDuplicate->setEnabled(true);
    rgDigit->setEnabled(true);
    // showLog fills only rows without items, so the old items must go: setRowCount alone would
    // keep those in the remaining rows, and new guesses would not appear.
    sgLogs->clearContents();
    sgLogs->setRowCount(logRowCount(settings_.Digit));
    game_.newGame(settings_.Digit, settings_.Duplicate, services_.digits());
    ssLeft->setValue(QString::number(game_.guessesLeft()));
    // Cells are 32 apart, so 6 digits give (6 - 4) * 32 = 64 and a body 191 wide. This must follow
    // newGame(), which gets the new length.
    shift_ = (game_.codeLength() - 4) * 32;
    imgMainBody->resize(shift_ + 127, imgMainBody->height());
    imgMainRight->move(shift_ + 153, imgMainRight->y());
    tbCloseMain->move(shift_ + 163, tbCloseMain->y());
    lQM[4]->setVisible(game_.codeLength() > 4);
    lQM[5]->setVisible(game_.codeLength() > 5);
}

void TfMain::ShowDigit(int cell, int digit) {
    drawn::TSevenSegment* s = ssNum[static_cast<std::size_t>(cell)];
    s->setValue(QString::number(digit));
    s->show();
}

void TfMain::HideDigit(int cell) {
    ssNum[static_cast<std::size_t>(cell)]->hide();
}

void TfMain::hideCells() {
    for (int i = 0; i < 6; ++i)
        HideDigit(i);
}

// Takes the codes set in buildMainPanel; other codes do nothing. The sound comes before the game
// decides, so a refused digit clicks as well.
void TfMain::PressKey(int key) {
    if (key >= 0 && key <= 9) {
        PlayWave(QStringLiteral("click.wav"));
        // Read before addDigit() can change the count: it is the index of the first free cell, 0
        // for an empty entry.
        const int cell = game_.entered();
        switch (game_.addDigit(key, settings_.Duplicate)) {
        case Game::Key::Full:
            dialogs::msgBox(QStringLiteral("Sorry, you cannot add more number"),
                            dialogs::vbCritical | dialogs::vbOKOnly, QStringLiteral("Error"));
            break;
        case Game::Key::Added:
            ShowDigit(cell, key);
            break;
        case Game::Key::Repeated:
            break;
        }
    } else if (key == 10) {
        PlayWave(QStringLiteral("clear.wav"));
        game_.clear();
        hideCells();
    } else if (key == 11) {
        PlayWave(QStringLiteral("clear.wav"));
        // The last filled cell is entered() - 1, taken before back() shortens the entry. An empty
        // entry has no cell to hide, and -1 would index outside ssNum.
        if (game_.entered() > 0) HideDigit(game_.entered() - 1);
        game_.back();
    }
}

// Adds the guesses that are not in the table yet. Earlier rows already have items and are skipped,
// so it can run after each guess; the table owns the new items.
void TfMain::showLog() {
    const auto& log = game_.log();
    for (std::size_t r = 0; r < log.size(); ++r) {
        if (!sgLogs->item(static_cast<int>(r), 0)) {
            sgLogs->setItem(static_cast<int>(r), 0,
                            new QTableWidgetItem(QString::fromStdString(log[r].guess)));
            sgLogs->setItem(static_cast<int>(r), 1,
                            new QTableWidgetItem(QString::fromStdString(log[r].rating)));
        }
    }
}

// Has the game rate the entry and shows the result. An incomplete entry changes nothing in the
// window. A win or a loss ends in a message and a new game; otherwise the cells are emptied for
// the next guess.
void TfMain::pbGuessClick() {
    const std::string entry = game_.entry();
    const Game::Outcome outcome = game_.guess();
    if (outcome == Game::Outcome::Incomplete) return;
    ssNumbers->setValue(QString::number(game_.lastRating().numbers));
    ssPlace->setValue(QString::number(game_.lastRating().places));
    if (outcome == Game::Outcome::Won) {
        PlayWave(QStringLiteral("win.wav"));
        // code() must be read before NewGame replaces it. The caption needs no change here, as
        // GiveUp1Click puts "You Win !!" back after each use.
        pInfoDlg.Message =
            QStringLiteral("Congratulation !!! You Win.\r\nYou have a pretty good logical thinking\r\n") +
            QString::fromStdString(game_.code()) + QStringLiteral(" is the Correct Number");
        pInfoDlg.Execute();
        NewGame();
        ReapplyPanels();
        return;
    }
    showLog();
    ssLeft->setValue(QString::number(game_.guessesLeft()));
    if (outcome == Game::Outcome::Lost) {
        GiveUp1Click();
        return;
    }
    hideCells();
}

// Ends the game as lost, chosen from the menu or reached by the last wrong guess: it reveals the
// code and starts the next game.
void TfMain::GiveUp1Click() {
    PlayWave(QStringLiteral("lose.wav"));
    pInfoDlg.Caption = QStringLiteral("You Lose !!");
    pInfoDlg.Message = QStringLiteral("The misterious digits are ") + QString::fromStdString(game_.code()) +
                       QStringLiteral(".\r\nYou still can prove your mind later.\r\nGAME OVER !!!");
    pInfoDlg.Execute();
    // pInfoDlg is shared with the win message, which sets only its text. Execute() returns once
    // the box is closed, so the change is not seen.
    pInfoDlg.Caption = QStringLiteral("You Win !!");
    NewGame();
    ReapplyPanels();
}

// ---------------------------------------------------------------------------------------------
// The side panels.

void TfMain::placePanel(const std::vector<PanelPart>& parts, int x) {
    // x is the slot for 4 digits, and shift_ moves the panel right for longer codes. The right
    // picture of the options in the second slot with 5 digits goes to 327 + 32 + 122 = 481.
    for (const PanelPart& p : parts) {
        p.widget->move(x + shift_ + p.offset, p.widget->y());
        p.widget->show();
    }
}

void TfMain::hidePanel(const std::vector<PanelPart>& parts) {
    for (const PanelPart& p : parts)
        p.widget->hide();
}

// The flag and the visible panel change together here and in the three methods below, so the flag
// tells setWidth and the toggles what is open, and the choice is saved with the settings.
void TfMain::ShowLogPanel(int x) {
    settings_.Logs = true;
    placePanel(logParts_, x);
}

void TfMain::HideLogPanel() {
    settings_.Logs = false;
    hidePanel(logParts_);
}

void TfMain::ShowOptionPanel(int x) {
    settings_.Option = true;
    placePanel(optParts_, x);
}

void TfMain::HideOptionPanel() {
    settings_.Option = false;
    hidePanel(optParts_);
}

// Counts the open panels by their flags, so it must run after these have changed. One panel and 5
// digits give 32 + 328 = 360.
void TfMain::setWidth() {
    const int panels = (settings_.Logs ? 1 : 0) + (settings_.Option ? 1 : 0);
    const int width = panels == 2 ? kWidthBoth : panels == 1 ? kWidthOne : kWidthNone;
    setFixedSize(shift_ + width, kHeight);
    // The window system may report the new size later; the controls follow it now.
    FormResize();
}

// Toggles the log panel, which takes the first slot whenever it is open; an open option panel
// moves to the second slot or back to the first.
void TfMain::mLogsClick() {
    if (settings_.Logs) {
        HideLogPanel();
        if (settings_.Option) {
            HideOptionPanel();
            ShowOptionPanel(kFirstSlot);
        }
        mLogs->setText(QStringLiteral("Show &Logs"));
    } else {
        ShowLogPanel(kFirstSlot);
        if (settings_.Option) ShowOptionPanel(kSecondSlot);
        mLogs->setText(QStringLiteral("Hide &Logs"));
    }
    setWidth();
}

// Toggles the option panel. The log panel need not move, since the options stand to the right of
// it when both are open.
void TfMain::mOptionsClick() {
    if (settings_.Option) {
        HideOptionPanel();
        mOptions->setText(QStringLiteral("Show &Options"));
    } else {
        ShowOptionPanel(settings_.Logs ? kSecondSlot : kFirstSlot);
        mOptions->setText(QStringLiteral("Hide &Options"));
    }
    setWidth();
}

// Places both panels for the current shift_ without changing which are open: each flag is turned
// round and its toggle turns it back. An open log goes from true to false, then mLogsClick shows
// it and sets true again. This also refreshes the menu texts and the window's width. The log comes
// first, because mOptionsClick picks its slot by settings_.Logs.
void TfMain::ReapplyPanels() {
    settings_.Logs = !settings_.Logs;
    mLogsClick();
    settings_.Option = !settings_.Option;
    mOptionsClick();
}

// ---------------------------------------------------------------------------------------------
// The options.

bool TfMain::regenerateNow(QGroupBox* group) {
    // True tells the caller to start a new game now. Before the first guess no progress would be
    // lost, so no question is asked.
    if (game_.guessCount() == 0) return true;
    if (dialogs::msgBox(QStringLiteral("Option has been changed.\r\nDo you want to regenerate new numbers ?"),
                        dialogs::vbQuestion | dialogs::vbYesNo, QStringLiteral("Confirm")) == dialogs::vbYes)
        return true;
    dialogs::msgBox(QStringLiteral("The Option will work in the next game"),
                    dialogs::vbInformation | dialogs::vbOKOnly, QStringLiteral("Information"));
    // The group stays shut until NewGame enables it again, so the player is not asked about the
    // same option twice in one game.
    group->setEnabled(false);
    return false;
}

void TfMain::rgDigitClick() {
    settings_.Digit = selected(rgDigitItems) + kMinDigit;
    if (game_.codeLength() == 0 || settings_.Digit == game_.codeLength()) return;
    if (!regenerateNow(rgDigit)) return;
    NewGame();
    ReapplyPanels();
}

void TfMain::rgDuplicateClick() {
    const bool duplicate = selected(rgDuplicateItems) == 0;
    // idClicked also comes for the button that is already chosen; without this test such a click
    // could ask about a new game.
    if (duplicate == settings_.Duplicate) return;
    settings_.Duplicate = duplicate;
    if (!regenerateNow(rgDuplicate)) return;
    NewGame();
    ReapplyPanels();
}

// Pauses or resumes the clock and the music together, on the same ticks that tPlayTimer reads. If
// music was off from the start nothing has played yet, and resumeMusic() plays from the beginning.
void TfMain::rgMusicClick() {
    const bool music = selected(rgMusicItems) == 0;
    if (music == settings_.Music) return;
    settings_.Music = music;
    if (music) {
        clock_.resumed(services_.ticks());
        services_.audio->resumeMusic();
    } else {
        clock_.paused(services_.ticks());
        services_.audio->pauseMusic();
    }
}

void TfMain::rgSoundClick() {
    settings_.Sound = selected(rgSoundItems) == 0;
}

// ---------------------------------------------------------------------------------------------
// Sounds, music and the end.

void TfMain::PlayWave(const QString& fileName) {
    // The sound option is tested here for all effects; the music does not pass this way. Names are
    // compared in lower case, and an unknown name plays nothing.
    if (!settings_.Sound) return;
    const QString name = fileName.toLower();
    if (name == QStringLiteral("click.wav")) {
        services_.audio->playEffect(Effect::Click);
    } else if (name == QStringLiteral("win.wav")) {
        services_.audio->playEffect(Effect::Win);
    } else if (name == QStringLiteral("lose.wav")) {
        services_.audio->playEffect(Effect::Lose);
    } else if (name == QStringLiteral("clear.wav")) {
        services_.audio->playEffect(Effect::Clear);
    }
}

// Runs every 10 ms. When the clock says the piece is due, the music is played again and the clock
// is restarted from the same reading of the ticks. With music off the clock is not asked.
void TfMain::tPlayTimer() {
    const std::uint32_t now = services_.ticks();
    if (!settings_.Music || !clock_.due(now)) return;
    services_.audio->playMusic();
    clock_.started(now);
}

// Serves the X button and the Exit item. An answer other than Yes keeps the game running. Yes only
// emits ending(), on which Main() has the event loop left; the destructor writes the settings
// later.
void TfMain::tbCloseMainClick() {
    if (dialogs::msgBox(QStringLiteral("Are you sure want to exit Mindvault Game ?"),
                        dialogs::vbQuestion | dialogs::vbYesNo, QStringLiteral("Confirm")) != dialogs::vbYes)
        return;
    emit ending();
}

} // namespace mindvault
