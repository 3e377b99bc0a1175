/*
 * Runs the settings menu and keeps it on screen while a child popup is open beside it. A press on
 * a row goes to slot_mousePressPos, which toggles a child or runs a modal box. One flag per child
 * says whether it is open: when the menu is hidden, event() reads these flags and either turns the
 * menu into a panel or takes the hide as a closing. The child's own hide signal comes back through
 * ShowPopupFlagged, which makes the menu a popup again at its old place. initSettingMenu must have
 * built the rows before a press or a reset can have an effect.
 */
#include "QSettingDialog.h"

#include "ui_QSettingDialog.h"

#include "AppSettings.h"
#include "MaskLayerDialog.h"
#include "OwnedWindow.h"
#include "PageHostMask.h"
#include "PopupCascade.h"
#include "QAppAboutDialog.h"
#include "QFirmwareUpdateDialog.h"
#include "QMeasureMenuDialog.h"
#include "QSettingGeneralDialog.h"
#include "QSettingMenuItemWidget.h"
#include "QServerUser.h"
#include "ReportModal.h"
#include "TipMessageBox.h"
#include "UpdateServiceSetup.h"

#include <QEvent>
#include <QListWidgetItem>
#include <QPointer>

#include <utility>

using namespace PublicDefsData;

QSettingDialog::QSettingDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::QSettingDialog)
{
    ui->setupUi(this);
    SetPopupFlags();
    setAttribute(Qt::WA_TranslucentBackground);
    // While a chooser runs it stays on screen as a panel, which must not take the focus from that chooser.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ui->listWidgetSettingMenu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listWidgetSettingMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ui->listWidgetSettingMenu, &QSettingListWidget::signal_mousePressPos, this,
            &QSettingDialog::slot_mousePressPos);
    // A press outside the menu and every menu opened from it closes them all.
    new PopupCascade(this, [this] { closeAllDialog(); });

    // Created once and shown again on later openings. The menu is the parent of this dialog and of
    // both choosers, so Qt deletes them with it.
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

    m_pLanguageDialog = new QSettingGeneralDialog(this, QSettingGeneralDialog::LanguageKind);
    connect(m_pLanguageDialog, &QSettingGeneralDialog::signal_resetLanguage, this,
            &QSettingDialog::slot_resetLanguage);
    connect(m_pLanguageDialog, &QSettingGeneralDialog::signal_setOpenMenuItemDialogFlag, this,
            &QSettingDialog::slot_setOpenSetLanguageDialogFlag);

    m_pTemperatureUnitDialog = new QSettingGeneralDialog(this, QSettingGeneralDialog::TemperatureUnitKind);
    connect(m_pTemperatureUnitDialog, &QSettingGeneralDialog::signal_resetTemperatureUnit, this,
            &QSettingDialog::slot_resetTemperatureUnit);
    connect(m_pTemperatureUnitDialog, &QSettingGeneralDialog::signal_setOpenMenuItemDialogFlag, this,
            &QSettingDialog::slot_setOpenSetTemperatureUnitDialogFlag);
}

QSettingDialog::~QSettingDialog()
{
    // Child dialogs and rows go with their Qt parents; the form object has none, so it is deleted
    // by hand.
    delete ui;
}

QString QSettingDialog::ItemName(int nItemId)
{
    switch (nItemId) {
    case ItemMeasureParam:
        return tr("测量参数");
    case ItemSoftwareUpdate:
        return tr("软件更新");
    case ItemFirmwareUpdate:
        return tr("固件更新");
    case ItemLanguage:
        return tr("语言");
    case ItemHelp:
        return tr("使用帮助");
    case ItemTemperatureUnit:
        return tr("温度单位");
    case ItemAbout:
        return tr("关于");
    default:
        return QString();
    }
}

void QSettingDialog::SetUpdateCheckOutcome(const UpdateCheckOutcome& outcome)
{
    m_updateCheck = outcome;
}

// The first matching case wins: no server address, then other missing keys, then a failed check,
// and the version result comes last. With two keys "A" and "B" missing the text names "A, B"; with
// none missing and an empty sFailure, bHasNewVersion alone decides.
QString QSettingDialog::SoftwareUpdateText(bool bHasNewVersion, const QStringList& missingSetup,
                                           const QString& sFailure)
{
    // A check that asked nothing, or got no answer it could read, tells so, never that the program is up to date.
    if (missingSetup.contains(QString::fromLatin1(AppSettings::kServerAddressKey)))
        return tr("未设置更新服务，未检查更新。");
    if (!missingSetup.isEmpty())
        return tr("更新服务的设置不完整，缺少%1，未检查更新。").arg(missingSetup.join(", "));
    if (!sFailure.isEmpty())
        return tr("检查更新失败：%1").arg(sFailure);
    return bHasNewVersion ? tr("当前软件有新版本，请到官网下载最新版本！") : tr("当前软件是最新版本，无需更新！");
}

QSettingListWidget* QSettingDialog::GetList() const
{
    return ui->listWidgetSettingMenu;
}

// Ids 1 to 7 index m_pItems directly, and slot 0 stays unused. An id in range still gives null
// when initSettingMenu added no such row, so callers must test the result.
QSettingMenuItemWidget* QSettingDialog::GetItem(int nItemId) const
{
    if (nItemId < ItemMeasureParam || nItemId > ItemAbout)
        return nullptr;
    return m_pItems[nItemId];
}

void QSettingDialog::SetPopupFlags()
{
    SetFlagsQuietly(OwnedWindow::kPopupFlags);
}

void QSettingDialog::SetFlagsQuietly(Qt::WindowFlags flags)
{
    // Changing the flags of a shown window hides it for a moment; that is no closing of the menu.
    OwnedWindow::SetFlagsQuietly(this, flags, m_bIsChangingFlags);
}

QWidget* QSettingDialog::MainWindowOf() const
{
    return parentWidget();
}

void QSettingDialog::initSettingMenu(int nLanguageId, int nTemperatureUnitId, bool bHasNewVersion,
                                     bool bShowMeasureParam)
{
    m_nLanguageId = nLanguageId;
    m_nTemperatureUnitId = nTemperatureUnitId;
    m_bHasNewVersion = bHasNewVersion;

    // The loop variable is a reference, so the null lands in the array itself. Without it GetItem
    // and changeEvent would reach deleted rows, for instance the measurement row when this call
    // leaves it out.
    for (QSettingMenuItemWidget*& pItem : m_pItems) {
        delete pItem;
        pItem = nullptr;
    }
    ui->listWidgetSettingMenu->clear();

    if (bShowMeasureParam)
        AddItem(ItemMeasureParam, QString(), true, false);
    AddItem(ItemSoftwareUpdate, QString(), false, bHasNewVersion);
    AddItem(ItemLanguage, LanguageName(nLanguageId), true, false);
    AddItem(ItemTemperatureUnit, TemperatureUnitText(nTemperatureUnitId), true, false);
    AddItem(ItemAbout, QString(), false, false);

    // Five rows give 5 * 40 + 20 = 220 pixels, four rows without the measurement entry 180.
    setFixedHeight(ui->listWidgetSettingMenu->count() * kRowHeight + kMenuPadding);
}

// Passing the list to the item's constructor appends the item, so it is already in the list when
// setItemWidget places the row on it.
void QSettingDialog::AddItem(int nItemId, const QString& sValue, bool bShowArrow, bool bShowNewTip)
{
    QListWidget* pList = ui->listWidgetSettingMenu;
    auto* pItem = new QListWidgetItem(QString(), pList);
    auto* pRow = new QSettingMenuItemWidget(pList);
    pRow->SetItemInfo(nItemId, ItemName(nItemId), sValue, bShowArrow, bShowNewTip);
    pItem->setSizeHint(QSize(pRow->width(), kRowHeight));
    pList->setItemWidget(pItem, pRow);
    m_pItems[nItemId] = pRow;
}

void QSettingDialog::CloseMeasureMenu()
{
    if (m_pMeasureMenuDialog->isVisible())
        m_pMeasureMenuDialog->CloseMenu();
    m_bIsMeasureMenuOpen = false;
}

// Closing a visible chooser sends its hide signal at once, so the settings menu has gone through
// ShowPopupFlagged before close() returns. The flag is a reference because both choosers share
// this method.
void QSettingDialog::CloseChooser(QSettingGeneralDialog* pChooser, bool& bOpenFlag)
{
    if (pChooser->isVisible())
        pChooser->close();
    bOpenFlag = false;
}

// Children go first: a flag still set when the menu itself closes would make event() show it again
// as a panel. With the flags cleared, the last close() counts as a real closing and
// signal_setHidden goes out.
bool QSettingDialog::closeAllDialog()
{
    CloseMeasureMenu();
    CloseChooser(m_pLanguageDialog, m_bIsLanguageDialogOpen);
    CloseChooser(m_pTemperatureUnitDialog, m_bIsTemperatureUnitDialogOpen);
    return close();
}

// A press beside the rows finds no item and does nothing. Rows with a child popup first close the
// other children, so that at most one is open; the modal rows leave that to closeAllDialog.
void QSettingDialog::slot_mousePressPos(QPoint pos)
{
    QListWidget* pList = ui->listWidgetSettingMenu;
    QListWidgetItem* pItem = pList->itemAt(pos);
    auto* pRow = pItem ? qobject_cast<QSettingMenuItemWidget*>(pList->itemWidget(pItem)) : nullptr;
    if (!pRow)
        return;

    switch (pRow->GetItemId()) {
    case ItemMeasureParam:
        CloseChooser(m_pLanguageDialog, m_bIsLanguageDialogOpen);
        CloseChooser(m_pTemperatureUnitDialog, m_bIsTemperatureUnitDialogOpen);
        if (m_bIsMeasureMenuOpen) {
            m_bIsMeasureMenuOpen = false;
            m_pMeasureMenuDialog->CloseMenu();
        } else {
            // Set before show(): if opening the child hides the menu, event() must already find
            // the flag, or it would take the hide for a closing.
            m_bIsMeasureMenuOpen = true;
            m_pMeasureMenuDialog->RefreshAtmosphericTemp();
            // Level with the menu's top and to its right: a menu 344 wide at x 100 puts the child
            // at 100 + 344 + 8 = 452.
            const QPoint posMenu = mapToGlobal(QPoint(0, 0));
            m_pMeasureMenuDialog->move(posMenu.x() + width() + kChildGap, posMenu.y());
            m_pMeasureMenuDialog->show();
        }
        break;
    case ItemSoftwareUpdate:
        showSoftwareUpdateTip();
        break;
    case ItemFirmwareUpdate:
        showFirmwareUpdateDialog();
        break;
    case ItemLanguage:
        CloseMeasureMenu();
        CloseChooser(m_pTemperatureUnitDialog, m_bIsTemperatureUnitDialogOpen);
        ToggleChooser(m_pLanguageDialog, m_bIsLanguageDialogOpen, m_nLanguageId);
        break;
    case ItemTemperatureUnit:
        CloseMeasureMenu();
        CloseChooser(m_pLanguageDialog, m_bIsLanguageDialogOpen);
        ToggleChooser(m_pTemperatureUnitDialog, m_bIsTemperatureUnitDialogOpen, m_nTemperatureUnitId);
        break;
    case ItemAbout:
        showAboutDialog();
        break;
    default:
        break;
    }
}

void QSettingDialog::ToggleChooser(QSettingGeneralDialog* pChooser, bool& bOpenFlag, int nCurrentId)
{
    if (bOpenFlag) {
        bOpenFlag = false;
        pChooser->close();
        return;
    }
    bOpenFlag = true;
    // Filled before the move, since filling sets the chooser's height and the position depends on
    // it.
    if (pChooser->GetKind() == QSettingGeneralDialog::LanguageKind)
        pChooser->initLanguageList(nCurrentId);
    else
        pChooser->initTemperatureUnitList(nCurrentId);
    // Bottom edges line up: a menu at y 500 that is 220 high and a chooser 100 high give y = 500 +
    // 220 - 100 = 620, and both end at 720.
    const QPoint posMenu = mapToGlobal(QPoint(0, 0));
    pChooser->move(posMenu.x() + width() + kChildGap, posMenu.y() + height() - pChooser->height());
    pChooser->show();
}

void QSettingDialog::ExecOverMask(QDialog* pDialog)
{
    QPointer<MaskLayerDialog> pMask(PageHostMask::Show(MainWindowOf(), MainWindowOf()));
    // On the screen of the window it belongs to, over its mask: the menu, closed now, may have been shown elsewhere.
    ReportModal::CenterOnOpenerScreen(pDialog, MainWindowOf());
    pDialog->exec();
    // The main window may have taken the mask with it during the modal loop.
    delete pMask;
}

void QSettingDialog::showSoftwareUpdateTip()
{
    closeAllDialog();
    // The box belongs to the main window, which can go while the box runs. The QPointer turns null
    // then, and deleting null does nothing.
    QPointer<TipMessageBox> pTip(new TipMessageBox(MainWindowOf()));
    pTip->setMessageBoxType(TipMessageBox::InfoType);
    // The missing settings are asked for at this moment, while the version result is the one given
    // to the last initSettingMenu.
    pTip->setInfoText(tr("软件更新"),
                      SoftwareUpdateText(m_bHasNewVersion, UpdateServiceSetup::MissingNow(),
                                         QServerUser::FailureText(m_updateCheck)));
    ExecOverMask(pTip);
    delete pTip;
}

void QSettingDialog::showAboutDialog()
{
    closeAllDialog();
    QPointer<QAppAboutDialog> pAbout(new QAppAboutDialog(MainWindowOf()));
    ExecOverMask(pAbout);
    delete pAbout;
}

void QSettingDialog::showFirmwareUpdateDialog()
{
    closeAllDialog();
    delete m_pFirmwareUpdateDialog;
    m_pFirmwareUpdateDialog = new QFirmwareUpdateDialog(MainWindowOf());
    QPointer<QFirmwareUpdateDialog> pWizard(m_pFirmwareUpdateDialog);
    connect(pWizard, &QFirmwareUpdateDialog::signal_startUpgrade, this, &QSettingDialog::slot_startUpgrade);
    connect(pWizard, &QFirmwareUpdateDialog::signal_endUpgrade, this, &QSettingDialog::signal_endUpgrade);

    bool bIsInsert = false;
    QString sCameraName;
    // The receiver fills the arguments through the references, so it has to run before emit
    // returns, as a direct connection does. With nobody connected bIsInsert stays false and the
    // port search decides.
    emit signal_getDeviceInsert(bIsInsert, sCameraName, m_eDeviceType);
    if (bIsInsert && m_eDeviceType == VX340SE) {
        pWizard->setDeviceState(true, VX340SE);
    } else {
        QString sPortName;
        // A camera already in its firmware-update mode shows only as its serial port.
        if (pWizard->FindUpgradePort(&sPortName, 1)) {
            m_eDeviceType = VX340SE;
            pWizard->setDeviceState(true, VX340SE);
        } else {
            pWizard->setDeviceState(false, m_eDeviceType);
        }
    }

    ExecOverMask(pWizard);
    // Cut before the delete, so that nothing the wizard sends while being destroyed reaches this
    // menu; the end is reported below in any case.
    if (pWizard)
        disconnect(pWizard, nullptr, this, nullptr);
    delete pWizard;
    // The camera slots test this pointer, so it must not outlive the wizard.
    m_pFirmwareUpdateDialog = nullptr;
    // Whatever the wizard asked for and was not sent stays unsent.
    emit signal_endUpgrade();
}

bool QSettingDialog::event(QEvent* event)
{
    // Hides caused by a change of window flags are passed over; without that test the
    // SetFlagsQuietly call below would bring this code back into itself.
    if (event->type() == QEvent::Hide && !m_bIsChangingFlags) {
        // While the program closes, the menu that is closed stays closed.
        if (!g_bAppClosing && (m_bIsMeasureMenuOpen || m_bIsLanguageDialogOpen || m_bIsTemperatureUnitDialogOpen)) {
            // Stay on screen beside the open popup. As a panel the window manager places it, and a loaded one may
            // place it elsewhere (at the screen's corner), which Qt takes for its place: the menu comes back as a
            // popup where it was put.
            m_popupPlace = pos();
            SetFlagsQuietly(OwnedWindow::kPanelFlags);
            show();
        } else {
            // A real closing: a place kept from this opening could otherwise move the menu during
            // a later one. The popup flags return here because the menu may have been a panel.
            m_popupPlace.reset();
            SetPopupFlags();
            emit signal_setHidden();
        }
    }
    return QWidget::event(event);
}

void QSettingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("QSettingDialog"));
        // Rows that initSettingMenu left out are null and skipped. The names alone are redone; the
        // values keep the text they were given.
        for (QSettingMenuItemWidget* pItem : m_pItems) {
            if (pItem)
                pItem->SetItemName(ItemName(pItem->GetItemId()));
        }
    }
    QWidget::changeEvent(event);
}

void QSettingDialog::mousePressEvent(QMouseEvent* event)
{
    // The press that closes the popup must not reach the widget below it.
    setAttribute(Qt::WA_NoMouseReplay);
    QWidget::mousePressEvent(event);
}

// Reached when a child reports its state, for the choosers a hide with bFlag false. The flag is
// stored before the early return, so it is right even while the program closes.
void QSettingDialog::ShowPopupFlagged(bool& bOpenFlag, bool bFlag)
{
    bOpenFlag = bFlag;
    // A child closed while the program closes brings the menu back no more.
    if (g_bAppClosing)
        return;
    SetPopupFlags();
    // The place is used once: exchange empties it, so a later call leaves the menu where it is.
    if (m_popupPlace)
        move(*std::exchange(m_popupPlace, std::nullopt));
    ui->listWidgetSettingMenu->clearSelection();
    show();
}

void QSettingDialog::slot_setOpenMenuItemDialogFlag(bool bFlag)
{
    ShowPopupFlagged(m_bIsMeasureMenuOpen, bFlag);
}

void QSettingDialog::slot_setOpenSetLanguageDialogFlag(bool bFlag)
{
    ShowPopupFlagged(m_bIsLanguageDialogOpen, bFlag);
}

void QSettingDialog::slot_setOpenSetTemperatureUnitDialogFlag(bool bFlag)
{
    ShowPopupFlagged(m_bIsTemperatureUnitDialogOpen, bFlag);
}

void QSettingDialog::slot_resetLanguage(int nLanguageId)
{
    // The language row itself, whichever row the list has as current.
    QSettingMenuItemWidget* pRow = m_pItems[ItemLanguage];
    if (!pRow)
        return;
    // The chooser sends its choice before it closes, so the flag is already cleared when its hide
    // arrives.
    m_bIsLanguageDialogOpen = false;
    pRow->SetItemValue(LanguageName(nLanguageId));
    m_nLanguageId = nLanguageId;
    emit signal_resetLanguage(nLanguageId);
}

// Same order as slot_resetLanguage: flag, row text and stored id are up to date before the signal
// goes out.
void QSettingDialog::slot_resetTemperatureUnit(int nTemperatureUnitId)
{
    QSettingMenuItemWidget* pRow = m_pItems[ItemTemperatureUnit];
    if (!pRow)
        return;
    m_bIsTemperatureUnitDialogOpen = false;
    pRow->SetItemValue(TemperatureUnitText(nTemperatureUnitId));
    m_nTemperatureUnitId = nTemperatureUnitId;
    emit signal_resetTemperatureUnit(nTemperatureUnitId);
}

// Like the four slots below, hands the value on unchanged and keeps no copy.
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

// The type is stored even without an open wizard. An open one is told of a camera only if it is a
// VX340SE: another type plugged in arrives as false, together with its type.
void QSettingDialog::slot_setCameraStatus(bool bIsInsert, QString, PublicDefsData::DeviceType eDeviceType)
{
    m_eDeviceType = eDeviceType;
    if (m_pFirmwareUpdateDialog)
        m_pFirmwareUpdateDialog->setDeviceState(bIsInsert && eDeviceType == VX340SE, eDeviceType);
}

// Unlike slot_setCameraStatus, changes nothing without an open wizard. The type becomes VX340SE
// even when bIsInsert is false.
void QSettingDialog::slot_setCameraStatusByVX340SE(bool bIsInsert)
{
    if (!m_pFirmwareUpdateDialog)
        return;
    m_eDeviceType = VX340SE;
    m_pFirmwareUpdateDialog->setDeviceState(bIsInsert, VX340SE);
}

// Sends the type last stored, which the camera slots may have changed since the wizard opened.
void QSettingDialog::slot_startUpgrade()
{
    emit signal_startUpgrade(m_eDeviceType);
}
