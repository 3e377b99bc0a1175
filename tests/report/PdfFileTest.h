// The report's PDF file on its own: the suffix added to a bare name, a device that refuses the writes, and the
// file replaced only by a whole new one.
#pragma once

#include <QObject>

class PdfFileTest : public QObject
{
    Q_OBJECT

private slots:
    void pdfSuffix_data();
    void pdfSuffix();
    void deviceThatRefusesWrites();
    void oldFileKeptUntilTheNewOneIsWhole();
    void failedWriteKeepsTheOldFile();
};
