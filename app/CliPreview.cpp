/*
 * Draws a skin as the player shows it and saves the picture as PNG. RunPreviewCli parses the
 * preview command into PreviewOptions, loads the skin from a folder or archive, renders it with
 * RenderPlayer in the chosen shade, focus and scale, and writes the result through SavePng.
 * WritePlayerPreview does the same for the build command's --preview and lets every error reach
 * its caller as an exception. Statuses are 2 for bad arguments or an unreadable skin and 1 for a
 * failed write.
 */
#include "app/CliPreview.h"

#include <QImage>
#include <QString>

#include <bit>
#include <stdexcept>

#include "app/CliArguments.h"
#include "skin/PlayerRender.h"
#include "skin/PlayerSkin.h"

namespace tarvel {

namespace {

constexpr const char* kPreviewHelp = R"(Usage:
  tarvel-cli preview SKIN_DIR_OR_WSZ --out FILE.png [--scale 1|2] [--shade]
                     [--focus main|equalizer|playlist]

Draws the classic player's main window, equalizer and playlist editor, stacked as the
players show them, from the skin in a folder or .wsz archive, and writes the picture as PNG.

  --out FILE.png   the picture to write (replaced if it exists)
  --scale 1|2      every pixel once or doubled (default 1)
  --shade          the three windows in shade mode
  --focus WINDOW   the window drawn with its active title bar (default main)

The status is 0 when the picture is written, 2 for bad arguments or a skin that cannot be
read, 1 when the picture cannot be written.
)";

struct PreviewOptions {
  std::string skin;
  std::string out;
  int scale = 1;
  bool shade = false;
  PlayerWindow focus = PlayerWindow::Main;
  bool help = false;
};

struct PreviewUsageError {
  std::string text;
};

// Checks run in a fixed order: an empty --out, then focus, scale, the skin path, and last a
// missing --out. The first failure found is the one reported.
PreviewOptions ParsePreview(const std::vector<std::string>& args) {
  CliArguments parsed;
  try {
    parsed = ParseCliArguments(std::vector<std::string>(args.begin() + 1, args.end()),
                               {{"out", "FILE.png"}, {"scale", "1|2"}, {"focus", "WINDOW"}, {"shade", nullptr}}, 1);
  } catch (const CliUsageError& e) {
    throw PreviewUsageError{e.text};
  }
  PreviewOptions o;
  o.help = parsed.help;
  if (o.help) return o;
  o.shade = parsed.Has("shade");
  if (const auto value = parsed.Value("out")) {
    if (value->empty()) throw PreviewUsageError{"--out takes a file name"};
    o.out = *value;
  }
  if (const auto value = parsed.Value("focus")) {
    if (*value == "main") o.focus = PlayerWindow::Main;
    else if (*value == "equalizer") o.focus = PlayerWindow::Equalizer;
    else if (*value == "playlist") o.focus = PlayerWindow::Playlist;
    else throw PreviewUsageError{"--focus takes main, equalizer or playlist"};
  }
  if (const auto value = parsed.Value("scale")) {
    if (*value != "1" && *value != "2") throw PreviewUsageError{"--scale takes 1 or 2"};
    o.scale = *value == "1" ? 1 : 2;
  }
  if (parsed.positional.empty() || parsed.positional[0].empty()) {
    throw PreviewUsageError{"a skin folder or .wsz archive is required"};
  }
  o.skin = parsed.positional[0];
  if (o.out.empty()) throw PreviewUsageError{"--out is required"};
  return o;
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
  // A colour value is red + 256 green + 65536 blue in 32 bits: on a little-endian machine its
  // bytes are red, green, blue and an unused one, which Qt reads as RGBX8888.
  static_assert(std::endian::native == std::endian::little);
  // The QImage wraps the picture's pixels without copying them, so the picture must stay alive
  // until save returns. A row is width times 4 bytes, one 32-bit value per pixel.
  const QImage image(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(), picture.Height(),
                     picture.Width() * 4, QImage::Format_RGBX8888);
  // A failed save becomes an exception, which both RunPreviewCli and the build command turn into
  // status 1.
  if (!image.save(QString::fromStdString(file.string()), "PNG")) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

void WritePlayerPreview(const std::filesystem::path& folderOrArchive, const std::filesystem::path& file, int scale,
                        bool shade) {
  PlayerState state;
  state.shade = shade;
  // Errors from loading, rendering or saving all propagate to the caller as exceptions.
  SavePng(*RenderPlayer(LoadPlayerSkin(folderOrArchive), state, scale), file);
}

int RunPreviewCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PreviewOptions o;
  try {
    o = ParsePreview(args);
  } catch (const PreviewUsageError& e) {
    err << "tarvel-cli: " << e.text << "\n\n" << kPreviewHelp;
    return 2;
  }
  if (o.help) {
    out << kPreviewHelp;
    return 0;
  }
  PlayerSkin skin;
  try {
    // The skin is loaded before anything is rendered, so an unreadable skin gives status 2 while a
    // failure to write gives 1.
    skin = LoadPlayerSkin(o.skin);
  } catch (const std::exception& e) {
    err << "tarvel-cli: cannot read the skin " << e.what() << '\n';
    return 2;
  }
  PlayerState state;
  state.shade = o.shade;
  state.focused = o.focus;
  try {
    SavePng(*RenderPlayer(skin, state, o.scale), o.out);
  } catch (const std::exception& e) {
    err << "tarvel-cli: " << e.what() << '\n';
    return 1;
  }
  // On success the written file's path is echoed, as the build command prints its folder.
  out << o.out << '\n';
  return 0;
}

}  // namespace tarvel
