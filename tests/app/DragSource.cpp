// drag_source FILE: a small window that, pressed with the mouse, starts a drag of FILE as a
// file manager does (a file URL, and the URL as text). scripts/picture-input-demo drags from
// it onto the desktop tool under Xvfb.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
 public:
  explicit DragSource(QString file) : file_(std::move(file)) {}

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file_)});
    data->setText(QUrl::fromLocalFile(file_).toString());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
  }

 private:
  QString file_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  DragSource source(QString::fromLocal8Bit(argv[1]));
  source.setWindowTitle(QStringLiteral("drag-source"));
  source.setGeometry(0, 0, 100, 100);  // top left, clear of the centred main window
  source.show();
  return app.exec();
}
