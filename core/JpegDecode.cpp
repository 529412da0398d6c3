// JPEG decoding straight into a picture's buffer with libjpeg-turbo, from the file in memory:
// baseline and progressive, grey, colour and CMYK. Damaged data, which libjpeg would only warn
// about and fill with grey, is an error here, so a picture is never half loaded. At a zoom the
// picture is decoded at the fewest eighths of its size that still cover the zoomed size
// (libjpeg-turbo reduces each 8 x 8 block in its inverse transform). When only a part of the
// picture is needed at 1:1, the rows above it (as stored) are skipped (entropy decoding only),
// the columns beside it are not transformed (jpeg_crop_scanline) and the rows below it are
// never decoded; the part is turned upright like a whole picture.

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <csetjmp>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Orientation.h"
#include "core/PictureDecode.h"
#include "core/PictureHeaders.h"

namespace tarvel {

namespace {

// Why a picture was refused when libjpeg itself saw nothing wrong.
enum class Refusal { None, TooManyScans, TooMuchScanWork };

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  Refusal refusal;
};

// A progressive file sends the coefficients in scans, and each scan walks every block of its
// components however little it holds: a file of a few hundred kilobytes can repeat almost
// empty scans over a huge picture for minutes (libjpeg accepts up to 11 scans for each of the
// 64 coefficients of each component). Encoders write 2 to 12 scans (libjpeg's and mozjpeg's
// scripts 10 or fewer for colour, Photoshop 3 to 5); 100 is far past any of them.
constexpr int kMaxScans = 100;
// And what the scans may cost together, in blocks walked: the equal of 20 scans over every
// block of a picture of the largest size. A real progressive file walks each block about 4
// times (a DC scan over all components, then AC scans per component), so only a very large
// picture with an unusual number of scans comes near.
constexpr long long kMaxScanBlocks = 20 * (kMaxPicturePixels / 64) * 3 / 2;

[[noreturn]] void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// A warning (level -1) means damaged or missing data: stop there.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) OnError(cinfo);
}

// Arithmetic-coded data may legally end at a marker before a scan is complete: the decoder
// then reads zeros, and libjpeg says nothing. Cut inside its scan (and closed with an end
// marker), such a file would decode to a whole picture of whatever size its header claims.
// libjpeg calls this after every row of blocks it decodes: data that ran out with more than
// one row of blocks still to come is refused like a cut Huffman-coded file.
void CheckArithmeticEnd(j_common_ptr common) {
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
  if (!cinfo->arith_code || cinfo->unread_marker == 0) return;
  if (cinfo->input_iMCU_row + 1 < cinfo->total_iMCU_rows) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::snprintf(err->message, sizeof err->message, "arithmetic-coded data ends at row %u of %u",
                  cinfo->input_iMCU_row, cinfo->total_iMCU_rows);
    std::longjmp(err->jump, 1);
  }
}

// Counts the scans and the blocks they walk: libjpeg calls this before each row of blocks it
// reads while it gathers a progressive file's scans.
struct ScanBudget {
  jpeg_progress_mgr progress{};
  int scan = 0;
  long long blocks = 0;
};

void Refuse(j_decompress_ptr cinfo, Refusal why) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  err->refusal = why;
  std::longjmp(err->jump, 1);
}

void Monitor(j_common_ptr common) {
  CheckArithmeticEnd(common);
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
  auto* budget = reinterpret_cast<ScanBudget*>(cinfo->progress);
  if (!cinfo->progressive_mode || cinfo->input_scan_number == budget->scan) return;
  budget->scan = cinfo->input_scan_number;
  if (budget->scan > kMaxScans) Refuse(cinfo, Refusal::TooManyScans);
  for (int c = 0; c < cinfo->comps_in_scan; ++c) {
    const jpeg_component_info* comp = cinfo->cur_comp_info[c];
    budget->blocks += static_cast<long long>(comp->width_in_blocks) * comp->height_in_blocks;
  }
  if (budget->blocks > kMaxScanBlocks) Refuse(cinfo, Refusal::TooMuchScanWork);
}

// Adobe's CMYK JPEGs store the inks inverted: 255 means no ink.
Color FromInvertedCmyk(const unsigned char* p) {
  const int k = p[3];
  return ColorOf(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
}

// libjpeg's state and error jump point. Its errors long-jump back to the Guarded call that is
// running, so no object with a destructor may live between the two.
struct Decoder {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  ScanBudget budget{};
  Decoder() {
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    budget.progress.progress_monitor = Monitor;
  }
  ~Decoder() { jpeg_destroy_decompress(&cinfo); }  // safe on a never-created decoder
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
};

// Runs one libjpeg step; false when libjpeg reported an error (or damaged data).
template <typename Step>
bool Guarded(Decoder& d, Step step) {
  if (setjmp(d.err.jump) != 0) return false;
  step();
  return true;
}

void ReadRows(j_decompress_ptr cinfo, Color* pixels, bool cmyk, unsigned char* cmykRow) {
  const std::size_t width = cinfo->output_width;
  while (cinfo->output_scanline < cinfo->output_height) {
    Color* out = pixels + static_cast<std::size_t>(cinfo->output_scanline) * width;
    JSAMPROW row = cmyk ? cmykRow : reinterpret_cast<JSAMPROW>(out);
    jpeg_read_scanlines(cinfo, &row, 1);
    if (cmyk) {
      for (std::size_t x = 0; x < width; ++x) out[x] = FromInvertedCmyk(cmykRow + 4 * x);
    } else {
      for (std::size_t x = 0; x < width; ++x) out[x] &= 0x00FFFFFF;
    }
  }
}

// Progressive and arithmetic-coded files of more than this many pixels must hold at least
// one byte for every kPixelsPerByteFloor pixels. Each has a cost before any pixel is seen:
// a progressive file fills a cleared coefficient buffer (two bytes a sample) with all its
// scans, and both codings can stand for a flat picture in almost no data (an end-of-band run
// covers up to 32767 blocks; an adaptive arithmetic coder spends a small fraction of a bit on
// a block). Photographs take 0.2 to 3 bits a pixel even at the lowest qualities people use,
// and a large flat drawing saved as JPEG still has edges to pay for; 1 byte for 128 pixels
// (0.06 bits a pixel, 7.8 KB a megapixel) is far below both.
constexpr long long kFloorAbovePixels = 4'000'000;
constexpr long long kPixelsPerByteFloor = 128;
// Sequential Huffman-coded files above this size, with less than one bit a pixel, have their
// coded data read through once (entropy decoding only: libjpeg skips whole rows of blocks that
// way, without transform or colour work) before the picture's memory is taken, so damaged
// data is refused without the cost of a picture that is never shown. A baseline file can code
// a flat picture of the largest size in under a megabyte, and a bad code at its end would
// otherwise be found only after 800 MB had been filled. Photographs take more than a bit a
// pixel and skip the extra reading (it costs about a third of the decoding time); their
// memory is in proportion to their files.
constexpr long long kCheckFirstAbovePixels = 16'000'000;

[[noreturn]] void Refuse(const std::string& name, const Decoder& d) {
  switch (d.err.refusal) {
    case Refusal::TooManyScans: throw PictureError(PictureFailure::JpegTooManyScans, name, {kMaxScans});
    case Refusal::TooMuchScanWork: throw PictureError(PictureFailure::JpegScanWork, name);
    case Refusal::None: break;
  }
  throw PictureError(PictureFailure::DamagedData, name, {}, d.err.message);
}

template <typename SetSource>
bool ReadHeader(Decoder& d, SetSource& setSource) {
  return Guarded(d, [&] {
    jpeg_create_decompress(&d.cinfo);
    d.cinfo.progress = &d.budget.progress;
    setSource(&d.cinfo);
    jpeg_read_header(&d.cinfo, TRUE);
  });
}

void SetOutput(j_decompress_ptr cinfo, bool cmyk, int eighths = 8) {
  // The picture's colour values are red, green, blue and a zero byte in memory order, so
  // libjpeg writes RGBX rows straight into them and only the X byte is cleared afterwards.
  cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
  if (eighths != 8) {
    cinfo->scale_num = static_cast<unsigned int>(eighths);
    cinfo->scale_denom = 8;
  }
}

// Reads all of a sequential file's coded data into d: every row of blocks but the last is
// only entropy decoded, the last in full, then the rest of the file.
template <typename SetSource>
bool CodedDataIsWhole(Decoder& d, SetSource& setSource, bool cmyk) {
  if (!ReadHeader(d, setSource)) return false;
  j_decompress_ptr cinfo = &d.cinfo;
  SetOutput(cinfo, cmyk);
  std::vector<unsigned char> row;
  if (!Guarded(d, [&] { jpeg_start_decompress(cinfo); })) return false;
  row.resize(static_cast<std::size_t>(cinfo->output_width) * 4);
  return Guarded(d, [&] {
    jpeg_skip_scanlines(cinfo, cinfo->output_height - 1);
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(cinfo, rows, 1);
    jpeg_finish_decompress(cinfo);
  });
}

// The bytes of the segments before the first scan that hold no picture data: application
// segments (Exif, ICC profiles, thumbnails) and comments. A file can be padded with them to
// pass a check of its size.
long long MetadataBytes(std::span<const unsigned char> file) {
  long long metadata = 0;
  std::size_t at = 2;
  while (at + 4 <= file.size()) {
    const unsigned char* m = &file[at];
    if (m[0] != 0xFF) break;
    if (m[1] == 0xFF) {
      ++at;
      continue;
    }
    if (m[1] == 0xDA || m[1] == 0xD9) break;
    const std::size_t length = (m[2] << 8) | m[3];
    if ((m[1] >= 0xE0 && m[1] <= 0xEF) || m[1] == 0xFE) metadata += static_cast<long long>(2 + length);
    at += 2 + length;
  }
  return metadata;
}

// The part of a width x height picture a cut decodes: the needed rectangle within the picture,
// and around it one block row and column of the largest sampling (16 pixels) where the picture
// has them, so that the smoothing of subsampled colour at the edges of the decoded part never
// reaches the pixels kept.
struct Cut {
  PictureRect keep;    // the pixels returned
  PictureRect decode;  // the pixels decoded
};
constexpr int kCutContext = 16;

std::optional<Cut> CutFor(const std::optional<PictureRect>& needed, int width, int height) {
  if (!needed) return std::nullopt;
  const int x0 = std::clamp(needed->x, 0, width), y0 = std::clamp(needed->y, 0, height);
  const int x1 = std::clamp(needed->x + needed->width, 0, width), y1 = std::clamp(needed->y + needed->height, 0, height);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  Cut cut;
  cut.keep = {x0, y0, x1 - x0, y1 - y0};
  const int dx0 = std::max(0, x0 - kCutContext), dy0 = std::max(0, y0 - kCutContext);
  const int dx1 = std::min(width, x1 + kCutContext), dy1 = std::min(height, y1 + kCutContext);
  cut.decode = {dx0, dy0, dx1 - dx0, dy1 - dy0};
  // Not worth it when the cut is most of the picture.
  if (static_cast<long long>(cut.decode.width) * cut.decode.height * 2 > static_cast<long long>(width) * height) {
    return std::nullopt;
  }
  return cut;
}

// A point of the upright picture in the stored one, and back, for an Exif orientation (see
// core/Orientation.h); width and height are the stored picture's.
struct Point {
  int x, y;
};
Point StoredPoint(Point p, int orientation, int width, int height) {
  switch (orientation) {
    case 2: return {width - 1 - p.x, p.y};
    case 3: return {width - 1 - p.x, height - 1 - p.y};
    case 4: return {p.x, height - 1 - p.y};
    case 5: return {p.y, p.x};
    case 6: return {p.y, height - 1 - p.x};
    case 7: return {width - 1 - p.y, height - 1 - p.x};
    case 8: return {width - 1 - p.y, p.x};
    default: return p;
  }
}
Point UprightPoint(Point p, int orientation, int width, int height) {
  switch (orientation) {
    case 2: return {width - 1 - p.x, p.y};
    case 3: return {width - 1 - p.x, height - 1 - p.y};
    case 4: return {p.x, height - 1 - p.y};
    case 5: return {p.y, p.x};
    case 6: return {height - 1 - p.y, p.x};
    case 7: return {height - 1 - p.y, width - 1 - p.x};
    case 8: return {p.y, width - 1 - p.x};
    default: return p;
  }
}
// The rectangle whose corners map to a and b.
PictureRect Spanning(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1};
}

// The upright rectangle needed, as a rectangle of the stored picture (clipped to it).
std::optional<PictureRect> StoredNeeded(const std::optional<PictureRect>& needed, int orientation, int width, int height) {
  if (!needed) return std::nullopt;
  const bool turned = orientation >= 5 && orientation <= 8;
  const int uprightWidth = turned ? height : width, uprightHeight = turned ? width : height;
  const int x0 = std::clamp(needed->x, 0, uprightWidth), y0 = std::clamp(needed->y, 0, uprightHeight);
  const int x1 = std::clamp(needed->x + needed->width, 0, uprightWidth);
  const int y1 = std::clamp(needed->y + needed->height, 0, uprightHeight);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Spanning(StoredPoint({x0, y0}, orientation, width, height), StoredPoint({x1 - 1, y1 - 1}, orientation, width, height));
}

// Reads the rows of the cut: skips to its first decoded row, decodes only its columns, and
// copies the kept part into pixels.
void ReadCutRows(j_decompress_ptr cinfo, const Cut& cut, Color* pixels, bool cmyk, std::vector<unsigned char>& row) {
  JDIMENSION xoffset = static_cast<JDIMENSION>(cut.decode.x);
  JDIMENSION width = static_cast<JDIMENSION>(cut.decode.width);
  jpeg_crop_scanline(cinfo, &xoffset, &width);  // widened to whole blocks
  row.resize(static_cast<std::size_t>(cinfo->output_width) * 4);
  if (cut.decode.y > 0) jpeg_skip_scanlines(cinfo, static_cast<JDIMENSION>(cut.decode.y));
  const std::size_t skipLeft = static_cast<std::size_t>(cut.keep.x) - xoffset;
  const int lastRow = cut.keep.y + cut.keep.height;
  while (static_cast<int>(cinfo->output_scanline) < lastRow) {
    const int y = static_cast<int>(cinfo->output_scanline);
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(cinfo, rows, 1);
    if (y < cut.keep.y) continue;
    Color* out = pixels + static_cast<std::size_t>(y - cut.keep.y) * cut.keep.width;
    const unsigned char* in = row.data() + skipLeft * 4;
    for (int x = 0; x < cut.keep.width; ++x) {
      out[x] = cmyk ? FromInvertedCmyk(in + 4 * x) : ColorOf(in[4 * x], in[4 * x + 1], in[4 * x + 2]);
    }
  }
}

}  // namespace

DecodedPicture DecodeJpeg(const DecodeInput& in) {
  const std::span<const unsigned char> bytes = in.bytes;
  auto setSource = [bytes](j_decompress_ptr cinfo) {
    jpeg_mem_src(cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  };
  const std::string& name = in.name;
  Decoder d;
  auto fail = [&] { Refuse(name, d); };
  j_decompress_ptr cinfo = &d.cinfo;
  if (!ReadHeader(d, setSource)) fail();
  // What the picture data itself may take: a file padded with comments or application data
  // is held to its coded bytes.
  const long long fileSize = static_cast<long long>(bytes.size()) - MetadataBytes(bytes);
  CheckPictureArea(cinfo->image_width, cinfo->image_height, fileSize, in);
  // A phone photo is stored as the sensor saw it; its Exif orientation says how to show it.
  const int orientation = JpegOrientation(bytes);
  const std::optional<PictureSize> target = PlanZoom(in, cinfo->image_width, cinfo->image_height, orientation);
  int eighths = 8;
  if (target) {
    const bool turned = orientation >= 5 && orientation <= 8;
    eighths = EighthsCovering(cinfo->image_width, cinfo->image_height,
                              turned ? PictureSize{target->height, target->width} : *target);
  }
  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  const long long area = static_cast<long long>(cinfo->image_width) * cinfo->image_height;
  if ((cinfo->progressive_mode || cinfo->arith_code) && area > kFloorAbovePixels &&
      fileSize < area / kPixelsPerByteFloor) {
    throw PictureError(PictureFailure::TooFewBytes, name, {fileSize, cinfo->image_width, cinfo->image_height});
  }
  // Only a picture at 1:1 is cut; the cut is made in stored pixels and turned upright after.
  const int storedWidth = static_cast<int>(cinfo->image_width), storedHeight = static_cast<int>(cinfo->image_height);
  const std::optional<Cut> cut =
      eighths == 8 ? CutFor(StoredNeeded(in.needed, orientation, storedWidth, storedHeight), storedWidth, storedHeight)
                   : std::nullopt;
  if (!cut && !cinfo->progressive_mode && !cinfo->arith_code && area > kCheckFirstAbovePixels && fileSize * 8 < area) {
    Decoder check;
    if (!CodedDataIsWhole(check, setSource, cmyk)) {
      Refuse(name, check);
    }
    // The real reading starts from the file's beginning again.
    jpeg_destroy_decompress(cinfo);
    d.budget = ScanBudget{};
    d.budget.progress.progress_monitor = Monitor;
    if (!ReadHeader(d, setSource)) fail();
  }
  SetOutput(cinfo, cmyk, eighths);
  if (cut) cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
  if (!Guarded(d, [&] { jpeg_start_decompress(cinfo); })) fail();
  // A progressive file has read all its scans by now. Each coefficient must have been sent
  // to full precision: a file that stops between scans would otherwise decode to a blurred
  // picture without any warning.
  if (cinfo->progressive_mode) {
    for (int c = 0; c < cinfo->num_components; ++c) {
      for (int k = 0; k < DCTSIZE2; ++k) {
        if (cinfo->coef_bits[c][k] != 0) {
          std::snprintf(d.err.message, sizeof d.err.message, "the progressive scans end before the picture is complete");
          fail();
        }
      }
    }
  }
  DecodedPicture out;
  out.wholeSize = {static_cast<int>(cinfo->image_width), static_cast<int>(cinfo->image_height)};
  if (cut) {
    Pixels pixels(static_cast<std::size_t>(cut->keep.width) * cut->keep.height);
    std::vector<unsigned char> row;
    if (!Guarded(d, [&] { ReadCutRows(cinfo, *cut, pixels.data(), cmyk, row); })) fail();
    // The rows below the cut are never decoded.
    jpeg_abort_decompress(cinfo);
    out.picture = Oriented(std::make_shared<const Picture>(cut->keep.width, cut->keep.height, std::move(pixels)), orientation);
    const PictureRect& k = cut->keep;
    const PictureRect upright =
        Spanning(UprightPoint({k.x, k.y}, orientation, storedWidth, storedHeight),
                 UprightPoint({k.x + k.width - 1, k.y + k.height - 1}, orientation, storedWidth, storedHeight));
    out.originX = upright.x;
    out.originY = upright.y;
    if (orientation >= 5 && orientation <= 8) out.wholeSize = {storedHeight, storedWidth};
    return out;
  }
  const int width = static_cast<int>(cinfo->output_width);
  const int height = static_cast<int>(cinfo->output_height);
  Pixels pixels(static_cast<std::size_t>(width) * height);
  std::vector<unsigned char> cmykRow(cmyk ? static_cast<std::size_t>(width) * 4 : 0);
  bool rowsRead = false;
  {
    // The pages of a large picture are faulted in on a second core while the rows are decoded.
    const Prefault prefault(pixels.data(), pixels.size() * sizeof(Color));
    rowsRead = Guarded(d, [&] { ReadRows(cinfo, pixels.data(), cmyk, cmykRow.data()); });
  }
  if (!rowsRead || !Guarded(d, [&] { jpeg_finish_decompress(cinfo); })) fail();
  const PicturePtr stored = std::make_shared<const Picture>(width, height, std::move(pixels));
  const PictureSize whole = orientation >= 5 && orientation <= 8 ? PictureSize{out.wholeSize.height, out.wholeSize.width}
                                                                  : out.wholeSize;
  out = Upright(stored, orientation);
  out.wholeSize = whole;
  return out;
}

}  // namespace tarvel
