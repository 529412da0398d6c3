// Making the controls the windows are built from, each named for the window tables and placed
// at absolute geometry: the skinned frame, panels and close button of the interface skin kit,
// and plain labels. Panels are drawn beneath the controls they surround.
#pragma once

#include <QRect>
#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

namespace tarvel {

namespace uikit {
class ctrl_Panel;
class ctrl_SkinableButton;
class ctrl_SkinableForm;
}  // namespace uikit

// The design values of the windows' frames, panels and buttons: the window body colour and the
// dark text of the default interface skin, so that the windows that load their skin themselves
// match the main window, which takes these from the skin's "Settings.ini".
inline constexpr int kFormBackColor = 14867673;  // (217, 220, 226)
inline constexpr int kCaptionTop = 120;          // twips: 8 px below the caption's top
inline constexpr int kTextColor = 2498074;       // (26, 30, 38)

// A secondary window: object name, caption and size, borderless (its frame is drawn by
// ctrl_SkinableForm); it is deleted when closed, so that the next opening loads it afresh.
void SetUpWindow(QWidget* window, const char* name, const QString& caption, int width, int height);

// The skinned frame covering the whole window, created before the window's other controls so
// that it lies beneath them. A fixed-size window has no maximise button and no resize zones.
uikit::ctrl_SkinableForm* MakeFrame(QWidget* window, const QString& caption, bool resizable);
uikit::ctrl_Panel* MakePanel(QWidget* parent, const char* name, const QRect& geometry);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
// The skinnable button "关闭", Command1, that closes its window; moving over the window's frame
// returns it to its normal look.
uikit::ctrl_SkinableButton* MakeCloseButton(QWidget* window, uikit::ctrl_SkinableForm* frame,
                                            const QRect& geometry);

// The load step of a window that skins itself: LoadSkin on the frame with the window as host,
// then each panel and the button take the frame's skin folder and draw. A control that cannot
// load its images abandons the rest, without a message.
void ApplyFormSkin(QWidget* window, uikit::ctrl_SkinableForm* frame,
                   std::initializer_list<uikit::ctrl_Panel*> panels, uikit::ctrl_SkinableButton* button);

}  // namespace tarvel
