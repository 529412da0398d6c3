// The failures of the libraries in words. core, skin, player and preview report what failed
// as typed values (core/Errors.h, core/OutputFile.h, core/FolderName.h, player/SkinFiles.h)
// and make no text in the interface language; the command line and the desktop tool turn
// them into the messages the user reads here, through one catalogue (messages/Translate.h).
// Every text is in the interface language (messages/Language.h).
#pragma once

#include <exception>
#include <string>

#include "core/Errors.h"
#include "core/FolderName.h"
#include "core/OutputFile.h"
#include "player/SkinFiles.h"

namespace tarvel {

enum class MessageIcon { None, Warning, Error };

// A message box: text, icon and title (the application title when none is given).
struct Message {
  std::string text;
  MessageIcon icon = MessageIcon::None;
  std::string title;
};

// Why a picture cannot be read, as the message states it after the file's name.
std::string PictureFailureReason(const PictureError& e);
// A picture that cannot be read: the file and the reason.
std::string MessageOf(const PictureError& e);

// The message of a build failure.
std::string MessageOf(const BuildError& e);
std::string FailureMessage(BuildFailure failure, const std::string& subject, const std::string& reason);
// A build failure as the message box shows it: a refused request is a warning, a build that
// could not be completed an error under the title "错误".
Message BuildMessage(const BuildError& e);

// A skin that cannot be read; the message names its path.
std::string MessageOf(const SkinReadError& e);

// Why an output file may not be written, the reason alone (the caller names the file).
std::string MessageOf(const OutputRefused& e);

// The rule a folder name breaks, as the message states it; empty for a valid name.
std::string FolderNameRuleText(FolderNameRule rule);

// Any failure in words: the typed failures above through their messages, any other exception
// by its own description.
std::string FailureText(const std::exception& e);

// The texts of the build, in the interface language.
namespace msg {
// The picture must be wider than 277 and taller than 346 pixels (the frame the main window is
// cut from); this text states exactly that.
std::string TooSmall();
std::string LocateSkins();
std::string EnterName();
std::string Saved();
std::string ErrorTitle();
std::string OutOfMemory();
// A picture file that cannot be read, with the reason.
std::string CannotReadPicture(const std::string& file, const std::string& reason);
// A picture refused when it is loaded because it does not fill the frame.
std::string PictureTooSmall(const std::string& file, int width, int height);
std::string FolderExists(const std::string& folder);
// A skin whose name differs from folder's only in case: one folder where skins are mostly used.
std::string FolderExistsInOtherCase(const std::string& folder, const std::string& existing);
std::string BadFolderName(const std::string& folder);
std::string CannotWrite(const std::string& folder, const std::string& reason);
std::string ArchiveFailed(const std::string& file, const std::string& reason);
std::string Unexpected(const std::string& reason);
}  // namespace msg

}  // namespace tarvel
