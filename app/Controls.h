// Making the plain controls the windows are built from, each named for the window tables and
// placed at absolute geometry. Panels are sunken frames drawn beneath the controls they hold.
#pragma once

#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace tarvel {

// A secondary window: object name, caption and interior size; it is deleted when closed, so
// that the next opening loads it afresh.
void SetUpWindow(QWidget* window, const char* name, const QString& caption, int width, int height);

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
// The button "关闭", Command1, that closes its window.
QPushButton* MakeCloseButton(QWidget* window, const QRect& geometry);

}  // namespace tarvel
