#pragma once
// HistoryPack: the settled days as the history file beside the save keeps them.
//
// A long game keeps a thousand days and more; one JSON record per day inside the save made it
// forty times its size and as slow to read and write. The days live in a file of their own
// instead, one framed record per day appended when the day settles: a length byte, the day's
// numbers in seven bits a byte, and a CRC-32 of both, after a short header. An ordinary day takes
// about twenty bytes. Reading never trusts the bytes: a record whose check fails is skipped on
// its own, and a record cut short (a crash in the middle of an append) ends the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"

class HistoryPack {
public:
    static constexpr std::string_view HEADER = "LUMBAROKA-HISTORY 1\n";

    // One day as its framed record.
    static std::string record(const DayRecord& day);
    // A whole file: the header, then the days' records.
    static std::string file(const std::vector<DayRecord>& days);

    struct Read {
        std::vector<DayRecord> days;  // the records that read whole, in file order
        std::vector<size_t> ends;     // the byte offset just after each of them
        size_t skipped = 0;           // records whose check failed
        bool cut = false;             // the bytes ended inside a record
        bool header_ok = false;
        bool damaged() const { return !header_ok || skipped > 0 || cut; }
    };
    static Read read(std::string_view bytes);

    static uint32_t crc32(std::string_view bytes);
};
