#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/document/document.h"

// A saved document is a signature, the document version, the document's records and a CRC-32 of all that. The checksum
// is there because a changed byte inside a number would otherwise load as a plausible wrong section.

inline constexpr char kDocumentExtension[] = ".qln";

/// Opens a saved document or a section file. Throws a DataError that names the file and the fault.
std::unique_ptr<Document> OpenDocument(const CString& path);

/// Throws a DataError, and then leaves the old file whole and the document modified.
void SaveDocument(Document& document, const CString& path);

/// The bytes of a saved document, and back.
std::string StoreDocument(Document& document);
std::unique_ptr<Document> LoadDocument(std::string_view bytes);

/// The bytes followed by their checksum.
std::string WithChecksum(std::string_view bytes);
