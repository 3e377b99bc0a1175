/*
 * Gathers the notice as a list of sentences and joins them at the end. A condition that does not
 * hold adds no sentence, so an empty list gives an empty text.
 */
#include "ReplacedParamsNotice.h"

#include <QStringList>

#include "ThermalPhotoFile.h"

QString ReplacedParamsNotice::Text(PhotoParamCheck::ReplacedValues replaced, const QString& sFileModel,
                                   bool bBelowAbsoluteZero)
{
    using namespace PhotoParamCheck;
    QStringList listSentences;
    // The readings are not measurements: said first, before what may explain them (a model read as another).
    if (bBelowAbsoluteZero)
        listSentences << tr("图片的温度数据已损坏，读数低于绝对零度");
    if (replaced & Model) {
        const QString sStandIn = ThermalPhotoFile::DeviceTypeString(ThermalPhotoFile::kStandInDevice.eDeviceType);
        if (sFileModel.isEmpty()) {
            listSentences << tr("图片未记录相机型号，已按 %1 读取").arg(sStandIn);
        } else {
            // A name of 40 characters keeps its first 31 and gains the ellipsis, 32 in all; one of
            // exactly 32 is shown whole.
            const QString sShown = sFileModel.size() > kMaxModelChars
                                       ? sFileModel.left(kMaxModelChars - 1) + QChar(0x2026)
                                       : sFileModel;
            // Both texts go in with one arg call: in chained calls, a "%2" inside the file's model
            // name would be taken for a placeholder.
            listSentences << tr("图片的相机型号“%1”未知，已按 %2 读取").arg(sShown, sStandIn);
        }
    }
    // Model is left out because it has its own sentence above. The names are only marked here and
    // translated in the loop.
    const struct {
        Replaced eValue;
        const char* name;
    } values[] = {
        {Rotate, QT_TR_NOOP("旋转角度")},   {Mirror, QT_TR_NOOP("镜像方式")},      {Distance, QT_TR_NOOP("距离")},
        {Emissivity, QT_TR_NOOP("发射率")}, {AmbientTemp, QT_TR_NOOP("环境温度")}, {Multiple, QT_TR_NOOP("缩放倍数")},
    };
    QStringList listNames;
    for (const auto& value : values) {
        if (replaced & value.eValue)
            listNames << tr(value.name);
    }
    if (!listNames.isEmpty())
        listSentences << tr("图片的以下测温参数超出范围，已改用默认值：%1").arg(listNames.join(tr("、")));
    // One line: the notice is one line high.
    return listSentences.join(tr("。"));
}
