/*
 * Takes a picture's width and height from the first 24 bytes of its file, without decoding any
 * pixels.
 */
#include "host/common/PngSize.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace crumb {

std::optional<Vec2> ReadPngSize(const std::string& path) {
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(&header[1], 3) != "PNG") {
        return std::nullopt;
    }
    const auto bigEndianAt = [&](std::size_t start) {
        std::uint32_t number = 0;
        for (std::size_t index = start; index < start + 4; ++index) {
            // Without the cast a byte from 0x80 up could be sign-extended and spoil the higher
            // bits. Bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
            number = number << 8U | static_cast<unsigned char>(header.at(index));
        }
        return number;
    };
    return Vec2{bigEndianAt(16), bigEndianAt(20)};
}

}  // namespace crumb
