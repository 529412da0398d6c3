#include "core/JpegDecode.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <vector>

#include "core/Errors.h"
#include "core/Translate.h"

namespace tarvel {

namespace {

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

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
  jpeg_progress_mgr progress{};
  Decoder() {
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    progress.progress_monitor = CheckArithmeticEnd;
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

template <typename SetSource>
PicturePtr Decode(SetSource setSource, const std::string& name,
                  void (*checkSize)(long long, long long, const std::string&)) {
  Decoder d;
  auto fail = [&] {
    throw PictureError(
        msg::CannotReadPicture(name, Fill(Translate("Picture", "文件已截断或已损坏（%1）"), {d.err.message})));
  };
  j_decompress_ptr cinfo = &d.cinfo;
  if (!Guarded(d, [&] {
        jpeg_create_decompress(cinfo);
        cinfo->progress = &d.progress;
        setSource(cinfo);
        jpeg_read_header(cinfo, TRUE);
      })) {
    fail();
  }
  checkSize(cinfo->image_width, cinfo->image_height, name);
  const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
  // The picture's colour values are red, green, blue and a zero byte in memory order, so
  // libjpeg writes RGBX rows straight into them and only the X byte is cleared afterwards.
  cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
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
  return std::make_shared<const Picture>(width, height, std::move(pixels));
}

}  // namespace

PicturePtr DecodeJpegFile(std::FILE* file, const std::string& name,
                          void (*checkSize)(long long, long long, const std::string&)) {
  return Decode([file](j_decompress_ptr cinfo) { jpeg_stdio_src(cinfo, file); }, name, checkSize);
}

PicturePtr DecodeJpegBytes(std::span<const unsigned char> bytes, const std::string& name,
                           void (*checkSize)(long long, long long, const std::string&)) {
  return Decode(
      [bytes](j_decompress_ptr cinfo) {
        jpeg_mem_src(cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
      },
      name, checkSize);
}

}  // namespace tarvel
