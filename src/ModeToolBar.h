// What the two mode tool bars of the title bar show and when their controls work: the drawing tools, the
// pictures and tool tips of every control, the availability rule of the offline bar, the style sheets and the
// language-dependent texts under the action pictures. No widget here; AppWidget applies it.
#pragma once

#include <QString>

namespace ModeToolBar {

// Drawing tools, in button order; exactly one of them is the selected tool of a bar.
enum DrawTool {
    ToolMove = 0,
    ToolTrack = 1,
    ToolPoint = 2,
    ToolLine = 3,
    ToolRectangle = 4,
    ToolCircle = 5,
    ToolPolygon = 6,
};
inline constexpr int kDrawToolCount = 7;
[[nodiscard]] constexpr bool IsDrawTool(int nTool)
{
    return nTool >= 0 && nTool < kDrawToolCount;
}

// Tool buttons in the order of the offline bar; the live bar holds the first kLiveButtonCount of them.
enum Button {
    ButtonMove = ToolMove,
    ButtonTrack = ToolTrack,
    ButtonPoint = ToolPoint,
    ButtonLine = ToolLine,
    ButtonRectangle = ToolRectangle,
    ButtonCircle = ToolCircle,
    ButtonPolygon = ToolPolygon,
    ButtonEnlarge,
    ButtonZoomout,
    ButtonTurn,
    ButtonMirrorHorizontal,
    ButtonMirrorVertically,
    ButtonSave,
    ButtonSaveAs,
};
inline constexpr int kLiveButtonCount = ButtonZoomout + 1;
inline constexpr int kOfflineButtonCount = ButtonSaveAs + 1;

// Picture-and-text labels that act on a press.
enum Action {
    ActionContrast,
    ActionExportCsv,
    ActionExportReport,
    Action3DView,
};

struct ControlLook {
    const char* sToolTip;            // source text, translated in the AppWidget context
    const char* sPicture;            // while the control works
    const char* sUnavailablePicture; // while it does not
};

[[nodiscard]] const ControlLook& ButtonLook(Button eButton);
[[nodiscard]] const ControlLook& ActionLook(Action eAction);
// The control's tool tip in the current language.
[[nodiscard]] QString ToolTip(const ControlLook& look);

// Whether an offline button works: nothing while the bar is disabled; with a video shown only the view
// tools (zoom, turn, mirrors) do, since a video has no shapes to draw and nothing to save.
[[nodiscard]] bool IsOfflineButtonAvailable(Button eButton, bool bIsEnable, bool bIsVideo);
// The offline action labels (compare, CSV, report, 3D) work only on a shown photo.
[[nodiscard]] bool IsOfflineActionAvailable(bool bIsEnable, bool bIsVideo);

// The text under an action's picture: the translated text in the two Chinese languages, a short Latin
// label in the others (the report label is translated in every language).
[[nodiscard]] QString ActionText(Action eAction, int nLanguageId);

// Style of a tool button. Its disabled look is the selection colour while the bar is enabled, so the
// selected drawing tool (the disabled one) shows selected; plain while the whole bar is off.
[[nodiscard]] QString ToolButtonStyle(bool bIsEnable);
// Style of an action's text: white while the action works, grey while it does not.
[[nodiscard]] QString ActionTextStyle(bool bIsAvailable);

} // namespace ModeToolBar
