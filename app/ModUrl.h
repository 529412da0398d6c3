// The launchers of the links strip and of the menu items "作者主页" and "服务邮箱".
//
// Link targets and tooltips are read, never written, from the per-user settings store of
// application "Tarvel", section "link": "tiptext<n>" and "link<n>" for n = 1..6; a missing
// key reads as the empty text. The maker's name, home page and service mail address are
// settings too, section "maker", keys "name", "homepage" and "mail", with neutral defaults.
#pragma once

#include <QString>

#include <functional>

namespace tarvel {

inline constexpr const char* kLinkTipPrefix = "友情支持：";

// A setting of section "link" ("tiptext1", "link3", ...), empty when missing.
QString LinkSetting(const QString& key);

QString MakerName();
QString MakerHomePage();
QString MakerMail();

// Hands a target (a web address, a mail link, a file or folder) to the desktop's default
// handler and ignores the result. Tests replace the handler.
using ShellOpenFn = std::function<void(const QString& target)>;
void SetShellOpen(ShellOpenFn open);  // empty: the desktop's handler again
void ShellOpen(const QString& target);

void OpenHomePage();
// "mailto:" + the service mail address + "?subject=错误反馈".
void OpenFeedbackMail();
// The setting "link<n>", read at the moment of the call.
void OpenLink(int n);

}  // namespace tarvel
