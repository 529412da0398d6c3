// The generators of the skin's sheets, one file each, in the order a build runs them
// (skin/ComposeSkin.cpp). Each reads the request, the templates and the sheets drawn before
// it, and draws its own sheets.
#pragma once

#include <functional>

#include "core/BuildObserver.h"
#include "core/SkinRequest.h"
#include "core/SkinSheets.h"
#include "core/TextFont.h"

namespace tarvel {

// Told of the steps a generator passes inside itself.
using StepReport = std::function<void(BuildStep)>;

// main.bmp's background: the 275 x 116 piece of the picture at the crop offset with the
// raised window edge (two rings), the raised song-title display, the sunken visualisation
// area and, in the sunken style, the position bar's groove; committed.
void DrawMainBackground(const SkinRequest& request, SkinSheets& sheets);

// The equalizer background: the 116 rows of the picture directly below the main window,
// with a raised double frame; committed, ready for the name.
void DrawEqualizerBackground(const SkinRequest& request, SkinSheets& sheets);

// titlebar.bmp, and the skin name in the top strips of the main and equalizer backgrounds.
// The name is printed white over a black shadow on the name mask, which then serves as a
// template: the name is raised into rows 0 to 13 of both backgrounds, which are committed.
// The bars and buttons of the sheet are cut from the main background (the shade-mode bars
// before the name is added, the title bars after) and embossed from the TitleBar template.
void DrawTitleBar(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates);

// eqmain.bmp. The equalizer's sprites are cut from the named equalizer background below the
// window and embossed from the Equalizer template, the slider bars pasted from the EqualizerSliders template. Reports
// EqualizerSprites once the sprites are cut.
void DrawEqualizer(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates,
                   const StepReport& report);

// posbar.bmp: the position bar's track cut from the main background, and its knob, the
// track's first columns raised and sunken.
void DrawPositionBar(const SkinRequest& request, SkinSheets& sheets);

// volume.bmp: the 28 volume frames cut from the main background, each with the bevelled box
// that serves as the knob.
void DrawVolume(const SkinRequest& request, SkinSheets& sheets);

// cbuttons.bmp: the five transport buttons and the eject button, normal and pressed, each
// face cut from the main background where the button sits and embossed from the ControlButtons template.
void DrawControlButtons(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates);

// shufrep.bmp: the repeat and shuffle buttons in four faces each and the EQ/PL button pair in
// four faces, cut from the main background where the buttons sit and embossed from the
// template of the chosen style (ShuffleRepeatOne or ShuffleRepeatTwo).
void DrawShuffleRepeat(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates);

// monoster.bmp: the stereo and mono indicators, lit (top row, symbols embossed from template
// 104) and unlit (bottom row, plain background).
void DrawMonoStereo(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates);

// balance.bmp: 28 identical track frames cut from the main background under the balance
// slider, and the pressed (sunken) and released (raised) knob.
void DrawBalance(const SkinRequest& request, SkinSheets& sheets);

// pledit.bmp. Every piece is cut straight from the picture, from where it would sit in a
// 275 x 116 playlist window laid over the picture 232 rows below the crop offset, then
// the Playlist template is embossed over the whole sheet. Reports PlaylistFrame, PlaylistTiles and
// PlaylistMenus as the three groups of pieces are cut.
void DrawPlaylist(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates,
                  const StepReport& report);

// numbers.bmp: a two-colour sheet whose background is the average colour of the main
// background under the time display and whose foreground contrasts with it
// (skin/DigitColors.h). The time colon is then painted into the main background's drawing
// layer in the digits' foreground colour.
void DrawNumbers(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates);

// playpaus.bmp: the same rule under the play indicator.
void DrawPlayPause(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates);

// eq_ex.bmp, the equalizer's shade mode: two title-bar faces and four button faces cut
// straight from the picture at the top of the equalizer's region (without the frame and the
// name the equalizer sheet gets), embossed from the EqualizerShade template, whose pure red marks come out
// pure black.
void DrawEqualizerShade(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates);

// text.bmp, the scrolling-title font (155 x 18): every key-green pixel of the TextFont template
// becomes the average colour of the main background inside the song-title display, every
// other pixel that colour's contrasting colour, by the rule of the digits. Players take the
// text background from the space cell, so that cell and the unused ones are plain
// background. Throws when the TextFont template is missing rather than write a font without glyphs.
void DrawTextFont(const SkinRequest& request, SkinSheets& sheets, const SkinTemplates& templates);

}  // namespace tarvel
