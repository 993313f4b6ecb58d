// The least a replay check can be: read the file and check its CRC-32, as the format says, with
// nothing but the standard library. `DravexBrikon3 --verify` is measured against it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr std::size_t kMaxBytes = 512 * 1024;

constexpr std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        table[i] = crc;
    }
    return table;
}();

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: verify_reference FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    // One byte past the bound tells a file that is too large.
    std::vector<char> bytes(kMaxBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxBytes || bytes.size() < 9 ||
        !std::equal(bytes.begin(), bytes.begin() + 4, "DBRP")) {
        std::printf("not a replay\n");
        return 2;
    }
    const std::size_t body = bytes.size() - 4;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < body; ++i)
        crc = (crc >> 8) ^ kTable[(crc ^ static_cast<unsigned char>(bytes[i])) & 0xFFu];
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[body + i]))
                  << (8 * i);
    const bool whole = ~crc == stored;
    std::printf("%s\n", whole ? "checksum matches" : "checksum does not match");
    return whole ? 0 : 1;
}
