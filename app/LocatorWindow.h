// The skins-folder locator: a drive list and a folder tree. There is no OK button: the
// folder opened in the tree is the skins folder from the moment it is opened, and it goes
// straight into the chosen skins location (drive and folder).
//
// The drives are the mounted volumes (their root folders); the location's drive is the root of the
// selected volume. Choosing a drive opens its root folder.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace tarvel {

namespace uikit {
class SkinnedButton;
class SkinnedFrame;
class SkinnedPanel;
}  // namespace uikit

struct SkinsLocation;

class LocatorWindow : public QWidget {
  Q_OBJECT

 public:
  // Loading: selects the drive and opens the folder; when either fails, the location takes
  // whatever the lists show, which is the remembered folder's volume and folder when they
  // still exist, otherwise the program's folder.
  LocatorWindow(SkinsLocation& skins, QWidget* parent = nullptr);

  // The folder opened in the folder tree, without a trailing separator.
  QString OpenedFolder() const { return openedFolder_; }
  // The root folder of the drive selected in the drive list.
  QString SelectedDrive() const;

  // Opens a folder in the folder tree as if the user had opened it; false when it is not a
  // readable folder (nothing changes then).
  bool OpenFolder(const QString& path);
  // Selects a drive in the drive list; when it is not the drive shown, it is opened as if the
  // user had chosen it. False when no drive has that root or it cannot be opened.
  bool SelectDrive(const QString& root);

  uikit::SkinnedFrame* frame;
  uikit::SkinnedPanel* drivePanel;
  QComboBox* driveList;
  uikit::SkinnedPanel* folderPanel;
  QTreeView* folderTree;
  uikit::SkinnedButton* closeButton;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DriveChanged(int index);
  void FolderChanged();
  bool SetOpenedFolder(const QString& path);
  void ShowDriveOf(const QString& path);
  void FillDrives();
  void ScrollToOpened();

  SkinsLocation& skins_;
  QFileSystemModel* model_;
  QString openedFolder_;
  bool following_ = true;  // keep the opened folder in view while the tree fills
};

}  // namespace tarvel
