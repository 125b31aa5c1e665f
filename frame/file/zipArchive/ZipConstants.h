/*
 * Names the ZIP signatures, the compression methods and the byte positions of header fields,
 * counted from the first byte of the header's signature. Signatures are 32-bit values read
 * little-endian, so LOCSIG stands in an archive as the bytes 50 4B 03 04. The fixed sizes cover a
 * header without the variable parts that follow it.
 */
#pragma once
// The ZIP format's numbers: signatures, fixed header sizes and field offsets, all little-endian.

#include <cstdint>

namespace frame {

struct ZipConstants {
  static constexpr uint32_t LOCSIG = 0x04034B50;
  static constexpr uint32_t EXTSIG = 0x08074B50;
  static constexpr uint32_t CENSIG = 0x02014B50;
  static constexpr uint32_t ENDSIG = 0x06054B50;
  static constexpr uint32_t LOCHDR = 30;
  static constexpr uint32_t EXTHDR = 16;
  static constexpr uint32_t CENHDR = 46;
  static constexpr uint32_t ENDHDR = 22;
  static constexpr uint32_t LOCVER = 4;
  static constexpr uint32_t LOCFLG = 6;
  static constexpr uint32_t LOCHOW = 8;
  static constexpr uint32_t LOCTIM = 10;
  static constexpr uint32_t LOCCRC = 14;
  static constexpr uint32_t LOCSIZ = 18;
  static constexpr uint32_t LOCLEN = 22;
  // Position of the name's length, not of the name: with a 9-byte name and no extra field, the
  // entry's data starts 30 + 9 + 0 = 39 bytes in.
  static constexpr uint32_t LOCNAM = 26;
  static constexpr uint32_t LOCEXT = 28;
  static constexpr uint32_t CENVEM = 4;
  static constexpr uint32_t CENVER = 6;
  static constexpr uint32_t CENFLG = 8;
  static constexpr uint32_t CENHOW = 10;
  static constexpr uint32_t CENTIM = 12;
  static constexpr uint32_t CENCRC = 16;
  static constexpr uint32_t CENSIZ = 20;
  static constexpr uint32_t CENLEN = 24;
  static constexpr uint32_t CENNAM = 28;
  static constexpr uint32_t CENEXT = 30;
  static constexpr uint32_t CENCOM = 32;
  static constexpr uint32_t CENDSK = 34;
  static constexpr uint32_t CENATT = 36;
  static constexpr uint32_t CENATX = 38;
  static constexpr uint32_t CENOFF = 42;
  static constexpr uint32_t ENDSUB = 8;
  static constexpr uint32_t ENDTOT = 10;
  static constexpr uint32_t ENDSIZ = 12;
  static constexpr uint32_t ENDOFF = 16;
  static constexpr uint32_t ENDCOM = 20;
  static constexpr int32_t STORED = 0;
  static constexpr int32_t DEFLATED = 8;
};

}  // namespace frame
