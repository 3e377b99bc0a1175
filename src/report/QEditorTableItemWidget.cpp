/*
 * Wraps one report table in a widget that stays while the table inside it is replaced: SetTable
 * makes the inner table, and the other calls pass rows, column visibility, size and stored JSON on
 * to it. Until SetTable has run there is no table, so rows, visibility and JSON handed over
 * earlier are dropped, while a size is kept for the table to come. The kind number given to
 * SetTable is what a language change uses to look up fresh texts.
 */
#include "QEditorTableItemWidget.h"

#include "QEditorTableWidget.h"
#include "ReportTableRows.h"
#include "ui_QEditorTableItemWidget.h"

#include <QEvent>

using namespace ReportTableRows;

QEditorTableItemWidget::QEditorTableItemWidget(int nWidth, int nHeight, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QEditorTableItemWidget)
    , m_nWidth(nWidth)
    , m_nHeight(nHeight)
{
    ui->setupUi(this);
    setWindowTitle(tr("QEditorTableItemWidget"));
}

QEditorTableItemWidget::~QEditorTableItemWidget()
{
    delete ui;
}

QString QEditorTableItemWidget::KindTitle(int nKind)
{
    switch (nKind) {
    case TemperatureTable: return tr("温度信息");
    case AmbientTable: return tr("环境参数");
    case DeviceTable: return tr("设备信息");
    default: return QString();
    }
}

QStringList QEditorTableItemWidget::KindHeaders(int nKind)
{
    switch (nKind) {
    case TemperatureTable: return {tr("区域"), tr("最高温"), tr("平均温"), tr("最低温")};
    case AmbientTable: return {tr("发射率"), tr("环境温度"), tr("距离")};
    case DeviceTable: return {tr("设备型号"), tr("分辨率"), tr("时间")};
    default: return {};
    }
}

void QEditorTableItemWidget::SetTable(const QString& sTitle, QStringList headers, int nKind)
{
    m_nKind = nKind;
    // A second call throws away the old table with its rows and hidden columns; on the first call
    // the pointer is null and the delete does nothing.
    delete m_pTable;
    m_pTable = new QEditorTableWidget(this);
    m_pTable->setGeometry(0, 0, m_nWidth, m_nHeight);
    // The title must be set before the headers, because SetHeaders builds the title row from it.
    m_pTable->SetTitle(sTitle);
    m_pTable->SetHeaders(headers);
    ui->vlTableItemWidget->addWidget(m_pTable);
    m_sTitle = sTitle;
    m_headers = headers;
}

QString QEditorTableItemWidget::Title() const
{
    return m_sTitle;
}

QStringList QEditorTableItemWidget::Headers() const
{
    return m_headers;
}

QEditorTableWidget* QEditorTableItemWidget::TableWidget() const
{
    return m_pTable;
}

void QEditorTableItemWidget::SetColumnVisible(int nColumn, bool bVisible)
{
    if (m_pTable)
        m_pTable->SetColumnVisible(nColumn, bVisible);
}

void QEditorTableItemWidget::SetRows(const QVector<QStringList>& rows)
{
    if (m_pTable)
        m_pTable->SetRows(rows);
}

void QEditorTableItemWidget::SetSize(int nWidth, int nHeight)
{
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    setFixedSize(nWidth, nHeight);
    if (m_pTable)
        m_pTable->setFixedSize(nWidth, nHeight);
}

QByteArray QEditorTableItemWidget::TableJson() const
{
    return m_pTable ? m_pTable->TableJson() : QByteArray();
}

void QEditorTableItemWidget::SetTableJson(const QByteArray& json)
{
    if (m_pTable)
        m_pTable->SetTableJson(json);
}

void QEditorTableItemWidget::changeEvent(QEvent* pEvent)
{
    // KindTitle and KindHeaders run tr again, so the texts come out in the new language; a title
    // passed to SetTable that differs from its kind's is replaced here too.
    if (pEvent->type() == QEvent::LanguageChange && m_pTable) {
        m_sTitle = KindTitle(m_nKind);
        m_headers = KindHeaders(m_nKind);
        m_pTable->SetHeaderTexts(m_sTitle, m_headers);
    }
    QWidget::changeEvent(pEvent);
}
