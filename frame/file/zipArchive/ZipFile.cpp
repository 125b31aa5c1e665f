/*
 * Converts an entry's packed MS-DOS time to and from calendar fields, and prints the entry as text
 * parted by carriage returns.
 */
#include "frame/file/zipArchive/ZipFile.h"

#include <cstdio>

namespace frame {

// Years count from 1980 in the field and from 1900 in std::tm, months from 1 and from 0:
// 0x5A2163C5 gives tm_year 45 + 80 = 125, tm_mon 0, day 1, 12:30:10.
std::tm ZipFile::date() const {
  std::tm t{};
  t.tm_year = static_cast<int>((_dostime >> 25) & 0x7F) + 80;
  t.tm_mon = static_cast<int>((_dostime >> 21) & 0x0F) - 1;
  t.tm_mday = static_cast<int>((_dostime >> 16) & 0x1F);
  t.tm_hour = static_cast<int>((_dostime >> 11) & 0x1F);
  t.tm_min = static_cast<int>((_dostime >> 5) & 0x3F);
  t.tm_sec = static_cast<int>(_dostime & 0x1F) * 2;
  t.tm_isdst = -1;
  return t;
}

void ZipFile::setDate(const std::tm& t) {
  // The masks keep a large value out of its neighbours' bits, and halving drops an odd second: 11
  // / 2 = 5 reads back as 10.
  _dostime = (static_cast<uint32_t>(t.tm_year - 80) & 0x7F) << 25 | (static_cast<uint32_t>(t.tm_mon + 1) & 0x0F) << 21 |
             (static_cast<uint32_t>(t.tm_mday) & 0x1F) << 16 | (static_cast<uint32_t>(t.tm_hour) & 0x1F) << 11 |
             (static_cast<uint32_t>(t.tm_min) & 0x3F) << 5 | (static_cast<uint32_t>(t.tm_sec / 2) & 0x1F);
}

std::string ZipFile::toString() const {
  char crc[16];
  std::snprintf(crc, sizeof crc, "%X", _crc32);
  const std::tm t = date();
  char when[64];
  std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y", &t);
  return "[ZipFile Path=\"" + _name + "\"]\rsize:" + std::to_string(_size) +
         " compressedSize:" + std::to_string(_compressedSize) + " CRC32:" + crc + "\rLast modify time:" + when + "\r";
}

}  // namespace frame
