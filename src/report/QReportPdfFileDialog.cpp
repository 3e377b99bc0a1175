#include "QReportPdfFileDialog.h"

#include "ReportPdfFile.h"

#include <QFileInfo>

QReportPdfFileDialog::QReportPdfFileDialog(QWidget* parent, const QString& sCaption, const QString& sFolder,
                                           const QString& sFilter)
    : QFileDialog(parent, sCaption, sFolder, sFilter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    // The desktop's own dialog asks about the name as typed, and the suffix comes only after it: Qt's dialog
    // takes the name with its suffix before it asks.
    setOption(QFileDialog::DontUseNativeDialog);
}

void QReportPdfFileDialog::accept()
{
    const QStringList files = selectedFiles();
    // The name of a folder opens the folder.
    if (files.size() == 1 && !QFileInfo(files.first()).isDir()) {
        const QString sPdf = ReportPdfFile::WithPdfSuffix(files.first());
        if (sPdf != files.first())
            selectFile(QFileInfo(sPdf).fileName());
    }
    QFileDialog::accept();
}
