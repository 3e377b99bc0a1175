#include "DriverFile.h"

#include "PlainFileReader.h"

#include <elf.h>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace DriverFile {

namespace {

// The shared libraries this program can load: 64-bit, of this machine's byte order.
constexpr unsigned char kNativeData = (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) ? ELFDATA2LSB : ELFDATA2MSB;

Finding Found(Verdict eVerdict, const QString& sReason) { return Finding{eVerdict, sReason}; }

// Reads exactly nBytes at nOffset; false when the file ends before or the read fails.
bool ReadAt(int nFile, quint64 nOffset, void* pTarget, size_t nBytes)
{
    auto* pBytes = static_cast<char*>(pTarget);
    while (nBytes > 0) {
        const ssize_t nRead = ::pread(nFile, pBytes, nBytes, off_t(nOffset));
        if (nRead <= 0)
            return false;
        pBytes += nRead;
        nOffset += quint64(nRead);
        nBytes -= size_t(nRead);
    }
    return true;
}

// Whether nCount entries of nEntrySize bytes from nOffset lie within a file of nSize bytes (no overflow).
bool Covers(quint64 nSize, quint64 nOffset, quint64 nCount, quint64 nEntrySize)
{
    if (nOffset > nSize)
        return false;
    return nCount == 0 || nEntrySize <= (nSize - nOffset) / nCount;
}

QString Bytes(quint64 nBytes) { return QString::number(nBytes); }

// The parts that the headers of the library open as nFile (nSize bytes) name, each checked to lie within it.
Finding ExamineLibrary(int nFile, quint64 nSize)
{
    Elf64_Ehdr header{};
    if (nSize < sizeof header || !ReadAt(nFile, 0, &header, sizeof header)) {
        const bool bElf = nSize >= SELFMAG && ReadAt(nFile, 0, &header, SELFMAG) && !memcmp(header.e_ident, ELFMAG, SELFMAG);
        return bElf ? Found(Verdict::Truncated, QString("it has %1 bytes, fewer than its header").arg(Bytes(nSize)))
                    : Found(Verdict::NotALibrary, "it is no shared library");
    }
    if (memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return Found(Verdict::NotALibrary, "it is no shared library");
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != kNativeData ||
        header.e_type != ET_DYN || header.e_phentsize != sizeof(Elf64_Phdr))
        return Found(Verdict::NotALibrary, "it is no shared library of this machine");

    const auto cutShort = [nSize](const char* pszPart, quint64 nEnd) {
        return Found(Verdict::Truncated,
                     QString("it has %1 bytes, and its %2 reach to byte %3").arg(Bytes(nSize), pszPart, Bytes(nEnd)));
    };
    if (!Covers(nSize, header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr)))
        return cutShort("program headers", header.e_phoff + quint64(header.e_phnum) * sizeof(Elf64_Phdr));
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!segments.empty() && !ReadAt(nFile, header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr)))
        return Found(Verdict::Unreadable, "its program headers cannot be read");
    for (const Elf64_Phdr& segment : segments) {
        if (!Covers(nSize, segment.p_offset, 1, segment.p_filesz))
            return cutShort("segments", segment.p_offset + segment.p_filesz);
    }

    // The section table (when there is one) and the sections that hold bytes of the file.
    if (header.e_shoff == 0)
        return {};
    if (header.e_shentsize != sizeof(Elf64_Shdr))
        return Found(Verdict::NotALibrary, "it is no shared library of this machine");
    // More sections than the header can count: the count stands in the first entry.
    const quint64 nSections = header.e_shnum != 0 ? header.e_shnum : 1;
    if (!Covers(nSize, header.e_shoff, nSections, sizeof(Elf64_Shdr)))
        return cutShort("section headers", header.e_shoff + nSections * sizeof(Elf64_Shdr));
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (!sections.empty() && !ReadAt(nFile, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
        return Found(Verdict::Unreadable, "its section headers cannot be read");
    for (const Elf64_Shdr& section : sections) {
        if (section.sh_type != SHT_NOBITS && !Covers(nSize, section.sh_offset, 1, section.sh_size))
            return cutShort("sections", section.sh_offset + section.sh_size);
    }
    return {};
}

} // namespace

Finding Examine(const QString& sPath)
{
    using PlainFileReader::Refusal;
    Refusal eRefusal = Refusal::None;
    const int nFile = PlainFileReader::OpenDescriptor(sPath, PlainFileReader::Links::Follow, &eRefusal);
    if (nFile < 0) {
        const QString sReason = PlainFileReader::Reason(eRefusal);
        switch (eRefusal) {
        case Refusal::Missing: return Found(Verdict::Missing, sReason);
        case Refusal::NotPlainFile: return Found(Verdict::NotPlainFile, sReason);
        default: return Found(Verdict::Unreadable, sReason);
        }
    }
    struct stat status {};
    const Finding finding = ::fstat(nFile, &status) == 0 ? ExamineLibrary(nFile, quint64(status.st_size))
                                                         : Found(Verdict::Unreadable, "it cannot be read");
    ::close(nFile);
    return finding;
}

} // namespace DriverFile
