// Writes the corpus folder of the photo file fuzz run: seeds/ with one file per layout and per broken layout
// (made by the same fixtures as the codec's tests), empty found/ and artifacts/ folders, and photofile.dict
// with the format's markers and keys. Usage: photofile_seeds <corpus folder>
#include "PhotoFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace PhotoFixtures;

namespace {

// Returns true only if the file opened and took the full number of bytes. It creates no folders,
// so seeds/ must exist before a seed is written.
bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(sPath));
    return false;
}

// libFuzzer dictionary: one quoted token per line, non-printable bytes as \xNN.
QByteArray Dictionary()
{
    const QByteArray tokens[] = {kImageSrcMarker, kItemJsonMarker, kDataJsonMarker, kPngEndChunk,
                                 QByteArray("\x89PNG\r\n\x1a\n"), QByteArray("\xFF\xD8\xFF"), QByteArray("\xFF\xD9"),
                                 Key::Multiple, Key::ColorizeId, Key::PhotoRotate, Key::PhotoMirror,
                                 Key::IsUseRuler, Key::MaxTempRuler, Key::MinTempRuler, Key::TempUnitIdRuler,
                                 Key::Gain, Key::CorrectDist, Key::CorrectEms, Key::CorrectTa, Key::DeviceType,
                                 "VX340 SE", "VX340", "VX320C Duo"};
    QByteArray dictionary;
    for (const QByteArray& token : tokens) {
        dictionary += '"';
        for (const char c : token) {
            const auto byte = static_cast<unsigned char>(c);
            // Besides bytes outside printable ASCII, the quote and the backslash are escaped, as
            // they would end the token or start an escape. The first bytes of a JPEG, FF D8 FF,
            // come out as "\xff\xd8\xff".
            if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\')
                dictionary += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0')).toLatin1();
            else
                dictionary += c;
        }
        dictionary += "\"\n";
    }
    return dictionary;
}

} // namespace

// Ends with 2 for a wrong number of arguments, 1 if a folder or file could not be written, and 0
// otherwise.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: photofile_seeds <corpus folder>\n");
        return 2;
    }
    const QDir corpus(arguments.at(1));
    // Folders that already exist are accepted and their files stay, so the program can run again
    // on a corpus that holds findings.
    for (const char* sub : {"seeds", "found", "artifacts"}) {
        if (!corpus.mkpath(QLatin1String(sub))) {
            std::fprintf(stderr, "cannot create %s/%s\n", qPrintable(corpus.path()), sub);
            return 1;
        }
    }

    // The same plane goes into the four layouts below that take one as an argument, so those
    // photos share their temperature data.
    const QByteArray plane = Plane();
    QVector<QPair<QString, QByteArray>> seeds = {
        {QStringLiteral("current.png"), FullPhoto()},
        {QStringLiteral("current-jpeg-IR.jpg"),
         FullPhoto(Jpeg(), Jpeg(), ItemJson(), DataJsonText(LiveParams(), false), plane)},
        {QStringLiteral("no-datajson.png"), PhotoWithoutDataJson(Png(), plane)},
        {QStringLiteral("old-a.png"), OldLayoutA(Png(), 2, plane)},
        {QStringLiteral("old-b.png"), OldLayoutB(Png(), OldDataJson(), plane)},
    };
    const QVector<QByteArray> broken = BrokenLayouts();
    // The number is the place in BrokenLayouts, so reordering the layouts there changes which
    // content a name such as broken-0 holds.
    for (int i = 0; i < broken.size(); ++i)
        seeds.append({QStringLiteral("broken-%1").arg(i), broken[i]});

    bool bWritten = WriteFile(corpus.filePath(QStringLiteral("photofile.dict")), Dictionary());
    // The write comes before the && because the other order would skip all remaining seeds after
    // the first failure. A failed dictionary likewise does not stop the seeds, but it still makes
    // the exit code 1.
    for (const auto& seed : seeds)
        bWritten = WriteFile(corpus.filePath(QStringLiteral("seeds/") + seed.first), seed.second) && bWritten;
    return bWritten ? 0 : 1;
}
