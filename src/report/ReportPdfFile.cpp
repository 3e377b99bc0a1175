/*
 * Draws a report's pages into a PDF and puts it in place of the target file. WriteFile opens a
 * replacing FileWriter, lets WritePages draw into its file, and then commits it or cancels it.
 * WritePages puts a ReportPdfSink between the PDF writer and the device, so that a failed write is
 * still known after drawing.
 */
#include "ReportPdfFile.h"

#include "AppLog.h"
#include "FileWriter.h"
#include "ReportPdfSink.h"

#include <QFileDevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace ReportPdfFile {

QString WithPdfSuffix(const QString& sPath)
{
    const QString sSuffix = QStringLiteral(".pdf");
    // "Site.PDF" stays as it is, while "Site 15.12" becomes "Site 15.12.pdf".
    return sPath.endsWith(sSuffix, Qt::CaseInsensitive) ? sPath : sPath + sSuffix;
}

bool WritePages(QIODevice& device, int nPages, const PageDrawer& fDrawPage)
{
    ReportPdfSink sink(&device);
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing
                           | QPainter::LosslessImageRendering);
    for (int i = 0; i < nPages; ++i) {
        // The writer starts on its first page, so three pages take two calls.
        if (i > 0)
            writer.newPage();
        fDrawPage(painter, i);
    }
    // Ending the painter writes the rest of the document, so the sink can only be asked
    // afterwards.
    if (!painter.end() || sink.WriteFailed())
        return false;
    auto* pFile = qobject_cast<QFileDevice*>(&device);
    return !pFile || (pFile->flush() && pFile->error() == QFileDevice::NoError);
}

bool WriteFile(const QString& sPath, int nPages, const PageDrawer& fDrawPage)
{
    const auto fail = [&sPath](const QString& sCause) {
        LOG_ERROR(QString("PDF %1 not written: %2").arg(sPath, sCause));
        return false;
    };
    FileWriter writer = FileWriter::Replacing(sPath);
    if (writer.Open() != FileWriter::Result::Written)
        return fail(writer.ErrorText());
    if (!WritePages(writer.File(), nPages, fDrawPage)) {
        // An empty cause means that the file reported no write error, so the failure is put down
        // to the drawing.
        const QString sCause = writer.WriteErrorText();
        writer.Cancel();
        return fail(sCause.isEmpty() ? QStringLiteral("the pages could not be drawn") : sCause);
    }
    if (writer.Commit() != FileWriter::Result::Written)
        return fail(writer.ErrorText());
    return true;
}

} // namespace ReportPdfFile
