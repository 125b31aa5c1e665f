#pragma once
// The AMF3 markers and number bounds the reader and the writer share.

#include <cstdint>

namespace rt::amf3 {

enum Marker : uint8_t {
  kUndefined = 0x00,
  kNull = 0x01,
  kFalse = 0x02,
  kTrue = 0x03,
  kInteger = 0x04,
  kDouble = 0x05,
  kString = 0x06,
  kXmlDocument = 0x07,
  kDate = 0x08,
  kArray = 0x09,
  kObject = 0x0A,
  kXml = 0x0B,
  kByteArray = 0x0C,
  kVectorInt = 0x0D,
  kVectorUint = 0x0E,
  kVectorDouble = 0x0F,
  kVectorObject = 0x10,
  kDictionary = 0x11,
};

inline constexpr uint32_t kU29Max = (1u << 29) - 1;
inline constexpr int32_t kIntMin = -(1 << 28);
inline constexpr int32_t kIntMax = (1 << 28) - 1;

}  // namespace rt::amf3
