/*
 * Reads a whole zip archive from memory through its central directory and fills a map from each
 * member's name to its contents. The end record is taken as the last 22 bytes; it locates the
 * directory, whose entries are walked in order and each cross-checked against its local header
 * before the data is copied or inflated and its CRC-32 compared. Bytes wraps the archive with
 * little-endian readers, and callers call has before reading a field. The first fault stops the
 * walk and sets error, and members may already hold the entries read before it.
 */
#include "zip_reader.h"

#include <zlib.h>

#include <cstdint>

namespace fuzzcheck {

namespace {

// Record signatures as u32 reads them, little-endian.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;

// Little-endian fields, bounds checked: a short archive is a fault, never a read past its end.
class Bytes {
public:
    explicit Bytes(std::string_view data)
        : m_data(data) {}
    // Written as n <= size - at rather than at + n <= size so a huge n cannot wrap around; for
    // example at = 10 with a size of 8 is false at once.
    bool has(std::size_t at, std::size_t n) const { return at <= m_data.size() && n <= m_data.size() - at; }
    std::uint16_t u16(std::size_t at) const {
        // Little-endian, for example the bytes 0x34 0x12 read as 0x1234.
        return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
    }
    std::uint32_t u32(std::size_t at) const {
        return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
    }
    std::string_view slice(std::size_t at, std::size_t n) const { return m_data.substr(at, n); }
    std::size_t size() const { return m_data.size(); }

private:
    unsigned byte(std::size_t at) const { return static_cast<unsigned char>(m_data[at]); }
    std::string_view m_data;
};

// Negative window bits select raw deflate with no zlib header, as zip stores it; the output buffer
// is sized to the declared length, so data longer than that runs out of room and fails.
bool inflateRaw(std::string_view in, std::size_t expected, std::string& out) {
    out.assign(expected, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    // Success needs the stream to end, fill exactly the declared size and use up every input byte.
    const bool whole = rc == Z_STREAM_END && z.total_out == expected && z.avail_in == 0;
    inflateEnd(&z);
    return whole;
}

} // namespace

bool readZip(std::string_view archive, std::map<std::string, std::string>& members, std::string& error) {
    const Bytes b(archive);
    // The end record has no comment in the archives we write, so it is the last 22 bytes.
    if (b.size() < 22 || b.u32(b.size() - 22) != kEndSignature) {
        error = "no end-of-central-directory record at the end";
        return false;
    }
    const std::size_t end = b.size() - 22;
    const std::size_t entries = b.u16(end + 10);
    const std::size_t centralSize = b.u32(end + 12);
    std::size_t at = b.u32(end + 16);
    // The entry count for this disk must equal the total, and the directory must sit directly
    // before the end record.
    if (b.u16(end + 8) != entries || !b.has(at, centralSize) || at + centralSize != end) {
        error = "central directory out of place";
        return false;
    }
    for (std::size_t i = 0; i < entries; ++i) {
        if (!b.has(at, 46) || b.u32(at) != kCentralSignature) {
            error = "bad central directory entry " + std::to_string(i);
            return false;
        }
        const std::uint16_t flags = b.u16(at + 8), method = b.u16(at + 10);
        const std::uint32_t crc = b.u32(at + 16);
        const std::size_t packed = b.u32(at + 20), unpacked = b.u32(at + 24);
        const std::size_t nameLength = b.u16(at + 28), extra = b.u16(at + 30), comment = b.u16(at + 32);
        const std::size_t local = b.u32(at + 42);
        if (!b.has(at + 46, nameLength + extra + comment)) {
            error = "central directory entry runs past the directory";
            return false;
        }
        const std::string name(b.slice(at + 46, nameLength));
        at += 46 + nameLength + extra + comment;

        // Bit 0 of the flags marks encryption; only method 0 (stored) and method 8 (deflate) are
        // read.
        if ((flags & 1) != 0 || (method != 0 && method != 8)) {
            error = name + ": encrypted or unknown compression";
            return false;
        }
        if (!b.has(local, 30) || b.u32(local) != kLocalSignature || b.u16(local + 26) != nameLength ||
            b.slice(local + 30, nameLength) != name) {
            error = name + ": local header does not match the directory";
            return false;
        }
        // Uses the local header's own extra-field length, which can differ from the directory's,
        // to find where the data starts.
        const std::size_t data = local + 30 + nameLength + b.u16(local + 28);
        // The data must end before the end record, so it cannot overlap it.
        if (!b.has(data, packed) || data + packed > end) {
            error = name + ": data runs past the archive";
            return false;
        }
        std::string content;
        if (method == 0) {
            if (packed != unpacked) {
                error = name + ": stored sizes differ";
                return false;
            }
            content = b.slice(data, packed);
        } else if (!inflateRaw(b.slice(data, packed), unpacked, content)) {
            error = name + ": deflated data is damaged or has the wrong size";
            return false;
        }
        const uLong actual =
            crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
        if (actual != crc) {
            error = name + ": CRC-32 mismatch";
            return false;
        }
        // A name met twice is a fault rather than a silent overwrite.
        if (!members.emplace(name, std::move(content)).second) {
            error = name + ": stored twice";
            return false;
        }
    }
    // The entries walked must cover exactly the span the end record declared for the directory.
    if (at != end) {
        error = "central directory size disagrees with its entries";
        return false;
    }
    return true;
}

} // namespace fuzzcheck
