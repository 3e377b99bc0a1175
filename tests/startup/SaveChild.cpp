// A process that saves one file of the program in the application directory argv[1] and is killed in the middle of
// it, for the test that the next start clears what such a save leaves: argv[2] names the kind ("photo", "report",
// "template", "settings"). Once its file is written whole beside the name, just before it would take the name, it
// says "mid-save" on its standard output and waits; a line on its standard input lets the save go on ("saved" or
// "not saved" follows). Should the test go away first (its standard input ends), the process ends as abruptly as a
// crash would.
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

#include "AppSettings.h"
#include "FileWriter.h"
#include "ReportFiles.h"
#include "ThermalPhotoFile.h"

namespace {

void WaitForALine()
{
    std::puts("mid-save");
    std::fflush(stdout);
    for (int c = std::getchar(); c != '\n'; c = std::getchar()) {
        if (c == EOF)
            std::_Exit(3);
    }
}

bool Save(const QString& sKind)
{
    if (sKind == "photo") {
        QImage picture(256, 192, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QByteArray plane(ThermalPhotoFile::kTempDataSize, '\x40');
        const QString sFolder = AppSettings::ApplicationDirectory() + "/Photo";
        return QDir().mkpath(sFolder) &&
               ThermalPhotoFile::SaveLivePhoto(sFolder + "/20261217070914.png", picture, picture, "[]",
                                               reinterpret_cast<const uint8_t*>(plane.constData()), PhotoParamInfo(),
                                               3) == ThermalPhotoFile::SaveResult::Saved;
    }
    if (sKind == "report")
        return ReportFiles::WriteWhole(ReportFiles::Folder(ReportFileKind) + "/K1.tpr", "{\"saved\": 2}") ==
               FileWriter::Result::Written;
    if (sKind == "template")
        return ReportFiles::WriteWhole(ReportFiles::Folder(TemplateFileKind) + "/T1.tpt", "{\"saved\": 2}") ==
               FileWriter::Result::Written;
    if (sKind == "settings") {
        AppSettings::Write("software/tempunit", 2);
        return !AppSettings::HasWriteFailed();
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    AppSettings::SetApplicationDirectory(QString::fromLocal8Bit(argv[1]));
    FileWriter::SetStepHook([](FileWriter::Step eStep, const QString&, const QString&) {
        if (eStep == FileWriter::Step::Rename)
            WaitForALine();
    });
    std::puts(Save(QString::fromLocal8Bit(argv[2])) ? "saved" : "not saved");
    return 0;
}
