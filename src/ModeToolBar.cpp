/*
 * Keeps the looks of the title bar's controls in constant tables and derives tool tips, texts,
 * style sheets and availability from them. The functions keep no state: what they return follows
 * from their arguments, the tables and the translators installed at the time of the call. Table
 * rows are found by enum value, so the enums in the header and the rows here have to change
 * together. Tool tips and action texts are translated on each call, so a caller must ask again
 * after a language change.
 */
#include "ModeToolBar.h"

#include "PublicDefsData.h"

#include <QCoreApplication>

namespace ModeToolBar {

namespace {

// Has to equal the context written out in the tables below: the translation tools collect the
// marked texts by that literal, and a different name here would leave the source text on show.
const char* const kTranslationContext = "AppWidget";

// Joins adjacent string literals at compile time, so the argument has to be a literal too.
#define ICON(file) ":/icon/image/icon/" file

// Indexed by Button, so a row's place is its meaning: ButtonEnlarge is 7 and takes the eighth row.
// A row too few would still compile and leave null pointers at the end.
const ControlLook kButtonLooks[kOfflineButtonCount] = {
    {QT_TRANSLATE_NOOP("AppWidget", "选择"), ICON("move.png"), ICON("title_disable_move.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "鼠标跟随"), ICON("track.png"), ICON("title_disable_track.png")},
    // Named without its suffix; the image reader finds the .png.
    {QT_TRANSLATE_NOOP("AppWidget", "点"), ICON("point.png"), ICON("title_disable_point")},
    {QT_TRANSLATE_NOOP("AppWidget", "线"), ICON("line.png"), ICON("title_disable_line.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "矩形"), ICON("rectangle.png"), ICON("title_disable_rectangle.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "圆"), ICON("circle.png"), ICON("title_disable_circle.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "多边形"), ICON("polygon.png"), ICON("title_disable_polygon.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "放大"), ICON("enlarge.png"), ICON("title_disable_enlarge.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "缩小"), ICON("zoomout.png"), ICON("title_disable_zoomout.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "旋转"), ICON("turn.png"), ICON("title_disable_turn.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "左右镜像"), ICON("flip_horizontal.png"),
     ICON("title_disable_horizontalflip.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "上下镜像"), ICON("flip_vertically.png"), ICON("title_disable_vertically.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "保存"), ICON("save.png"), ICON("title_disable_save.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "另存为"), ICON("saveas.png"), ICON("title_disable_saveas.png")},
};

// Indexed by Action, as are the short labels below, where nullptr marks an action that has none.
const ControlLook kActionLooks[] = {
    {QT_TRANSLATE_NOOP("AppWidget", "对比分析"), ICON("conpal.png"), ICON("title_disable_contrast.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "导出CSV"), ICON("csv.png"), ICON("title_disable_csv.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "导出报告"), ICON("title_exportreport.png"),
     ICON("title_disable_exportreport.png")},
    {QT_TRANSLATE_NOOP("AppWidget", "3D视图"), ICON("title_3D.png"), ICON("title_disable_3D.png")},
};

#undef ICON

// Short labels used outside the Chinese languages, where the translated texts do not fit under the picture.
const char* const kLatinActionTexts[] = {"VS", "CSV", nullptr, "3D"};

const char* const kSelectionColour = "#005FFC";
const char* const kAvailableTextColour = "#FFFFFF";
const char* const kUnavailableTextColour = "#959595";

} // namespace

const ControlLook& ButtonLook(Button eButton)
{
    // The index is not checked, so eButton must be one of the enumerators.
    return kButtonLooks[eButton];
}

const ControlLook& ActionLook(Action eAction)
{
    return kActionLooks[eAction];
}

QString ToolTip(const ControlLook& look)
{
    return QCoreApplication::translate(kTranslationContext, look.sToolTip);
}

bool IsOfflineButtonAvailable(Button eButton, bool bIsEnable, bool bIsVideo)
{
    if (!bIsEnable)
        return false;
    if (!bIsVideo)
        return true;
    // With a video shown, the default branch turns off the drawing tools and both save buttons.
    switch (eButton) {
    case ButtonEnlarge:
    case ButtonZoomout:
    case ButtonTurn:
    case ButtonMirrorHorizontal:
    case ButtonMirrorVertically:
        return true;
    default:
        return false;
    }
}

bool IsOfflineActionAvailable(bool bIsEnable, bool bIsVideo)
{
    return bIsEnable && !bIsVideo;
}

QString ActionText(Action eAction, int nLanguageId)
{
    const char* sLatin = kLatinActionTexts[eAction];
    // In English ActionContrast gives "VS", while ActionExportReport has no short label and falls
    // through to its translated tool tip.
    if (sLatin && !IsChineseLanguage(nLanguageId))
        return QString::fromLatin1(sLatin);
    return ToolTip(ActionLook(eAction));
}

QString ToolButtonStyle(bool bIsEnable)
{
    // Both places of %1 take the selection colour; %2 is that colour too, or transparent when the
    // bar is off.
    return QStringLiteral("QPushButton{background: transparent;border: none;border-radius: 8px;outline: none;}"
                          "QPushButton:hover{background: #3F3F3F;}"
                          "QPushButton:pressed{background: %1;}"
                          "QPushButton:selected{background: %1;}"
                          "QPushButton:disabled{background: %2;}")
        .arg(QLatin1String(kSelectionColour), QLatin1String(bIsEnable ? kSelectionColour : "transparent"));
}

QString ActionTextStyle(bool bIsAvailable)
{
    return QStringLiteral("font-family: MiSans, MiSans;font-weight: 400;font-size: 12px;color: %1;"
                          "line-height: 14px;background: transparent;")
        .arg(QLatin1String(bIsAvailable ? kAvailableTextColour : kUnavailableTextColour));
}

} // namespace ModeToolBar
