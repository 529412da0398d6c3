#include "app/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace tarvel {

namespace {

class MessageBoxPresenter : public MessagePresenter {
 public:
  void Show(QWidget* parent, const Message& message) override {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (message.icon == MessageIcon::Warning) icon = QMessageBox::Warning;
    if (message.icon == MessageIcon::Error) icon = QMessageBox::Critical;
    const QString title = message.title.empty() ? QStringLiteral("Tarvel")
                                                : QString::fromStdString(message.title);
    QMessageBox box(icon, title, QString::fromStdString(message.text), QMessageBox::Ok, parent);
    box.exec();
  }
};

MessagePresenter*& CurrentPresenter() {
  static MessagePresenter* presenter = nullptr;
  return presenter;
}

OpenFileDialogFn& CurrentOpenDialog() {
  static OpenFileDialogFn dialog;
  return dialog;
}

}  // namespace

void SetMessagePresenter(MessagePresenter* presenter) { CurrentPresenter() = presenter; }

void ShowMessage(QWidget* parent, const Message& message) {
  static MessageBoxPresenter boxes;
  MessagePresenter* presenter = CurrentPresenter() ? CurrentPresenter() : &boxes;
  presenter->Show(parent, message);
}

void SetOpenFileDialog(OpenFileDialogFn dialog) { CurrentOpenDialog() = std::move(dialog); }

QString GetOpenFileName(QWidget* parent, const QString& filter, const QString& folder) {
  if (CurrentOpenDialog()) return CurrentOpenDialog()(parent, filter, folder);
  // No title of its own: the dialog's translated default.
  return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

QString QtFileFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(QLatin1Char('|'));
  if (bar < 0) return filter;
  const QString patterns = filter.mid(bar + 1);
  QString description = filter.left(bar);
  // The description repeats the patterns in brackets; Qt reads the patterns from there,
  // separated by spaces.
  const qsizetype open = description.lastIndexOf(QLatin1Char('('));
  if (open >= 0) description = description.left(open).trimmed();
  QString spaced = patterns;
  spaced.replace(QLatin1Char(';'), QLatin1Char(' '));
  return description + QStringLiteral(" (") + spaced + QLatin1Char(')');
}

}  // namespace tarvel
