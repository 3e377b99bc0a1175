// The dimming mask that a popup of the settings menu lays over the page host while its modal box runs: the
// host's width, its height plus the title bar's 72 pixels, from 72 pixels above the host's top-left corner.
#pragma once

class MaskLayerDialog;
class QWidget;

namespace PageHostMask {

constexpr int kTitleBarHeight = 72;

// A shown mask with the given parent, placed over pHost; the caller deletes it.
MaskLayerDialog* Show(QWidget* pHost, QWidget* pParent);

} // namespace PageHostMask
