/*
 * Fills a list with the texts of one mode and turns a press into the signal that belongs to the
 * row number under it. Rows are known by number alone, so the texts in FillRows, the cases in
 * EmitRowSignal and the flags of SetMenuItemHidden must keep the same order.
 */
#include "QExportReportMenuDialog.h"

#include "ui_QExportReportMenuDialog.h"

#include <QEvent>

QExportReportMenuDialog::QExportReportMenuDialog(QWidget* parent, int nMode)
    : QReportPopupDialog(parent)
    , ui(new Ui::QExportReportMenuDialog)
    , m_nMode(nMode)
{
    ui->setupUi(this);
    HideScrollBars(ui->listWidgetExportReportMenu);
    connect(ui->listWidgetExportReportMenu, &QExportReportListWidget::signal_mousePressPos, this,
            &QExportReportMenuDialog::slot_mousePressPos);
    FillRows();
}

QExportReportMenuDialog::~QExportReportMenuDialog()
{
    delete ui;
}

// Also runs on a language change. The new items start visible, so rows hidden earlier come back
// and the owner has to set its flags again before the next show.
void QExportReportMenuDialog::FillRows()
{
    ui->listWidgetExportReportMenu->clear();
    QStringList texts;
    if (m_nMode == FileMenu)
        texts = QStringList{tr("打开"), tr("复制"), tr("打开文件夹"), tr("重命名"), tr("删除")};
    else if (m_nMode == PageMenu)
        texts = QStringList{tr("上移"), tr("下移"), tr("创建副本"), tr("创建页面"), tr("删除")};
    for (const QString& sText : texts) {
        auto* pItem = new QListWidgetItem(sText, ui->listWidgetExportReportMenu);
        pItem->setSizeHint(QSize(0, kRowHeight));
    }
    FitToRows(kRowCount);
}

int QExportReportMenuDialog::GetMode() const
{
    return m_nMode;
}

void QExportReportMenuDialog::SetMenuItemHidden(bool bRow0, bool bRow1, bool bRow2, bool bRow3, bool bRow4)
{
    const bool hidden[kRowCount] = {bRow0, bRow1, bRow2, bRow3, bRow4};
    int nHidden = 0;
    for (int i = 0; i < kRowCount && i < ui->listWidgetExportReportMenu->count(); ++i) {
        ui->listWidgetExportReportMenu->item(i)->setHidden(hidden[i]);
        nHidden += hidden[i] ? 1 : 0;
    }
    // With the rename row alone hidden, nHidden is 1 and the menu is fitted to 5 - 1 = 4 rows.
    FitToRows(kRowCount - nHidden);
}

void QExportReportMenuDialog::ClearMenuSelection()
{
    ui->listWidgetExportReportMenu->clearSelection();
}

void QExportReportMenuDialog::slot_mousePressPos(QPoint pos)
{
    QListWidgetItem* pItem = ui->listWidgetExportReportMenu->itemAt(pos);
    if (!pItem)
        return;
    // The signal goes out before close, so a directly connected slot has returned by the time the
    // menu is closed here.
    EmitRowSignal(ui->listWidgetExportReportMenu->row(pItem));
    close();
}

void QExportReportMenuDialog::EmitRowSignal(int nRow)
{
    if (m_nMode == FileMenu) {
        switch (nRow) {
        case 0: emit signal_openFile(); break;
        case 1: emit signal_copyFile(); break;
        case 2: emit signal_openFolder(); break;
        case 3: emit signal_renameFile(); break;
        case 4: emit signal_deleteFile(); break;
        default: break;
        }
    } else if (m_nMode == PageMenu) {
        switch (nRow) {
        case 0: emit signal_upFile(); break;
        case 1: emit signal_downFile(); break;
        case 2: emit signal_createACopyFolder(); break;
        case 3: emit signal_createPageFile(); break;
        case 4: emit signal_deleteFile(); break;
        default: break;
        }
    }
}

bool QExportReportMenuDialog::event(QEvent* pEvent)
{
    // Close, hide and a press outside the popup end in this one event type, so the owner's flag
    // needs no other source.
    if (pEvent->type() == QEvent::Hide)
        emit signal_setHidden();
    return QReportPopupDialog::event(pEvent);
}

void QExportReportMenuDialog::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        FillRows();
    QReportPopupDialog::changeEvent(pEvent);
}
