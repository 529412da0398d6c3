// Making the controls the windows are built from, each named for the window tables and placed
// at absolute geometry: the skinned frame, panels and close button of the interface skin kit,
// and plain labels. Panels are drawn beneath the controls they surround.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

namespace tarvel {

namespace uikit {
class SkinnedButton;
class SkinnedFrame;
class SkinnedPanel;
}  // namespace uikit

// The interior colour of the panels: the window body colour of the default interface skin.
inline constexpr QRgb kPanelColor = 0xd9dce2;  // (217, 220, 226)

// A secondary window: object name, caption and size, borderless (its frame is drawn by
// SkinnedFrame); it is deleted when closed, so that the next opening loads it afresh.
void SetUpWindow(QWidget* window, const char* name, const QString& caption, int width, int height);

// The skinned frame covering the whole window, created before the window's other controls so
// that it lies beneath them. A fixed-size window has no maximise button and no resize zones.
uikit::SkinnedFrame* MakeFrame(QWidget* window, const QString& caption, bool resizable);
uikit::SkinnedPanel* MakePanel(QWidget* parent, const char* name, const QRect& geometry);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
// A check box with its text beside the box (a click on the text toggles it too) and the
// one-sentence explanation of the option as its tool tip.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, const QString& explanation,
                        const QRect& geometry);
// A tool tip of a sentence or more, as rich text so that it is shown wrapped at a reading
// width (line breaks kept) instead of as one line across the screen.
QString WrappedTip(const QString& text);

// The skinned button "关闭", named closeButton, that closes its window; moving over the
// window's frame returns it to its normal look.
uikit::SkinnedButton* MakeCloseButton(QWidget* window, uikit::SkinnedFrame* frame, const QRect& geometry);

// The load step of a secondary window: the installed interface skin applied to its frame,
// panels and button. A control that cannot draw abandons the rest, with a warning.
void ApplyInstalledSkin(QWidget* window);

}  // namespace tarvel
