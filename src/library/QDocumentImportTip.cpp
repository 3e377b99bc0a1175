/*
 * Shows a hint popup at the height of its text and hides it when its timer runs out. However it is
 * hidden, the hide event passes through event(), and the emitted signal lets the owner drop its
 * own shown flag.
 */
#include "QDocumentImportTip.h"

#include "ui_QDocumentImportTip.h"

#include <QEvent>
#include <QTimer>

#include "QFileSortDialog.h"

namespace {
constexpr int kTextMargin = 20;
} // namespace

QDocumentImportTip::QDocumentImportTip(QWidget* parent)
    : QDialog(parent), ui(new Ui::QDocumentImportTip), m_pTimer(new QTimer(this))
{
    ui->setupUi(this);
    QFileSortDialog::SetPopupWindow(this);
    ui->tbDocumentImportTip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->tbDocumentImportTip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pTimer, &QTimer::timeout, this, &QDocumentImportTip::slot_onTimer);
    SetTipText();
}

QDocumentImportTip::~QDocumentImportTip() { delete ui; }

void QDocumentImportTip::SetTipText()
{
    ui->tbDocumentImportTip->setPlainText(tr("请连接设备，并选择设备图库文件夹例如“DCIM”"));
}

void QDocumentImportTip::ShowImportTip()
{
    // The popup is shown before measuring, so that the text is laid out at its real width; a
    // document 40 pixels high then gives a height of 60.
    show();
    const int nHeight = static_cast<int>(ui->tbDocumentImportTip->document()->size().height() + kTextMargin);
    ui->tbDocumentImportTip->setFixedHeight(nHeight);
    setFixedHeight(nHeight);
    m_pTimer->start(kShowTimeMs);
}

void QDocumentImportTip::slot_onTimer()
{
    // The timer repeats by default, so it would fire again every five seconds if it were not
    // stopped here.
    m_pTimer->stop();
    hide();
}

bool QDocumentImportTip::event(QEvent* e)
{
    if (e->type() == QEvent::Hide)
        emit signal_setHidden();
    return QWidget::event(e);
}

void QDocumentImportTip::mousePressEvent(QMouseEvent* event)
{
    // Keeps Qt from replaying the press that closes a popup to the widget under it.
    setAttribute(Qt::WA_NoMouseReplay);
    QDialog::mousePressEvent(event);
}

void QDocumentImportTip::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("QDocumentImportTip"));
        SetTipText();
    }
    QDialog::changeEvent(e);
}
