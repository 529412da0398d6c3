// What a picture file says about itself before any pixel is decoded that its format's library
// does not say for us: its format (from the first bytes, never from the file name), and the
// orientation its Exif data asks for.
//
// Formats: BMP ("BM"), JPEG (FF D8 FF), PNG (the 8-byte signature), GIF ("GIF87a",
// "GIF89a"), WebP (a RIFF file of form "WEBP") and TIFF ("II*\0", "MM\0*"; not BigTIFF).
//
// Orientation is the Exif tag 274 (1 to 8; 1 is upright) of the first image directory of a
// TIFF structure: a JPEG's APP1 "Exif" segment, a PNG's eXIf chunk, a WebP's EXIF chunk (each
// found by its format's library, except JPEG's, walked here), or a TIFF's own first
// directory. Anything missing, damaged or out of range counts as 1.
#pragma once

#include <cstdint>
#include <span>

namespace tarvel {

enum class PictureFormat { Unknown, Bmp, Jpeg, Png, Gif, WebP, Tiff };

// The format the first bytes of a file announce.
PictureFormat SniffFormat(std::span<const unsigned char> head);

// The Exif orientation of a JPEG file: the APP1 "Exif" segments before the first scan.
int JpegOrientation(std::span<const unsigned char> file);

// The orientation tag of the first directory of Exif data: a TIFF structure, after the
// "Exif\0\0" that introduces it in a JPEG or not.
int ExifOrientation(std::span<const unsigned char> exif);

}  // namespace tarvel
