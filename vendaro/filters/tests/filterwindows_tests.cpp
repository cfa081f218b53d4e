// The presences, sign-distances, parallels and symmetries windows off-screen, opened from the main
// window of a started Vendaro: their buttons and menu entries, captions, placement, modality and
// the disabled main window, the toggle, the reset question, the closing rules of the window that
// stores on closing against those that write at once, the history over a fixture archive with its
// chart and its refusal, a development per window against a direct count of the integral, and
// the settings through "Salva", "Nuovo" and "Apri".

#include "vendaro/filters/tests/filter_windows.h"

namespace {

using namespace vendaro_filter_tests;

// Each window is opened twice. The first pass pairs the button with the close box, the second
// pairs the menu entry with the window's own closing button, so both ways in and both ways out are
// covered in two rounds.
TEST_F(FilterWindowsTest, EachWindowOpensFromItsButtonAndItsMenuEntryOverTheDisabledMainWindow) {
    struct Case {
        QPushButton* button;
        QAction* entry;
        const char* name;
        const char* caption;
        int dx, dy; // twips
        const char* help;
        bool modal;
    };
    // The two numbers are the window's offset from the main window's position, in twips, which
    // forms::twipsPoint turns into a point before the comparison. The help button has a different
    // object name in the count windows and in the pair windows, so each row carries its own.
    const Case cases[] = {
        {f().cmdpres, f().mnucondpres, "FrmPres", "Presenze", 4845, 750, "Command4", false},
        {f().cmddists, f().mnudists, "frmdists", "Distanze segni", 4600, 1000, "Command4", false},
        {f().cmdpar, f().mnucondpar, "frmpar", "Paralleli", 4200, 2000, "Command7", false},
        {f().cmdsimm, f().mnucondsim, "frmsimm", "Simmetrie", 4200, 2000, "Command7", true},
    };
    // This responder is given no answer. It stays in place for the whole test, and the check at
    // the end that it has shown nothing proves that opening, help and closing raise no message
    // box.
    DialogResponder none;
    for (const Case& c : cases) {
        for (int way = 0; way < 2; ++way) {
            SCOPED_TRACE(testing::Message() << c.name << " " << way);
            if (way == 0) {
                c.button->click();
            } else {
                c.entry->trigger();
            }
            auto* w = shown<filters::FilterWindow>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(w->pos(), f().pos() + forms::twipsPoint(c.dx, c.dy));
            EXPECT_EQ(w->isModal(), c.modal);
            // The main window has to be disabled under the three modeless windows too, so this
            // cannot be left to Qt's modality, which would cover the symmetries window alone.
            EXPECT_FALSE(f().isEnabled());
            auto* help = w->findChild<QPushButton*>(QString::fromLatin1(c.help));
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->text(), QStringLiteral("?"));
            EXPECT_EQ(help->toolTip(), QStringLiteral("Guida in linea"));
            // The help opens on its index, modal from a modal window, and leaves the window usable.
            help->click();
            QWidget* page = shown(QStringLiteral("frmhelp"));
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->isModal(), c.modal);
            EXPECT_TRUE(w->isEnabled());
            EXPECT_FALSE(f().isEnabled());
            // The help page is closed before its window, so that the checks below see the effect
            // of closing the filter window by itself.
            page->close();
            if (way == 0) {
                EXPECT_TRUE(w->close()); // the close box
            } else {
                // The names are compared as std::string because == on two const char* would
                // compare addresses, not text. FrmPres and frmdists close with Cmdchiudi, the two
                // pair windows with Command5.
                w->findChild<QPushButton*>(c.name == std::string("FrmPres") ||
                                                   c.name == std::string("frmdists")
                                               ? QStringLiteral("Cmdchiudi")
                                               : QStringLiteral("Command5"))
                    ->click();
            }
            EXPECT_FALSE(w->isVisible());
            EXPECT_TRUE(f().isEnabled());
        }
    }
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FilterWindowsTest, TheWindowsShowTheirControls) {
    DialogResponder none;
    auto* p = open<vendaro::FrmPres>(f().cmdpres, "FrmPres");
    ASSERT_NE(p, nullptr);
    // The frames stand in the order of the sign codes 1 to 4, which are "0", "1", "2" and "M". The
    // loop counts signs from 1, hence the s - 1 on both arrays.
    const QGroupBox* frames[] = {p->Frame2, p->Frame3, p->Frame4, p->Frame5};
    // The leading spaces belong to the captions and are compared literally. The fourth one has
    // none.
    const char* presCaptions[] = {" Segno 0", " Segno 1", " Segno 2", "Segno M"};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(frames[s - 1]->title(), QString::fromLatin1(presCaptions[s - 1]));
        EXPECT_EQ(p->column(s).lbound(), 0);
        // Fourteen boxes are the counts 0 to 12, since a sign can fill none or all of the 12
        // positions, and the sign's switch at index 13.
        EXPECT_EQ(p->column(s).count(), 14);
        EXPECT_EQ(p->column(s)[12]->text(), QStringLiteral("12"));
        EXPECT_EQ(p->signSwitch(s)->text(), QStringLiteral("Off"));
        // One under the other, 0 at the top, the switch below.
        for (int k = 1; k <= 13; ++k)
            EXPECT_GT(p->column(s)[k]->y(), p->column(s)[k - 1]->geometry().bottom());
        EXPECT_LE(p->signSwitch(s)->geometry().bottom(), frames[s - 1]->height());
    }
    EXPECT_EQ(p->CheckM[13]->objectName(), QStringLiteral("CheckM_13"));
    EXPECT_EQ(p->Chkattivo->text(), QStringLiteral("&Disabilitato"));
    EXPECT_EQ(p->Chkattivo->toolTip(), QStringLiteral("Abilita/disabilita quadro"));
    EXPECT_EQ(p->Cmdcancella->text(), QStringLiteral("&Cancella"));
    EXPECT_EQ(p->Cmdcancella->toolTip(), QStringLiteral("Ripristina impostazioni iniziali"));
    EXPECT_EQ(p->Cmdchiudi->text(), QStringLiteral("C&hiudi"));
    EXPECT_EQ(p->Cmdchiudi->toolTip(), QStringLiteral("Esci"));
    EXPECT_EQ(p->Command8->toolTip(), QStringLiteral("Traccia grafico"));
    EXPECT_TRUE(p->Command8->text().isEmpty());
    screenshot(p, "FrmPres");
    // Each window must be closed before the next is opened: while it is up the main window is
    // disabled, and click() on a disabled button does nothing.
    p->Cmdchiudi->click();

    auto* d = open<vendaro::frmdists>(f().cmddists, "frmdists");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Frame2->title(), QStringLiteral(" Dist. 0"));
    EXPECT_EQ(d->Frame4->title(), QStringLiteral("Dist. 2"));
    EXPECT_EQ(d->Frame5->title(), QStringLiteral("Dist. M"));
    // Distances start at 1, unlike the counts of the presences window: two equal signs in 12
    // positions are 1 to 11 apart. Index 12 is therefore the switch here, where the presences
    // window has it at 13.
    EXPECT_EQ(d->Check1.lbound(), 1);
    EXPECT_EQ(d->Check1.count(), 12);
    EXPECT_EQ(d->Check1[11]->text(), QStringLiteral("11"));
    EXPECT_EQ(d->Check1[12]->text(), QStringLiteral("Off"));
    EXPECT_EQ(d->Cmdcancella->text(), QStringLiteral("C&ancella"));
    EXPECT_EQ(d->Cmdchiudi->text(), QStringLiteral("&Chiudi"));
    screenshot(d, "frmdists");
    d->Cmdchiudi->click();

    // Both pair windows are reached through the type frmpar, so one body checks them and the tuple
    // holds what differs: the button, the object name and the gender of the frame's caption.
    for (const auto& [button, name, frame] :
         {std::tuple{f().cmdpar, "frmpar", "Ammessi"}, std::tuple{f().cmdsimm, "frmsimm", "Ammesse"}}) {
        auto* w = open<vendaro::frmpar>(button, name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Frame6->title(), QString::fromLatin1(frame));
        // A column of 12 signs makes six pairs, so the number of equal pairs runs from 0 to 6,
        // which gives seven boxes.
        EXPECT_EQ(w->Check9.count(), 7);
        EXPECT_EQ(w->Check9[6]->text(), QStringLiteral("6"));
        EXPECT_GT(w->Check9[6]->y(), w->Check9[0]->y());
        EXPECT_EQ(w->Command1->text(), QStringLiteral("C&ancella"));
        EXPECT_EQ(w->Command5->text(), QStringLiteral("&Chiudi"));
        EXPECT_EQ(w->Command6->toolTip(), QStringLiteral("Traccia grafico"));
        screenshot(w, name);
        w->Command5->click();
    }
    EXPECT_TRUE(none.shown().empty());
}

// The toggle and the boxes take their caption and colour from their value; the windows that write
// at once store each click, the presences window only its closing.
TEST_F(FilterWindowsTest, ClicksReachTheModelAtOnceButInThePresencesWindow) {
    DialogResponder none;
    auto* d = open<vendaro::frmdists>(f().cmddists, "frmdists");
    ASSERT_NE(d, nullptr);
    // The toggle is clicked on and then off again while the window stays open, so the model is
    // seen following in both directions without any help from the closing.
    d->Chkattivo->click();
    EXPECT_EQ(d->Chkattivo->text(), QStringLiteral("Abi&litato"));
    EXPECT_EQ(forms::backColor(d->Chkattivo), filters::tickedColour());
    EXPECT_EQ(m().dists_on, 1);
    d->Chkattivo->click();
    EXPECT_EQ(d->Chkattivo->text(), QStringLiteral("&Disabilitato"));
    EXPECT_NE(forms::backColor(d->Chkattivo), filters::tickedColour());
    EXPECT_EQ(m().dists_on, 0);
    d->CheckM[12]->click();
    EXPECT_EQ(d->CheckM[12]->text(), QStringLiteral("On"));
    EXPECT_EQ(forms::backColor(d->CheckM[12]), filters::tickedColour());
    // In dists the sign comes first and the distance second, with no shift: CheckM_12 is dists(4,
    // 12), the switch of "M".
    EXPECT_EQ(m().dists(4, 12), 1);
    d->Cmdchiudi->click();

    auto* p = open<vendaro::FrmPres>(f().cmdpres, "FrmPres");
    ASSERT_NE(p, nullptr);
    p->Check2[3]->click();
    p->Check2[13]->click();
    p->Chkattivo->click();
    EXPECT_EQ(p->Check2[13]->text(), QStringLiteral("On"));
    // In pres the count comes first, raised by one, and the sign second: Check2_3 is pres(4, 3)
    // and the switch Check2_13 is pres(14, 3). All three settings must still be 0 here, although
    // the boxes already show their new state.
    EXPECT_EQ(m().pres(4, 3), 0);
    EXPECT_EQ(m().pres(14, 3), 0);
    EXPECT_EQ(m().pres_on, 0);
    p->Cmdchiudi->click();
    // A count, its switch and the toggle together form a condition that admits something, so the
    // closing stores them unchanged. A switch without a count would have been cleared instead, and
    // this check would fail.
    EXPECT_EQ(m().pres(4, 3), 1);
    EXPECT_EQ(m().pres(14, 3), 1);
    EXPECT_EQ(m().pres_on, 1);
    EXPECT_TRUE(none.shown().empty());
}

// What each window's closing leaves, and the check marks of "&Condizioni" after it.
TEST_F(FilterWindowsTest, ClosingSwitchesOffWhatAdmitsNothing) {
    // The lambdas in the cases hold this reference, so each one reads the model when it is called
    // after the closing, not when the table is built.
    Module1& mm = m();
    struct Case {
        const char* what;
        QPushButton* button;
        QAction* entry;
        std::vector<const char*> clicks;
        std::function<bool()> after; // the model after closing
        bool on;                     // the condition's entry ticked after closing
    };
    // The rules behind the cases: a sign's switch without any count or distance goes off, and a
    // toggle with nothing left to act on goes off with it. Counts or distances without their
    // switch are kept as they are, and the toggle is never turned on by the closing. For example,
    // Check0_13 with Chkattivo ends with both at 0, while Check2_3 and Check2_4 stay at 1.
    const Case cases[] = {
        {"a presences switch without a count",
         f().cmdpres,
         f().mnucondpres,
         {"Check1_13"},
         [&] { return mm.pres(14, 2) == 0; },
         false},
        {"the only presences switch without a count, toggle on",
         f().cmdpres,
         f().mnucondpres,
         {"Check0_13", "Chkattivo"},
         [&] { return mm.pres(14, 1) == 0 && mm.pres_on == 0; },
         false},
        {"counts 3 and 4 of \"2\" with its switch off",
         f().cmdpres,
         f().mnucondpres,
         {"Check2_3", "Check2_4"},
         [&] { return mm.pres(4, 3) == 1 && mm.pres(5, 3) == 1 && mm.pres(14, 3) == 0; },
         false},
        {"a presences count and its switch, toggle on",
         f().cmdpres,
         f().mnucondpres,
         {"Check2_3", "Check2_13", "Chkattivo"},
         [&] { return mm.pres(14, 3) == 1 && mm.pres_on == 1; },
         true},
        {"the only distance switch without a distance, toggle on",
         f().cmddists,
         f().mnudists,
         {"CheckM_12", "Chkattivo"},
         [&] { return mm.dists(4, 12) == 0 && mm.dists_on == 0; },
         false},
        {"distance 2 of \"0\" switched on, toggle off",
         f().cmddists,
         f().mnudists,
         {"Check0_12", "Check0_2"},
         [&] { return mm.dists(1, 12) == 1 && mm.dists(1, 2) == 1 && mm.dists_on == 0; },
         false},
        {"count 3 with the toggle on",
         f().cmdpar,
         f().mnucondpar,
         {"Check9_3", "Chkattivo"},
         [&] {
             // All seven entries are compared, so a click that also set a neighbouring count, say
             // 2 or 4, would be noticed.
             for (std::size_t n = 0; n <= 6; ++n)
                 if (mm.par(n) != (n == 3 ? 1 : 0)) return false;
             return mm.par_on == 1;
         },
         true},
        {"the toggle on without a count",
         f().cmdpar,
         f().mnucondpar,
         {"Chkattivo"},
         [&] { return mm.par_on == 0; },
         false},
        {"symmetries: the toggle on without a count",
         f().cmdsimm,
         f().mnucondsim,
         {"Chkattivo"},
         [&] { return mm.simm_on == 0; },
         false},
    };
    DialogResponder none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.button->click();
        // The case holds no window name, so the name is derived from the button. A new window
        // added to the table needs its own branch here, otherwise it is looked up as frmsimm.
        auto* w = shown<filters::FilterWindow>(c.button == f().cmdpres    ? QStringLiteral("FrmPres")
                                               : c.button == f().cmddists ? QStringLiteral("frmdists")
                                               : c.button == f().cmdpar   ? QStringLiteral("frmpar")
                                                                          : QStringLiteral("frmsimm"));
        ASSERT_NE(w, nullptr);
        for (const char* b : c.clicks)
            box(w, QString::fromLatin1(b))->click();
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(c.after());
        // The menu is not popped up in the test, so its signal is emitted by hand before the check
        // mark of the entry is read.
        emit f().mnucond->aboutToShow();
        EXPECT_EQ(c.entry->isChecked(), c.on);
        // Reopened, the window shows what the closing left; then its reset clears it.
        c.button->click();
        // The button is part of the loop condition, so the body runs for the presences window
        // alone; the other windows have no boxes of these names up to index 13.
        for (int k = 0; k <= 13 && c.button == f().cmdpres; ++k)
            for (const char* arr : {"Check0_%1", "Check1_%1", "Check2_%1", "CheckM_%1"}) {
                // The character after "Check" gives the sign code: '0' to '2' become 1 to 3 and
                // 'M' becomes 4. With Check2_%1 and k = 3 the box Check2_3 is compared with
                // pres(4, 3).
                const int s = arr[5] == 'M' ? 4 : arr[5] - '0' + 1;
                EXPECT_EQ(box(w, QString::fromLatin1(arr).arg(k))->isChecked(),
                          mm.pres(static_cast<std::size_t>(k + 1), static_cast<std::size_t>(s)) == 1);
            }
        // For every window the reopened toggle must agree with the menu's check mark, including
        // the cases where the closing turned it off after it had been clicked on.
        EXPECT_EQ(box(w, QStringLiteral("Chkattivo"))->isChecked(), c.on);
        {
            // The reset asks its question, so an answer is needed for this block only; the outer
            // responder has none to give.
            DialogResponder ok{Answer::ofButton(dialogs::vbOK)};
            w->reset_Click();
        }
        // The closing is part of the clean-up: the presences window writes its cleared boxes to
        // the model only now. Without it the next case would start from the settings of this one.
        w->close();
    }
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FilterWindowsTest, ResetAsksAndCancelChangesNothing) {
    Module1& mm = m();
    struct Case {
        QPushButton* button;
        const char* name;
        const char* box;
        const char* signSwitch;    // its sign's switch, where it has one
        std::function<bool()> set; // the box's setting is 1
        bool atOnce;
    };
    // The boxes follow the index rules of each array: Check1_5 is pres(6, 2), with the count
    // raised by one, while Check2_11 is dists(3, 11), with the sign first. The pair windows have
    // one array without signs, hence the nullptr for the switch.
    const Case cases[] = {
        {f().cmdpres, "FrmPres", "Check1_5", "Check1_13", [&] { return mm.pres(6, 2) == 1; }, false},
        {f().cmddists, "frmdists", "Check2_11", "Check2_12", [&] { return mm.dists(3, 11) == 1; }, true},
        {f().cmdpar, "frmpar", "Check9_0", nullptr, [&] { return mm.par(0) == 1; }, true},
        {f().cmdsimm, "frmsimm", "Check9_6", nullptr, [&] { return mm.simm(6) == 1; }, true},
    };
    DialogResponder none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings as a saved system might leave them: the box's setting and the toggle on.
        auto* w = open<filters::FilterWindow>(c.button, c.name);
        ASSERT_NE(w, nullptr);
        QCheckBox* b = box(w, QString::fromLatin1(c.box));
        QCheckBox* toggle = box(w, QStringLiteral("Chkattivo"));
        b->click();
        // The switch is needed for the toggle to survive the closing. Without it the condition
        // would admit nothing, and the check below that the toggle is still ticked after "Cancel"
        // could not hold.
        if (c.signSwitch) box(w, QString::fromLatin1(c.signSwitch))->click();
        toggle->click();
        w->close();
        ASSERT_TRUE(c.set());
        // The same window object is used again after it was closed, so w, b and toggle stay valid.
        // The test depends on closing hiding the window without destroying it.
        c.button->click();
        {
            DialogResponder r{Answer::ofButton(dialogs::vbCancel)};
            w->reset_Click();
            ASSERT_EQ(r.shown().size(), 1u);
            EXPECT_EQ(r.last().text, kResetAll);
            EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
            EXPECT_EQ(r.last().icon, dialogs::vbQuestion);
            EXPECT_EQ(r.last().buttons, dialogs::vbOKCancel);
        }
        EXPECT_TRUE(c.set());
        EXPECT_TRUE(b->isChecked() && toggle->isChecked());
        {
            DialogResponder r{Answer::ofButton(dialogs::vbOK)};
            w->reset_Click();
        }
        EXPECT_FALSE(b->isChecked() || toggle->isChecked());
        EXPECT_EQ(toggle->text(), QStringLiteral("&Disabilitato"));
        // After "OK" the boxes are empty in every window, but the model differs: where atOnce is
        // true the setting is already 0, while in the presences window it is still 1 until the
        // closing below.
        EXPECT_EQ(c.set(), !c.atOnce) << "the presences wait for the closing";
        w->close();
        EXPECT_FALSE(c.set());
    }
    // The toggles hold 0 or 1, so a sum of 0 means that all four are off.
    EXPECT_EQ(mm.pres_on + mm.dists_on + mm.par_on + mm.simm_on, 0);
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(FilterWindowsTest, TracciaGraficoChartsTheArchiveFromTheFirstSeason) {
    // Three of the seven rows count: the twelve "M", "022222222220" and "00110000100M". The
    // percentages below are all shares of these three columns.
    Module1& mm = m();
    mm.stag_ini = 2000;
    archive({
        {"1999-12-26", "000000000000"}, // before the first season
        {"2000-01-09", "MMMMMMMMMMMM"},
        {"2000-01-16", "022222222220"},
        {"2000-01-23", "0112M-120M12"}, // a void match
        {"2000-01-30", "0112M0120M1"},  // short
        {"2000-02-31", "000000000000"}, // no date
        {"2001-03-04", "00110000100M"},
    });
    DialogResponder none;
    auto* p = open<vendaro::FrmPres>(f().cmdpres, "FrmPres");
    ASSERT_NE(p, nullptr);
    p->Check0[4]->click(); // not stored: the history reads no setting
    p->Command8->click();
    vendaro::HistoryChart* chart = p->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(mm.n_col_arc, 3);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral(" Presenze storiche"));
    EXPECT_EQ(chart->pos(), p->pos() + forms::twipsPoint(-1700, 1100));
    EXPECT_FALSE(p->isEnabled());
    EXPECT_FALSE(f().isEnabled());
    // "M" is twelve times in one column of three, "0" twice in one, eight times in another.
    EXPECT_EQ(chart->MSChart1->data(13, 4), 33);
    EXPECT_EQ(chart->MSChart1->data(1, 4), 33);
    EXPECT_EQ(chart->MSChart1->data(3, 1), 33);
    EXPECT_EQ(chart->MSChart1->data(1, 2), 66);
    screenshot(chart, "frmstpr");
    chart->close(); // the close box
    EXPECT_TRUE(p->isEnabled());
    EXPECT_TRUE(p->Check0[4]->isChecked()) << "the window keeps its boxes";
    p->Cmdchiudi->click();

    auto* d = open<vendaro::frmdists>(f().cmddists, "frmdists");
    ASSERT_NE(d, nullptr);
    d->Command8->click();
    ASSERT_NE(d->chart(), nullptr);
    EXPECT_EQ(d->chart()->windowTitle(), QStringLiteral(" Distanze storiche"));
    // A gap adds its own distance, not 1. The eleven gaps of 1 in the column of "M" give 11 in
    // entry (1, 4), and the single gap of 11 between the "0" at positions 1 and 12 gives 11 in
    // entry (11, 1).
    EXPECT_EQ(mm.st_pres(1, 4), 11);
    EXPECT_EQ(mm.st_pres(11, 1), 11);
    EXPECT_EQ(mm.st_pres(12, 4), 1) << "the presences pass left it";
    // "M": eleven gaps of 1 over 12 x 3 gaps; "0" at 1 and 12: 11 of 36.
    EXPECT_EQ(d->chart()->MSChart1->data(1, 4), 30);
    EXPECT_EQ(d->chart()->MSChart1->data(11, 1), 30);
    screenshot(d->chart(), "frmstds");
    d->chart()->Command2->click();
    d->Cmdchiudi->click();

    // The expected shares come from the pairs of each column. The twelve "M" have 6 parallels and
    // 6 symmetries, "022222222220" has 4 and 6, "00110000100M" has 4 and 4. So parallels are 66 at
    // 4 and 33 at 6, and symmetries the reverse.
    for (const auto& [button, name, chartName, counts] :
         {std::tuple{f().cmdpar, "frmpar", " Paralleli storici", std::vector<int>{0, 0, 0, 0, 66, 0, 33}},
          std::tuple{f().cmdsimm, "frmsimm", " Simmetrie storiche",
                     std::vector<int>{0, 0, 0, 0, 33, 0, 66}}}) {
        SCOPED_TRACE(name);
        auto* w = open<vendaro::frmpar>(button, name);
        ASSERT_NE(w, nullptr);
        w->Command6->click();
        ASSERT_NE(w->chart(), nullptr);
        EXPECT_EQ(w->chart()->windowTitle(), QString::fromLatin1(chartName));
        EXPECT_EQ(w->chart()->pos(), w->pos() + forms::twipsPoint(400, 270));
        // The chart takes the modality of its window, so it is modal over the symmetries and
        // modeless over the parallels.
        EXPECT_EQ(w->chart()->isModal(), std::string(name) == "frmsimm");
        for (int n = 0; n <= 6; ++n)
            EXPECT_EQ(w->chart()->MSChart1->data(n + 1, 1), counts[static_cast<std::size_t>(n)]) << n;
        screenshot(w->chart(), w->chart()->objectName());
        w->chart()->Command2->click();
        EXPECT_TRUE(w->isEnabled());
        w->Command5->click();
    }
    EXPECT_TRUE(none.shown().empty());
}

// No column to count: the refusal, no chart, n_col_arc 0; an archive that cannot be read is said
// so. The hourglass is gone either way.
TEST_F(FilterWindowsTest, AnArchiveWithoutColumnsIsRefusedWithNoChart) {
    Module1& mm = m();
    mm.stag_ini = 2000;
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> rows;
        int stag;
    };
    // The three rows reach zero columns by different ways: no row at all, a row dropped because of
    // its "-", and a complete column dated before the first season.
    const Case cases[] = {
        {"an empty archive", {}, 2000},
        {"only void matches", {{"2000-01-09", "0112M-120M12"}}, 2000},
        {"a first season after the last contest", {{"2000-01-09", "0112M0120M12"}}, 2001},
    };
    // The window stays open through all the cases, so each refusal must also leave it fit for the
    // next click.
    auto* w = open<vendaro::frmpar>(f().cmdpar, "frmpar");
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        archive(c.rows);
        mm.stag_ini = static_cast<vendaro::Integer>(c.stag);
        // A stale value is planted so that the 0 checked below must have been written by this run
        // and cannot be left from the case before.
        mm.n_col_arc = 9;
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        w->Command6->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.last().text, filters::noColumnsText());
        EXPECT_EQ(r.last().title, QStringLiteral("Avvertenza"));
        EXPECT_EQ(r.last().icon, dialogs::vbExclamation);
        EXPECT_EQ(mm.n_col_arc, 0);
        EXPECT_EQ(w->chart(), nullptr);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_FALSE(forms::busyPointer());
    }
    // With the file gone the failure lies in reading, not in counting, and its message is a
    // different one. Only its beginning is compared, so the rest may carry details of the error.
    fs::remove(folder / "arc_vd.mdb");
    DialogResponder r{Answer::ofButton(dialogs::vbOK)};
    w->Command6->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(r.last().text.startsWith(QStringLiteral("Impossibile leggere l'archivio")));
    EXPECT_EQ(w->chart(), nullptr);
}

// One development per window against a direct count of what its settings mean.
TEST_F(FilterWindowsTest, EachWindowsSettingsChangeTheDevelopmentAsTheyMean) {
    // A parallel pairs position i with i + 6, a symmetry pairs it with its mirror from the end.
    // "012012012012" has 6 parallels but 2 symmetries, the pairs (2, 11) and (5, 8) counted from
    // 1.
    const auto pairs = [](const std::string& c, bool parallels) {
        int n = 0;
        for (std::size_t i = 0; i < 6; ++i)
            n += c[i] == c[parallels ? i + 6 : 11 - i];
        return n;
    };
    // Positions count from 1 so that last = 0 can mean that the sign has not appeared yet. For "1"
    // in "00110000100M", at 3, 4 and 9, the gaps are 1 and 5. A sign that appears once or never
    // gives no gap, so no distance rule can reject the column.
    const auto gapsOf = [](const std::string& c, char s) {
        std::vector<int> gaps;
        int last = 0;
        for (int i = 1; i <= 12; ++i)
            if (c[static_cast<std::size_t>(i - 1)] == s) {
                if (last) gaps.push_back(i - last);
                last = i;
            }
        return gaps;
    };
    struct Case {
        QPushButton* button;
        const char* name;
        std::vector<const char*> clicks;
        // The predicate decides from the column's signs alone, without reading the model, so it
        // stays an independent statement of what the clicked boxes mean.
        std::function<bool(const std::string&)> keep;
    };
    const Case cases[] = {
        // "M" two to four times, "0" any number of times but 6.
        {f().cmdpres,
         "FrmPres",
         {"CheckM_2", "CheckM_3", "CheckM_4", "CheckM_13", "Check0_0", "Check0_1", "Check0_2", "Check0_3",
          "Check0_4", "Check0_5", "Check0_7", "Check0_8", "Check0_9", "Check0_10", "Check0_11", "Check0_12",
          "Check0_13", "Chkattivo"},
         [&](const std::string& c) {
             // Ticked boxes are the admitted counts, so leaving out Check0_6 alone excludes six
             // "0". The signs "1" and "2" have their switches off and are not limited.
             const int mcount = count(c, 'M'), zeros = count(c, '0');
             return mcount >= 2 && mcount <= 4 && zeros != 6;
         }},
        // Two "2" never next to each other, and no "1" three or more apart.
        {f().cmddists,
         "frmdists",
         {"Check2_2", "Check2_3", "Check2_4", "Check2_5", "Check2_6", "Check2_7", "Check2_8", "Check2_9",
          "Check2_10", "Check2_11", "Check2_12", "Check1_1", "Check1_2", "Check1_12", "Chkattivo"},
         [&](const std::string& c) {
             // For "2" every distance but 1 is ticked, so a gap of 1 rejects the column. For "1"
             // just 1 and 2 are ticked, so any gap from 3 up does. "0" and "M" have no switch on
             // and are free.
             for (int g : gapsOf(c, '2'))
                 if (g == 1) return false;
             for (int g : gapsOf(c, '1'))
                 if (g >= 3) return false;
             return true;
         }},
        {f().cmdpar,
         "frmpar",
         {"Check9_2", "Check9_3", "Chkattivo"},
         [&](const std::string& c) { return pairs(c, true) == 2 || pairs(c, true) == 3; }},
        {f().cmdsimm,
         "frmsimm",
         {"Check9_1", "Chkattivo"},
         [&](const std::string& c) { return pairs(c, false) == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = open<filters::FilterWindow>(c.button, c.name);
        ASSERT_NE(w, nullptr);
        for (const char* b : c.clicks)
            box(w, QString::fromLatin1(b))->click();
        // The window must be closed before the development: the presences reach the model only
        // then, and the main window is disabled until then.
        w->close();
        expectDevelopment(w, c.button, c.keep);
    }
}

// "Salva", "Nuovo" and "Apri" bring every setting of the four windows back into their boxes.
TEST_F(FilterWindowsTest, SalvaNuovoApriBringTheSettingsBack) {
    struct Setting {
        QPushButton* button;
        const char* name;
        std::vector<const char*> clicks;
    };
    // The settings are chosen to pass the closing rules unchanged, or the boxes could not match
    // the clicks later. They also cover the edges: first and last indexes, single boxes without
    // their switch (CheckM_5, Check2_4), and a distance toggle left off that must come back off.
    const Setting settings[] = {
        {f().cmdpres, "FrmPres", {"Check0_0", "Check0_12", "Check0_13", "CheckM_5", "Chkattivo"}},
        {f().cmddists, "frmdists", {"Check1_1", "Check1_11", "Check1_12", "Check2_4"}},
        {f().cmdpar, "frmpar", {"Check9_0", "Check9_6", "Chkattivo"}},
        {f().cmdsimm, "frmsimm", {"Check9_2", "Chkattivo"}},
    };
    // The names of all ticked boxes are gathered in a set, so the order of the clicks does not
    // matter and a box ticked in excess is found as well as a missing one.
    const auto ticked = [](QWidget* w) {
        std::set<QString> on;
        for (QCheckBox* b : w->findChildren<QCheckBox*>())
            if (b->isChecked()) on.insert(b->objectName());
        return on;
    };
    for (const Setting& s : settings) {
        auto* w = open<filters::FilterWindow>(s.button, s.name);
        ASSERT_NE(w, nullptr);
        for (const char* b : s.clicks)
            box(w, QString::fromLatin1(b))->click();
        w->close();
    }
    develop();
    // The system is developed first and "Salva" must be enabled afterwards; a click on a disabled
    // button would open no file dialog.
    ASSERT_TRUE(f().cmdsave->isEnabled());
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString((folder / "filtri.vdz").string()))};
        QTest::mouseClick(f().cmdsave, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    {
        DialogResponder r{Answer::ofButton(dialogs::vbOK)};
        QTest::mouseClick(f().CmdNew, Qt::LeftButton);
    }
    // This proves that "Nuovo" has emptied the model, so what is found after "Apri" must come from
    // the file. The distances are represented by the switch of "1", since their toggle was never
    // on and would be 0 in any case.
    EXPECT_EQ(m().pres_on + m().par_on + m().simm_on + m().dists(2, 12), 0);
    {
        DialogResponder r{Answer::ofFile(QString::fromStdString((folder / "filtri.vdz").string()))};
        QTest::mouseClick(f().CmdOpen, Qt::LeftButton);
        ASSERT_EQ(r.shown().size(), 1u) << dialogs::describe(r.last()).toStdString();
    }
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        auto* w = open<filters::FilterWindow>(s.button, s.name);
        ASSERT_NE(w, nullptr);
        std::set<QString> expected;
        for (const char* b : s.clicks)
            expected.insert(QString::fromLatin1(b));
        // The sets must be equal, which checks the ticked boxes, the unticked ones and the toggle
        // of each window at once.
        EXPECT_EQ(ticked(w), expected);
        w->close();
    }
    EXPECT_FALSE(m().cond_diff()) << "an opened system counts as developed";
}

} // namespace
