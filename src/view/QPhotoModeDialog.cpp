#include "QPhotoModeDialog.h"

#include <QEvent>

#include "PhotoModeRows.h"
#include "QPhotoModeItemWidget.h"
#include "RoundedRegion.h"
#include "ScreenChangeWatch.h"
#include "ui_QPhotoModeDialog.h"

namespace {
constexpr qreal kCornerRadius = 8; // the panel's border radius
} // namespace

QPhotoModeDialog::QPhotoModeDialog(QWidget* parent) : QDialog(parent), ui(new Ui::QPhotoModeDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(width()); // the height follows the rows
    setMask(RoundedRegion(rect(), kCornerRadius));
    new ScreenChangeWatch(this, [this] { setMask(RoundedRegion(rect(), kCornerRadius)); });
    ui->listWidgetPhotoMode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listWidgetPhotoMode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ui->listWidgetPhotoMode, &QPhotoModeListWidget::signal_mousePressPos, this,
            &QPhotoModeDialog::slot_mousePressPos);
    // Return or Enter on the row the arrow keys marked chooses it, as a press on it does.
    // (Once only: a style that activates rows on a click would activate the pressed row again, the list closed.)
    connect(ui->listWidgetPhotoMode, &QListWidget::itemActivated, this, [this](QListWidgetItem* pItem) {
        if (isVisible())
            ChooseRow(pItem);
    });
}

QPhotoModeDialog::~QPhotoModeDialog()
{
    ClearItems();
    delete ui;
}

void QPhotoModeDialog::ResetPhotoModeList(int ePhotoModeType)
{
    ClearItems();
    ui->listWidgetPhotoMode->clear();
    for (const PhotoModeRows::Row& row : PhotoModeRows::kRows) {
        if (!PhotoModeRows::IsOffered(row, m_bFusedModesOffered))
            continue;
        auto* pItem = new QListWidgetItem(ui->listWidgetPhotoMode);
        auto* pRow = new QPhotoModeItemWidget(ui->listWidgetPhotoMode);
        const bool bIsSelected = row.nType != PhotoModeRows::kCalibration && row.nPhotoMode == ePhotoModeType;
        pRow->SetItemData(row.nType, tr(row.pText), bIsSelected);
        pItem->setSizeHint(pRow->size());
        ui->listWidgetPhotoMode->setItemWidget(pItem, pRow);
        m_rows.append(pRow);
        if (bIsSelected)
            ui->listWidgetPhotoMode->setCurrentItem(pItem);
    }
    FitRows();
    // The keys go to the list from the moment the popup opens: the arrow keys move from the mode in force, and
    // Return or Enter chooses.
    ui->listWidgetPhotoMode->setFocus(Qt::PopupFocusReason);
}

void QPhotoModeDialog::FitRows()
{
    const QMargins margins = ui->widgetPhotoModeMenuItem->layout()->contentsMargins();
    int nHeight = margins.top() + margins.bottom();
    for (const QPhotoModeItemWidget* pRow : qAsConst(m_rows))
        nHeight += pRow->height();
    ui->widgetPhotoModeMenuItem->setFixedHeight(nHeight);
    setFixedHeight(nHeight);
    setMask(RoundedRegion(rect(), kCornerRadius));
}

void QPhotoModeDialog::ClearItems()
{
    QListWidget* pList = ui->listWidgetPhotoMode;
    for (int n = 0; n < pList->count(); ++n) {
        QListWidgetItem* pItem = pList->item(n);
        // Taken from the list first, which would otherwise delete it later itself.
        if (QWidget* pRow = pList->itemWidget(pItem)) {
            pList->removeItemWidget(pItem);
            delete pRow;
        }
    }
    m_rows.clear();
}

void QPhotoModeDialog::slot_mousePressPos(QPoint pos) { ChooseRow(ui->listWidgetPhotoMode->itemAt(pos)); }

void QPhotoModeDialog::ChooseRow(QListWidgetItem* pItem)
{
    auto* pPressed = pItem ? qobject_cast<QPhotoModeItemWidget*>(ui->listWidgetPhotoMode->itemWidget(pItem)) : nullptr;
    const PhotoModeRows::Row* pRow = pPressed ? PhotoModeRows::Find(pPressed->GetType()) : nullptr;
    if (!pRow)
        return;
    const bool bIsCalibration = pRow->nType == PhotoModeRows::kCalibration;
    if (!bIsCalibration) {
        for (QPhotoModeItemWidget* pOther : qAsConst(m_rows))
            if (pOther->GetType() != PhotoModeRows::kCalibration)
                pOther->SetSelected(pOther == pPressed);
    }
    emit signal_setPhotoModeType(static_cast<PublicDefsData::PhotoModeType>(pRow->nPhotoMode));
    // A choice closes the list: open, it would take the user's next click anywhere else only to close, and a
    // click on the camera button would take no photo.
    close();
    if (bIsCalibration)
        emit signal_setPhotoModeByCalibration();
}

bool QPhotoModeDialog::event(QEvent* event)
{
    if (event->type() == QEvent::Hide)
        emit signal_setHidden();
    return QDialog::event(event);
}

void QPhotoModeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        for (QPhotoModeItemWidget* pRow : qAsConst(m_rows))
            if (const PhotoModeRows::Row* pEntry = PhotoModeRows::Find(pRow->GetType()))
                pRow->SetText(tr(pEntry->pText));
    }
    QDialog::changeEvent(event);
}

void QPhotoModeDialog::mousePressEvent(QMouseEvent* event)
{
    // The press outside that closes the popup must not reach the button that opened it.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(event);
}
