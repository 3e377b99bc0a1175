/*
 * Lists the template files as tiles and ends with either the blank flag or a copied file record
 * set. The constructor scans the files, hands them to the filler and loads the first batch;
 * further batches follow from the event loop. Scrolling makes the filler build the tiles that have
 * come into view. Both choices end in accept(), so the caller needs IsBlankTemplate() to tell them
 * apart.
 */
#include "QTemplateSelectDialog.h"

#include "QExportFileItemWidget.h"
#include "ReportFileListFiller.h"
#include "ReportFiles.h"
#include "ui_QTemplateSelectDialog.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

namespace {
constexpr int kListSpacing = 24;
} // namespace

QTemplateSelectDialog::QTemplateSelectDialog(QWidget* parent, int, int)
    : QDialog(parent)
    , ui(new Ui::QTemplateSelectDialog)
    , m_pFiller(new ReportFileListFiller(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(ui->listWidgetTemplateSelect->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QTemplateSelectDialog::slot_documentItemLoadingByScrollBar);
    connect(this, &QTemplateSelectDialog::signal_showFilePhoto, this, &QTemplateSelectDialog::slot_showFilePhoto);

    QFileInfoList files;
    // A failed scan and an empty folder look the same to the user: the title is hidden, no loading
    // starts, and the blank report can still be chosen.
    if (!ReportFiles::Scan(TemplateFileKind, files) || files.isEmpty()) {
        ui->labelTemplateSelectTitle2->hide();
        return;
    }
    ui->labelTemplateSelectTitle2->show();
    m_pFiller->SetFiles(files);
    m_pFiller->Reset(ui->listWidgetTemplateSelect, TemplateFileKind, kListSpacing);
    slot_loadingFileNextBatch();
}

QTemplateSelectDialog::~QTemplateSelectDialog()
{
    delete ui;
}

bool QTemplateSelectDialog::IsBlankTemplate() const
{
    return m_bBlank;
}

ReportFileRecord QTemplateSelectDialog::GetSelectedTemplate() const
{
    return m_selected;
}

const QMap<int, ReportFileRecord>& QTemplateSelectDialog::Records() const
{
    return m_pFiller->Records();
}

void QTemplateSelectDialog::on_btnAddNewTemplateBlank_clicked()
{
    m_bBlank = true;
    accept();
}

void QTemplateSelectDialog::on_btnTemplateSelectClose_clicked()
{
    reject();
}

void QTemplateSelectDialog::on_listWidgetTemplateSelect_itemClicked(QListWidgetItem* item)
{
    const auto* pTile = qobject_cast<QExportFileItemWidget*>(ui->listWidgetTemplateSelect->itemWidget(item));
    if (!pTile)
        return;
    // The tile's index is the key into the filler's records; a key without a record leaves the
    // dialog open.
    const auto it = m_pFiller->Records().constFind(pTile->itemIndex());
    if (it == m_pFiller->Records().cend())
        return;
    m_selected = *it;
    accept();
}

void QTemplateSelectDialog::slot_loadingFileNextBatch()
{
    // The zero timer lets pending events run between batches, and the chain ends when LoadBatch()
    // returns false. With this dialog as its context, a pending call is dropped if the dialog is
    // destroyed first.
    if (m_pFiller->LoadBatch())
        QTimer::singleShot(0, this, &QTemplateSelectDialog::slot_loadingFileNextBatch);
}

void QTemplateSelectDialog::slot_documentItemLoadingByScrollBar(int)
{
    // A scroll step that cannot begin a pass is dropped, its signal included.
    if (!m_pFiller->TryBeginPass())
        return;
    m_pFiller->MakeVisibleTiles();
    m_pFiller->EndPass();
    emit signal_showFilePhoto();
}

void QTemplateSelectDialog::slot_showFilePhoto()
{
    m_pFiller->MakeVisibleTiles();
}

void QTemplateSelectDialog::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(pEvent);
}
