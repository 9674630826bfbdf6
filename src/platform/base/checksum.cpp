#include "platform/base/checksum.h"

#include <array>

namespace {

constexpr auto kRemainders = [] {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> remainders{};
    for (std::uint32_t byte = 0; byte < remainders.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? (crc >> 1) ^ kPolynomial : crc >> 1;
        }
        remainders[byte] = crc;
    }
    return remainders;
}();

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc = (crc >> 8) ^ kRemainders[(crc ^ byte) & 0xFF];
    }
    return ~crc;
}
