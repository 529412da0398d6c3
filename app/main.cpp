// tarvel: the desktop tool. It reads no command line; everything happens in its windows.
#include <QApplication>

#include "app/Application.h"
#include "app/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvel::ConfigureApplication(app);
  tarvel::MainWindow window;
  tarvel::CentreOnScreen(&window);
  window.show();
  return app.exec();
}
