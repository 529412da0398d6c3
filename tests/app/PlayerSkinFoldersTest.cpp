/*
 * Tests how player skin folders are recognised and found. `IsPlayerSkinFolder` matches a path
 * against folders built from a `PlayerFolderPlaces` (a home and a data home), however the path is
 * written. `CurrentPlayerFolderPlaces` builds those places from HOME and XDG_DATA_HOME.
 * `DetectPlayerFolders` reports one folder per player found, with whether that folder exists yet.
 * The tests that change environment variables or settings put them back afterwards, through
 * `EnvVar` and by removing the key.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include <cstdlib>
#include <optional>

#include "app/PlayerSkinFolders.h"
#include "tests/TestSupport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;

TEST(PlayerSkinFolders, KnownFoldersHoweverWrittenAndNothingElse) {
  // Both share a home and differ in data home, so one table can show that a custom data home adds
  // its folders but still accepts the default one.
  const PlayerFolderPlaces places{"/home/u", "/home/u/.local/share"};
  const PlayerFolderPlaces xdg{"/home/u", "/data/x"};
  struct Case {
    const char* dir;
    // A reference, bound to one of the two places above, which outlive every row.
    const PlayerFolderPlaces& places;
    bool player;
  } cases[] = {
      {"/home/u/.local/share/audacious/Skins", places, true},
      {"/home/u/.local/share/audacious/Skins/", places, true},
      {"/home/u/.local/share/audacious/./Skins", places, true},
      {"/home/u/.local/share/qmmp/../audacious/Skins", places, true},
      {"/usr/share/audacious/Skins", places, true},
      {"/usr/share/audacious/Skins//", places, true},
      {"/home/u/.qmmp/skins", places, true},
      {"/home/u/.local/share/qmmp/skins", places, true},
      {"/usr/share/qmmp/skins", places, true},
      {"/data/x/audacious/Skins", xdg, true},
      {"/data/x/qmmp/skins", xdg, true},
      {"/home/u/.local/share/audacious/Skins", xdg, true},  // the default data folder still counts
      {"/data/x/audacious/Skins", places, false},
      {"/home/u/.local/share/audacious/skins", places, false},  // Audacious spells it Skins
      {"/home/u/.local/share/audacious", places, false},
      {"/home/u/.local/share/audacious/Skins/Mine", places, false},
      {"/home/other/.qmmp/skins", places, false},
      {"/home/u/Skins", places, false},
      {"/usr/share/skins", places, false},
      {"", places, false},
  };
  for (const Case& c : cases) {
    // The data home is printed too, because the same path is expected to differ between the two
    // places.
    EXPECT_EQ(IsPlayerSkinFolder(c.dir, c.places), c.player) << c.dir << " with data home " << c.places.dataHome;
  }
}

TEST(PlayerSkinFolders, ALinkToAPlayerFolderCounts) {
  test::TempDir dir;
  const PlayerFolderPlaces places{dir.Path() / "home", dir.Path() / "home" / ".local" / "share"};
  fs::create_directories(places.home / ".qmmp" / "skins");
  // The link sits outside every known place, so only resolving it to the qmmp folder can make it
  // count; the plain folder beside it must not.
  fs::create_directory_symlink(places.home / ".qmmp" / "skins", dir.Path() / "link");
  fs::create_directory(dir.Path() / "other");
  EXPECT_TRUE(IsPlayerSkinFolder(dir.Path() / "link", places));
  EXPECT_FALSE(IsPlayerSkinFolder(dir.Path() / "other", places));
}

// Restores an environment variable when the test ends.
class EnvVar {
 public:
  // An unset variable leaves `old_` empty, which the destructor takes as "unset it again".
  explicit EnvVar(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  // Runs even when an EXPECT fails, since EXPECT does not leave the test early.
  ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  // A null value unsets the variable, as the nullptr rows need.
  void Set(const char* value) { value ? setenv(name_, value, 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PlayerSkinFolders, PlacesComeFromHomeAndTheXdgDataFolder) {
  EnvVar home("HOME"), data("XDG_DATA_HOME");
  struct Case {
    const char* home;
    const char* data;
    fs::path wantHome, wantData;
  } cases[] = {
      {"/home/u", nullptr, "/home/u", "/home/u/.local/share"},
      {"/home/u", "/data/x", "/home/u", "/data/x"},
      {"/home/u", "relative/x", "/home/u", "/home/u/.local/share"},  // invalid, ignored
      {"/home/u", "", "/home/u", "/home/u/.local/share"},
      {nullptr, nullptr, "", ""},
  };
  for (const Case& c : cases) {
    home.Set(c.home);
    data.Set(c.data);
    // With "relative/x" or an empty XDG_DATA_HOME the data home falls back to HOME/.local/share,
    // and without HOME both places come back empty.
    const PlayerFolderPlaces p = CurrentPlayerFolderPlaces();
    EXPECT_EQ(p.home, c.wantHome);
    EXPECT_EQ(p.dataHome, c.wantData);
  }
  // With both unset, only the two system folders remain to be listed.
  home.Set(nullptr);
  data.Set(nullptr);
  // Without a home only the system folders are known.
  EXPECT_EQ(PlayerSkinFolders(CurrentPlayerFolderPlaces()),
            (std::vector<fs::path>{"/usr/share/audacious/Skins", "/usr/share/qmmp/skins"}));
}

TEST(PlayerSkinFolders, DetectedWhereTheFolderOrItsPlayerIs) {
  test::TempDir home;
  const fs::path h = home.Path();
  const PlayerFolderPlaces places{h, h / ".local" / "share", h / ".wine"};
  // Nothing of any player: nothing offered.
  EXPECT_TRUE(DetectPlayerFolders(places).empty());
  // Audacious's skins folder; qmmp's data folder without its skins folder; Winamp installed in
  // the 32-bit programs folder of the Wine prefix; a qmmp folder only under the old place.
  fs::create_directories(h / ".local" / "share" / "audacious" / "Skins");
  fs::create_directories(h / ".local" / "share" / "qmmp");
  fs::create_directories(h / ".wine" / "drive_c" / "Program Files (x86)" / "Winamp");
  // The order is fixed: Audacious, qmmp, then Winamp under the Wine prefix. qmmp is reported with
  // its skins folder, which does not exist yet, and Winamp gets a Skins folder appended.
  const std::vector<DetectedPlayerFolder> found = DetectPlayerFolders(places);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].player, "Audacious");
  EXPECT_EQ(found[0].folder, h / ".local" / "share" / "audacious" / "Skins");
  EXPECT_TRUE(found[0].exists);
  EXPECT_EQ(found[1].player, "qmmp");
  EXPECT_EQ(found[1].folder, h / ".local" / "share" / "qmmp" / "skins");
  EXPECT_FALSE(found[1].exists);
  EXPECT_EQ(found[2].player, "Winamp (Wine)");
  EXPECT_EQ(found[2].folder, h / ".wine" / "drive_c" / "Program Files (x86)" / "Winamp" / "Skins");
  EXPECT_FALSE(found[2].exists);
}

TEST(PlayerSkinFolders, CompleteSkinsSettingIsOnUnlessSet) {
  QCoreApplication::setOrganizationName("Tarvel");
  QCoreApplication::setApplicationName("Tarvel");
  // Removing the key first makes the default visible: on when nothing is stored.
  QSettings().remove(kCompleteSkinsKey);
  EXPECT_TRUE(CompleteSkinsSetting());
  SetCompleteSkinsSetting(false);
  EXPECT_FALSE(CompleteSkinsSetting());
  // Text values read back as booleans: "1" and "true" mean on, "0" and "false" mean off.
  for (auto [value, on] : {std::pair{"true", true}, {"false", false}, {"1", true}, {"0", false}}) {
    QSettings().setValue(kCompleteSkinsKey, value);
    EXPECT_EQ(CompleteSkinsSetting(), on) << value;
  }
  // Removed again so that later runs start from the default.
  QSettings().remove(kCompleteSkinsKey);
}

}  // namespace
}  // namespace tarvel
