#include "app/LocatorWindow.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

#include "app/Application.h"
#include "app/Controls.h"
#include "app/SkinsFolder.h"

namespace tarvel {

namespace {

bool IsOpenableFolder(const QString& path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

LocatorWindow::LocatorWindow(SkinsLocation& skins, QWidget* parent)
    : QWidget(parent, Qt::Window), skins_(skins) {
  SetUpWindow(this, "Form2", QStringLiteral("定位Skins目录"), 267, 419);
  frame = MakeFrame(this, windowTitle(), false);
  panel = MakePanel(this, "drivePanel", {16, 64, 233, 39});
  panel1 = MakePanel(this, "folderPanel", {16, 112, 233, 249});

  Drive1 = new QComboBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  Drive1->setGeometry(24, 73, 217, 20);

  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());

  Dir1 = new QTreeView(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Dir1->setGeometry(24, 120, 217, 230);
  Dir1->setModel(model_);
  Dir1->setHeaderHidden(true);
  for (int column = 1; column < model_->columnCount(); ++column) Dir1->hideColumn(column);
  Dir1->setSelectionMode(QAbstractItemView::SingleSelection);
  // The model lists and sorts folders in the background; as folders on the way to the opened
  // one arrive, open them in the tree and keep the opened folder in view.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    if (loaded != dirPath_ && !dirPath_.startsWith(loaded == QDir::rootPath() ? loaded : loaded + QLatin1Char('/'))) return;
    const QModelIndex index = model_->index(dirPath_);
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) Dir1->expand(up);
    ScrollToOpened();
  });
  connect(model_, &QFileSystemModel::layoutChanged, this, &LocatorWindow::ScrollToOpened);
  // Once the user browses the tree, it is left where the user puts it.
  Dir1->viewport()->installEventFilter(this);
  Dir1->installEventFilter(this);
  connect(Dir1->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { following_ = false; });

  Command1 = MakeCloseButton(this, frame, {88, 376, 89, 25});
  ApplyFormSkin(this);

  // The lists start at the process's working place: the remembered folder when it exists,
  // otherwise the program's folder.
  FillDrives();
  const QString remembered = FromNative(skins_.folder);
  const QString start = IsOpenableFolder(remembered) ? remembered : ProgramFolder();
  {
    const QSignalBlocker blockDrives(Drive1);
    SetDirPath(start);
    ShowDriveOf(dirPath_);
  }

  // A drive chosen in the list opens its root folder, even when it is the drive shown.
  connect(Drive1, &QComboBox::activated, this, &LocatorWindow::DriveChanged);
  connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            const QString path = model_->filePath(current);
            if (path == dirPath_) return;
            dirPath_ = path;
            FolderChanged();
          });

  // Select the remembered drive and open the remembered folder; when either fails, take
  // what the lists show.
  const bool driveOk = SelectDrive(FromNative(skins_.drive));
  const bool folderOk = driveOk && OpenFolder(FromNative(skins_.folder));
  if (!driveOk || !folderOk) {
    skins_.drive = ToNative(SelectedDrive());
    skins_.folder = ToNative(dirPath_);
  }
}

void LocatorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ScrollToOpened();
}

void LocatorWindow::ScrollToOpened() {
  if (!following_) return;
  // After the tree has laid out what just changed.
  QTimer::singleShot(0, this, [this] {
    if (following_) Dir1->scrollTo(model_->index(dirPath_), QAbstractItemView::PositionAtCenter);
  });
}

bool LocatorWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress) following_ = false;
  return QWidget::eventFilter(watched, event);
}

void LocatorWindow::FillDrives() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir()) {
      roots << volume.rootPath();
    }
  }
  if (!roots.contains(QDir::rootPath())) roots << QDir::rootPath();
  std::sort(roots.begin(), roots.end());
  roots.removeDuplicates();
  for (const QString& root : roots) {
    const QString name = QStorageInfo(root).name();
    Drive1->addItem(name.isEmpty() ? root : root + QStringLiteral(" [") + name + QLatin1Char(']'), root);
  }
}

QString LocatorWindow::SelectedDrive() const { return Drive1->currentData().toString(); }

bool LocatorWindow::SelectDrive(const QString& root) {
  const int index = root.isEmpty() ? -1 : Drive1->findData(root);
  if (index < 0) return false;
  if (index != Drive1->currentIndex()) DriveChanged(index);
  return SelectedDrive() == root;
}

bool LocatorWindow::OpenFolder(const QString& path) {
  if (!SetDirPath(path)) return false;
  FolderChanged();
  return true;
}

void LocatorWindow::DriveChanged(int index) {
  const QString root = index >= 0 ? Drive1->itemData(index).toString() : QString();
  // Opening the drive's root fails when the drive cannot be read; the drive list then returns
  // to the drive of the folder still open and the location's drive keeps its value.
  if (OpenFolder(root)) skins_.drive = ToNative(root);
  ShowDriveOf(dirPath_);
}

void LocatorWindow::FolderChanged() { skins_.folder = ToNative(dirPath_); }

bool LocatorWindow::SetDirPath(const QString& path) {
  if (!IsOpenableFolder(path)) return false;
  following_ = true;
  dirPath_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QModelIndex index = model_->index(dirPath_);
  if (index.isValid()) {
    const QSignalBlocker block(Dir1->selectionModel());
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) Dir1->expand(up);
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
  }
  return true;
}

void LocatorWindow::ShowDriveOf(const QString& path) {
  // The deepest drive root that holds the path.
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < Drive1->count(); ++i) {
    const QString root = Drive1->itemData(i).toString();
    const bool holds = path == root || root == QDir::rootPath() ||
                       path.startsWith(root + QLatin1Char('/'));
    if (holds && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  const QSignalBlocker block(Drive1);
  Drive1->setCurrentIndex(best);
}

}  // namespace tarvel
