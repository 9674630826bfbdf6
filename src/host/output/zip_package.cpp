#include "host/output/zip_package.h"

#include <QByteArray>

#include "platform/base/archive.h"
#include "platform/base/checksum.h"

namespace {

using Word = std::uint16_t;
using Long = std::uint32_t;

constexpr Word kZipVersion = 20;

/// A bare deflate stream: the toolkit puts a length and a zlib header before it, and a checksum after it.
std::string Deflate(const std::string& bytes) {
    constexpr qsizetype kHead = 6;
    constexpr qsizetype kTail = 4;
    return qCompress(QByteArray::fromStdString(bytes)).mid(kHead).chopped(kTail).toStdString();
}

/// The fields that an entry's own header and its line in the directory share.
std::string Description(const ZipEntry& entry, bool deflated, size_t storedSize) {
    constexpr Word kDeflateMethod = 8;
    constexpr Long kFirstDayOf1980 = 0x00210000;
    CArchive ar = CArchive::ForStoring();
    ar.Store(kZipVersion);
    ar.Store<Word>(0);  // Flags.
    ar.Store<Word>(deflated ? kDeflateMethod : 0);
    ar.Store(kFirstDayOf1980);
    ar.Store(Crc32(entry.bytes));
    ar.Store(static_cast<Long>(storedSize));
    ar.Store(static_cast<Long>(entry.bytes.size()));
    ar.Store(static_cast<Word>(entry.name.size()));
    ar.Store<Word>(0);  // Length of the extra field.
    return ar.Bytes();
}

}  // namespace

std::string ZipPackage(std::span<const ZipEntry> entries) {
    std::string files;
    CArchive directory = CArchive::ForStoring();
    for (const ZipEntry& entry : entries) {
        const bool deflated = entry.compressed && !entry.bytes.empty();
        const std::string stored = deflated ? Deflate(entry.bytes) : entry.bytes;
        const std::string description = Description(entry, deflated, stored.size());

        directory.Write("PK\1\2");
        directory.Store(kZipVersion);
        directory.Write(description);
        directory.Write(std::string(10, '\0'));  // No comment, the first disk, no attributes.
        directory.Store(static_cast<Long>(files.size()));
        directory.Write(entry.name);

        files += "PK\3\4" + description + entry.name + stored;
    }

    CArchive end = CArchive::ForStoring();
    end.Write("PK\5\6");
    end.Store<Long>(0);                            // All is on the first disk.
    end.Store(static_cast<Word>(entries.size()));  // On this disk,
    end.Store(static_cast<Word>(entries.size()));  // and in all.
    end.Store(static_cast<Long>(directory.Bytes().size()));
    end.Store(static_cast<Long>(files.size()));
    end.Store<Word>(0);  // No comment.
    return files + directory.Bytes() + end.Bytes();
}
