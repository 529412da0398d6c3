// The launchers of the links strip and of the menu items "作者主页" and "服务邮箱".
//
// Link targets and tooltips are read, never written, from the per-user settings store of
// application "Tarvel", section "link": "tiptext<n>" and "link<n>" for n = 1..6. A key the
// user has not set is read from "link/links.ini" beside the program (the same section and
// keys), or in the installed data folder; missing in both, it reads as the empty text.
//
// The maker's home page and service mail address are settings too, section "maker", keys
// "homepage" and "mail". The tool has no address of its own to fall back on: while they are
// not set, "作者主页" and "服务邮箱" open the user guide that ships with the program.
#pragma once

#include <QString>

#include <functional>

namespace tarvel {

// A setting of section "link" ("tiptext1", "link3", ...), empty when missing.
QString LinkSetting(const QString& key);

QString MakerHomePage();  // empty when not set
QString MakerMail();      // empty when not set

// The user guide shipped with the program: "guide/index.html" beside the program, or in the
// installed data folder (share/tarvel). Empty when it cannot be found.
QString UserGuideFile();

// Hands a target (a web address, a mail link, a file or folder) to the desktop's default
// handler and ignores the result. Tests replace the handler.
using ShellOpenFn = std::function<void(const QString& target)>;
void SetShellOpen(ShellOpenFn open);  // empty: the desktop's handler again
void ShellOpen(const QString& target);

// The home page, or the user guide while none is set.
// False only when the user guide was wanted and cannot be found.
bool OpenHomePage();
// "mailto:" + the service mail address + "?subject=错误反馈", or the user guide (whose last
// part says how to report a problem) while no address is set.
bool OpenFeedbackMail();
// Opens the user guide; false when it cannot be found.
bool OpenUserGuide();
// The setting "link<n>", read at the moment of the call.
void OpenLink(int n);

}  // namespace tarvel
