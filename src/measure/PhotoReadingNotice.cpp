/*
 * Builds the one-line notice about a photo's readings from what the checks found. Text asks a
 * helper for each kind of finding, drops the empty answers and joins the rest in a fixed order. A
 * static table ties each check flag to a file key and a display name; ReplacedText searches it by
 * flag and UnreadText by key, so a value is worded the same in both. Nothing is kept between
 * calls.
 */
#include "PhotoReadingNotice.h"

#include <QStringList>

#include "ThermalPhotoFile.h"

namespace {

// The measurement values a notice names, by the check's flag and by their key in the file.
struct NamedValue {
    PhotoParamCheck::Replaced eValue;
    const char* key;
    const char* name;
};

// QT_TRANSLATE_NOOP only marks the names for translation; tr(value.name) looks them up at run
// time. The context written here must stay equal to the class name, or the lookup finds nothing.
const NamedValue kNamedValues[] = {
    {PhotoParamCheck::Rotate, ThermalPhotoFile::Key::PhotoRotate, QT_TRANSLATE_NOOP("PhotoReadingNotice", "旋转角度")},
    {PhotoParamCheck::Mirror, ThermalPhotoFile::Key::PhotoMirror, QT_TRANSLATE_NOOP("PhotoReadingNotice", "镜像方式")},
    {PhotoParamCheck::Distance, ThermalPhotoFile::Key::CorrectDist, QT_TRANSLATE_NOOP("PhotoReadingNotice", "距离")},
    {PhotoParamCheck::Emissivity, ThermalPhotoFile::Key::CorrectEms, QT_TRANSLATE_NOOP("PhotoReadingNotice", "发射率")},
    {PhotoParamCheck::AmbientTemp, ThermalPhotoFile::Key::CorrectTa,
     QT_TRANSLATE_NOOP("PhotoReadingNotice", "环境温度")},
    {PhotoParamCheck::Multiple, ThermalPhotoFile::Key::Multiple, QT_TRANSLATE_NOOP("PhotoReadingNotice", "缩放倍数")},
    {PhotoParamCheck::Model, ThermalPhotoFile::Key::DeviceType, QT_TRANSLATE_NOOP("PhotoReadingNotice", "相机型号")},
};

} // namespace

QString PhotoReadingNotice::Text(const Findings& findings)
{
    QStringList listSentences;
    listSentences << ReadingsText(findings.faults);
    if (findings.replaced & PhotoParamCheck::Model)
        listSentences << ModelText(findings.sFileModel);
    listSentences << ReplacedText(findings.replaced) << UnreadText(findings.unread);
    // A helper with nothing to tell returns an empty string, which would leave a stray separator
    // in the joined line.
    listSentences.removeAll(QString());
    return listSentences.join(tr("。"));
}

QString PhotoReadingNotice::ReadingsText(ReadingsCheck::Faults faults)
{
    using namespace ReadingsCheck;
    // The double fault is tested first, since either single test below would also match it and
    // hide the other half.
    if ((faults & BelowAbsoluteZero) && (faults & AboveModelRange))
        return tr("图片的温度数据已损坏，读数低于绝对零度并高于相机的测温范围");
    if (faults & BelowAbsoluteZero)
        return tr("图片的温度数据已损坏，读数低于绝对零度");
    if (faults & AboveModelRange)
        return tr("图片的温度数据已损坏，读数高于相机的测温范围");
    return QString();
}

QString PhotoReadingNotice::ModelText(const QString& sFileModel)
{
    const QString sStandIn = ThermalPhotoFile::DeviceTypeString(ThermalPhotoFile::kStandInDevice.eDeviceType);
    if (sFileModel.isEmpty())
        return tr("图片未记录相机型号，已按 %1 读取").arg(sStandIn);
    // Both places are filled by one arg call, so a "%2" inside the file's own model name is not
    // taken for a place marker.
    return tr("图片的相机型号“%1”未知，已按 %2 读取").arg(ShownName(sFileModel), sStandIn);
}

QString PhotoReadingNotice::ReplacedText(PhotoParamCheck::ReplacedValues replaced)
{
    QStringList listNames;
    for (const NamedValue& value : kNamedValues) {
        // The model has a sentence of its own.
        if (value.eValue != PhotoParamCheck::Model && (replaced & value.eValue))
            listNames << tr(value.name);
    }
    if (listNames.isEmpty())
        return QString();
    return tr("图片的以下测温参数超出范围，已改用默认值：%1").arg(listNames.join(tr("、")));
}

QString PhotoReadingNotice::UnreadText(const LooseJson::Unread& unread)
{
    if (unread.keys.isEmpty())
        return unread.bRest ? tr("图片参数中有内容无法读取") : QString();
    // The values the program reads by their names, any other key as the file wrote it.
    QStringList listNames;
    for (const QString& sKey : unread.keys) {
        // Tested before a name is added: six unread keys give four names and the ellipsis, five
        // entries in all.
        if (listNames.size() == kMaxUnreadNames) {
            listNames << QString(QChar(0x2026));
            break;
        }
        QString sName = tr("“%1”").arg(ShownName(sKey));
        // A known key replaces the quoted file name by its translated one.
        for (const NamedValue& value : kNamedValues) {
            if (sKey == QLatin1String(value.key))
                sName = tr(value.name);
        }
        listNames << sName;
    }
    // After an ellipsis the list has five entries and the rest goes unmentioned; with exactly four
    // names it is still added as a fifth.
    if (unread.bRest && listNames.size() <= kMaxUnreadNames)
        listNames << tr("其余内容");
    return tr("图片参数中以下内容无法读取：%1").arg(listNames.join(tr("、")));
}

QString PhotoReadingNotice::ShownName(const QString& sName)
{
    // The ellipsis counts toward the limit: a name of 40 characters keeps its first 31.
    return sName.size() > kMaxNameChars ? sName.left(kMaxNameChars - 1) + QChar(0x2026) : sName;
}
