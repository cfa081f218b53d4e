#pragma once
// TProInfoDialog: the box that tells a won or lost game. A caption, a message whose lines are
// centred, a bold font, an OK button; shown modally.

#include <QFont>
#include <QString>

namespace mindvault {

class TProInfoDialog {
  public:
    TProInfoDialog();

    QString Caption;
    QString Message; // lines separated by CR LF
    QFont Font;

    // Shows the box and returns when it is closed.
    void Execute() const;
};

} // namespace mindvault
