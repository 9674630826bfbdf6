#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/document/document.h"
#include "platform/base/files.h"
#include "platform/calc/search/rep_mesh.h"

// A saved document is a signature, the document version, the document's records and a CRC-32 of all that. The checksum
// is there because a changed byte inside a number would otherwise load as a plausible wrong section.

inline constexpr char kDocumentExtension[] = ".qln";

/// The largest document that is opened: what one search of the most circles that a search keeps takes with every value
/// of each circle set, beside the largest file of any other kind. A document that would be larger is refused when it
/// is saved, so that whatever is saved opens again.
inline constexpr size_t kLargestDocumentBytes =
    static_cast<size_t>(CRepMesh::kMaxKeptCircles) * kLargestStoredCircleBytes + kLargestFileBytes;

/// Opens a saved document or a section file. Throws a DataError that names the file and the fault.
std::unique_ptr<Document> OpenDocument(const CString& path);

/// Throws a DataError, and then leaves the old file whole and the document modified; so it does for a document
/// larger than `largest` bytes, which could not be opened.
void SaveDocument(Document& document, const CString& path, size_t largest = kLargestDocumentBytes);

/// The bytes of a saved document, and back.
std::string StoreDocument(Document& document);
std::unique_ptr<Document> LoadDocument(std::string_view bytes);

/// The bytes followed by their checksum.
std::string WithChecksum(std::string_view bytes);
