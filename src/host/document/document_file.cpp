#include "host/document/document_file.h"

#include "platform/base/archive.h"
#include "platform/base/checksum.h"
#include "platform/base/document_version.h"
#include "platform/base/files.h"

namespace {

constexpr std::string_view kSignature = "QUILLON\x1A";
constexpr size_t kChecksumBytes = 4;
constexpr int kOldestDocVersion = 463;

/// The bytes between the signature and the checksum.
std::string_view CheckedContents(std::string_view bytes) {
    if (!bytes.starts_with(kSignature) || bytes.size() < kSignature.size() + kChecksumBytes) {
        throw ArchiveError("Quillon の文書ではありません。");
    }
    const std::string_view checked = bytes.substr(0, bytes.size() - kChecksumBytes);
    if (WithChecksum(checked) != bytes) {
        throw ArchiveError("文書が途中で終わっているか、内容が壊れています (チェックサムが一致しません)。");
    }
    return checked.substr(kSignature.size());
}

}  // namespace

std::string WithChecksum(std::string_view bytes) {
    CArchive ar = CArchive::ForStoring();
    ar.Write(bytes);
    ar.Store(Crc32(bytes));
    return ar.Bytes();
}

std::string StoreDocument(Document& document) {
    CArchive ar = CArchive::ForStoring();
    ar.Write(kSignature);
    ar.Store(QuillonGetDocVer());
    document.Serialize(ar);
    return WithChecksum(ar.Bytes());
}

std::unique_ptr<Document> LoadDocument(std::string_view bytes) {
    CArchive ar = CArchive::ForLoading(std::string(CheckedContents(bytes)));
    const int version = ar.Load<int>();
    if (version < kOldestDocVersion || version > kCurrentDocVersion) {
        throw ArchiveError(
            Format("文書の版 %d は、このプログラム (版 %d) では開けません。", version, kCurrentDocVersion));
    }
    const auto gates = UseDocVersion(version);
    auto document = std::make_unique<Document>();
    document->Serialize(ar);
    ar.Require(ar.BytesLeft() == 0, "文書の後に余分なデータがあります");
    return document;
}

std::unique_ptr<Document> OpenDocument(const CString& path) {
    const std::string bytes = ReadFileBytes(path, kLargestDocumentBytes);
    try {
        const bool isSaved = bytes.starts_with(kSignature) || EndsWithNoCase(path, kDocumentExtension);
        if (!isSaved && bytes.size() > kLargestFileBytes) {
            throw FileError(
                Format("ファイルが大きすぎます (%zu MB を超えています)。", kLargestFileBytes / (1024 * 1024)));
        }
        return isSaved ? LoadDocument(bytes) : std::make_unique<Document>(ParseSection(bytes));
    } catch (const DataError& error) {
        throw DataError(path + ": " + error.what());
    }
}

void SaveDocument(Document& document, const CString& path, size_t largest) {
    const std::string bytes = StoreDocument(document);
    if (bytes.size() > largest) {
        throw DataError(
            Format("%s: 文書が %zu MB を超え、保存しても開けなくなるため保存しません。前のファイルはそのまま"
                   "残っています。探索で円弧をすべて保持しない設定にするか、円弧の数を減らしてください。",
                   path.c_str(), largest / (1024 * 1024)));
    }
    ReplaceFile(path, bytes);
    document.SetModified(false);
}
