#pragma once
// Makers of the classic controls, each named and placed inside its parent at twips, as every
// window description gives them.

#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace forms {

// A frame with its caption (empty for none).
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                     int h);
// The raised 3D panel that holds the controls of most windows.
QFrame* makePanel(QWidget* parent, const QString& name, int l, int t, int w, int h);
// A label; a width or height of 0 sizes it to its caption (AutoSize).
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w = 0,
                  int h = 0);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QString& tooltip,
                        int l, int t, int w, int h);
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                     int h);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w,
                         int h);
// A progress bar without text, from 0 to 1.
QProgressBar* makeProgressBar(QWidget* parent, const QString& name, int l, int t, int w, int h);

} // namespace forms
