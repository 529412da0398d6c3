/*
 * Each modal interaction goes through a replaceable hook kept in a function-local static: an empty
 * std::function, or a null presenter pointer, by default. While a hook is empty, the Qt dialog or
 * message box runs instead. When a hook is set, it answers in place of the dialog and receives the
 * same arguments. The hooks are plain globals with no locking, so they are set and used from one
 * thread. QtFileFilter turns this program's "Description|patterns" filters into the form the Qt
 * file dialogs read.
 */
#include "app/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tarvel {

namespace {

class MessageBoxPresenter : public MessagePresenter {
 public:
  void Show(QWidget* parent, const Message& message) override { MakeMessageBox(parent, message)->exec(); }
};

// The presenter is held only by pointer, not owned; whoever sets it must keep it alive or set
// nullptr before it goes.
MessagePresenter*& CurrentPresenter() {
  static MessagePresenter* presenter = nullptr;
  return presenter;
}

OpenFileDialogFn& CurrentOpenDialog() {
  static OpenFileDialogFn dialog;
  return dialog;
}

QuestionFn& CurrentQuestion() {
  static QuestionFn dialog;
  return dialog;
}

SaveFileDialogFn& CurrentSaveDialog() {
  static SaveFileDialogFn dialog;
  return dialog;
}

}  // namespace

void SetQuestionDialog(QuestionFn dialog) { CurrentQuestion() = std::move(dialog); }

// A hook answers with no safeAnswer. Example: answers {"A","B","Cancel"} with safeAnswer 0: Enter
// presses "A", Esc presses "Cancel".
int AskQuestion(QWidget* parent, const QString& text, const QStringList& answers, int safeAnswer) {
  if (CurrentQuestion()) return CurrentQuestion()(parent, text, answers);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Tarvel"), text, QMessageBox::NoButton, parent);
  QList<QAbstractButton*> buttons;
  for (qsizetype i = 0; i < answers.size(); ++i) {
    const bool cancel = i == answers.size() - 1;
    // Only the last answer takes the reject role, so Esc and the window's close both mean cancel.
    buttons << box.addButton(answers[i], cancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
  }
  if (!buttons.isEmpty()) {
    box.setEscapeButton(buttons.last());
    // An out-of-range safeAnswer, such as 5 with three answers, falls back to the last index, 2,
    // the cancelling answer.
    const qsizetype safe = safeAnswer >= 0 && safeAnswer < buttons.size() ? safeAnswer : buttons.size() - 1;
    // The default button, and the focus with it: Enter on a focused button presses that one.
    auto* enter = qobject_cast<QPushButton*>(buttons[safe]);
    box.setDefaultButton(enter);
    for (QAbstractButton* button : buttons) {
      // Auto-default is switched off on every other push button, so moving focus to one does not
      // move where Enter goes.
      if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(push == enter);
    }
  }
  box.exec();
  const qsizetype chosen = buttons.indexOf(box.clickedButton());
  // If the box closes with no button clicked, or clicks a button not in the list, the cancelling
  // answer's index is returned. With no answers at all, that index is -1.
  return chosen < 0 ? static_cast<int>(answers.size()) - 1 : static_cast<int>(chosen);
}

void SetSaveFileDialog(SaveFileDialogFn dialog) { CurrentSaveDialog() = std::move(dialog); }

QString GetSaveFileName(QWidget* parent, const QString& filter, const QString& suggested) {
  if (CurrentSaveDialog()) return CurrentSaveDialog()(parent, filter, suggested);
  return QFileDialog::getSaveFileName(parent, QString(), suggested, filter);
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const Message& message) {
  // Only Warning and Error get an icon; any other message icon shows none.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if (message.icon == MessageIcon::Warning) icon = QMessageBox::Warning;
  if (message.icon == MessageIcon::Error) icon = QMessageBox::Critical;
  // Every box is titled with the program's name, as desktop programs title theirs; the icon
  // says whether it is a warning or an error.
  return std::make_unique<QMessageBox>(icon, QStringLiteral("Tarvel"), QString::fromStdString(message.text),
                                       QMessageBox::Ok, parent);
}

void SetMessagePresenter(MessagePresenter* presenter) { CurrentPresenter() = presenter; }

void ShowMessage(QWidget* parent, const Message& message) {
  static MessageBoxPresenter boxes;
  // The default presenter is a static made on first use, so a box is shown even when no presenter
  // was ever set.
  MessagePresenter* presenter = CurrentPresenter() ? CurrentPresenter() : &boxes;
  presenter->Show(parent, message);
}

void SetOpenFileDialog(OpenFileDialogFn dialog) { CurrentOpenDialog() = std::move(dialog); }

QString GetOpenFileName(QWidget* parent, const QString& filter, const QString& folder) {
  // Only a set hook is consulted; the folder passes through unchanged.
  if (CurrentOpenDialog()) return CurrentOpenDialog()(parent, filter, folder);
  // No title of its own: the dialog's translated default.
  return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

// Example: "Skins (*.wsz;*.zip)|*.wsz;*.zip" becomes "Skins (*.wsz *.zip)".
QString QtFileFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(QLatin1Char('|'));
  // A filter without '|' is taken to be in Qt's form already and is returned unchanged.
  if (bar < 0) return filter;
  const QString patterns = filter.mid(bar + 1);
  QString description = filter.left(bar);
  // The description repeats the patterns in brackets; Qt reads the patterns from there,
  // separated by spaces.
  const qsizetype open = description.lastIndexOf(QLatin1Char('('));
  // A description with no '(' is kept whole, with the patterns appended after it.
  if (open >= 0) description = description.left(open).trimmed();
  QString spaced = patterns;
  spaced.replace(QLatin1Char(';'), QLatin1Char(' '));
  return description + QStringLiteral(" (") + spaced + QLatin1Char(')');
}

}  // namespace tarvel
