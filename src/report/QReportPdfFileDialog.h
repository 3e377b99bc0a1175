// The file dialog in which the report editor's PDF export asks for its file. The name typed gets ".pdf" before
// the dialog asks whether to replace a file, so that the question is about the file the export writes; a name
// too long for the file to be replaced by a later export is refused with the reason.
#pragma once

#include <QFileDialog>

class QReportPdfFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    QReportPdfFileDialog(QWidget* parent, const QString& sCaption, const QString& sFolder, const QString& sFilter);

public slots:
    void accept() override;
};
