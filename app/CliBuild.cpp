/*
 * Runs the tarvel-cli program. RunCli answers help and version itself and hands preview and lint
 * to their own runners. For build, it parses the arguments into Options, checks the offset against
 * the loaded picture, fills one SkinRequest and runs BuildSkin with an observer that prints the
 * build's messages to the error stream. A failed build's reason becomes an exit status through
 * ExitStatusOf. The preview is drawn only after a successful build. Inside Parse, usage problems
 * are thrown as UsageError, and RunCli turns them into status 2 followed by the help text.
 */
#include "app/CliBuild.h"

#include "app/CliLint.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "app/CliArguments.h"
#include "app/CliPreview.h"
#include "core/Errors.h"
#include "core/PictureFile.h"
#include "core/SkinRequest.h"
#include "core/Templates.h"
#include "skin/BuildSkin.h"

namespace tarvel {

namespace {

// Printed whole for help and after every usage message. The statuses and option ranges it states
// are the ones the code below enforces, so a change to either side needs the other changed too.
constexpr const char* kHelp = R"(Usage:
  tarvel-cli build --skins-dir DIR [--picture FILE] [--name TEXT] [--folder NAME]
                   [--offset H,V] [--shufrep 1|2] [--posbar flat|3d] [--eq-sliders show|hide]
                   [--complete] [--legible] [--wsz FILE] [--preview FILE.png]
  tarvel-cli preview SKIN_DIR_OR_WSZ --out FILE.png [--scale 1|2] [--shade]
                     [--focus main|equalizer|playlist]
  tarvel-cli lint SKIN_DIR_OR_WSZ
  tarvel-cli --help | --version

Builds a classic Winamp skin from one picture into DIR/NAME. The skin is composed in a
hidden folder DIR/.tarvel-build-XXXXXX and renamed to NAME when complete; an interrupted
build (SIGINT, SIGTERM, SIGHUP) leaves neither folder nor archive.

  --skins-dir DIR        the player's skins folder; it must exist
  --picture FILE         a BMP, JPEG, PNG, WebP, GIF (first frame) or TIFF picture,
                         wider than 277 and taller than 346 pixels; the format is told
                         by the content, and a photo's Exif orientation is applied
                         (default: the built-in sample picture)
  --name TEXT            the skin name embossed into the title bars (default: empty)
  --folder NAME          the skin's folder name (default: the name): one path component
                         that is also valid on Windows, so no CON, NUL, COM1.., LPT1..
                         (with or without extension), none of < > : " | ? * or control
                         characters, no trailing dot or space, UTF-8, at most 255 bytes
  --offset H,V           where the 275 x 116 main window is cut from the picture
                         (default 0,0; each within 0..picture size - 277 / - 346,
                         so at most 32767: the scroll bars' 16-bit range, which is why
                         pictures wider than 33044 or taller than 33113 are refused)
  --shufrep 1|2          shuffle/repeat button style (default 1)
  --posbar flat|3d       flat or sunken position-bar groove (default flat)
  --eq-sliders show|hide equalizer sheet with or without slider sprites (default show)
  --complete             also write text.bmp (the scrolling-title font), pledit.txt
                         (playlist colours) and viscolor.txt (visualiser colours), all
                         taken from the picture; Audacious loads no skin without text.bmp,
                         and qmmp and Webamp use their own colours without the two text
                         files. Without it the folder holds exactly the thirteen sheets.
  --legible              the legible style: still made from the picture, but the time, title
                         and playlist sit on dark (or, on a very light picture, light) panels
                         with text colours chosen to stay readable on any picture; button
                         symbols, letters and knobs turn dark on light parts and light on
                         dark ones, pressed buttons sink, lit toggles show a coloured lamp
  --wsz FILE             also write the finished skin as a zip archive (.wsz) to FILE,
                         holding exactly the files of the skin folder; an existing regular
                         FILE is replaced, while a folder, link or device at FILE, or the
                         picture itself, is refused. The archive is checked after writing;
                         if it cannot be written the build fails and leaves neither folder
                         nor archive.
  --preview FILE.png     also draw the player's three windows with the finished skin and
                         write them as PNG to FILE.png (see tarvel-cli preview --help); if
                         it cannot be written the skin stays and the status is 1.

On success the skin folder's path is printed and the status is 0. On failure the message is
printed to standard error and the status is 75 (the folder exists or the name is empty),
76 (the skins folder does not exist), 3 (the picture is too small), 2 (bad arguments or an
unreadable picture) or 1 (any other failure). Nothing is left behind by a failed build.

lint measures whether a skin folder or .wsz file (any classic skin) can be read: the files
players need and the contrast of its digits, song title, playlist text, equalizer curve,
buttons, toggles, title-bar buttons, clutter bar, ON/AUTO, playlist buttons and knobs. It
prints a table and exits 0 when every floor holds, 1 when one does not, 2 when the path is not
a readable skin.
)";

// Optional fields tell an absent option apart from an empty value. An absent --folder falls back
// to the name, while a --wsz or --preview that is present but empty is refused.
struct Options {
  std::string skinsDir;
  std::optional<std::string> picture;
  std::string name;
  std::optional<std::string> folder;
  // The crop offset stays 0,0 unless --offset is given. Its range can only be checked in RunCli,
  // once the picture's size is known.
  int h = 0, v = 0;
  int shufrep = 1;
  bool posbar3d = false;
  bool eqSliders = true;
  bool complete = false;
  bool legible = false;
  std::optional<std::string> wsz;
  std::optional<std::string> preview;
  // When help is set, Parse returns at once and every other field keeps its default.
  bool help = false;
};

// Thrown only by Parse and caught only by RunCli.
struct UsageError {
  std::string text;
};

// Accepts a string only when from_chars consumes all of it without overflowing int. "12" gives 12,
// and "-3" gives -3, which the range check refuses later. "+3", " 3", "3x", the empty string and
// "99999999999" all return false.
bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// args[0] must be the word build; the rest goes through ParseCliArguments with the option table.
// complete and legible are listed with no placeholder and are read with Has, not Value.
Options Parse(const std::vector<std::string>& args) {
  if (args.empty() || args[0] != "build") throw UsageError{"expected the command \"build\""};
  CliArguments parsed;
  try {
    parsed = ParseCliArguments(std::vector<std::string>(args.begin() + 1, args.end()),
                               {{"skins-dir", "DIR"},
                                {"picture", "FILE"},
                                {"name", "TEXT"},
                                {"folder", "NAME"},
                                {"offset", "H,V"},
                                {"shufrep", "1|2"},
                                {"posbar", "flat|3d"},
                                {"eq-sliders", "show|hide"},
                                {"complete", nullptr},
                                {"legible", nullptr},
                                {"wsz", "FILE"},
                                {"preview", "FILE.png"}},
                               0);
  } catch (const CliUsageError& e) {
    // Rethrown as the local type, so RunCli catches one kind of usage error.
    throw UsageError{e.text};
  }
  Options o;
  o.help = parsed.help;
  // No option is checked when help is asked for, so "build --help" succeeds even without
  // --skins-dir.
  if (o.help) return o;
  o.complete = parsed.Has("complete");
  o.legible = parsed.Has("legible");
  o.skinsDir = parsed.Value("skins-dir").value_or("");
  o.picture = parsed.Value("picture");
  o.name = parsed.Value("name").value_or("");
  o.folder = parsed.Value("folder");
  // Splits at the first comma: "40,12" gives h 40 and v 12. "40" has no comma, "40,12,3" leaves
  // "12,3" as the second part, and "40, 12" has a space, so all three are refused.
  if (const auto value = parsed.Value("offset")) {
    const auto comma = value->find(',');
    if (comma == std::string::npos || !ParseInt(value->substr(0, comma), o.h) ||
        !ParseInt(value->substr(comma + 1), o.v)) {
      throw UsageError{"--offset takes H,V, two whole numbers: " + *value};
    }
  }
  if (const auto value = parsed.Value("shufrep")) {
    if (*value != "1" && *value != "2") throw UsageError{"--shufrep takes 1 or 2"};
    o.shufrep = *value == "1" ? 1 : 2;
  }
  if (const auto value = parsed.Value("posbar")) {
    if (*value != "flat" && *value != "3d") throw UsageError{"--posbar takes flat or 3d"};
    o.posbar3d = *value == "3d";
  }
  if (const auto value = parsed.Value("eq-sliders")) {
    if (*value != "show" && *value != "hide") throw UsageError{"--eq-sliders takes show or hide"};
    o.eqSliders = *value == "show";
  }
  o.wsz = parsed.Value("wsz");
  // An empty value is refused here, while an absent option stays nullopt and means no archive or
  // preview.
  if (o.wsz && o.wsz->empty()) throw UsageError{"--wsz takes a file name"};
  o.preview = parsed.Value("preview");
  if (o.preview && o.preview->empty()) throw UsageError{"--preview takes a file name"};
  // Checked last, so a malformed option earlier in the table is reported ahead of a missing skins
  // folder.
  if (o.skinsDir.empty()) throw UsageError{"--skins-dir is required"};
  return o;
}

// 0 is always accepted, so that a picture that does not fill the frame is refused as too
// small by the build rather than as a bad offset.
bool InRange(int value, int max) { return value == 0 || (value >= 0 && value <= max); }

// Each build message goes to the error stream as one line, which leaves standard output for the
// skin folder's path alone.
class CliObserver : public BuildObserver {
 public:
  explicit CliObserver(std::ostream& err) : err_(err) {}
  void ShowMessage(const Message& message) override { err_ << message.text << '\n'; }

 private:
  // Not owned; the stream must outlive the observer, which lives for one RunCli call.
  std::ostream& err_;
};

}  // namespace

// args excludes the program name. A lone --help, -h, help or --version is answered before anything
// else; preview and lint get the whole list; anything else must start with build.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    out << kHelp;
    return kExitOk;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "tarvel-cli " << TARVEL_VERSION << '\n';
    return kExitOk;
  }
  // Both runners receive the command word as args[0] and skip it themselves.
  if (!args.empty() && args[0] == "preview") return RunPreviewCli(args, out, err);
  if (!args.empty() && args[0] == "lint") return RunLint(args, out, err);
  Options o;
  try {
    o = Parse(args);
  } catch (const UsageError& e) {
    err << "tarvel-cli: " << e.text << "\n\n" << kHelp;
    return kExitUsage;
  }
  if (o.help) {
    out << kHelp;
    return kExitOk;
  }

  // Refuses a --wsz that names the picture file, because writing the archive would replace the
  // picture. With an error code, equivalent does not throw, and it returns false when the archive
  // does not exist yet, so a new archive name passes.
  if (o.wsz && o.picture) {
    std::error_code same;
    if (std::filesystem::equivalent(std::filesystem::path(*o.picture), std::filesystem::path(*o.wsz), same)) {
      err << "tarvel-cli: --wsz " << *o.wsz << " is the picture itself; it is not replaced\n";
      return kExitUsage;
    }
  }

  SkinRequest request;
  // Used only in messages; without --picture it names the built-in sample.
  const std::string pictureName = o.picture.value_or("sample.bmp");
  try {
    request.picture = o.picture ? LoadPicture(std::filesystem::path(*o.picture)) : SamplePicture();
  } catch (const PictureError& e) {
    err << e.what() << '\n';
    return kExitUsage;
  } catch (const std::exception& e) {
    err << "无法读取图片文件 \"" << pictureName << "\"：" << e.what() << '\n';
    return kExitUsage;
  }
  // The crop range follows from the picture's size, which is why the offset is checked only after
  // loading.
  const CropRange range = CropRangeOf(request.picture->Width(), request.picture->Height());
  // A picture whose crop range does not fit 16 bits is reported as unreadable, with status 2,
  // rather than as a build failure.
  if (!range.fits16Bits) {
    err << "无法读取图片文件 \"" << pictureName << "\"：图片尺寸超出可裁剪的范围\n";
    return kExitUsage;
  }
  // The message gives this picture's range. Because 0 always passes, a picture too small to crop
  // is left to the build, which reports it with status 3.
  if (!InRange(o.h, range.maxX) || !InRange(o.v, range.maxY)) {
    err << "tarvel-cli: --offset " << o.h << ',' << o.v << " is outside 0.." << range.maxX << ",0.."
        << range.maxY << " for this picture\n";
    return kExitUsage;
  }
  request.cropX = o.h;
  request.cropY = o.v;
  request.shuffleStyle = o.shufrep == 2 ? ShuffleStyle::Two : ShuffleStyle::One;
  request.positionBarStyle = o.posbar3d ? PositionBarStyle::Sunken : PositionBarStyle::Flat;
  request.equalizerSliders = o.eqSliders ? EqualizerSliders::Shown : EqualizerSliders::Hidden;
  request.name = o.name;
  // Without --folder the folder takes the skin name, even an empty one; judging that name is left
  // to the build.
  request.folderName = o.folder.value_or(o.name);
  std::error_code ec;
  // A relative path is made absolute against the working directory. If that fails, the path is
  // used as given rather than aborting.
  const std::filesystem::path skins = std::filesystem::absolute(std::filesystem::path(o.skinsDir), ec);
  request.skinsFolder = (ec ? std::filesystem::path(o.skinsDir) : skins).string();
  request.completeSkin = o.complete;
  request.legible = o.legible;
  if (o.wsz) {
    const std::filesystem::path archive = std::filesystem::absolute(std::filesystem::path(*o.wsz), ec);
    request.archivePath = (ec ? std::filesystem::path(*o.wsz) : archive).string();
  }

  CliObserver observer(err);
  const BuildOutcome outcome = BuildSkin(request, observer);
  // The folder path is printed before the preview is drawn. If the preview then fails, the path is
  // still on standard output, the skin stays, and the status is 1.
  if (outcome.Built()) {
    out << outcome.folder.string() << '\n';
    if (o.preview) {
      try {
        WritePlayerPreview(outcome.folder, *o.preview);
      } catch (const std::exception& e) {
        err << "tarvel-cli: " << e.what() << '\n';
        return kExitFailed;
      }
    }
    return kExitOk;
  }
  return ExitStatusOf(*outcome.failure);
}

// FolderExists and EmptyName share 75. Every reason not listed falls to the default, 1.
int ExitStatusOf(BuildFailure failure) {
  switch (failure) {
    case BuildFailure::TooSmall: return kExitTooSmall;
    case BuildFailure::FolderExists:
    case BuildFailure::EmptyName: return kExitFolderTaken;
    case BuildFailure::NoSkinsFolder: return kExitNoSkinsFolder;
    default: return kExitFailed;
  }
}

}  // namespace tarvel
