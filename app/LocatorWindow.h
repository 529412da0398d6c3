// The skins-folder locator. From top to bottom: the players' skins folders it has found, each
// chosen with one click; a path box with completion (Enter chooses what it names); a drive list
// and a folder tree, hidden folders included, so that ~/.local/share/audacious/Skins can be
// reached; a line that says which skins folder is chosen. There is no OK button: a folder
// opened in the tree, a player entry clicked or a path entered is the skins folder from that
// moment, and it goes straight into the chosen skins location (drive and folder).
//
// The drives are the mounted volumes (their root folders); the location's drive is the root of
// the selected volume. Choosing a drive opens its root folder. Esc closes the window.
//
// When no skins folder is chosen (first run, or a remembered folder that has gone), the lists
// start at the home folder and nothing is chosen until the user chooses.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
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
  LocatorWindow(SkinsLocation& skins, QWidget* parent = nullptr);

  // The folder opened in the folder tree, without a trailing separator.
  QString OpenedFolder() const { return openedFolder_; }
  // The root folder of the drive selected in the drive list.
  QString SelectedDrive() const;

  // Opens a folder in the folder tree as if the user had opened it, which chooses it; false
  // when it is not a readable folder (nothing changes then).
  bool OpenFolder(const QString& path);
  // Selects a drive in the drive list; when it is not the drive shown, it is opened as if the
  // user had chosen it. False when no drive has that root or it cannot be opened.
  bool SelectDrive(const QString& root);
  // Chooses the folder a path names: "~" stands for the home folder; a player's skins folder
  // that does not exist yet is created. False, with the reason in the status line, otherwise.
  bool ChoosePath(const QString& path);

  uikit::SkinnedFrame* frame;
  QLabel* playersHeading;
  uikit::SkinnedPanel* playersPanel;
  QListWidget* playerList;  // one entry per detected player folder; the folder is its data
  QLabel* pathHeading;
  uikit::SkinnedPanel* pathPanel;
  QLineEdit* pathEdit;
  uikit::SkinnedPanel* drivePanel;
  QComboBox* driveList;
  uikit::SkinnedPanel* folderPanel;
  QTreeView* folderTree;
  QLabel* statusLabel;
  uikit::SkinnedButton* closeButton;

 signals:
  // The skins folder was chosen (it is already in the location).
  void skinsFolderChosen(const QString& folder);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DriveChanged(int index);
  void FolderChanged();
  bool SetOpenedFolder(const QString& path);
  void ShowDriveOf(const QString& path);
  void FillDrives();
  void FillPlayers();
  void ScrollToOpened();
  void ShowStatus(const QString& error = QString());

  SkinsLocation& skins_;
  QFileSystemModel* model_;
  QString openedFolder_;
  bool following_ = true;  // keep the opened folder in view while the tree fills
};

}  // namespace tarvel
