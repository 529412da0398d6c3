#include "cli/CliBuild.h"

#include <charconv>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "cli/CliArguments.h"
#include "cli/CliPreview.h"
#include "preview/SuggestedPlacement.h"
#include "core/Errors.h"
#include "core/FolderName.h"
#include "core/OutputFile.h"
#include "core/PictureFile.h"
#include "core/SkinRequest.h"
#include "core/Templates.h"
#include "core/Text.h"
#include "messages/Messages.h"
#include "messages/Translate.h"
#include "skin/BuildSkin.h"

namespace tarvel {

namespace {

struct Options {
  std::string skinsDir;
  std::optional<std::string> picture;
  std::string name;
  std::optional<std::string> folder;
  ZoomChoice zoom;
  int h = 0, v = 0;
  bool offsetAuto = false;
  int shufrep = 1;
  bool posbar3d = false;
  bool eqSliders = true;
  bool complete = false;
  bool legible = false;
  std::optional<std::string> wsz;
  std::optional<std::string> preview;
  bool help = false;
};

struct UsageError {
  std::string text;
};

bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

Options Parse(const std::vector<std::string>& args) {
  if (args.empty() || args[0] != "build") throw UsageError{Translate("Cli", "需要命令 \"build\"")};
  CliArguments parsed;
  try {
    parsed = ParseCliArguments(std::vector<std::string>(args.begin() + 1, args.end()),
                               {{"skins-dir", "DIR"},
                                {"picture", "FILE"},
                                {"name", "TEXT"},
                                {"folder", "NAME"},
                                {"zoom", "PERCENT|fill"},
                                {"offset", "H,V|auto"},
                                {"shufrep", "1|2"},
                                {"posbar", "flat|3d"},
                                {"eq-sliders", "show|hide"},
                                {"complete", nullptr},
                                {"legible", nullptr},
                                {"wsz", "FILE"},
                                {"preview", "FILE.png"}},
                               0);
  } catch (const CliUsageError& e) {
    throw UsageError{e.text};
  }
  Options o;
  o.help = parsed.help;
  if (o.help) return o;
  o.complete = parsed.Has("complete");
  o.legible = parsed.Has("legible");
  o.skinsDir = parsed.Value("skins-dir").value_or("");
  o.picture = parsed.Value("picture");
  o.name = parsed.Value("name").value_or("");
  o.folder = parsed.Value("folder");
  // The name is drawn and the folder made from it as text; bytes that are not UTF-8 would be
  // guessed at, so they are refused here. Paths, on the other hand, are used as given.
  for (const auto& [option, value] : {std::pair<const char*, std::optional<std::string>>{"--name", o.name},
                                      {"--folder", o.folder}}) {
    if (value && !IsValidUtf8(*value)) {
      throw UsageError{Fill(Translate("Cli", "%1 的值不是有效的 UTF-8 文本：%2"), {option, PrintableName(*value)})};
    }
  }
  if (const auto value = parsed.Value("zoom")) {
    if (*value == "fill") {
      o.zoom.fill = true;
    } else if (!ParseInt(*value, o.zoom.percent) || o.zoom.percent < 1 || o.zoom.percent > 100) {
      throw UsageError{Fill(Translate("Cli", "--zoom 的值是 1 到 100 的百分比或 fill：%1"), {*value})};
    }
  }
  if (const auto value = parsed.Value("offset"); value && *value == "auto") {
    o.offsetAuto = true;
  } else if (value) {
    const auto comma = value->find(',');
    if (comma == std::string::npos || !ParseInt(value->substr(0, comma), o.h) ||
        !ParseInt(value->substr(comma + 1), o.v)) {
      throw UsageError{Fill(Translate("Cli", "--offset 的值是 H,V（两个整数）或 auto：%1"), {*value})};
    }
  }
  if (const auto value = parsed.Value("shufrep")) {
    if (*value != "1" && *value != "2") throw UsageError{Translate("Cli", "--shufrep 的值只能是 1 或 2")};
    o.shufrep = *value == "1" ? 1 : 2;
  }
  if (const auto value = parsed.Value("posbar")) {
    if (*value != "flat" && *value != "3d") throw UsageError{Translate("Cli", "--posbar 的值只能是 flat 或 3d")};
    o.posbar3d = *value == "3d";
  }
  if (const auto value = parsed.Value("eq-sliders")) {
    if (*value != "show" && *value != "hide") throw UsageError{Translate("Cli", "--eq-sliders 的值只能是 show 或 hide")};
    o.eqSliders = *value == "show";
  }
  o.wsz = parsed.Value("wsz");
  if (o.wsz && o.wsz->empty()) throw UsageError{Translate("Cli", "--wsz 需要一个文件名")};
  o.preview = parsed.Value("preview");
  if (o.preview && o.preview->empty()) throw UsageError{Translate("Cli", "--preview 需要一个文件名")};
  if (o.skinsDir.empty()) throw UsageError{Translate("Cli", "缺少 --skins-dir")};
  return o;
}

// 0 is always accepted, so that a picture that does not fill the frame is refused as too
// small by the build rather than as a bad offset.
bool InRange(int value, int max) { return value == 0 || (value >= 0 && value <= max); }

class CliObserver : public BuildObserver {
 public:
  explicit CliObserver(std::ostream& err) : err_(err) {}
  void Failed(const BuildError& failure) override { err_ << MessageOf(failure) << '\n'; }

 private:
  std::ostream& err_;
};

// Decodes the picture on a thread of its own while this thread loads the templates and draws
// the name, the build's two other slow starts; decoding a photo is most of a build's time.
// Without a thread to spare, the picture is decoded here.
ZoomedPicture LoadWhilePreparing(const std::filesystem::path& file, const ZoomChoice& zoom, const std::string& name,
                                 const std::optional<PictureRect>& needed) {
  std::future<ZoomedPicture> decoding;
  try {
    decoding = std::async(std::launch::async, [&file, &zoom, &needed] {
      return LoadZoomedPicture(file, zoom, kMaxPictureFileBytes, needed);
    });
  } catch (const std::system_error&) {
    return LoadZoomedPicture(file, zoom, kMaxPictureFileBytes, needed);
  }
  PrepareBuild(name);
  return decoding.get();
}

// The request the options describe, or nothing after a message when the picture cannot be
// read, is too large to crop, or the offset lies outside it.
std::optional<SkinRequest> RequestFrom(const Options& o, std::ostream& err) {
  SkinRequest request;
  const std::string pictureName = o.picture.value_or("sample.bmp");
  // With the offset given, a build reads only the frame's part of the picture (a copy reaches
  // two rows below it); at 1:1 only that part, and a few pixels round it, need be decoded.
  // The legible style's palette reads the picture round the frame too: it decodes the whole.
  constexpr int kCutMargin = 8;
  std::optional<PictureRect> needed;
  if (!o.offsetAuto && !o.legible) {
    needed = PictureRect{o.h - kCutMargin, o.v - kCutMargin, kFrameWidth + 2 * kCutMargin, kFrameHeight + 2 * kCutMargin};
  }
  int originX = 0, originY = 0;
  PictureSize wholeSize;
  try {
    ZoomedPicture zoomed;
    if (o.picture) {
      zoomed = LoadWhilePreparing(std::filesystem::path(*o.picture), o.zoom, o.name, needed);
      originX = zoomed.originX;
      originY = zoomed.originY;
    } else {
      const PicturePtr sample = SamplePicture();
      const int lowest = LowestZoomPercent(sample->Width(), sample->Height());
      if (!o.zoom.fill && o.zoom.percent < lowest) throw ZoomOutOfRange(lowest);
      zoomed.zoom = ZoomFactor(o.zoom, sample->Width(), sample->Height());
      const PictureSize size = ZoomedSize(sample->Width(), sample->Height(), zoomed.zoom);
      zoomed.picture = ScalePicture(sample, size.width, size.height);
    }
    request.picture = zoomed.picture;
    request.zoom = zoomed.zoom;
    // The zoomed picture's whole size, also when only a cut of it was decoded.
    wholeSize = zoomed.zoom == 1 && o.picture ? zoomed.loadedSize
                                               : PictureSize{zoomed.picture->Width(), zoomed.picture->Height()};
  } catch (const ZoomOutOfRange& e) {
    err << "tarvel-cli: "
        << Fill(Translate("Cli", "--zoom %1 超出了这张图片的范围 %2..100（%2 即 fill，图片刚好填满皮肤）"),
                {std::to_string(o.zoom.percent), std::to_string(e.lowestPercent)})
        << '\n';
    return std::nullopt;
  } catch (const PictureError& e) {
    err << MessageOf(e) << '\n';
    return std::nullopt;
  } catch (const std::exception& e) {
    err << msg::CannotReadPicture(pictureName, e.what()) << '\n';
    return std::nullopt;
  }
  const CropRange range = CropRangeOf(wholeSize.width, wholeSize.height);
  if (!range.fits16Bits) {
    err << msg::CannotReadPicture(pictureName, Translate("Cli", "图片尺寸超出可裁剪的范围")) << '\n';
    return std::nullopt;
  }
  if (!InRange(o.h, range.maxX) || !InRange(o.v, range.maxY)) {
    err << "tarvel-cli: "
        << Fill(Translate("Cli", "--offset %1,%2 超出了这张图片的范围 0..%3,0..%4"),
                {std::to_string(o.h), std::to_string(o.v), std::to_string(range.maxX), std::to_string(range.maxY)})
        << '\n';
    return std::nullopt;
  }
  request.cropX = o.h - originX;
  request.cropY = o.v - originY;
  request.shuffleStyle = o.shufrep == 2 ? ShuffleStyle::Two : ShuffleStyle::One;
  request.positionBarStyle = o.posbar3d ? PositionBarStyle::Sunken : PositionBarStyle::Flat;
  request.equalizerSliders = o.eqSliders ? EqualizerSliders::Shown : EqualizerSliders::Hidden;
  request.name = o.name;
  request.folderName = o.folder.value_or(o.name);
  std::error_code ec;
  const std::filesystem::path skins = std::filesystem::absolute(std::filesystem::path(o.skinsDir), ec);
  request.skinsFolder = (ec ? std::filesystem::path(o.skinsDir) : skins).string();
  request.completeSkin = o.complete;
  request.legible = o.legible;
  if (o.wsz) {
    const std::filesystem::path archive = std::filesystem::absolute(std::filesystem::path(*o.wsz), ec);
    request.archivePath = (ec ? std::filesystem::path(*o.wsz) : archive).string();
  }
  // The suggested placement is judged in the chosen style; a picture that does not fill the
  // frame is left for the build to refuse.
  if (o.offsetAuto && FillsFrame(request.picture->Width(), request.picture->Height())) {
    const PlacementScore best = SuggestPlacements(request, 1).front();
    request.cropX = best.x;
    request.cropY = best.y;
  }
  return request;
}

// Whether --wsz and --preview may be written: each a regular file or a new name, neither the
// picture nor the other output, neither inside the skin folder; a message names the first
// that may not. Checked before any work.
bool OutputsAllowed(const Options& o, std::ostream& err) {
  const std::filesystem::path skinFolder =
      std::filesystem::path(o.skinsDir) / Trim(o.folder.value_or(o.name), " ");
  const struct {
    const char* option;
    const std::optional<std::string>& file;
    const std::optional<std::string>& other;
  } outputs[] = {{"--wsz", o.wsz, o.preview}, {"--preview", o.preview, o.wsz}};
  for (const auto& output : outputs) {
    if (!output.file) continue;
    OutputGuard guard;
    if (o.picture) guard.inputs.emplace_back(*o.picture);
    if (output.other) guard.outputs.emplace_back(*output.other);
    guard.skinFolder = skinFolder;
    try {
      CheckOutputFile(*output.file, guard);
    } catch (const OutputRefused& e) {
      err << "tarvel-cli: " << output.option << ' ' << *output.file << ": " << MessageOf(e) << '\n';
      return false;
    }
  }
  return true;
}

// Builds the skin, prints its folder and draws the player preview when one is asked for.
int Build(const SkinRequest& request, const std::optional<std::string>& preview, std::ostream& out,
          std::ostream& err) {
  CliObserver observer(err);
  const BuildOutcome outcome = BuildSkin(request, observer);
  if (!outcome.Built()) return ExitStatusOf(*outcome.failure);
  out << outcome.folder.string() << '\n';
  if (preview) {
    try {
      WritePlayerPreview(outcome.folder, *preview);
    } catch (const std::exception& e) {
      err << "tarvel-cli: " << FailureText(e) << '\n';
      return kExitFailed;
    }
  }
  return kExitOk;
}

}  // namespace

int RunBuildCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options o;
  try {
    o = Parse(args);
  } catch (const UsageError& e) {
    err << "tarvel-cli: " << e.text << "\n\n" << CliHelp();
    return kExitUsage;
  }
  if (o.help) {
    out << CliHelp();
    return kExitOk;
  }
  if (!OutputsAllowed(o, err)) return kExitFailed;
  const std::optional<SkinRequest> request = RequestFrom(o, err);
  if (!request) return kExitUsage;
  return Build(*request, o.preview, out, err);
}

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
