// libFuzzer target for the thermal photo file readers: any bytes, every read mode and the library check.
// An accepted file must always yield a whole plane and a usable zoom multiple.
#include "ThermalPhotoFile.h"
#include "FuzzSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

using FuzzSupport::Require;

using namespace ThermalPhotoFile;

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    FuzzSupport::StartQt(pArgc, pArgv);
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
        Require(eMode == ReadMode::Report || !result.imageBytes.isEmpty());
        Require(eMode != ReadMode::Display || !result.image.isNull());
    }
    CheckLibraryPhoto(content, QStringLiteral("photo.png"));
    CheckLibraryPhoto(content, QStringLiteral("photo.jpg"));
    return 0;
}
