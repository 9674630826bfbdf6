#pragma once

#include <span>
#include <string>

/// A file inside a ZIP package.
struct ZipEntry {
    std::string name;  ///< ASCII.
    std::string bytes;
    bool compressed = true;
};

/// The bytes of a ZIP file of the entries, in their order.
std::string ZipPackage(std::span<const ZipEntry> entries);
