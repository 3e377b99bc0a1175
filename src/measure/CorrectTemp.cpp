/*
 * Loads the correction tables of a camera type and applies them to single temperatures, forward
 * and in reverse. GetTempCorrectTable builds a complete CorrectTempTables and publishes it through
 * an atomic shared pointer; Snapshot pairs that pointer with the current parameters, and the
 * corrections run on the snapshot without a lock. Some camera types use the correction functions
 * linked into the program, others those resolved from a library in the model's own folder. When
 * loading fails nothing is published, so temperatures pass through unchanged and the file at fault
 * is kept for a notice.
 */
#include "CorrectTemp.h"

#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

#include "AppLog.h"
#include "AppSettings.h"
#include "DriverLibrary.h"
#include "PlainFileReader.h"
#include "PublicDefsData.h"
#include "TempUnit.h"
#include "sentemp.h"

using namespace PublicDefsData;

namespace {
using ReadTauFn = decltype(&read_tau_with_target_temp_and_dist);
using TempCorrectFn = decltype(&temp_correct);
using ReverseTempCorrectFn = decltype(&reverse_temp_correct);

// Constants of the parameter record handed to the imported pair.
constexpr float kHumidity = 0.45f;
// Fixed, unlike the atmospheric temperature next to it in the record, which follows
// SetAtmosphericTemp.
constexpr float kAirPathTemp = 25.0f;
// Exact size of a table file: two bytes for each of its SENTEMP_TABLE_LENGTH entries.
constexpr qint64 kTableBytes = SENTEMP_TABLE_LENGTH * qint64(sizeof(uint16_t));

// The model's own copy of the correction library (types 2-4), in the model's driver folder.
constexpr const char* kLibraryName = "libsentemp.dll";

// Table 0 holds "lowF.bin", table 1 "highF.bin"; the gain picks one.
constexpr int kTableCount = 2;

// Types served by the linked functions. This list and the next must not overlap, and together they
// have to match the types TableFolder names a folder for.
bool UsesImportedLibrary(int eDeviceType)
{
    return eDeviceType == VX340SE || eDeviceType == VQ72 || eDeviceType == VX310Max;
}

// Types whose functions come from the model's library; each needs an entry in LibraryFolder as
// well.
bool UsesModelLibrary(int eDeviceType)
{
    return eDeviceType == VR310 || eDeviceType == VX310 || eDeviceType == VX310Plus;
}

// Reads a whole table file, opened without waiting on whatever stands at its name; a file that is missing, of the
// wrong size or no plain file leaves 'contents' untouched. The path of a file that is not there goes to
// pMissingTable, that of one that is there but cannot be used to pUnusable.
bool ReadTable(const QString& sPath, QByteArray& contents, QString* pMissingTable, QString* pUnusable)
{
    using PlainFileReader::Refusal;
    QByteArray data;
    const Refusal eRefusal = PlainFileReader::ReadAll(sPath, data, kTableBytes);
    if (eRefusal == Refusal::None && data.size() == kTableBytes) {
        contents = data;
        return true;
    }
    if (eRefusal == Refusal::Missing) {
        qDebug() << "Unable to open file";
        LOG_ERROR(QString("Correction table %1 is missing; temperatures are not corrected").arg(sPath));
        *pMissingTable = sPath;
        return false;
    }
    // Refusal::None gets here only with a size other than kTableBytes, so the real size can be
    // logged. For a file over the limit the data tells no size, hence "more".
    if (eRefusal == Refusal::None || eRefusal == Refusal::TooLarge) {
        LOG_ERROR(QString("Correction table %1 has %2 bytes instead of %3; not used, temperatures are not corrected")
                      .arg(sPath)
                      .arg(eRefusal == Refusal::None ? QString::number(data.size()) : QString("more"))
                      .arg(kTableBytes));
    } else {
        qDebug() << "Unable to open file";
        LOG_ERROR(QString("Correction table %1 is not used (%2); temperatures are not corrected")
                      .arg(sPath, PlainFileReader::Reason(eRefusal)));
    }
    *pUnusable = sPath;
    return false;
}
} // namespace

// Built by LoadTables and shared as const afterwards, which lets several threads read it without a
// lock.
struct CorrectTempTables {
    int nDeviceType = 0;
    QByteArray tables[kTableCount];
    // The model's own library for types 2-4, through which the functions below were resolved.
    std::shared_ptr<QLibrary> library;
    // Null for types that use the linked functions. For the others LoadTables gives up unless all
    // three resolve, so the corrections call them without a check.
    ReadTauFn readTau = nullptr;
    TempCorrectFn tempCorrect = nullptr;
    ReverseTempCorrectFn reverseTempCorrect = nullptr;
};

// ---- CorrectTempSnapshot ----------------------------------------------------------------------------------

const QByteArray* CorrectTempSnapshot::CurrentTable() const
{
    // SetGain takes any number, so the range is checked before the gain is used as an index: gain
    // 2 or -1 means no table, and the temperature stays uncorrected.
    if (!m_tables || m_nGain < 0 || m_nGain >= kTableCount || m_tables->tables[m_nGain].isEmpty())
        return nullptr;
    return &m_tables->tables[m_nGain];
}

bool CorrectTempSnapshot::CorrectTempValue(float fTemp, float* pOut) const
{
    const QByteArray* pTable = CurrentTable();
    if (!pTable) {
        *pOut = fTemp;
        return false;
    }
    const int nDeviceType = m_tables->nDeviceType;
    if (UsesImportedLibrary(nDeviceType)) {
        const sentemp_env_param param{m_fDistance, m_fEmissivity, kHumidity, m_fAtmosphericTemp, kAirPathTemp};
        enhance_distance_temp_correct(&param, pTable->constData(), SENTEMP_TABLE_LENGTH, fTemp, pOut);
        return true;
    }
    if (UsesModelLibrary(nDeviceType)) {
        // The transmittance depends on the target temperature, which is only known after a first pass.
        uint16_t nTau = 0;
        float fFirst = 0.0f;
        // The first pass reads the transmittance at the measured temperature and gives fFirst, an
        // estimate of the target. The second reads it again at fFirst but corrects the original
        // fTemp; passing fFirst there would apply the correction twice.
        m_tables->readTau(pTable->constData(), fTemp, m_fDistance, &nTau);
        m_tables->tempCorrect(m_fEmissivity, nTau, m_fAtmosphericTemp, fTemp, &fFirst);
        m_tables->readTau(pTable->constData(), fFirst, m_fDistance, &nTau);
        m_tables->tempCorrect(m_fEmissivity, nTau, m_fAtmosphericTemp, fTemp, pOut);
        return true;
    }
    return true;
}

// Converts to Celsius, reverses the correction and converts back, so the result is in the caller's
// unit: 310.15 with unit 1 is handled as 37 and returned in kelvin. Without a table the value goes
// back as it came, with no conversion.
bool CorrectTempSnapshot::ReverseCorrectTempValue(float fTemp, float* pOut, int nTempUnit) const
{
    const QByteArray* pTable = CurrentTable();
    if (!pTable) {
        *pOut = fTemp;
        return false;
    }
    const float fCelsius = UnitToCelsius(fTemp, nTempUnit);
    const int nDeviceType = m_tables->nDeviceType;
    if (UsesImportedLibrary(nDeviceType)) {
        const sentemp_env_param param{m_fDistance, m_fEmissivity, kHumidity, m_fAtmosphericTemp, kAirPathTemp};
        reverse_enhance_distance_temp_correct(&param, pTable->constData(), SENTEMP_TABLE_LENGTH, fCelsius, pOut);
    } else if (UsesModelLibrary(nDeviceType)) {
        // One pass is enough here, because the input is already the corrected target temperature
        // the transmittance depends on.
        uint16_t nTau = 0;
        m_tables->readTau(pTable->constData(), fCelsius, m_fDistance, &nTau);
        m_tables->reverseTempCorrect(m_fEmissivity, nTau, m_fAtmosphericTemp, fCelsius, pOut);
    }
    // Only kelvin and Fahrenheit need converting back; with unit 0 the result already is in
    // Celsius.
    if (nTempUnit == 1 || nTempUnit == 2)
        *pOut = CelsiusToUnit(*pOut, nTempUnit);
    return true;
}

// ---- CorrectTemp ------------------------------------------------------------------------------------------

CorrectTemp::CorrectTemp() = default;

CorrectTemp::~CorrectTemp() = default;

// The leading slash matters, since LoadTables appends the result directly to the application
// directory. Three types share device03, although each has a library of its own. An empty result
// makes the load fail without a log entry or notice.
QString CorrectTemp::TableFolder(int eDeviceType)
{
    switch (eDeviceType) {
    case VX340SE:
        return "/config/tpform/device02";
    case VQ72:
        return "/config/tpform/device01";
    case VR310:
    case VX310:
    case VX310Plus:
        return "/config/tpform/device03";
    case VX310Max:
        return "/config/tpform/device04";
    default:
        return QString();
    }
}

QString CorrectTemp::LibraryFolder(int eDeviceType)
{
    switch (eDeviceType) {
    case VR310:
        return "/dll/dll_r310";
    case VX310:
        return "/dll/dll_x310";
    case VX310Plus:
        return "/dll/dll_x310p";
    default:
        return QString();
    }
}

// Takes no mutex, so it does not wait for a load; during one it finds no tables. Each parameter is
// read atomically by itself, so a setter called meanwhile shows up either in this snapshot or in
// the next.
CorrectTempSnapshot CorrectTemp::Snapshot() const
{
    CorrectTempSnapshot snapshot;
    snapshot.m_tables = std::atomic_load(&m_tables);
    snapshot.m_fDistance = m_fDistance.load(std::memory_order_relaxed);
    snapshot.m_fEmissivity = m_fEmissivity.load(std::memory_order_relaxed);
    snapshot.m_fAtmosphericTemp = m_fAtmosphericTemp.load(std::memory_order_relaxed);
    snapshot.m_nGain = m_nGain.load(std::memory_order_relaxed);
    return snapshot;
}

bool CorrectTemp::GetTempCorrectTable(int eDeviceType)
{
    QMutexLocker locker(&m_loadMutex);
    qDebug() << "GetTempCorrectTable";
    // Not loaded from here on; tables a worker still holds stay valid in its snapshot.
    std::atomic_store(&m_tables, std::shared_ptr<const CorrectTempTables>());
    // Set before the outcome is known, so DeviceType() names the requested type even when the load
    // fails.
    m_nDeviceType = eDeviceType;
    m_sMissingTable.clear();
    m_sUnusableFile.clear();
    // Loading stops at the first file that fails, so at most one of the two names is filled in.
    auto tables = LoadTables(eDeviceType, &m_sMissingTable, &m_sUnusableFile);
    if (!tables)
        return false;
    // Published only when complete: a snapshot sees either no tables or both of them with their
    // functions.
    std::atomic_store(&m_tables, tables);
    return true;
}

QString CorrectTemp::TakeMissingTableNotice() { return NoticeOnce("missing", m_sMissingTable); }

QString CorrectTemp::TakeUnusableFileNotice() { return NoticeOnce("unusable", m_sUnusableFile); }

// The key joins kind and path, so one file can be reported once as missing and once as unusable.
// Keys are never removed: a table that returns and vanishes again is not reported a second time.
QString CorrectTemp::NoticeOnce(const char* pszKind, const QString& sFile)
{
    const QString sKey = QString("%1 %2").arg(pszKind, sFile);
    if (sFile.isEmpty() || m_reported.contains(sKey))
        return QString();
    m_reported.insert(sKey);
    return sFile;
}

// Returns null at the first failure. The library comes before the tables, so when it fails no
// table is read or reported.
std::shared_ptr<const CorrectTempTables> CorrectTemp::LoadTables(int eDeviceType, QString* pMissingTable,
                                                                 QString* pUnusableFile) const
{
    const QString sFolder = TableFolder(eDeviceType);
    if (sFolder.isEmpty())
        return nullptr;
    const QString sAppDir = AppSettings::ApplicationDirectory();
    auto tables = std::make_shared<CorrectTempTables>();
    tables->nDeviceType = eDeviceType;

    if (UsesModelLibrary(eDeviceType)) {
        // The library stays loaded until the process ends (deleting a QLibrary does not unload it): unloading on
        // a worker thread while the GUI thread loads the same library again is not safe.
        const QString sLibrary = DriverLibrary::ModelLibraryPath(LibraryFolder(eDeviceType), kLibraryName);
        // Held together with the function pointers, so a snapshot keeps the library object as long
        // as it can call them.
        tables->library = std::make_shared<QLibrary>(sLibrary);
        const auto unusable = [pUnusableFile, &sLibrary](const QString& sWhy) {
            LOG_ERROR(QString("Correction library %1 %2; temperatures are not corrected").arg(sLibrary, sWhy));
            *pUnusableFile = sLibrary;
            return nullptr;
        };
        // The file's existence is looked up only after loading failed, to choose the wording of
        // the log entry.
        if (!DriverLibrary::Load(*tables->library, DriverLibrary::Need::Optional))
            return unusable(QFileInfo::exists(sLibrary) ? "cannot be loaded" : "is missing");
        // The auto*& parameter takes on each target's own function pointer type, so one lambda
        // serves three different signatures.
        const auto resolve = [&tables](const char* pName, auto*& pTarget) {
            return DriverLibrary::Resolve(*tables->library, pName, pTarget);
        };
        if (!resolve("read_tau_with_target_temp_and_dist", tables->readTau) ||
            !resolve("temp_correct", tables->tempCorrect) ||
            !resolve("reverse_temp_correct", tables->reverseTempCorrect))
            return unusable("lacks a call of the correction");
    }

    const QString sPath = sAppDir + sFolder;
    // Gain 1 selects this table and gain 0 the next. Both are required whatever the gain is now,
    // since SetGain can switch between them without a reload. With both files missing, only
    // highF.bin is reported.
    if (!ReadTable(QString("%1/%2").arg(sPath, "highF.bin"), tables->tables[1], pMissingTable, pUnusableFile))
        return nullptr;
    if (!ReadTable(QString("%1/%2").arg(sPath, "lowF.bin"), tables->tables[0], pMissingTable, pUnusableFile))
        return nullptr;
    return tables;
}
