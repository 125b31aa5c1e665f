/*
 * Maps a type code to a new, empty node of the matching class. Two separate switches serve the two
 * containers, and they differ both in the codes they know and in how they treat the rest: a list
 * falls back to a plain byte node, a package gets null. A code added to one is not thereby known
 * to the other.
 */
#include "lib/file/internal/NodeFactory.h"

#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileList.h"
#include "lib/file/AMFFileListConfig.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GBitmapDataItem.h"
#include "lib/file/GBitmapMovieData.h"
#include "lib/file/GBitmapMovieDataFrameItem.h"
#include "lib/file/GBlank.h"
#include "lib/file/GLanguage.h"
#include "lib/file/GListBase.h"
#include "lib/file/GMP3Asset.h"
#include "lib/file/GPackage.h"

namespace lib::internal {

std::shared_ptr<GFileBase> makeListChild(int32_t code) {
  switch (code) {
    case GFileType::AMF: return AMFFile::create();
    case GFileType::AMFList: return AMFFileList::create();
    case GFileType::bitmapData: return GBitmapData::create();
    case GFileType::bitmapDataItem: return GBitmapDataItem::create();
    case GFileType::bitmapMovieData: return GBitmapMovieData::create();
    case GFileType::bitmapMovieDataFrameItem: return GBitmapMovieDataFrameItem::create();
    case GFileType::blank: return GBlank::create();
    case GFileType::listBase: return GListBase::create();
    case GFileType::language: return GLanguage::create();
    case GFileType::packageBox: return GPackage::create();
    case GFileType::MP3Asset: return GMP3Asset::create();
    default: {
      // 0, 11 (MP3 kept as bytes), 13 and unknown codes: plain bytes, keeping the code for writing back.
      auto node = GFileBase::create();
      // Replaces the type that create() gave the node, so that an entry of an unknown code does
      // not turn into another type when written back.
      node->type = code;
      return node;
    }
  }
}

// AMFListConfig has a class only here, while bitmapDataItem, bitmapMovieDataFrameItem, blank and
// MP3Asset have one only in lists.
std::shared_ptr<GFileBase> makePackageInner(int32_t code) {
  switch (code) {
    case GFileType::byte: return GFileBase::create();
    case GFileType::AMF: return AMFFile::create();
    case GFileType::AMFList: return AMFFileList::create();
    case GFileType::bitmapData: return GBitmapData::create();
    case GFileType::bitmapMovieData: return GBitmapMovieData::create();
    case GFileType::listBase: return GListBase::create();
    case GFileType::language: return GLanguage::create();
    case GFileType::packageBox: return GPackage::create();
    case GFileType::AMFListConfig: return AMFFileListConfig::create();
    // The caller has to test for null before using the node.
    default: return nullptr;
  }
}

}  // namespace lib::internal
