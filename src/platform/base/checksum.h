#pragma once

#include <cstdint>
#include <string_view>

/// The CRC-32 of ZIP and PNG.
std::uint32_t Crc32(std::string_view bytes);
