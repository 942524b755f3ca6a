/*
 * Packs day records into framed bytes and reads them back. record() runs each number through
 * zigzag() and put(), then fills in the length byte and appends the checksum; file() strings such
 * frames together behind the header. read() walks the frames by their length bytes and decodes
 * with next() only once a frame's checksum agrees. The order of the fields is the format itself,
 * so record() and read() must list them alike.
 */
#include "history_pack.h"

#include <array>
#include <limits>

namespace {

// Signed numbers as unsigned with the sign in the lowest bit, so small numbers stay short.
uint64_t zigzag(int64_t v) { return (uint64_t(v) << 1) ^ uint64_t(v >> 63); }
// Undoes zigzag(): -3 is stored as 5, and 5 gives 2 with its bits flipped, which is -3 again.
int64_t unzigzag(uint64_t u) { return int64_t(u >> 1) ^ -int64_t(u & 1); }

// Writes the lowest seven bits first, with the high bit set on each byte that has another after
// it. 150 becomes 300 by zigzag and is stored as AC 02.
void put(std::string& bytes, int64_t v) {
    uint64_t u = zigzag(v);
    while (u >= 0x80) {
        bytes.push_back(char(uint8_t(u) | 0x80));
        u >>= 7;
    }
    bytes.push_back(char(u));
}

// One number of a record's fields; false when the fields end inside it or it runs past 64 bits.
bool next(std::string_view fields, size_t& at, int64_t& v) {
    uint64_t u = 0;
    // The shifts 0 to 63 allow ten bytes, enough for 64 bits; a tenth byte that still announces
    // another makes the number fail.
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= fields.size()) return false;
        const uint8_t b = uint8_t(fields[at++]);
        u |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) {
            v = unzigzag(u);
            return true;
        }
    }
    return false;
}

// Holds a decoded value at the int limits, since a plain cast would wrap it into an unrelated
// number.
int to_int(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return int(v < lo ? lo : v > hi ? hi : v);
}

// Lowest byte first, whatever the machine's own byte order, so the file reads the same everywhere.
void put_u32(std::string& bytes, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(char(uint8_t(v >> (8 * i))));
}

// Needs at least four bytes in b. The uint8_t cast keeps bytes above 0x7f from being widened as
// negative numbers.
uint32_t get_u32(std::string_view b) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(b[size_t(i)])) << (8 * i);
    return v;
}

// Must equal the count of numbers record() writes, because read() rejects a record with fewer or
// with bytes left over.
constexpr int FIELDS = 11;

}  // namespace

uint32_t HistoryPack::crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) c = table[(c ^ uint8_t(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The fields: day, earned, tips, served, wrong, walk-outs, satisfaction, fame, level, tier,
// relaxed (0 or 1). Each record stands alone, so one that is skipped takes nothing else with it.
std::string HistoryPack::record(const DayRecord& d) {
    // Holds the place of the length byte, which is known only after the fields are packed.
    std::string out(1, '\0');
    for (int64_t n : {int64_t(d.day), d.earned, d.tips, int64_t(d.served), int64_t(d.wrong), int64_t(d.walkouts),
                      int64_t(d.satisfaction), int64_t(d.fame), int64_t(d.level), int64_t(d.tier), int64_t(d.relaxed)})
        put(out, n);
    out[0] = char(uint8_t(out.size() - 1));  // at most 11 numbers of 10 bytes: always below 256
    // The checksum goes last and covers the length byte as well as the fields.
    put_u32(out, crc32(out));
    return out;
}

std::string HistoryPack::file(const std::vector<DayRecord>& days) {
    std::string out(HEADER);
    out.reserve(HEADER.size() + days.size() * 24);
    for (const DayRecord& d : days) out += record(d);
    return out;
}

HistoryPack::Read HistoryPack::read(std::string_view bytes) {
    Read r;
    if (bytes.substr(0, HEADER.size()) != HEADER) return r;
    r.header_ok = true;
    size_t at = HEADER.size();
    while (at < bytes.size()) {
        const size_t len = uint8_t(bytes[at]);
        // A frame is the length byte, len bytes of fields and four of checksum: with len 14, 19
        // bytes must remain.
        if (at + 1 + len + 4 > bytes.size()) {
            r.cut = true;
            break;
        }
        const std::string_view framed = bytes.substr(at, 1 + len);
        const std::string_view fields = framed.substr(1);
        // Steps past the frame before judging it, so the continue below goes on with the next one.
        at += 1 + len + 4;
        int64_t n[FIELDS];
        size_t pos = 0;
        bool whole = crc32(framed) == get_u32(bytes.substr(at - 4, 4));
        for (int i = 0; whole && i < FIELDS; ++i) whole = next(fields, pos, n[i]);
        // whole is tested first because n[10] is filled only when all the fields were decoded.
        if (!whole || pos != fields.size() || (n[10] != 0 && n[10] != 1)) {
            ++r.skipped;
            continue;
        }
        r.days.push_back(DayRecord{to_int(n[0]), n[1], n[2], to_int(n[3]), to_int(n[4]), to_int(n[5]), to_int(n[6]),
                                   to_int(n[7]), to_int(n[8]), to_int(n[9]), n[10] == 1});
        // Pushed together with the day, so ends[i] always belongs to days[i].
        r.ends.push_back(at);
    }
    return r;
}
