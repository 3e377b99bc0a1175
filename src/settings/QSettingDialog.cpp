#include "QSettingDialog.h"

#include "QMeasureMenuDialog.h"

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

    m_pMeasureMenuDialog = new QMeasureMenuDialog(this);
    connect(m_pMeasureMenuDialog, &QMeasureMenuDialog::signal_setOpenMenuItemDialogFlag, this,
            &QSettingDialog::slot_setOpenMenuItemDialogFlag);
    connect(m_pMeasureMenuDialog, &QMeasureMenuDialog::signal_setDistance, this, &QSettingDialog::slot_setDistance);
    connect(m_pMeasureMenuDialog, &QMeasureMenuDialog::signal_setAtmosphericTemp, this,
            &QSettingDialog::slot_setAtmosphericTemp);
    connect(m_pMeasureMenuDialog, &QMeasureMenuDialog::signal_setEmissivity, this,
            &QSettingDialog::slot_setEmissivity);
    connect(m_pMeasureMenuDialog, &QMeasureMenuDialog::signal_setEmissivityId, this,
            &QSettingDialog::slot_setEmissivityId);
    connect(m_pMeasureMenuDialog, &QMeasureMenuDialog::signal_setEmissivityByCustom, this,
            &QSettingDialog::slot_setEmissivityByCustom);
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
    if (m_pMeasureMenuDialog->isVisible())
        m_pMeasureMenuDialog->CloseMenu();
    m_bIsMeasureMenuOpen = false;
    return close();
}

void QSettingDialog::slot_setOpenMenuItemDialogFlag(bool bFlag)
{
    m_bIsMeasureMenuOpen = bFlag;
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    show();
}

void QSettingDialog::slot_setDistance(float fDistance)
{
    emit signal_setDistance(fDistance);
}

void QSettingDialog::slot_setAtmosphericTemp(float fAtmosphericTemp)
{
    emit signal_setAtmosphericTemp(fAtmosphericTemp);
}

void QSettingDialog::slot_setEmissivity(float fEmissivity)
{
    emit signal_setEmissivity(fEmissivity);
}

void QSettingDialog::slot_setEmissivityId(int nEmissivityId)
{
    emit signal_setEmissivityId(nEmissivityId);
}

void QSettingDialog::slot_setEmissivityByCustom(float fEmissivityByCustom)
{
    emit signal_setEmissivityByCustom(fEmissivityByCustom);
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
