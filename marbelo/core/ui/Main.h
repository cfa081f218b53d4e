#pragma once
// Marbelo's start: the program folder, "mbprint.ini" (written again with its defaults when it is
// missing or damaged), the main window with its dialogs, and the openers of its commands.

#include "forms/windowslot.h"

#include <QPointer>
#include <QString>

namespace marbelo {

class Form1;
class Form2;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;
class Form10;
class Form11;
class Form12;
class Form13;
class Form14;
class Form15;
class Form16;
class frmcons;
class frmdists;
class frmsimm;
class Help;
class frminfo;
class frmpromo;

struct Finestre {
    QPointer<Form1> form1;
    QPointer<Form2> form2;
    QPointer<frmcons> cons;
    QPointer<frmdists> dists;
    QPointer<Form4> form4;
    QPointer<Form5> form5;
    QPointer<Form6> form6;
    QPointer<Form7> form7;
    QPointer<Form9> form9;
    QPointer<frmsimm> simm;
    QPointer<Form8> form8;
    QPointer<Form10> form10;
    QPointer<Form11> form11;
    QPointer<Form12> form12;
    QPointer<Form13> form13; // lives with the print window
    QPointer<Form14> form14; // lives with the print window
    QPointer<Form15> form15;
    QPointer<Form16> form16;
    // The side windows, each made at its first opening and kept until it is closed.
    forms::WindowSlot<Help> help;
    forms::WindowSlot<frminfo> info;
    forms::WindowSlot<frmpromo> promo;
};
Finestre& finestre();

// Starts the program on its folder; false when it cannot start.
bool Main(const QString& programFolder);
// Closes every window of the program (the end of a run, and of each test).
void shutdown();

} // namespace marbelo
