/*
 * Reads link, maker and guide settings and opens targets through ShellOpen. ShellOpen uses a
 * replaceable hook first and the desktop handler otherwise. The home page and mail launchers fall
 * back to the user guide while their setting is blank.
 */
#include "app/Links.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include "app/Application.h"
#include "app/UiText.h"
#include "messages/Language.h"
#include "uikit/IniFile.h"

namespace tarvel {

namespace {

ShellOpenFn& CurrentShellOpen() {
  static ShellOpenFn open;
  return open;
}

QString Setting(const QString& key, const QString& fallback = QString()) {
  const QSettings settings;
  // A default-constructed QSettings uses the application's organisation and name, so it reads the
  // per-user store.
  return settings.value(key, fallback).toString();
}

}  // namespace

QString LinkSetting(const QString& key) {
  const QString full = QStringLiteral("link/") + key;
  const QSettings user;
  // A key present in the user's store wins even when its value is empty.
  if (user.contains(full)) return user.value(full).toString();
  // The shipped file is read as written: a tooltip keeps its ';' and ',' (only a line that
  // starts with ';' is a comment there), which Qt's INI format would take as a comment and a list.
  const uikit::IniFile shipped = uikit::IniFile::Load(DataFile(QStringLiteral("link/links.ini")));
  // The shipped tooltips have an English version under the key with "_en".
  if (CurrentInterfaceLanguage() == InterfaceLanguage::English) {
    // The "_en" value is used only when the shipped file has that key; otherwise the plain key is
    // read.
    if (const auto english = shipped.Value(u"link", key + QStringLiteral("_en"))) return *english;
  }
  return shipped.Value(u"link", key).value_or(QString());
}

QString MakerHomePage() { return Setting(QStringLiteral("maker/homepage")).trimmed(); }

QString MakerMail() { return Setting(QStringLiteral("maker/mail")).trimmed(); }

QString UserGuideFile() {
  const QString guide = LocalizedDataFile(QStringLiteral("guide/index.html"));
  return QFileInfo(guide).isFile() ? guide : QString();
}

bool OpenUserGuide() {
  const QString guide = UserGuideFile();
  if (guide.isEmpty()) {
    qWarning("tarvel: the user guide is neither beside the program nor installed");
    return false;
  }
  ShellOpen(QUrl::fromLocalFile(guide).toString());
  return true;
}

void SetShellOpen(ShellOpenFn open) { CurrentShellOpen() = std::move(open); }

void ShellOpen(const QString& target) {
  if (CurrentShellOpen()) {
    // A set hook receives every target, even a blank one, and nothing is checked first.
    CurrentShellOpen()(target);
    return;
  }
  if (target.trimmed().isEmpty()) return;
  // A "mailto:" target is parsed as written. Anything else goes through fromUserInput, which turns
  // a bare host name or a local path into a URL.
  const QUrl url = target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
                       ? QUrl(target, QUrl::TolerantMode)
                       : QUrl::fromUserInput(target);
  // An invalid URL is dropped silently, as is the result of openUrl.
  if (url.isValid()) QDesktopServices::openUrl(url);
}

bool OpenHomePage() {
  // The setting is read again for the call below, so a change in between takes effect.
  if (MakerHomePage().isEmpty()) return OpenUserGuide();
  ShellOpen(MakerHomePage());
  return true;
}

bool OpenFeedbackMail() {
  if (MakerMail().isEmpty()) return OpenUserGuide();
  // The address and subject are joined unencoded; TolerantMode parsing in ShellOpen deals with the
  // non-ASCII subject.
  ShellOpen(QStringLiteral("mailto:") + MakerMail() + QStringLiteral("?subject=") + UiText("Links", "错误反馈"));
  return true;
}

// For example, n = 3 opens the target under key "link3"; an unset key gives empty text, which
// ShellOpen ignores.
void OpenLink(int n) { ShellOpen(LinkSetting(QStringLiteral("link") + QString::number(n))); }

}  // namespace tarvel
