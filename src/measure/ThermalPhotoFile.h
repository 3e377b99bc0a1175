// The thermal photo file: an ordinary PNG (or JPEG) picture followed by the bare source picture, the
// measurement shapes, the photo's parameters and the raw temperature plane. Each section sits between two
// copies of a 12-byte marker; nothing stores offsets or lengths, so readers find the sections by the first and
// last occurrence of each marker in the whole file.
//
// This unit is the only place that knows the byte layout. It holds no widget: the view pane, the photo data
// reader of the reports and the media library call it and apply what it returns to their own objects.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <functional>

#include "LooseJson.h"
#include "PictureDoor.h"
#include "PhotoParamCheck.h"

// The parameters of a photo as read from its DataJson; a key missing from the file leaves the field as it was.
struct PhotoParamInfo {
    int photo_rotate = 0; // 0, 1, 2, 3 = 0, 90, 180, 270 degrees
    int photo_mirror = 0; // 0 none, 1 left-right, 2 top-bottom, 3 both
    int multiple = 1;     // digital zoom of the picture relative to the plane, 1 to PhotoParamCheck::kMaxMultiple
    int colorize_id = 0;
    bool isuse_ruler = false;
    int tempunit_id_ruler = 0; // unit of the two band limits: 0 C, 1 K, 2 F
    float maxtemp_ruler = 0;
    float mintemp_ruler = 0;
    int gain = 1; // 1 low range, 0 high range
    float correct_dist = 0.3f;
    float correct_ems = 0.98f;
    float correct_ta = 25.0f;
    QString device_type;
};

// What the offline page changes when it saves a photo again.
struct PhotoSaveInfo {
    bool isuse_ruler = false;
    float maxtemp_ruler = 0;
    float mintemp_ruler = 0;
    int photo_rotate = 0;
    int photo_mirror = 0;
};

namespace ThermalPhotoFile {

// The raw plane: 49,152 little-endian 16-bit values.
inline constexpr int kTempDataSize = 98304;
inline constexpr int kMarkerSize = 12;
inline constexpr char kImageSrcMarker[] = "WKImageSrcWK";
inline constexpr char kItemJsonMarker[] = "WKItmeJsonWK"; // "Itme" is how the format spells it
inline constexpr char kDataJsonMarker[] = "WKDataJsonWK";
// End of a PNG picture: the chunk type "IEND" followed by its 4-byte CRC.
inline constexpr char kPngEndChunk[] = "IEND";
inline constexpr int kPngEndChunkSize = 8;
// Pictures declaring a larger side are refused before decoding, so a tiny file cannot ask for gigabytes: the
// bound of every picture read from outside.
inline constexpr int kMaxPictureSide = PictureDoor::kMaxSide;
// The picture read to show is decoded to fit within this square, keeping its proportions: twice the photo view's
// long side, so that it stays sharp on a screen of scale 2. The photos the program writes are far smaller.
inline constexpr int kMaxShownSide = 768;
// The largest file a photo can be: two such pictures encoded, the sections and the plane fit in far less. A
// larger file is refused unread, so a misnamed video is never read whole.
inline constexpr qint64 kMaxFileSize = 32 * 1024 * 1024;

// DataJson keys.
namespace Key {
inline constexpr char Multiple[] = "multiple";
inline constexpr char ColorizeId[] = "colorize_id";
inline constexpr char PhotoRotate[] = "photo_rotate";
inline constexpr char PhotoMirror[] = "photo_mirror";
inline constexpr char IsUseRuler[] = "isuse_ruler";
inline constexpr char MaxTempRuler[] = "maxtemp_ruler";
inline constexpr char MinTempRuler[] = "mintemp_ruler";
inline constexpr char TempUnitIdRuler[] = "tempunit_id_ruler";
inline constexpr char Gain[] = "gain";
inline constexpr char CorrectDist[] = "correct_dist";
inline constexpr char CorrectEms[] = "correct_ems";
inline constexpr char CorrectTa[] = "correct_ta";
inline constexpr char DeviceType[] = "device_type";
} // namespace Key

enum class Layout {
    WithSource, // picture, source picture, shapes, parameters (optional), plane
    OldA,       // PNG, one byte holding the zoom multiple, plane
    OldB,       // PNG, parameters, plane
};

// Which DataJson keys a layout carries: old layout B has no rotation, mirroring, band or unit.
enum class KeySet { Full, Short };

enum class ReadMode {
    Display, // the decoded source picture (the old layouts' picture), no larger than kMaxShownSide
    Source,  // the source picture's encoded bytes, for saving the photo again unchanged
    Report,  // the main picture (shapes drawn in) when the file has a usable PNG end; old layout A refused
};

enum class ReadError {
    None,
    OpenFailed,         // "Failed to open PNG file:"
    NoTempData,         // "No TempData found in PNG file:" (plane missing, cut short, sections out of order)
    ImageFailed,        // "Image loadFromData failed:"
    NoItemJson,         // "image json data is none"
    SingleSourceMarker, // refused without a message
    NoDataJson,         // "DataJson not found:" (report reader only, old layout A)
    TooLarge,           // "Photo file too large:" (larger than kMaxFileSize; not read)
    NotPlainFile,       // "Not a plain file, not read:" (a folder, pipe, device or socket at the name)
};

// One row of the device table: what a "device_type" string stands for.
struct PhotoDevice {
    bool bListed = false;  // the string is in the table
    int eDeviceType = 0;   // PublicDefsData::DeviceType
    int nFrameRotate = 0;  // meaning of g_nFrameRotate
    bool bCorrect = false; // temperatures pass through a CorrectTemp made for eDeviceType
};

// How a photo whose model is missing or in no row is read, whatever was read before it: as the VX310 (the
// landscape plane of most models, and the model the live page writes for an unlisted camera of that kind),
// corrected by its table with the photo's correction values. The reader notes it as PhotoParamCheck::Model.
inline constexpr PhotoDevice kStandInDevice = {false, 3, 3, true};

// Everything a reader found in a photo. Filled only when the read succeeds.
struct PhotoContent {
    Layout eLayout = Layout::WithSource;
    QImage image;          // Display: source picture; Report: main picture (null for a JPEG photo)
    QByteArray imageBytes; // Display and Source: the source picture's encoded bytes
    bool bHasItemJson = false;
    QString sItemJson;
    bool bHasDataJson = false;
    QString sDataJson;
    QJsonObject dataJson; // the parsed parameters, to tell which keys the file has
    LooseJson::Tokens dataJsonTokens; // the file's text of values JSON cannot hold, by key
    LooseJson::Unread dataJsonUnread; // what of the parameters' text could not be read
    PhotoParamInfo fileInfo; // the caller's parameters with the file's keys applied, as the file gave them
    PhotoParamInfo info;     // the same, checked (PhotoParamCheck)
    PhotoParamCheck::ReplacedValues replaced; // what the check replaced
    bool bHasDeviceType = false; // the file has a "device_type" key
    // The model the photo is read as: its row of the table, or kStandInDevice (replaced then holds Model).
    PhotoDevice device = kStandInDevice;
    QByteArray tempData; // exactly kTempDataSize bytes
};

enum class SaveResult {
    Saved,
    SourceUnreadable, // "SavePhoto GetImageData failed:"; nothing written
    NoImage,          // the view gave no picture; nothing written
    OpenFailed,       // "文件打开失败"; an existing target is left as it was
    WriteProtected,   // the target is a file its owner made read-only; it is left as it was
    WriteFailed,      // "Failed to open PNG file for writing:"; an existing target is left as it was
};

// ---- Device types ----------------------------------------------------------------------------------------

// The "device_type" string written for a PublicDefsData::DeviceType; empty (no key) for a value outside 0-9.
QString DeviceTypeString(int eDeviceType);
// The device table read back; exact, case-sensitive. The short key set does not know the portrait models.
PhotoDevice LookupPhotoDevice(const QString& sDeviceType, KeySet eKeySet);

// ---- Parameters -----------------------------------------------------------------------------------------

// Parses a DataJson text (read loosely, LooseJson: what reads of a damaged text is kept, and what does not goes into
// *pUnread) and stores each present key of the key set into info, unchecked; a number that is no int reads beyond
// the int range. Returns the parsed object; the text of values JSON cannot hold goes into *pTokens.
QJsonObject ApplyDataJson(const QByteArray& dataJsonUtf8, KeySet eKeySet, PhotoParamInfo& info,
                          LooseJson::Tokens* pTokens = nullptr, LooseJson::Unread* pUnread = nullptr);
// The same for a DataJson text handed in whole (a file's section or a report's stored text): fills
// result's sDataJson, dataJson, dataJsonTokens, dataJsonUnread, fileInfo and info (starting from result.info),
// replaced, bHasDeviceType and device.
void ReadDataJson(const QByteArray& dataJsonUtf8, KeySet eKeySet, PhotoContent& result);
// Checks result.info as read so far (a file without DataJson too) and resolves the model: fills fileInfo,
// replaced, bHasDeviceType and device.
void CheckParams(KeySet eKeySet, PhotoContent& result);
// All thirteen keys, indented, in ascending key order. Without bWithEmptyDeviceType an empty device_type
// writes no "device_type" key.
QByteArray DataJsonText(const PhotoParamInfo& info, bool bWithEmptyDeviceType);

// ---- Reading ---------------------------------------------------------------------------------------------

// Reads a photo held in memory; info is the starting point of the parameters. out changes only on success.
ReadError ReadPhotoContent(const QByteArray& content, ReadMode eMode, const PhotoParamInfo& info,
                           PhotoContent& out);
// The bytes of the file when a plain file stands at the name (PlainFileReader: never waiting on a pipe or a
// device): NotPlainFile for anything else, OpenFailed when it cannot be opened, TooLarge above kMaxFileSize (then
// nothing is read).
ReadError ReadWholeFile(const QString& sPath, QByteArray& content);
// The same on a file opened read-only; writes the failure's message to the debug stream.
ReadError ReadPhotoFile(const QString& sPath, ReadMode eMode, const PhotoParamInfo& info, PhotoContent& out);
// The debug-stream text of a failure; empty for None and SingleSourceMarker.
QString ReadErrorMessage(ReadError eError, const QString& sPath);

// The view pane's two readers. On success they fill the picture (or its bytes), the 98,304-byte plane
// buffer, the ItemJson text (only when the file has one) and info; on failure nothing of the caller changes.
// pContent, when given, receives the whole result (layout, device row) for the pane's own settings.
bool ParsePhotoFile(const QString& sPath, QImage& image, uint8_t* pTempData, QString& sItemJson,
                    PhotoParamInfo& info, PhotoContent* pContent = nullptr);
bool ReadPhotoSourceData(const QString& sPath, QByteArray& imageSrc, uint8_t* pTempData, QString& sItemJson,
                         PhotoParamInfo& info, PhotoContent* pContent = nullptr);

// ---- Writing ---------------------------------------------------------------------------------------------

// The picture encoded as format ("PNG", "JPG") at the codec's default quality; empty when it cannot be.
QByteArray EncodePicture(const QImage& image, const char* format);
// The whole file: picture, the three marked sections and the plane (kTempDataSize bytes).
QByteArray BuildPhotoBytes(const QByteArray& image, const QByteArray& imageSrc, const QString& sItemJson,
                           const QByteArray& dataJson, const QByteArray& tempData);
// Writes the bytes through a temporary file that replaces the target only once it is complete, and only when the
// target is free or a plain file of this user's (FileWriter): a link, a special file or another user's file at
// the name is left as it is, and the save fails (OpenFailed).
SaveResult WritePhotoFile(const QString& sPath, const QByteArray& bytes);
// Writes the bytes as a new file at the first free name "<stem><ending>", "<stem>_1<ending>", ... of the folder.
SaveResult WriteNewPhotoFile(const QString& sFolder, const QString& sStem, const QString& sEnding,
                             const QByteArray& bytes, QString* psWritten);

// The live page's photo: both pictures as JPEG for the portrait models (5, 6), else PNG; "device_type" from
// eDeviceType (no key outside the table); the other parameters from info. Always a new file: at sPath, or when
// that name is taken, at the first free one with "_1", "_2", ... before the model's ending; it takes its name
// once whole, with the mode of a plain new file. The path written in *psWritten.
SaveResult SaveLivePhoto(const QString& sPath, const QImage& image, const QImage& imageSrc,
                         const QString& sItemJson, const uint8_t* pTempData, PhotoParamInfo info,
                         int eDeviceType, QString* psWritten = nullptr);

// Renders the view as it now stands: the main picture and the ItemJson of its shapes; false without picture.
using RenderPhotoFunction = std::function<bool(QImage& image, QString& sItemJson)>;
// Saves a photo again from the view: the source picture and plane are copied unchanged from the photo as it was
// read (source, read for display or as source), the picture and shapes come from render, the band, rotation and
// mirroring from saveInfo and the unit is nTempUnitId; every other parameter is kept from the source as its file
// wrote it (a value the check replaced too, and a rotation or mirror code saveInfo holds as the check made it). The
// main picture is always PNG. Nothing is read from the disk: the photo's file may have gone meanwhile.
// pWritten, when given, receives on success the photo as written, as reading the new file would give it.
SaveResult SavePhotoAs(const PhotoSaveInfo& saveInfo, const PhotoContent& source, const QString& sTargetPath,
                       int nTempUnitId, const RenderPhotoFunction& render, PhotoContent* pWritten = nullptr);
// The same with the source read from sSourcePath first.
SaveResult SavePhotoAs(const PhotoSaveInfo& saveInfo, const QString& sSourcePath, const QString& sTargetPath,
                       int nTempUnitId, const RenderPhotoFunction& render);
SaveResult SavePhoto(const PhotoSaveInfo& saveInfo, const QString& sPath, int nTempUnitId,
                     const RenderPhotoFunction& render);

// "-IR.jpg" for the portrait models (5, 6), else ".png".
QString PhotoNameEnding(int eDeviceType);
// "yyyyMMddhhmmss" followed by PhotoNameEnding.
QString PhotoFileName(const QDateTime& time, int eDeviceType);

// ---- Media library check -----------------------------------------------------------------------------------

// Whether the library lists a file as a thermal photo, by the name's last four characters (".JPG", ".PNG",
// case-insensitive) and the bytes. nOldLayout is 0 with a shapes section, 1 without.
struct LibraryPhotoCheck {
    bool bIsThermal = false;
    int nOldLayout = 0;
    ReadError eReadError = ReadError::None; // why the file was not read (None: read, and judged by its content)
};
LibraryPhotoCheck CheckLibraryPhoto(const QByteArray& content, const QString& sPath);
// The same on a file opened read-only and read a piece at a time; "Failed to open PNG file:" when it cannot be
// opened or is no regular file, and not thermal above kMaxFileSize.
LibraryPhotoCheck CheckLibraryPhotoFile(const QString& sPath);

} // namespace ThermalPhotoFile
