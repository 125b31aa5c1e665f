/*
 * Hashes the pixels of an image's whole rectangle, and gives the CRC-32 out as an id only while
 * the class-wide switch is on.
 */
#include "ui/display/BitmapDataGetId.h"

#include "engine/base/ClassWideState.h"
#include "engine/crypto/Crc32.h"
#include "engine/crypto/Md5.h"

namespace ui {

bool BitmapDataGetId::useCRC = false;

std::string BitmapDataGetId::getBitmapDataId(const rt::BitmapData& data) {
  // BitmapDataLib reads the empty string as having no id.
  return useCRC ? std::to_string(getCRC32(data)) : std::string();
}

uint32_t BitmapDataGetId::getCRC32(const rt::BitmapData& data) { return rt::crc32(data.getPixels(data.rect())); }

std::string BitmapDataGetId::getMD5(const rt::BitmapData& data) { return rt::md5Hex(data.getPixels(data.rect())); }

}  // namespace ui

RT_CLASS_WIDE_STATE([] { ::ui::BitmapDataGetId::useCRC = false; });
