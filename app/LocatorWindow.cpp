/*
 * A window for choosing the skins folder. It offers four ways to choose: the player folders found,
 * a typed path with folder completion, a drive list, and a folder tree over a QFileSystemModel.
 * The shared state is openedFolder_. SetOpenedFolder moves the tree to that folder, and
 * FolderChanged then writes it, with its drive, into the SkinsLocation held by reference.
 * FolderChanged also refreshes the path box and status and emits skinsFolderChosen. The model
 * loads in the background, so following_ keeps the opened folder scrolled into view until the user
 * browses the tree.
 */
#include "app/LocatorWindow.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
#include "app/PlayerSkinFolders.h"
#include "app/SkinsFolder.h"
#include "app/UiText.h"

namespace tarvel {

namespace {

// Completes folder paths as typed, "~/" standing for the home folder: the completion of a
// path begun with "~" keeps the "~".
class FolderCompleter : public QCompleter {
 public:
  FolderCompleter(QAbstractItemModel* model, QObject* parent) : QCompleter(model, parent) {}

  // The "~" is expanded before Qt splits the path, and tilde_ remembers it for pathFromIndex.
  // Because both overrides are const, the flag is mutable. Example: "~/Mu" is matched as
  // "<home>/Mu", and the completion "<home>/Music" is shown as "~/Music".
  QStringList splitPath(const QString& path) const override {
    tilde_ = path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/"));
    return QCompleter::splitPath(tilde_ ? QDir::homePath() + path.mid(1) : path);
  }
  QString pathFromIndex(const QModelIndex& index) const override {
    const QString path = QCompleter::pathFromIndex(index);
    const QString home = QDir::homePath();
    // Only a path at or under the home folder is turned back to "~"; a match elsewhere keeps its
    // full form.
    if (tilde_ && (path == home || path.startsWith(home + QLatin1Char('/')))) return QStringLiteral("~") + path.mid(home.size());
    return path;
  }

 private:
  mutable bool tilde_ = false;
};

bool IsOpenableFolder(const QString& path) {
  const QFileInfo info(path);
  // A folder must be readable and also executable (enterable) to be listed and opened.
  return !path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

LocatorWindow::LocatorWindow(SkinsLocation& skins, QWidget* parent)
    : QWidget(parent, Qt::Window), skins_(skins) {
  SetUpWindow(this, "locatorWindow", UiText("LocatorWindow", "定位Skins目录"), 347, 520);
  frame = MakeFrame(this, windowTitle(), false);
  // The panels are made before the controls they surround, which keeps them beneath.
  playersPanel = MakePanel(this, "playersPanel", {16, 72, 315, 74});
  pathPanel = MakePanel(this, "pathPanel", {16, 170, 315, 37});
  drivePanel = MakePanel(this, "drivePanel", {16, 214, 315, 39});
  folderPanel = MakePanel(this, "folderPanel", {16, 260, 315, 186});

  playersHeading = MakeLabel(this, "playersHeading", UiText("LocatorWindow", "找到的播放器皮肤目录（单击即选用）："),
                             {20, 54, 307, 17});
  playerList = new QListWidget(this);
  playerList->setObjectName(QStringLiteral("playerList"));
  playerList->setGeometry(24, 80, 299, 58);
  // The list is filled before its signals are connected, so filling it chooses nothing.
  FillPlayers();
  connect(playerList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChoosePath(item->data(Qt::UserRole).toString()); });
  // Activation (Enter or a double-click) chooses the same way a single click does.
  connect(playerList, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ChoosePath(item->data(Qt::UserRole).toString()); });

  pathHeading = MakeLabel(this, "pathHeading", UiText("LocatorWindow", "皮肤目录的路径（可输入，按回车选用）："),
                          {20, 152, 307, 17});
  pathEdit = new QLineEdit(this);
  pathEdit->setObjectName(QStringLiteral("pathEdit"));
  pathEdit->setGeometry(24, 178, 299, 21);
  pathEdit->setPlaceholderText(UiText("LocatorWindow", "例如 ~/.local/share/audacious/Skins"));
  // Completion lists folders, hidden ones too, as the path is typed.
  auto* completionModel = new QFileSystemModel(this);
  completionModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  completionModel->setRootPath(QDir::rootPath());
  auto* completer = new FolderCompleter(completionModel, this);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  pathEdit->setCompleter(completer);
  connect(pathEdit, &QLineEdit::returnPressed, this, [this] { ChoosePath(pathEdit->text()); });

  driveList = new QComboBox(this);
  driveList->setObjectName(QStringLiteral("driveList"));
  driveList->setGeometry(24, 223, 299, 20);

  model_ = new QFileSystemModel(this);
  // Hidden folders too: the players keep their skins under ~/.local/share or ~/.qmmp.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives | QDir::Hidden);
  model_->setRootPath(QDir::rootPath());

  folderTree = new QTreeView(this);
  folderTree->setObjectName(QStringLiteral("folderTree"));
  folderTree->setGeometry(24, 268, 299, 170);
  folderTree->setModel(model_);
  folderTree->setHeaderHidden(true);
  // Only the name column stays; the model's other columns are hidden.
  for (int column = 1; column < model_->columnCount(); ++column) folderTree->hideColumn(column);
  folderTree->setSelectionMode(QAbstractItemView::SingleSelection);
  // The model lists and sorts folders in the background; as folders on the way to the opened
  // one arrive, open them in the tree and keep the opened folder in view.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
    // The root path already ends in '/'. Example: a load of "/home" gives the prefix "/home/",
    // which matches "/home/u/Skins" but not "/homework".
    const QString prefix = loaded == QDir::rootPath() ? loaded : loaded + QLatin1Char('/');
    // Loads of folders off the way to the opened one are ignored.
    if (loaded != openedFolder_ && !openedFolder_.startsWith(prefix)) return;
    const QModelIndex index = model_->index(openedFolder_);
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) folderTree->expand(up);
    ScrollToOpened();
  });
  // A re-sort changes the rows' positions, so the view is scrolled back to the opened folder.
  connect(model_, &QFileSystemModel::layoutChanged, this, &LocatorWindow::ScrollToOpened);
  // Once the user browses the tree, it is left where the user puts it.
  folderTree->viewport()->installEventFilter(this);
  folderTree->installEventFilter(this);
  // Scroll bar clicks and drags stop following too; the event filter catches presses, wheel turns
  // and keys.
  connect(folderTree->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { following_ = false; });

  statusLabel = MakeLabel(this, "statusLabel", QString(), {20, 450, 307, 30});
  statusLabel->setWordWrap(true);
  statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  closeButton = MakeCloseButton(this, frame, {129, 484, 89, 25});
  // The skin is applied after every skinned control exists.
  ApplyInstalledSkin(this);

  // The lists start at the chosen folder; with none chosen (or one that has gone) at the home
  // folder, and nothing is chosen until the user chooses.
  FillDrives();
  const QString remembered = FromNative(skins_.folder);
  const bool chosen = IsOpenableFolder(remembered);
  {
    const QSignalBlocker blockDrives(driveList);
    SetOpenedFolder(chosen ? remembered : QDir::homePath());
    ShowDriveOf(openedFolder_);
    // With nothing remembered, the tree opens at the home folder without a selection, so nothing
    // looks chosen.
    if (!chosen) {
      const QSignalBlocker blockSelection(folderTree->selectionModel());
      folderTree->selectionModel()->clearSelection();
    }
  }
  // The path box stays empty until something is chosen.
  if (chosen) pathEdit->setText(openedFolder_);
  ShowStatus();
  // The keyboard starts on the players' folders found, the quickest choice (Enter takes one);
  // without any, on the path box.
  if (playerList->count() > 0 && (playerList->item(0)->flags() & Qt::ItemIsEnabled)) {
    playerList->setCurrentRow(0);
    playerList->setFocus(Qt::OtherFocusReason);
  } else {
    pathEdit->setFocus(Qt::OtherFocusReason);
  }

  // A drive chosen in the list opens its root folder, even when it is the drive shown.
  connect(driveList, &QComboBox::activated, this, &LocatorWindow::DriveChanged);
  connect(folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            const QString path = model_->filePath(current);
            // Re-selecting the folder that is both open and chosen does nothing. Selecting the
            // home folder shown at the start, before anything is chosen, does choose it.
            if (path == openedFolder_ && FromNative(skins_.folder) == path) return;
            openedFolder_ = path;
            FolderChanged();
          });
}

void LocatorWindow::FillPlayers() {
  const QString home = QDir::homePath();
  for (const DetectedPlayerFolder& found : DetectPlayerFolders()) {
    // The item's data keeps the cleaned full path; ChoosePath compares a typed path with it.
    const QString folder = QDir::cleanPath(FromNative(found.folder.string()));
    QString shown = folder;
    // Example: "<home>/.qmmp/skins" is shown as "~/.qmmp/skins", while its tool tip keeps the full
    // path.
    if (shown.startsWith(home + QLatin1Char('/'))) shown = QStringLiteral("~") + shown.mid(home.size());
    QString text = UiText("LocatorWindow", "%1：%2").arg(QString::fromStdString(found.player), shown);
    if (!found.exists) text += UiText("LocatorWindow", "（选用时创建）");
    auto* item = new QListWidgetItem(text, playerList);
    item->setData(Qt::UserRole, folder);
    item->setToolTip(folder);
  }
  if (playerList->count() == 0) {
    auto* none = new QListWidgetItem(UiText("LocatorWindow", "没有找到 Audacious、qmmp 或 Wine 里的 Winamp"), playerList);
    // The "none found" line is not selectable and carries no path.
    none->setFlags(Qt::NoItemFlags);
  }
}

// Returns false with the reason in the status line. Example: "~/x/../Skins" becomes
// "<home>/Skins"; a relative path is resolved against the working folder.
bool LocatorWindow::ChoosePath(const QString& typed) {
  QString path = typed.trimmed();
  if (path.isEmpty()) return false;
  if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/"))) path = QDir::homePath() + path.mid(1);
  path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  if (!QFileInfo(path).exists()) {
    // A player's skins folder is made on first use; any other path must be there already.
    bool player = false;
    for (int i = 0; i < playerList->count(); ++i) {
      // Both sides are cleaned absolute paths, so a typed player folder matches its list entry.
      if (playerList->item(i)->data(Qt::UserRole).toString() == path) player = true;
    }
    if (!player) {
      ShowStatus(UiText("LocatorWindow", "没有这个文件夹：%1").arg(path));
      return false;
    }
    // mkpath creates any missing parent folders too.
    if (!QDir().mkpath(path)) {
      ShowStatus(UiText("LocatorWindow", "无法创建文件夹：%1").arg(path));
      return false;
    }
  }
  if (!IsOpenableFolder(path)) {
    ShowStatus(UiText("LocatorWindow", "不是可以打开的文件夹：%1").arg(path));
    return false;
  }
  return OpenFolder(path);
}

void LocatorWindow::ShowStatus(const QString& error) {
  QString text;
  if (!error.isEmpty()) {
    // An error replaces the status for now; the next plain ShowStatus() call shows the chosen
    // folder again.
    text = error;
  } else if (skins_.folder.empty()) {
    text = UiText("LocatorWindow", "尚未选择皮肤目录。");
  } else {
    const QString folder = FromNative(skins_.folder);
    text = UiText("LocatorWindow", "已选用：%1").arg(folder);
    // A folder that cannot be written is still chosen, with a note added.
    if (!QFileInfo(folder).isWritable()) text += UiText("LocatorWindow", "（这个目录不能写入）");
  }
  statusLabel->setText(text);
  statusLabel->setToolTip(text);
}

void LocatorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // The window deletes itself on close, so Esc ends it.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void LocatorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Layout is final only once the window is shown, so the opened folder is scrolled into view
  // again here.
  ScrollToOpened();
}

void LocatorWindow::ScrollToOpened() {
  if (!following_) return;
  // After the tree has laid out what just changed.
  QTimer::singleShot(0, this, [this] {
    // following_ is checked again because the user may have begun browsing before the timer fired.
    if (following_) folderTree->scrollTo(model_->index(openedFolder_), QAbstractItemView::PositionAtCenter);
  });
}

bool LocatorWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The filter only records that the user browsed; it never consumes the event.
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
  // The filesystem root is always offered, even if no mounted volume reports it.
  if (!roots.contains(QDir::rootPath())) roots << QDir::rootPath();
  std::sort(roots.begin(), roots.end());
  roots.removeDuplicates();
  for (const QString& root : roots) {
    const QString name = QStorageInfo(root).name();
    // Each item's data is the bare root path; the shown text adds the volume name in brackets when
    // there is one.
    driveList->addItem(name.isEmpty() ? root : root + QStringLiteral(" [") + name + QLatin1Char(']'), root);
  }
}

QString LocatorWindow::SelectedDrive() const { return driveList->currentData().toString(); }

bool LocatorWindow::SelectDrive(const QString& root) {
  // An empty or unlisted root returns false without changing anything.
  const int index = root.isEmpty() ? -1 : driveList->findData(root);
  if (index < 0) return false;
  if (index != driveList->currentIndex()) DriveChanged(index);
  // This returns false when the drive was listed but its root could not be opened, since the list
  // then goes back to the previous drive.
  return SelectedDrive() == root;
}

bool LocatorWindow::OpenFolder(const QString& path) {
  if (!SetOpenedFolder(path)) return false;
  FolderChanged();
  return true;
}

void LocatorWindow::DriveChanged(int index) {
  // An index of -1 gives an empty root, which OpenFolder rejects.
  const QString root = index >= 0 ? driveList->itemData(index).toString() : QString();
  // Opening the drive's root fails when the drive cannot be read; the drive list then returns
  // to the drive of the folder still open and the location's drive keeps its value.
  if (OpenFolder(root)) skins_.drive = ToNative(root);
  ShowDriveOf(openedFolder_);
}

void LocatorWindow::FolderChanged() {
  ShowDriveOf(openedFolder_);
  // The folder and drive are recorded together; the drive is left as it was when no listed drive
  // holds the folder.
  skins_.folder = ToNative(openedFolder_);
  if (!SelectedDrive().isEmpty()) skins_.drive = ToNative(SelectedDrive());
  pathEdit->setText(openedFolder_);
  ShowStatus();
  // The signal is emitted after the location, path box and status already show the new folder.
  emit skinsFolderChosen(openedFolder_);
}

bool LocatorWindow::SetOpenedFolder(const QString& path) {
  // On failure, the opened folder, the tree and following_ are all left as they were.
  if (!IsOpenableFolder(path)) return false;
  following_ = true;
  // The path is stored in the same clean absolute form that the model's paths use, so the
  // comparisons elsewhere match.
  openedFolder_ = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QModelIndex index = model_->index(openedFolder_);
  // The index is invalid until the model has loaded that far; the directoryLoaded handler expands
  // the tree later.
  if (index.isValid()) {
    // Blocked so that moving the current index here does not run the currentChanged handler as if
    // the user had chosen.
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
    // Example: with roots "/" and "/media/u/usb", the path "/media/u/usb/skins" takes the longer
    // root. When no root holds the path, best stays -1 and the list shows no drive.
    if (holds && root.size() > bestLength) {
      best = i;
      bestLength = root.size();
    }
  }
  // Blocked so that showing a drive never triggers a drive change.
  const QSignalBlocker block(driveList);
  driveList->setCurrentIndex(best);
}

}  // namespace tarvel
