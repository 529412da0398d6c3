// The remembered skins folder: "skinsdoc.skn", two lines ended by carriage return and line
// feed, the drive and the folder. On this platform the drive is the
// root of the volume that holds the folder; only the folder decides where skins are written.
//
// The file lives in the program's folder. Where that folder is not writable (an installed
// program), it lives in the per-user configuration folder instead; reading tries the program
// folder first, except when that folder is not writable, so that a stale copy there cannot
// hide the file that is being kept up to date.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "app/SkinsDoc.h"

namespace tarvel {

inline constexpr const char* kSkinsDocFile = "skinsdoc.skn";

// Reads the file into skins. A missing or unreadable file (not a regular file, or larger than
// kMaxSkinsDocBytes), or one with fewer lines, leaves the missing values as they are. Never
// fails.
void LoadSkinsFolder(SkinsLocation& skins);
// Writes the two values; skipped silently when no place can be written.
void SaveSkinsFolder(const SkinsLocation& skins);

// A remembered folder that is no longer there is forgotten: no skins folder is chosen then, so
// a build asks for one instead of writing somewhere else. Returns the forgotten folder, or the
// empty text when the folder is there (or none was remembered).
std::string ForgetMissingSkinsFolder(SkinsLocation& skins);

// The root of the volume that holds a folder (the location's drive).
QString VolumeRootOf(const QString& folder);

// The places the file is read from, in order.
QStringList SkinsDocCandidates();

// Conversions between the library's native (UTF-8) paths and Qt's.
QString FromNative(const std::string& path);
std::string ToNative(const QString& path);

}  // namespace tarvel
