/*
 * Offers two choices in a popup list and turns a click into a signal by row number, then closes.
 * The constructor leaves the list empty, so InitSaveItems has to run before there is anything to
 * choose.
 */
#include "QEditorSaveDialog.h"

#include "QEditorSaveItemWidget.h"
#include "ui_QEditorSaveDialog.h"

QEditorSaveDialog::QEditorSaveDialog(QWidget* parent)
    : QReportPopupDialog(parent)
    , ui(new Ui::QEditorSaveDialog)
{
    ui->setupUi(this);
    ui->listWidgetEditorSave->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QEditorSaveDialog::~QEditorSaveDialog()
{
    delete ui;
}

void QEditorSaveDialog::InitSaveItems()
{
    ui->listWidgetEditorSave->clear();
    // The order is tied to the click slot, which reads row 0 as report and row 1 as template.
    for (const QString& sText : {tr("另存为报告"), tr("另存为模板")}) {
        auto* pItem = new QListWidgetItem(QString(), ui->listWidgetEditorSave);
        pItem->setSizeHint(QSize(0, kRowHeight));
        auto* pRow = new QEditorSaveItemWidget(ui->listWidgetEditorSave);
        pRow->SetText(sText);
        ui->listWidgetEditorSave->setItemWidget(pItem, pRow);
    }
}

void QEditorSaveDialog::on_listWidgetEditorSave_itemClicked(QListWidgetItem* item)
{
    const int nRow = ui->listWidgetEditorSave->row(item);
    if (nRow == 0)
        emit signal_setSaveAsReport();
    else if (nRow == 1)
        emit signal_setSaveAsTemplate();
    close();
}
