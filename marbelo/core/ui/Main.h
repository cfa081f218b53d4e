#pragma once
// Marbelo's start: the program folder, "mbprint.ini" (written again with its defaults when it is
// missing or damaged), the main window with its dialogs, and the openers of its commands.

#include <QPointer>
#include <QString>

namespace marbelo {

class Form1;
class Form4;
class Form8;
class Form10;

struct Finestre {
    QPointer<Form1> form1;
    QPointer<Form4> form4;
    QPointer<Form8> form8;
    QPointer<Form10> form10;
};
Finestre& finestre();

// Starts the program on its folder; false when it cannot start.
bool Main(const QString& programFolder);
// Closes every window of the program (the end of a run, and of each test).
void shutdown();

} // namespace marbelo
