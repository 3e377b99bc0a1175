#include "ThermalPhotoFile.h"

#include "AppLog.h"
#include "FileWriter.h"
#include "FreeFileName.h"
#include "PictureDoor.h"
#include "PlainFileReader.h"
#include "PublicDefsData.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

namespace ThermalPhotoFile {

namespace {

// First and last occurrence of a marker in the whole file; a pair needs two different occurrences.
struct Markers {
    int first = -1;
    int last = -1;
    bool IsPair() const { return first >= 0 && last != first; }
};

Markers FindMarkers(const QByteArray& content, const char* marker)
{
    return {content.indexOf(marker), content.lastIndexOf(marker)};
}

qint64 BytesFrom(const QByteArray& content, qint64 nPos)
{
    return content.size() - nPos;
}

// A section starts no earlier than where the one before it ends, and its two markers do not overlap
// ("WK" both opens and closes a marker, so two copies can share two bytes).
bool SectionInOrder(const Markers& markers, int nNotBefore)
{
    return markers.first >= nNotBefore && markers.last >= markers.first + kMarkerSize;
}

QByteArray SectionBytes(const QByteArray& content, const Markers& markers)
{
    return content.mid(markers.first + kMarkerSize, markers.last - markers.first - kMarkerSize);
}

// A picture taken to show is decoded no larger than the view can use: a huge one costs the reader seconds and
// every step after it (turning, greying, scaling) the same again. The file's pictures are PNG or JPEG.
bool DecodePicture(const QByteArray& bytes, QImage& image, int nMaxSide = kMaxPictureSide)
{
    const auto fit = [nMaxSide](const QSize& size) {
        if (size.width() <= nMaxSide && size.height() <= nMaxSide)
            return size;
        return size.scaled(nMaxSide, nMaxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
    return PictureDoor::Decode(bytes, image, PictureDoor::Taken::PngJpeg, fit) == PictureDoor::Verdict::Taken;
}

// JSON doubles beyond the float range saturate instead of overflowing the conversion.
float ToFloat(double dValue)
{
    if (dValue > FLT_MAX)
        return FLT_MAX;
    if (dValue < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(dValue);
}

// An int key's value: a number that is no int (a fraction, beyond the int range, beyond JSON) lies beyond the
// range on its side, so that the check replaces it; anything but a number reads as 0.
int ToInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return value.toInt();
    const double dValue = value.toDouble();
    if (std::isfinite(dValue) && dValue == std::trunc(dValue) && dValue >= INT_MIN && dValue <= INT_MAX)
        return static_cast<int>(dValue);
    return dValue < 0 ? INT_MIN : INT_MAX;
}

bool IsPortraitModel(int eDeviceType)
{
    return eDeviceType == PublicDefsData::VX340 || eDeviceType == PublicDefsData::VX350;
}

void ReadDataJsonSection(const QByteArray& content, const Markers& markers, KeySet eKeySet, PhotoContent& result)
{
    ReadDataJson(SectionBytes(content, markers), eKeySet, result);
}

ReadError ReadPlane(const QByteArray& content, int nStart, PhotoContent& result)
{
    if (BytesFrom(content, nStart) < kTempDataSize)
        return ReadError::NoTempData;
    result.tempData = content.mid(nStart, kTempDataSize);
    return ReadError::None;
}

// The last PNG end chunk, when more than a plane follows the picture it ends; -1 otherwise.
int UsablePictureEnd(const QByteArray& content)
{
    const int nEnd = content.lastIndexOf(kPngEndChunk);
    if (nEnd < 0 || BytesFrom(content, nEnd) - kPngEndChunkSize - 1 < kTempDataSize)
        return -1;
    return nEnd + kPngEndChunkSize;
}

ReadError ReadWithSource(const QByteArray& content, const Markers& source, ReadMode eMode, PhotoContent& result)
{
    result.eLayout = Layout::WithSource;
    if (BytesFrom(content, source.last) - kMarkerSize - 1 < kTempDataSize)
        return ReadError::NoTempData;
    if (!SectionInOrder(source, 0))
        return ReadError::ImageFailed;

    switch (eMode) {
    case ReadMode::Display:
        // The bytes stay too: the photo is saved again from what was read, not from its file.
        result.imageBytes = SectionBytes(content, source);
        if (!DecodePicture(result.imageBytes, result.image, kMaxShownSide))
            return ReadError::ImageFailed;
        break;
    case ReadMode::Source:
        result.imageBytes = SectionBytes(content, source);
        if (result.imageBytes.isEmpty())
            return ReadError::ImageFailed;
        break;
    case ReadMode::Report: {
        // A PNG main picture: the bytes up to the last end chunk begin with it. A JPEG one is not read.
        const int nPictureEnd = UsablePictureEnd(content);
        if (nPictureEnd >= 0 && !DecodePicture(content.left(nPictureEnd), result.image))
            return ReadError::ImageFailed;
        break;
    }
    }

    const Markers items = FindMarkers(content, kItemJsonMarker);
    if (!items.IsPair() || !SectionInOrder(items, source.last + kMarkerSize))
        return ReadError::NoItemJson;
    result.bHasItemJson = true;
    result.sItemJson = QString::fromUtf8(SectionBytes(content, items));
    int nPlaneStart = items.last + kMarkerSize;

    const Markers data = FindMarkers(content, kDataJsonMarker);
    if (data.IsPair()) {
        if (!SectionInOrder(data, nPlaneStart))
            return ReadError::NoTempData;
        ReadDataJsonSection(content, data, KeySet::Full, result);
        nPlaneStart = data.last + kMarkerSize;
    }
    return ReadPlane(content, nPlaneStart, result);
}

ReadError ReadOldLayout(const QByteArray& content, ReadMode eMode, PhotoContent& result)
{
    const int nPictureEnd = UsablePictureEnd(content);
    if (nPictureEnd < 0)
        return ReadError::NoTempData;
    const QByteArray picture = content.left(nPictureEnd);
    if (eMode != ReadMode::Report)
        result.imageBytes = picture;
    if (eMode != ReadMode::Source &&
        !DecodePicture(picture, result.image, eMode == ReadMode::Display ? kMaxShownSide : kMaxPictureSide))
        return ReadError::ImageFailed;

    const Markers data = FindMarkers(content, kDataJsonMarker);
    if (!data.IsPair()) {
        if (eMode == ReadMode::Report)
            return ReadError::NoDataJson;
        result.eLayout = Layout::OldA;
        result.info.multiple = static_cast<uchar>(content.at(nPictureEnd));
        return ReadPlane(content, nPictureEnd + 1, result);
    }
    result.eLayout = Layout::OldB;
    // The plane must not start inside the picture. The opening marker is not held to the picture's end:
    // "IEND" may occur in the parameters' text, and the picture decoder stops at the first end anyway.
    if (data.last < nPictureEnd || !SectionInOrder(data, 0))
        return ReadError::NoTempData;
    ReadDataJsonSection(content, data, KeySet::Short, result);
    return ReadPlane(content, data.last + kMarkerSize, result);
}

// What the view pane's two readers share: the file read in their mode, then the plane, the ItemJson text (only
// when the file has one), info and the whole result handed out; fnPicture takes the picture or its bytes.
template <typename Fn>
bool ReadForPane(const QString& sPath, ReadMode eMode, uint8_t* pTempData, QString& sItemJson,
                 PhotoParamInfo& info, PhotoContent* pContent, Fn fnPicture)
{
    PhotoContent content;
    if (ReadPhotoFile(sPath, eMode, info, content) != ReadError::None)
        return false;
    fnPicture(content);
    if (pTempData)
        std::memcpy(pTempData, content.tempData.constData(), kTempDataSize);
    if (content.bHasItemJson)
        sItemJson = content.sItemJson;
    info = content.info;
    if (pContent)
        *pContent = std::move(content);
    return true;
}

} // namespace

// ---- Device types ----------------------------------------------------------------------------------------

QString DeviceTypeString(int eDeviceType)
{
    switch (eDeviceType) {
    case PublicDefsData::VX340SE: return QStringLiteral("VX340 SE");
    case PublicDefsData::VQ72: return QStringLiteral("VQ72");
    case PublicDefsData::VR310: return QStringLiteral("VR310");
    case PublicDefsData::VX310: return QStringLiteral("VX310");
    case PublicDefsData::VX310Plus: return QStringLiteral("VX310Plus");
    case PublicDefsData::VX340: return QStringLiteral("VX340");
    case PublicDefsData::VX350: return QStringLiteral("VX350");
    case PublicDefsData::VX320CDuo: return QStringLiteral("VX320C Duo");
    case PublicDefsData::VX310Max: return QStringLiteral("VX310MAX");
    // A camera of the VX310 kind whose SKU is in no list is handled as a VX310.
    case PublicDefsData::VX310Unknown: return QStringLiteral("VX310");
    default: return QString();
    }
}

PhotoDevice LookupPhotoDevice(const QString& sDeviceType, KeySet eKeySet)
{
    struct Row {
        const char* text;
        int eDeviceType;
        int nFrameRotate;
        bool bCorrect;
        bool bFullKeySetOnly;
    };
    static const Row rows[] = {
        {"VX340 SE", PublicDefsData::VX340SE, 1, true, false},
        {"VX340New", PublicDefsData::VX340SE, 1, true, false}, // an older name of the same camera
        {"VQ72", PublicDefsData::VQ72, 1, true, false},
        {"VR310", PublicDefsData::VR310, 3, true, false},
        {"VX310", PublicDefsData::VX310, 3, true, false},
        {"VX310Plus", PublicDefsData::VX310Plus, 3, true, false},
        {"VX340", PublicDefsData::VX340, 0, false, true},
        {"VX350", PublicDefsData::VX350, 0, false, true},
        {"VX320C Duo", PublicDefsData::VX320CDuo, 3, true, false},
        {"VX310MAX", PublicDefsData::VX310Max, 3, true, false},
    };
    for (const Row& row : rows) {
        if (sDeviceType != QLatin1String(row.text))
            continue;
        if (row.bFullKeySetOnly && eKeySet != KeySet::Full)
            break;
        return {true, row.eDeviceType, row.nFrameRotate, row.bCorrect};
    }
    return {};
}

// ---- Parameters -----------------------------------------------------------------------------------------

QJsonObject ApplyDataJson(const QByteArray& dataJsonUtf8, KeySet eKeySet, PhotoParamInfo& info,
                          LooseJson::Tokens* pTokens, LooseJson::Unread* pUnread)
{
    const QJsonObject object = LooseJson::ParseObject(dataJsonUtf8, pTokens, pUnread);
    // A key whose value is null (or missing, in a text read loosely) says nothing, as a missing key.
    const auto has = [&object](const char* key) {
        return object.contains(QLatin1String(key)) && !object.value(QLatin1String(key)).isNull();
    };
    const auto value = [&object](const char* key) { return object.value(QLatin1String(key)); };
    const auto readInt = [&](const char* key, int& field) {
        if (has(key))
            field = ToInt(value(key));
    };
    const auto readFloat = [&](const char* key, float& field) {
        if (has(key))
            field = ToFloat(value(key).toDouble());
    };

    readInt(Key::Multiple, info.multiple);
    readInt(Key::ColorizeId, info.colorize_id);
    if (eKeySet == KeySet::Full) {
        readInt(Key::PhotoRotate, info.photo_rotate);
        readInt(Key::PhotoMirror, info.photo_mirror);
        if (has(Key::IsUseRuler))
            info.isuse_ruler = value(Key::IsUseRuler).toBool();
        readInt(Key::TempUnitIdRuler, info.tempunit_id_ruler);
        readFloat(Key::MaxTempRuler, info.maxtemp_ruler);
        readFloat(Key::MinTempRuler, info.mintemp_ruler);
    }
    readInt(Key::Gain, info.gain);
    readFloat(Key::CorrectDist, info.correct_dist);
    readFloat(Key::CorrectEms, info.correct_ems);
    readFloat(Key::CorrectTa, info.correct_ta);
    if (has(Key::DeviceType))
        info.device_type = value(Key::DeviceType).toString();
    return object;
}

void ReadDataJson(const QByteArray& dataJsonUtf8, KeySet eKeySet, PhotoContent& result)
{
    result.bHasDataJson = true;
    result.sDataJson = QString::fromUtf8(dataJsonUtf8);
    result.dataJsonTokens.clear();
    result.dataJson =
        ApplyDataJson(dataJsonUtf8, eKeySet, result.info, &result.dataJsonTokens, &result.dataJsonUnread);
    CheckParams(eKeySet, result);
}

void CheckParams(KeySet eKeySet, PhotoContent& result)
{
    // Values the view and the correction cannot use are replaced before anything uses them; what the file said
    // is kept for saving the photo again.
    result.fileInfo = result.info;
    result.replaced = PhotoParamCheck::Check(result.info);
    result.bHasDeviceType = result.dataJson.contains(QLatin1String(Key::DeviceType));
    result.device = result.bHasDeviceType ? LookupPhotoDevice(result.info.device_type, eKeySet) : PhotoDevice();
    if (!result.device.bListed) {
        result.device = kStandInDevice;
        result.replaced |= PhotoParamCheck::Model;
    }
}

namespace {
QJsonObject DataJsonObject(const PhotoParamInfo& info, bool bWithEmptyDeviceType)
{
    QJsonObject object;
    object.insert(QLatin1String(Key::Multiple), info.multiple);
    object.insert(QLatin1String(Key::ColorizeId), info.colorize_id);
    object.insert(QLatin1String(Key::PhotoRotate), info.photo_rotate);
    object.insert(QLatin1String(Key::PhotoMirror), info.photo_mirror);
    object.insert(QLatin1String(Key::IsUseRuler), info.isuse_ruler);
    object.insert(QLatin1String(Key::MaxTempRuler), static_cast<double>(info.maxtemp_ruler));
    object.insert(QLatin1String(Key::MinTempRuler), static_cast<double>(info.mintemp_ruler));
    object.insert(QLatin1String(Key::TempUnitIdRuler), info.tempunit_id_ruler);
    object.insert(QLatin1String(Key::Gain), info.gain);
    object.insert(QLatin1String(Key::CorrectDist), static_cast<double>(info.correct_dist));
    object.insert(QLatin1String(Key::CorrectEms), static_cast<double>(info.correct_ems));
    object.insert(QLatin1String(Key::CorrectTa), static_cast<double>(info.correct_ta));
    if (bWithEmptyDeviceType || !info.device_type.isEmpty())
        object.insert(QLatin1String(Key::DeviceType), info.device_type);
    return object;
}

// A re-saved photo's DataJson: what the view changed from saveInfo and nTempUnitId, everything else as the source
// file wrote it: its own value where it had the key (whatever its type, beyond JSON too), else what it was read as.
QByteArray ResavedDataJsonText(const PhotoContent& source, const PhotoSaveInfo& saveInfo, int nTempUnitId)
{
    QList<const char*> keptKeys = {Key::Multiple,  Key::ColorizeId, Key::Gain,      Key::CorrectDist,
                                   Key::CorrectEms, Key::CorrectTa,  Key::DeviceType};
    PhotoParamInfo info = source.fileInfo;
    // A code the check replaced stays what the file said while the view still holds the replacement.
    if (!(source.replaced & PhotoParamCheck::Rotate) || saveInfo.photo_rotate != source.info.photo_rotate)
        info.photo_rotate = saveInfo.photo_rotate;
    else
        keptKeys.append(Key::PhotoRotate);
    if (!(source.replaced & PhotoParamCheck::Mirror) || saveInfo.photo_mirror != source.info.photo_mirror)
        info.photo_mirror = saveInfo.photo_mirror;
    else
        keptKeys.append(Key::PhotoMirror);
    info.isuse_ruler = saveInfo.isuse_ruler;
    info.maxtemp_ruler = saveInfo.maxtemp_ruler;
    info.mintemp_ruler = saveInfo.mintemp_ruler;
    info.tempunit_id_ruler = nTempUnitId;

    QJsonObject object = DataJsonObject(info, true);
    LooseJson::Tokens tokens;
    for (const char* key : keptKeys) {
        const QLatin1String name(key);
        if (source.dataJson.contains(name))
            object.insert(name, source.dataJson.value(name));
        if (source.dataJsonTokens.contains(name))
            tokens.insert(name, source.dataJsonTokens.value(name));
    }
    return LooseJson::WithTokens(QJsonDocument(object).toJson(QJsonDocument::Indented), tokens);
}
} // namespace

QByteArray DataJsonText(const PhotoParamInfo& info, bool bWithEmptyDeviceType)
{
    return QJsonDocument(DataJsonObject(info, bWithEmptyDeviceType)).toJson(QJsonDocument::Indented);
}

// ---- Reading ---------------------------------------------------------------------------------------------

ReadError ReadErrorOf(PlainFileReader::Refusal eRefusal)
{
    switch (eRefusal) {
    case PlainFileReader::Refusal::None: return ReadError::None;
    case PlainFileReader::Refusal::TooLarge: return ReadError::TooLarge;
    case PlainFileReader::Refusal::NotPlainFile:
    case PlainFileReader::Refusal::Link: return ReadError::NotPlainFile;
    case PlainFileReader::Refusal::Missing:
    case PlainFileReader::Refusal::Unreadable: break;
    }
    return ReadError::OpenFailed;
}

ReadError ReadWholeFile(const QString& sPath, QByteArray& content)
{
    // Only a plain file is read, and nothing at the name can make the read wait (a pipe, a device).
    return ReadErrorOf(PlainFileReader::ReadAll(sPath, content, kMaxFileSize));
}

ReadError ReadPhotoContent(const QByteArray& content, ReadMode eMode, const PhotoParamInfo& info,
                           PhotoContent& out)
{
    // Everything goes into a temporary first, so a refused file leaves the caller's values alone.
    PhotoContent result;
    result.info = info;
    const Markers source = FindMarkers(content, kImageSrcMarker);
    ReadError eError;
    if (source.first < 0)
        eError = ReadOldLayout(content, eMode, result);
    else if (!source.IsPair())
        eError = ReadError::SingleSourceMarker;
    else
        eError = ReadWithSource(content, source, eMode, result);
    if (eError != ReadError::None)
        return eError;
    if (!result.bHasDataJson)
        CheckParams(KeySet::Full, result);
    out = std::move(result);
    return eError;
}

QString ReadErrorMessage(ReadError eError, const QString& sPath)
{
    const auto withPath = [&sPath](const char* text) { return QStringLiteral("%1 %2").arg(QLatin1String(text), sPath); };
    switch (eError) {
    case ReadError::OpenFailed: return withPath("Failed to open PNG file:");
    case ReadError::TooLarge: return withPath("Photo file too large:");
    case ReadError::NotPlainFile: return withPath("Not a plain file, not read:");
    case ReadError::NoTempData: return withPath("No TempData found in PNG file:");
    case ReadError::ImageFailed: return withPath("Image loadFromData failed:");
    case ReadError::NoItemJson: return QStringLiteral("image json data is none");
    case ReadError::NoDataJson: return withPath("DataJson not found:");
    case ReadError::None:
    case ReadError::SingleSourceMarker: break;
    }
    return QString();
}

ReadError ReadPhotoFile(const QString& sPath, ReadMode eMode, const PhotoParamInfo& info, PhotoContent& out)
{
    QByteArray content;
    ReadError eError = ReadWholeFile(sPath, content);
    if (eError == ReadError::None)
        eError = ReadPhotoContent(content, eMode, info, out);
    const QString sMessage = ReadErrorMessage(eError, sPath);
    if (!sMessage.isEmpty())
        qDebug().noquote() << sMessage;
    return eError;
}

bool ParsePhotoFile(const QString& sPath, QImage& image, uint8_t* pTempData, QString& sItemJson,
                    PhotoParamInfo& info, PhotoContent* pContent)
{
    return ReadForPane(sPath, ReadMode::Display, pTempData, sItemJson, info, pContent,
                       [&image](const PhotoContent& content) { image = content.image; });
}

bool ReadPhotoSourceData(const QString& sPath, QByteArray& imageSrc, uint8_t* pTempData, QString& sItemJson,
                         PhotoParamInfo& info, PhotoContent* pContent)
{
    return ReadForPane(sPath, ReadMode::Source, pTempData, sItemJson, info, pContent,
                       [&imageSrc](const PhotoContent& content) { imageSrc = content.imageBytes; });
}

// ---- Writing ---------------------------------------------------------------------------------------------

QByteArray EncodePicture(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format))
        return QByteArray();
    return bytes;
}

QByteArray BuildPhotoBytes(const QByteArray& image, const QByteArray& imageSrc, const QString& sItemJson,
                           const QByteArray& dataJson, const QByteArray& tempData)
{
    Q_ASSERT(tempData.size() == kTempDataSize);
    const QByteArray itemJson = sItemJson.toUtf8();
    QByteArray bytes;
    bytes.reserve(image.size() + imageSrc.size() + itemJson.size() + dataJson.size() + 6 * kMarkerSize +
                  tempData.size());
    bytes.append(image);
    bytes.append(kImageSrcMarker).append(imageSrc).append(kImageSrcMarker);
    bytes.append(kItemJsonMarker).append(itemJson).append(kItemJsonMarker);
    bytes.append(kDataJsonMarker).append(dataJson).append(kDataJsonMarker);
    bytes.append(tempData);
    return bytes;
}

namespace {

SaveResult ToSaveResult(FileWriter::Result eResult, const QString& sPath, const QString& sError)
{
    if (eResult == FileWriter::Result::Written)
        return SaveResult::Saved;
    LOG_ERROR(QString("photo %1 not saved: %2").arg(sPath, sError));
    switch (eResult) {
    case FileWriter::Result::Written:
        break;
    case FileWriter::Result::Protected:
        return SaveResult::WriteProtected;
    case FileWriter::Result::OpenFailed:
    case FileWriter::Result::NameRefused:
        qDebug().noquote() << QStringLiteral("文件打开失败");
        return SaveResult::OpenFailed;
    case FileWriter::Result::WriteFailed:
        break;
    }
    qDebug().noquote() << QStringLiteral("Failed to open PNG file for writing: %1").arg(sPath);
    return SaveResult::WriteFailed;
}

} // namespace

SaveResult WritePhotoFile(const QString& sPath, const QByteArray& bytes)
{
    // The target is replaced only by a complete file, and only when it is a photo file of this user's that its
    // owner may write: a failed write leaves the old photo in place, and a link at its name is neither written
    // through nor replaced.
    QString sError;
    const FileWriter::Result eResult = FileWriter::WriteWhole(sPath, bytes, &sError);
    return ToSaveResult(eResult, sPath, sError);
}

SaveResult WriteNewPhotoFile(const QString& sFolder, const QString& sStem, const QString& sEnding,
                             const QByteArray& bytes, QString* psWritten)
{
    QString sError;
    const FileWriter::Result eResult =
        FileWriter::WriteNew(FreeFileName::Row(sFolder, sStem, sEnding), bytes, psWritten, &sError);
    return ToSaveResult(eResult, FreeFileName::PathFor(sFolder, sStem, sEnding, 0), sError);
}

SaveResult SaveLivePhoto(const QString& sPath, const QImage& image, const QImage& imageSrc,
                         const QString& sItemJson, const uint8_t* pTempData, PhotoParamInfo info,
                         int eDeviceType, QString* psWritten)
{
    const char* format = IsPortraitModel(eDeviceType) ? "JPG" : "PNG";
    const QByteArray mainBytes = EncodePicture(image, format);
    const QByteArray sourceBytes = EncodePicture(imageSrc, format);
    if (mainBytes.isEmpty() || sourceBytes.isEmpty() || !pTempData)
        return SaveResult::NoImage;
    info.device_type = DeviceTypeString(eDeviceType);
    const QByteArray tempData(reinterpret_cast<const char*>(pTempData), kTempDataSize);
    const QByteArray bytes =
        BuildPhotoBytes(mainBytes, sourceBytes, sItemJson, DataJsonText(info, false), tempData);
    // A name taken already (a clock set back, an hour repeated, another machine on the folder) is passed over.
    const QFileInfo target(sPath);
    QString sStem = target.fileName();
    QString sEnding = PhotoNameEnding(eDeviceType);
    if (sStem.endsWith(sEnding))
        sStem.chop(sEnding.size());
    else
        sEnding.clear();
    return WriteNewPhotoFile(target.absolutePath(), sStem, sEnding, bytes, psWritten);
}

SaveResult SavePhotoAs(const PhotoSaveInfo& saveInfo, const PhotoContent& source, const QString& sTargetPath,
                       int nTempUnitId, const RenderPhotoFunction& render, PhotoContent* pWritten)
{
    if (source.imageBytes.isEmpty() || source.tempData.size() != kTempDataSize) {
        LOG_ERROR(QString("photo %1 not saved: the photo shown holds no source picture or plane").arg(sTargetPath));
        return SaveResult::SourceUnreadable;
    }
    QImage image;
    QString sItemJson;
    const QByteArray mainBytes = render && render(image, sItemJson) ? EncodePicture(image, "PNG") : QByteArray();
    if (mainBytes.isEmpty()) {
        LOG_ERROR(QString("photo %1 not saved: the view gave no picture to write").arg(sTargetPath));
        return SaveResult::NoImage;
    }

    const QByteArray bytes = BuildPhotoBytes(mainBytes, source.imageBytes, sItemJson,
                                             ResavedDataJsonText(source, saveInfo, nTempUnitId), source.tempData);
    const SaveResult eResult = WritePhotoFile(sTargetPath, bytes);
    if (eResult == SaveResult::Saved && pWritten)
        ReadPhotoContent(bytes, ReadMode::Source, PhotoParamInfo(), *pWritten);
    return eResult;
}

SaveResult SavePhotoAs(const PhotoSaveInfo& saveInfo, const QString& sSourcePath, const QString& sTargetPath,
                       int nTempUnitId, const RenderPhotoFunction& render)
{
    PhotoContent source;
    if (ReadPhotoFile(sSourcePath, ReadMode::Source, PhotoParamInfo(), source) != ReadError::None) {
        qDebug().noquote() << QStringLiteral("SavePhoto GetImageData failed: %1").arg(sSourcePath);
        LOG_ERROR(QString("photo %1 not saved: its source %2 cannot be read").arg(sTargetPath, sSourcePath));
        return SaveResult::SourceUnreadable;
    }
    return SavePhotoAs(saveInfo, source, sTargetPath, nTempUnitId, render);
}

SaveResult SavePhoto(const PhotoSaveInfo& saveInfo, const QString& sPath, int nTempUnitId,
                     const RenderPhotoFunction& render)
{
    return SavePhotoAs(saveInfo, sPath, sPath, nTempUnitId, render);
}

QString PhotoNameEnding(int eDeviceType)
{
    return IsPortraitModel(eDeviceType) ? QStringLiteral("-IR.jpg") : QStringLiteral(".png");
}

QString PhotoFileName(const QDateTime& time, int eDeviceType)
{
    return time.toString(QStringLiteral("yyyyMMddhhmmss")) + PhotoNameEnding(eDeviceType);
}

// ---- Media library check -----------------------------------------------------------------------------------

namespace {

// Where a library check looks in a file: its size, the first and the last shapes marker, the last PNG end chunk
// (-1: none).
struct LibraryMarks {
    qint64 nSize = 0;
    qint64 nFirstItems = -1;
    qint64 nLastItems = -1;
    qint64 nLastEnd = -1;
};

LibraryPhotoCheck JudgeLibraryPhoto(const LibraryMarks& marks, const QString& sPath)
{
    LibraryPhotoCheck check;
    const QString sSuffix = sPath.right(4).toUpper();
    const bool bIsPng = sSuffix == QLatin1String(".PNG");
    if (!bIsPng && sSuffix != QLatin1String(".JPG"))
        return check;
    if (marks.nFirstItems >= 0) {
        check.bIsThermal =
            marks.nLastItems != marks.nFirstItems && marks.nSize - marks.nLastItems - kMarkerSize > kTempDataSize;
        return check;
    }
    // Without a shapes section only the old PNG layouts are photos: the plane follows the picture's end chunk.
    // Every JPEG photo carries the sections; an ordinary JPEG with a large tail (a camera picture whose
    // embedded preview ends early) is not one.
    if (!bIsPng)
        return check;
    check.bIsThermal = marks.nLastEnd >= 0 && marks.nSize - marks.nLastEnd - kPngEndChunkSize > kTempDataSize;
    check.nOldLayout = check.bIsThermal ? 1 : 0;
    return check;
}

// The marks of the bytes from nOffset on that follow the carried ones; every occurrence found is new, as the carried
// bytes are fewer than a marker's.
void TakeMarks(const QByteArray& bytes, qint64 nOffset, LibraryMarks& marks)
{
    for (int n = bytes.indexOf(kItemJsonMarker); n >= 0; n = bytes.indexOf(kItemJsonMarker, n + 1)) {
        if (marks.nFirstItems < 0)
            marks.nFirstItems = nOffset + n;
        marks.nLastItems = nOffset + n;
    }
    const int nEnd = bytes.lastIndexOf(kPngEndChunk);
    if (nEnd >= 0)
        marks.nLastEnd = nOffset + nEnd;
}

} // namespace

LibraryPhotoCheck CheckLibraryPhoto(const QByteArray& content, const QString& sPath)
{
    LibraryMarks marks;
    marks.nSize = content.size();
    TakeMarks(content, 0, marks);
    return JudgeLibraryPhoto(marks, sPath);
}

LibraryPhotoCheck CheckLibraryPhotoFile(const QString& sPath)
{
    LibraryPhotoCheck check;
    // Only a plain file is read: whatever took the name since it was listed (a FIFO) never holds the thread.
    QFile file(sPath);
    check.eReadError =
        ReadErrorOf(PlainFileReader::Open(file, PlainFileReader::Links::Follow, QIODevice::Unbuffered));
    if (check.eReadError == ReadError::None && file.size() > kMaxFileSize)
        check.eReadError = ReadError::TooLarge;
    if (check.eReadError != ReadError::None) {
        qDebug().noquote() << ReadErrorMessage(check.eReadError, sPath);
        return check;
    }
    // Read a piece at a time, so that a library checking thousands of photos holds one piece, never a whole file;
    // a marker across two pieces is found in the bytes carried over. What a file grows by while it is read is not
    // taken.
    constexpr int kPiece = 64 * 1024;
    constexpr int kCarried = kMarkerSize - 1;
    const qint64 nSize = file.size();
    LibraryMarks marks;
    QByteArray bytes;
    bytes.reserve(kCarried + kPiece);
    qint64 nOffset = 0; // of bytes[0] in the file
    while (marks.nSize < nSize) {
        const int nCarried = bytes.size();
        bytes.resize(nCarried + int(qMin<qint64>(kPiece, nSize - marks.nSize)));
        const qint64 nRead = file.read(bytes.data() + nCarried, bytes.size() - nCarried);
        if (nRead <= 0)
            break;
        bytes.resize(nCarried + int(nRead));
        marks.nSize += nRead;
        TakeMarks(bytes, nOffset, marks);
        const int nKeep = qMin(bytes.size(), kCarried);
        nOffset += bytes.size() - nKeep;
        bytes.remove(0, bytes.size() - nKeep);
    }
    const LibraryPhotoCheck judged = JudgeLibraryPhoto(marks, sPath);
    check.bIsThermal = judged.bIsThermal;
    check.nOldLayout = judged.nOldLayout;
    return check;
}

} // namespace ThermalPhotoFile
