// The media library page: saved photos and videos, their folders, sorting, renaming and deleting.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>

class QDocumentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QDocumentWidget(QWidget* parent = nullptr);

signals:
    void signal_documentImportAnalysis(QStringList listFilePath, QStringList listFileName);
    void signal_resetAnalysisFileByDelete(QStringList listFilePath);
    void signal_resetAnalysisFileByReName(QString sCurFilePath, QString sCurFileName, QString sSrcFilePath,
                                          QString sSrcFileName);

public slots:
    void slot_setFileSortType(int nFileSortType);
    void slot_setFileSortOrder(int nFileSortOrder);
    void slot_moveApp(QPoint point, bool bIsMove);
    void slot_moveApp(QPoint point);
    void slot_refreshDocument(QString sFilePath);
};
