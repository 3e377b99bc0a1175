#include "QSettingDialog.h"

#include <QEvent>

namespace {
// Rows the menu always has: software update, language, unit and about.
constexpr int kFixedRowCount = 4;
} // namespace

QSettingDialog::QSettingDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kMenuWidth, kFixedRowCount * kRowHeight + kMenuPadding);
}

void QSettingDialog::initSettingMenu(int nLanguageId, int nTemperatureUnitId, bool bHasNewVersion,
                                     bool bShowMeasureParam)
{
    m_nLanguageId = nLanguageId;
    m_nTemperatureUnitId = nTemperatureUnitId;
    m_bHasNewVersion = bHasNewVersion;
    const int nRowCount = kFixedRowCount + (bShowMeasureParam ? 1 : 0);
    setFixedHeight(nRowCount * kRowHeight + kMenuPadding);
}

bool QSettingDialog::closeAllDialog()
{
    return close();
}

void QSettingDialog::slot_setCameraStatus(bool, QString, PublicDefsData::DeviceType eDeviceType)
{
    m_eDeviceType = eDeviceType;
}

void QSettingDialog::slot_setCameraStatusByVX340SE(bool)
{
    m_eDeviceType = PublicDefsData::VX340SE;
}

bool QSettingDialog::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Hide)
        emit signal_setHidden();
    return QDialog::event(pEvent);
}

void QSettingDialog::mousePressEvent(QMouseEvent* pEvent)
{
    // The press that closes the popup must not reach the widget below it.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(pEvent);
}
