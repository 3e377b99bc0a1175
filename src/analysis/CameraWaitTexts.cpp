/*
 * Words a wait for the user: the title comes from the camera model table, the reason from a switch
 * over the cause.
 */
#include "CameraWaitTexts.h"

#include "LiveCamera.h"

QString CameraWaitTexts::Title(const CameraWaits::Wait& wait)
{
    // FindModel gives null for a type its table lacks, which leads to the generic titles below.
    if (const LiveCamera::Model* pModel = LiveCamera::FindModel(wait.eDeviceType))
        return QString::fromLatin1(pModel->pszTitle);
    return wait.bFoundBefore ? tr("已连接的相机") : tr("新连接的相机");
}

QString CameraWaitTexts::Text(const CameraWaits::Wait& wait, const QString& sFile)
{
    const bool bNew = !wait.bFoundBefore;
    // There is no default label, so a new CameraWait value without a case here ends at the empty
    // string below and its row shows no reason.
    switch (wait.eWhy) {
    case CameraWait::DriverHeld:
        return bNew ? tr("新连接的相机正在等待上一台相机释放驱动") : tr("此相机正在等待上一台相机释放驱动");
    case CameraWait::DriverMissing:
        return tr("相机驱动文件缺失：%1").arg(sFile);
    case CameraWait::DriverNotLoadable:
        return tr("相机驱动文件无法加载：%1").arg(sFile);
    case CameraWait::NotIdentified:
        return tr("同系列的多台相机同时连接，无法区分，请拔下其中一台后重新连接");
    case CameraWait::NotToldApart:
        return bNew ? tr("新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台")
                    : tr("此相机与另一台已连接的同名相机无法区分，请拔下其中一台");
    case CameraWait::ProbeFailed:
        return bNew ? tr("无法读取新连接相机的型号，正在重试") : tr("无法读取此相机的型号，正在重试");
    case CameraWait::ForClose:
        return bNew ? tr("新连接的相机正在等待上一台相机关闭") : tr("此相机正在等待上一台相机关闭");
    case CameraWait::ForRestart:
        return bNew ? tr("新连接的相机正在等待正在使用的相机重新启动") : tr("此相机正在等待正在使用的相机重新启动");
    }
    return QString();
}
