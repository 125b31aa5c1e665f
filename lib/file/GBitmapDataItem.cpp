/*
 * Turns a stored offset and bitmap md5 into a display record and back. Decoding makes a record at
 * once, even when the bitmap's pixels are still pending; a listener on the bitmap node then makes
 * a second record when they land. Packing builds the bitmap node first, since its md5 goes into
 * this node's body and md5.
 */
#include "lib/file/GBitmapDataItem.h"

#include "engine/crypto/Md5.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFileEvent.h"
#include "lib/file/GListBase.h"

namespace lib {

rt::Value GBitmapDataItem::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  b->setPosition(0);
  x = b->readShort();
  y = b->readShort();
  bitmapMD5 = b->readUTF();
  b->setPosition(0);
  auto list = parent.lock();
  if (!list) return rt::Value::null();
  std::shared_ptr<GBitmapData> found;
  // Climbs from the nearest list outwards. A node of another type under that md5 counts as no
  // match, so the search goes on upwards.
  for (; list && !found; list = list->parent.lock())
    found = std::dynamic_pointer_cast<GBitmapData>(list->getMD5(bitmapMD5));
  if (!found) {
    if (frame::g::log().isLog) frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kNotFoundLog);
    return rt::Value::null();
  }
  if (!found->isComplete()) {
    waitingFor_ = found;
    found->addEventListener(GFileEvent::BITMAPCOMPLETE, rt::bindWeak(sharedAs(this), &GBitmapDataItem::onBitmapComplete));
  }
  auto record = BitmapDataItem::instance();
  record->x = x;
  record->y = y;
  record->setBitmapData(found->bitmap());
  // With no pixels yet the record carries the bitmap node, so its holder can still reach the
  // image.
  if (!record->bitmapData()) record->gBitmapData = found;
  setObj(record);
  announceComplete(sharedAs(this));
  return record;
}

void GBitmapDataItem::onBitmapComplete(const rt::Value&) {
  // Emptying the member first makes a repeated event stop at the null test.
  auto found = std::move(waitingFor_);
  waitingFor_ = nullptr;
  if (!found) return;
  found->removeEventListener(GFileEvent::BITMAPCOMPLETE, rt::bindWeak(sharedAs(this), &GBitmapDataItem::onBitmapComplete));
  auto record = BitmapDataItem::instance();
  record->x = x;
  record->y = y;
  record->setBitmapData(found->bitmap());
  setObj(record);
  announceComplete(sharedAs(this));
}

std::shared_ptr<CustomByteArray> GBitmapDataItem::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  auto out = CustomByteArray::create();
  out->writeShort(x);
  out->writeShort(y);
  out->writeUTF(bitmapMD5);
  out->setPosition(0);
  return out;
}

void GBitmapDataItem::setThis(const std::shared_ptr<BitmapDataItem>& item, int32_t mode) {
  setObj(item);
  x = static_cast<int32_t>(item->x);
  y = static_cast<int32_t>(item->y);
  auto list = parent.lock();
  auto node = GBitmapData::create();
  node->setIsRecover(false);
  node->parent = parent;
  node->isBuilder = isBuilder;
  node->path = path + "_info";
  node->imageCompress = mode;
  auto bitmap = item->bitmapData();
  node->width = bitmap ? static_cast<uint32_t>(bitmap->width()) : 0;
  node->height = bitmap ? static_cast<uint32_t>(bitmap->height()) : 0;
  if (bitmap) node->setBitmapData(bitmap);
  bitmapMD5 = node->md5;
  // If the list already holds this md5 the new node is dropped, and the item finds the stored one
  // by the same md5.
  if (list) {
    if (list->getMD5(node->md5)) frame::g::log().pushLog(this, frame::LogType::_UserAction, kPackSkipLog + node->path);
    else list->push(node);
  }
  // The underscore keeps offsets apart: 1 and 12 give "1_12", 11 and 2 give "11_2", where plain
  // joining would give "112" for both.
  md5 = rt::md5Hex(std::to_string(x) + "_" + std::to_string(y) + bitmapMD5);
}

}  // namespace lib
