/*
 * Fills one tile in a single pass on the calling thread: the picture first, from a decoded video
 * frame or a loaded photo, then the name, cut to the label's width. A video's frame stays in
 * m_imageFirstFrame at its own size and just a scaled copy goes to the label, so GetImage still
 * has the full picture afterwards.
 */
#include "QFileItemWidget.h"

#include "ui_QFileItemWidget.h"

#include <QFontMetrics>
#include <QPixmap>

#include "LibraryFiles.h"
#include "PlainText.h"
#include "SharpPicture.h"
#include "VideoFrameReader.h"

namespace {
constexpr int kNameWidth = 168;
constexpr int kNameHeight = 20;
constexpr int kNamePixelSize = 14;
constexpr int kElideMargin = 8;
} // namespace

QFileItemWidget::QFileItemWidget(QWidget* parent) : QWidget(parent), ui(new Ui::QFileItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    PlainText::ForLabelsOf(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->labelFileItemToVideoIcon->hide();
}

QFileItemWidget::~QFileItemWidget() { delete ui; }

void QFileItemWidget::SetFileItem(int nIndex, QString sName, QString sPath, bool bIsVideo)
{
    m_nIndex = nIndex;
    m_sName = sName;
    m_sPath = sPath;
    m_bIsVideo = bIsVideo;
    QLabel* pLabel = ui->labelFileItemToPhoto;
    if (bIsVideo) {
        ui->labelFileItemToVideoIcon->show();
        // When no frame can be read, the label keeps what it had; the video mark and the name are
        // shown all the same.
        if (GetVideoFirstFrame(sPath, m_imageFirstFrame)) {
            pLabel->setPixmap(QPixmap::fromImage(m_imageFirstFrame)
                                  .scaled(pLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    } else {
        pLabel->setPixmap(QPixmap::fromImage(LibraryFiles::LoadPicture(sPath, pLabel->size(), Qt::KeepAspectRatio)));
    }
    pLabel->setAlignment(Qt::AlignCenter);
    SetFileName(sName);
}

bool QFileItemWidget::GetVideoFirstFrame(QString sFilePath, QImage& image)
{
    return VideoFrameReader::ReadFirstFrame(sFilePath, image);
}

void QFileItemWidget::SetFileName(QString sName)
{
    // An empty name leaves the label's text, tooltip, size and font as they were.
    if (sName.isEmpty())
        return;
    QLabel* pLabel = ui->labelFileItemToText;
    PlainText::SetToolTip(pLabel, sName);
    pLabel->setFixedSize(kNameWidth, kNameHeight);
    QFont font = pLabel->font();
    // The text is measured below with this same font. It may take 168 - 8 = 160 pixels before it
    // is cut on the right with an ellipsis.
    font.setPixelSize(kNamePixelSize);
    font.setFamily(QStringLiteral("MiSans"));
    pLabel->setFont(font);
    // The label's width is fixed just above; nothing pending can change it.
    pLabel->setText(QFontMetrics(font).elidedText(PlainText::AsWritten(sName), Qt::ElideRight,
                                                  pLabel->width() - kElideMargin));
}
