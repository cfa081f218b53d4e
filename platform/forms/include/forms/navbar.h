#pragma once
// The record-navigation bar of a data control: first, previous, next and last arrows around a
// caption. It moves nothing itself; the window connects the four moves to its record set or grid.

#include <QFrame>
#include <QString>

class QLabel;
class QToolButton;

namespace forms {

class NavigationBar : public QFrame {
    Q_OBJECT
  public:
    NavigationBar(QWidget* parent, const QString& name, const QString& caption);

    void setCaption(const QString& caption);
    QString caption() const;

  signals:
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    QToolButton* first_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* last_;
    QLabel* caption_;
};

} // namespace forms
