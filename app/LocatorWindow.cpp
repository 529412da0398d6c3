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
  SetUpWindow(this, "locatorWindow", QStringLiteral("定位Skins目录"), 267, 419);
  frame = MakeFrame(this, windowTitle(), false);
  drivePanel = MakePanel(this, "drivePanel", {16, 64, 233, 39});
  folderPanel = MakePanel(this, "folderPanel", {16, 112, 233, 249});

  driveList = new QComboBox(this);
  driveList->setObjectName(QStringLiteral("driveList"));
  driveList->setGeometry(24, 73, 217, 20);

  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QDir::rootPath());

  folderTree = new QTreeView(this);
  folderTree->setObjectName(QStringLiteral("folderTree"));
  folderTree->setGeometry(24, 120, 217, 230);
  folderTree->setModel(model_);
  folderTree->setHeaderHidden(true);
  for (int column = 1; column < model_->columnCount(); ++column) folderTree->hideColumn(column);
  folderTree->setSelectionMode(QAbstractItemView::SingleSelection);
  // The model lists and sorts folders in the background; as folders on the way to the opened
  // one arrive, open them in the tree and keep the opened folder in view.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    const QString prefix = loaded == QDir::rootPath() ? loaded : loaded + QLatin1Char('/');
    if (loaded != openedFolder_ && !openedFolder_.startsWith(prefix)) return;
    const QModelIndex index = model_->index(openedFolder_);
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) folderTree->expand(up);
    ScrollToOpened();
  });
  connect(model_, &QFileSystemModel::layoutChanged, this, &LocatorWindow::ScrollToOpened);
  // Once the user browses the tree, it is left where the user puts it.
  folderTree->viewport()->installEventFilter(this);
  folderTree->installEventFilter(this);
  connect(folderTree->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { following_ = false; });

  closeButton = MakeCloseButton(this, frame, {88, 376, 89, 25});
  ApplyFormSkin(this);

  // The lists start at the process's working place: the remembered folder when it exists,
  // otherwise the program's folder.
  FillDrives();
  const QString remembered = FromNative(skins_.folder);
  const QString start = IsOpenableFolder(remembered) ? remembered : ProgramFolder();
  {
    const QSignalBlocker blockDrives(driveList);
    SetOpenedFolder(start);
    ShowDriveOf(openedFolder_);
  }

  // A drive chosen in the list opens its root folder, even when it is the drive shown.
  connect(driveList, &QComboBox::activated, this, &LocatorWindow::DriveChanged);
  connect(folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            const QString path = model_->filePath(current);
            if (path == openedFolder_) return;
            openedFolder_ = path;
            FolderChanged();
          });

  // Select the remembered drive and open the remembered folder; when either fails, take
  // what the lists show.
  const bool driveOk = SelectDrive(FromNative(skins_.drive));
  const bool folderOk = driveOk && OpenFolder(FromNative(skins_.folder));
  if (!driveOk || !folderOk) {
    skins_.drive = ToNative(SelectedDrive());
    skins_.folder = ToNative(openedFolder_);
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
    if (following_) folderTree->scrollTo(model_->index(openedFolder_), QAbstractItemView::PositionAtCenter);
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
    driveList->addItem(name.isEmpty() ? root : root + QStringLiteral(" [") + name + QLatin1Char(']'), root);
  }
}

QString LocatorWindow::SelectedDrive() const { return driveList->currentData().toString(); }

bool LocatorWindow::SelectDrive(const QString& root) {
  const int index = root.isEmpty() ? -1 : driveList->findData(root);
  if (index < 0) return false;
  if (index != driveList->currentIndex()) DriveChanged(index);
  return SelectedDrive() == root;
}

bool LocatorWindow::OpenFolder(const QString& path) {
  if (!SetOpenedFolder(path)) return false;
  FolderChanged();
  return true;
}

void LocatorWindow::DriveChanged(int index) {
  const QString root = index >= 0 ? driveList->itemData(index).toString() : QString();
  // Opening the drive's root fails when the drive cannot be read; the drive list then returns
  // to the drive of the folder still open and the location's drive keeps its value.
  if (OpenFolder(root)) skins_.drive = ToNative(root);
  ShowDriveOf(openedFolder_);
}

void LocatorWindow::FolderChanged() { skins_.folder = ToNative(openedFolder_); }

bool LocatorWindow::SetOpenedFolder(const QString& path) {
  if (!IsOpenableFolder(path)) return false;
  following_ = true;
  openedFolder_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QModelIndex index = model_->index(openedFolder_);
  if (index.isValid()) {
    const QSignalBlocker block(folderTree->selectionModel());
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) folderTree->expand(up);
    folderTree->setCurrentIndex(index);
    folderTree->scrollTo(index);
  }
  return true;
}

void LocatorWindow::ShowDriveOf(const QString& path) {
  // The deepest drive root that holds the path.
  int best = -1;
  qsizetype bestLength = -1;
  for (int i = 0; i < driveList->count(); ++i) {
    const QString root = driveList->itemData(i).toString();
    const bool holds = path == root || root == QDir::rootPath() ||
                       path.startsWith(root + QLatin1Char('/'));
    if (holds && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  const QSignalBlocker block(driveList);
  driveList->setCurrentIndex(best);
}

}  // namespace tarvel
