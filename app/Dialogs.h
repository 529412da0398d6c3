// The two places where the tool hands control to a modal dialog: message boxes and the
// file-open dialog. Both go through one replaceable function each, so tests can answer them
// without a real dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "messages/Messages.h"

class QMessageBox;
class QWidget;

namespace tarvel {

// Shows messages: a message box with the message's icon, titled "Tarvel" whatever the
// message's own title (a warning and an error differ by their icon only).
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void Show(QWidget* parent, const Message& message) = 0;
};

// The message box the default presenter shows (modal, one OK button).
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const Message& message);

// The presenter in use; SetMessagePresenter(nullptr) restores the message-box one.
void SetMessagePresenter(MessagePresenter* presenter);
void ShowMessage(QWidget* parent, const Message& message);

// Asks for a file to open, starting in folder (empty: the working folder); returns its path,
// or the empty text when nothing was chosen. filter is in Qt's form, "Description (*.a *.b)".
using OpenFileDialogFn = std::function<QString(QWidget* parent, const QString& filter, const QString& folder)>;
void SetOpenFileDialog(OpenFileDialogFn dialog);  // empty: the platform's dialog again
QString GetOpenFileName(QWidget* parent, const QString& filter, const QString& folder = QString());

// Asks a question with a button for each answer, the last one the cancelling answer (Esc);
// returns the index of the answer chosen. Enter chooses safeAnswer, the one that loses nothing
// (never a destructive answer, which takes a click or its own Alt key); the cancelling answer
// when it is out of range.
using QuestionFn = std::function<int(QWidget* parent, const QString& text, const QStringList& answers)>;
void SetQuestionDialog(QuestionFn dialog);  // empty: the message box again
int AskQuestion(QWidget* parent, const QString& text, const QStringList& answers, int safeAnswer);

// Asks where to save a file, starting at the suggested path; the empty text when cancelled.
using SaveFileDialogFn = std::function<QString(QWidget* parent, const QString& filter, const QString& suggested)>;
void SetSaveFileDialog(SaveFileDialogFn dialog);  // empty: the platform's dialog again
QString GetSaveFileName(QWidget* parent, const QString& filter, const QString& suggested);

// A filter written "Description (*.a;*.b)|*.a;*.b" in Qt's form "Description (*.a *.b)".
QString QtFileFilter(const QString& filter);

}  // namespace tarvel
