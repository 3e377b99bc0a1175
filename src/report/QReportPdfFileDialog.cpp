#include "QReportPdfFileDialog.h"

#include "ReportPdfFile.h"
#include "SavedFile.h"

#include <QFileInfo>
#include <QMessageBox>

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
        // A name longer than a file name may be is refused now, with the reason.
        if (!SavedFile::IsReplaceableName(QFileInfo(sPdf).fileName())) {
            QMessageBox::warning(this, windowTitle(), tr("名称过长"));
            return;
        }
        if (sPdf != files.first())
            selectFile(QFileInfo(sPdf).fileName());
    }
    QFileDialog::accept();
}
