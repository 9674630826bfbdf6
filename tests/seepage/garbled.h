#pragma once

#include <random>
#include <string>
#include <vector>

namespace test {

/// Damaged copies of a file's bytes, the same at every run: by turns the file with about one byte in eight replaced,
/// and random bytes of up to twice its length.
inline std::vector<std::string> Garbled(const std::string& whole, int count = 300) {
    std::mt19937 random(29);
    std::vector<std::string> copies;
    for (int i = 0; i < count; ++i) {
        const bool ofFile = i % 2 == 0;
        std::string bytes = ofFile ? whole : std::string(random() % (2 * whole.size() + 1), '\0');
        for (char& byte : bytes) {
            if (!ofFile || random() % 8 == 0) {
                byte = static_cast<char>(random() % 256);
            }
        }
        copies.push_back(std::move(bytes));
    }
    return copies;
}

}  // namespace test
