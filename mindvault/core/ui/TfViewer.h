#pragma once
// A window that shows a text file of the program folder: the read-me ("readme.txt", plain text)
// and the help ("mindvault.html", pages of topics with anchors "context1" .. "context3").

#include "forms/form.h"

#include <QString>

class QPushButton;
class QTextBrowser;

namespace mindvault {

class TfViewer : public forms::Form {
    Q_OBJECT
  public:
    TfViewer(const QString& name, const QString& title, QWidget* owner = nullptr);

    // Shows `path` (HTML when `html`, else plain text), scrolled to `anchor` when given. A file that
    // cannot be read shows a line that says so.
    void showFile(const QString& path, bool html, const QString& anchor = {});
    QString text() const;
    // The anchor shown last; empty for the start of the file.
    QString anchor() const { return anchor_; }

  private:
    void present();

    QTextBrowser* rtText = nullptr;
    QPushButton* bbClose = nullptr;
    QString anchor_;
    bool placed_ = false;
};

} // namespace mindvault
