/*
 * Reads the link and maker settings from the per-user QSettings store, each with its fallback, and
 * sends every target through ShellOpen. ShellOpen uses the handler installed by SetShellOpen when
 * there is one, and the desktop's handler otherwise. The Open functions build their target at the
 * moment of the call, so a changed setting counts from the next click.
 */
#include "app/ModUrl.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

namespace tarvel {

namespace {

ShellOpenFn& CurrentShellOpen() {
  // Empty until SetShellOpen stores a handler, so the desktop's handler is used by default.
  static ShellOpenFn open;
  return open;
}

QString Setting(const QString& key, const QString& fallback = QString()) {
  // A fresh QSettings for each read, so every call sees the store as it is now.
  const QSettings settings;
  return settings.value(key, fallback).toString();
}

}  // namespace

QString LinkSetting(const QString& key) { return Setting(QStringLiteral("link/") + key); }

QString MakerName() { return Setting(QStringLiteral("maker/name"), QStringLiteral("Tarvel")); }

QString MakerHomePage() {
  return Setting(QStringLiteral("maker/homepage"), QStringLiteral("https://tarvel.example.org/"));
}

QString MakerMail() {
  return Setting(QStringLiteral("maker/mail"), QStringLiteral("feedback@tarvel.example.org"));
}

void SetShellOpen(ShellOpenFn open) { CurrentShellOpen() = std::move(open); }

void ShellOpen(const QString& target) {
  // An installed handler gets every target as it stands, blank ones included.
  if (CurrentShellOpen()) {
    CurrentShellOpen()(target);
    return;
  }
  if (target.trimmed().isEmpty()) return;
  // Mail links are parsed as written; fromUserInput adds a scheme to a bare host name and turns a
  // local path into a file URL.
  const QUrl url = target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
                       ? QUrl(target, QUrl::TolerantMode)
                       : QUrl::fromUserInput(target);
  if (url.isValid()) QDesktopServices::openUrl(url);
}

void OpenHomePage() { ShellOpen(MakerHomePage()); }

void OpenFeedbackMail() {
  ShellOpen(QStringLiteral("mailto:") + MakerMail() + QStringLiteral("?subject=错误反馈"));
}

void OpenLink(int n) { ShellOpen(LinkSetting(QStringLiteral("link") + QString::number(n))); }

}  // namespace tarvel
