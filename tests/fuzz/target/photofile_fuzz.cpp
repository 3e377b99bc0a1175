// libFuzzer target for the thermal photo file readers: any bytes, every read mode and the library check.
// An accepted file must always yield a whole plane and a usable zoom multiple.
#include "ThermalPhotoFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

using namespace ThermalPhotoFile;

namespace {

void DropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    qInstallMessageHandler(DropMessage);
    static QCoreApplication* application = new QCoreApplication(*pArgc, *pArgv);
    Q_UNUSED(application);
    // Load the image plugins once, so their caches are not taken for leaks of the first input.
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (const char* format : {"PNG", "JPG"})
        QImage::fromData(EncodePicture(picture, format));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 4 * 1024 * 1024)
        return 0;
    // No copy: reads past the end of the input land outside the fuzzer's buffer and are caught.
    const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));
    for (ReadMode eMode : {ReadMode::Display, ReadMode::Source, ReadMode::Report}) {
        PhotoContent result;
        if (ReadPhotoContent(content, eMode, PhotoParamInfo(), result) != ReadError::None)
            continue;
        Require(result.tempData.size() == kTempDataSize);
        Require(result.info.multiple >= 1);
        Require(eMode != ReadMode::Source || !result.imageBytes.isEmpty());
        Require(eMode != ReadMode::Display || !result.image.isNull());
    }
    CheckLibraryPhoto(content, QStringLiteral("photo.png"));
    CheckLibraryPhoto(content, QStringLiteral("photo.jpg"));
    return 0;
}
