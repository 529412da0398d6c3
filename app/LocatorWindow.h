// Form2, the skins-folder locator: a drive list and a folder tree. There is no OK button: the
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

  // The folder opened in Dir1, without a trailing separator.
  QString DirPath() const { return dirPath_; }
  // The root folder of the drive selected in Drive1.
  QString SelectedDrive() const;

  // Opens a folder in Dir1 as if the user had opened it; false when it is not a readable
  // folder (nothing changes then).
  bool OpenFolder(const QString& path);
  // Selects a drive in Drive1; when it is not the drive shown, it is opened as if the user had
  // chosen it. False when no drive has that root or it cannot be opened.
  bool SelectDrive(const QString& root);

  uikit::SkinnedFrame* frame;
  uikit::SkinnedPanel* panel;
  QComboBox* Drive1;
  uikit::SkinnedPanel* panel1;
  QTreeView* Dir1;
  uikit::SkinnedButton* Command1;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DriveChanged(int index);
  void FolderChanged();
  bool SetDirPath(const QString& path);
  void ShowDriveOf(const QString& path);
  void FillDrives();
  void ScrollToOpened();

  SkinsLocation& skins_;
  QFileSystemModel* model_;
  QString dirPath_;
  bool following_ = true;  // keep the opened folder in view while the tree fills
};

}  // namespace tarvel
