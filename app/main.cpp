// tarvel: the desktop tool. An optional picture path on the command line (as a file
// manager's "Open with" passes it) is loaded at start-up.
#include <QApplication>
#include <QStringList>

#include "app/Application.h"
#include "app/MainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tarvel::ConfigureApplication(app);
  tarvel::MainWindow window;
  tarvel::CentreOnScreen(&window);
  window.show();
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1 && !args.at(1).isEmpty()) window.LoadPictureFile(args.at(1));
  return app.exec();
}
