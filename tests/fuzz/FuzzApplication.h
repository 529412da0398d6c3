// The Qt application a fuzz driver needs for fonts (pictures are decoded without Qt): made
// once, on the offscreen platform, at the first input, and kept for the whole run.
#pragma once

#include <QGuiApplication>

namespace tarvel::fuzz {

inline void EnsureApplication() {
  static int argc = 1;
  static char arg0[] = "fuzz";
  static char* argv[] = {arg0, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

}  // namespace tarvel::fuzz
