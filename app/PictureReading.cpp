#include "app/PictureReading.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>

#include <exception>
#include <memory>

#include "app/UiText.h"

namespace tarvel {

namespace {

// What the worker hands back. Written by the worker before it posts its end to the main
// thread; read by the main thread only after that post has run.
struct Reading {
  PicturePtr picture;
  std::exception_ptr failure;
  bool done = false;          // main thread only
  QEventLoop* loop = nullptr;  // main thread only: the loop waiting for the end, if any
};

}  // namespace

PicturePtr ReadPictureAway(QWidget* parent, std::function<PicturePtr()> decode, const QString& what) {
  auto reading = std::make_shared<Reading>();
  // The global pool waits for its tasks when the program ends, so a cancelled decode never
  // outlives the libraries it uses.
  QThreadPool::globalInstance()->start([reading, decode = std::move(decode)] {
    try {
      reading->picture = decode();
    } catch (...) {
      reading->failure = std::current_exception();
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [reading] {
          reading->done = true;
          if (reading->loop != nullptr) reading->loop->quit();
        },
        Qt::QueuedConnection);
  });

  QEventLoop loop;
  reading->loop = &loop;
  // First the short wait: the window keeps painting but takes no clicks or keys.
  QTimer::singleShot(kShowReadingAfterMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  bool cancelled = false;
  if (!reading->done) {
    QProgressDialog busy(UiText("PictureReading", "正在读取图片 %1…").arg(what),
                         UiText("PictureReading", "取消"), 0, 0, parent);
    busy.setObjectName(QStringLiteral("pictureReading"));
    busy.setWindowTitle(UiText("PictureReading", "读取图片"));
    busy.setWindowModality(Qt::WindowModal);
    busy.setMinimumDuration(0);
    busy.setAutoClose(false);
    busy.setAutoReset(false);
    QObject::connect(&busy, &QProgressDialog::canceled, &loop, [&] {
      cancelled = true;
      loop.quit();
    });
    busy.show();
    if (!reading->done) loop.exec();
  }
  reading->loop = nullptr;
  if (cancelled && !reading->done) return nullptr;
  if (reading->failure) std::rethrow_exception(reading->failure);
  return reading->picture;
}

}  // namespace tarvel
