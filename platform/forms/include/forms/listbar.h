#pragma once
// A side menu of groups: a list bar. Each group has a header button; the items of the current
// group (a picture with its caption under it) stand below its header, the headers of the later
// groups at the bottom. A click on a header makes its group current; a click on an item reports
// the group and the item, both counted from 1. The bar is painted with a vertical gradient of two
// colours, the captions in a third.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace forms {

class ListBar : public QWidget {
    Q_OBJECT
  public:
    explicit ListBar(QWidget* parent = nullptr);

    // Appends a group (the first becomes current) and returns its number, from 1.
    int addGroup(const QString& caption);
    // Appends an item to `group` and returns its number in the group, from 1; 0 for no such group.
    int addItem(int group, const QString& caption, const QIcon& picture);

    void setColors(const QColor& top, const QColor& bottom, const QColor& text);
    QColor topColor() const { return top_; }
    QColor bottomColor() const { return bottom_; }
    QColor textColor() const { return text_; }

    int groupCount() const { return static_cast<int>(groups_.size()); }
    int itemCount(int group) const;
    int currentGroup() const { return current_; }
    void setCurrentGroup(int group);

    // The header of a group and the button of an item (null when there is none).
    QPushButton* groupButton(int group) const;
    QToolButton* itemButton(int group, int item) const;

  signals:
    void itemClick(int group, int item);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    struct Group {
        QPushButton* header;
        QWidget* page;
        QVBoxLayout* items;
        std::vector<QToolButton*> buttons;
    };
    void restyle();

    QVBoxLayout* layout_;
    std::vector<Group> groups_;
    int current_ = 0;
    QColor top_{0x00, 0x00, 0xc0};
    QColor bottom_{0x00, 0x00, 0x00};
    QColor text_{0xff, 0xff, 0xff};
};

} // namespace forms
