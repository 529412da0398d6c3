#include "core/JpegDecode.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <vector>

#include "core/Errors.h"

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

// Adobe's CMYK JPEGs store the inks inverted: 255 means no ink.
Color FromInvertedCmyk(const unsigned char* p) {
  const int k = p[3];
  return ColorOf(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
}

template <typename SetSource>
PicturePtr Decode(SetSource setSource, const std::string& name,
                  void (*checkSize)(long long, long long, const std::string&)) {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnError;
  err.pub.emit_message = OnMessage;
  // Everything that must be released after a longjmp lives outside this frame's locals that
  // are changed after setjmp.
  Pixels pixels;
  std::vector<unsigned char> cmykRow;
  std::string reason;
  if (setjmp(err.jump) != 0) {
    reason = err.message;
    jpeg_destroy_decompress(&cinfo);
    throw PictureError("无法读取图片文件 \"" + name + "\"：文件已截断或已损坏（" + reason + "）");
  }
  jpeg_create_decompress(&cinfo);
  setSource(&cinfo);
  jpeg_read_header(&cinfo, TRUE);
  try {
    checkSize(cinfo.image_width, cinfo.image_height, name);
  } catch (...) {
    jpeg_destroy_decompress(&cinfo);
    throw;
  }
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  // The picture's colour values are red, green, blue and a zero byte in memory order, so
  // libjpeg writes RGBX rows straight into them and only the X byte is cleared afterwards.
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBX;
  jpeg_start_decompress(&cinfo);
  const int width = static_cast<int>(cinfo.output_width);
  const int height = static_cast<int>(cinfo.output_height);
  pixels.resize(static_cast<std::size_t>(width) * height);
  if (cmyk) cmykRow.resize(static_cast<std::size_t>(width) * 4);
  while (cinfo.output_scanline < cinfo.output_height) {
    const int y = static_cast<int>(cinfo.output_scanline);
    Color* out = pixels.data() + static_cast<std::size_t>(y) * width;
    JSAMPROW row = cmyk ? cmykRow.data() : reinterpret_cast<JSAMPROW>(out);
    jpeg_read_scanlines(&cinfo, &row, 1);
    if (cmyk) {
      for (int x = 0; x < width; ++x) out[x] = FromInvertedCmyk(cmykRow.data() + 4 * x);
    } else {
      for (int x = 0; x < width; ++x) out[x] &= 0x00FFFFFF;
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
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
