// The two places where the tool hands control to a modal dialog: message boxes and the
// file-open dialog. Both go through one replaceable function each, so tests can answer them
// without a real dialog.
#pragma once

#include <QString>

#include <functional>

#include "core/BuildObserver.h"

class QWidget;

namespace tarvel {

// Shows messages: a message box with the message's icon and its title, or the application
// title "Tarvel" when it has none.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void Show(QWidget* parent, const Message& message) = 0;
};

// The presenter in use; SetMessagePresenter(nullptr) restores the message-box one.
void SetMessagePresenter(MessagePresenter* presenter);
void ShowMessage(QWidget* parent, const Message& message);

// Asks for a file to open, starting in folder (empty: the working folder); returns its path,
// or the empty text when nothing was chosen. filter is in Qt's form, "Description (*.a *.b)".
using OpenFileDialogFn = std::function<QString(QWidget* parent, const QString& filter, const QString& folder)>;
void SetOpenFileDialog(OpenFileDialogFn dialog);  // empty: the platform's dialog again
QString GetOpenFileName(QWidget* parent, const QString& filter, const QString& folder = QString());

// A filter written "Description (*.a;*.b)|*.a;*.b" in Qt's form "Description (*.a *.b)".
QString QtFileFilter(const QString& filter);

}  // namespace tarvel
