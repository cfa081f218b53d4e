#pragma once
// TfAbout, the about box: the maker's icon (a click opens the maker's web page), the credits
// scrolling upwards, "View &Readme File" and "&Close". Created at start-up and only shown and
// hidden; the credits start scrolling at the first showing and keep their place between showings.

#include "forms/form.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;

namespace mindvault {

class TBanner;

class TfAbout : public forms::Form {
    Q_OBJECT
  public:
    // `folder`: the program folder, ending with the separator, which holds the pictures.
    explicit TfAbout(const QString& folder, QWidget* owner = nullptr);

    // The credits, 26 lines.
    static QStringList credits();
    // The maker's web page.
    static QString homePage();

    // Shows the box modally over the game window; returns at once.
    void present();
    void bbCloseClick();

  signals:
    void readmeRequested();   // "View &Readme File"
    void homePageRequested(); // the maker's icon

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QLabel* Image1 = nullptr;
    TBanner* Banner1 = nullptr;
    QPushButton* bbReadme = nullptr;
    QPushButton* bbClose = nullptr;
};

} // namespace mindvault
