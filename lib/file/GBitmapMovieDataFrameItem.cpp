/*
 * Ties a movie's frame to its bitmap item. Decoding reads two labels and an item md5, then makes
 * the frame as soon as the item has a record, even if that record's pixels are still pending.
 * Without a record, a listener on the item carries the work on in onItemComplete; makeFrame is the
 * shared end of both paths.
 */
#include "lib/file/GBitmapMovieDataFrameItem.h"

#include "engine/crypto/Md5.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "lib/file/GBitmapDataItem.h"
#include "lib/file/GFileEvent.h"
#include "lib/file/GListBase.h"

namespace lib {

rt::Value GBitmapMovieDataFrameItem::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  b->setPosition(0);
  label = b->readUTF();
  frameLabel = b->readUTF();
  itemMD5 = b->readUTF();
  b->setPosition(0);
  // Done before the early returns below, so reading a new body never leaves a listener on the item
  // of the former one.
  stopWaiting();
  auto list = parent.lock();
  if (!list) return rt::Value::null();
  auto item = std::dynamic_pointer_cast<GBitmapDataItem>(list->getMD5(itemMD5));
  if (!item) {
    if (frame::g::log().isLog) frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kNotFoundLog);
    return rt::Value::null();
  }
  // A store reads an item it holds but has not decoded; a list decoding in order reaches it later.
  if (!item->isComplete()) list->getPathObjRun(item);
  auto record = item->obj().nativeRef<BitmapDataItem>();
  if (!record) {
    waitingFor_ = item;
    item->addEventListener(GFileEvent::BITMAPCOMPLETE,
                           rt::bindWeak(sharedAs(this), &GBitmapMovieDataFrameItem::onItemComplete));
    return rt::Value::null();
  }
  return makeFrame(record);
}

std::shared_ptr<BitmapMovieDataFrameItem> GBitmapMovieDataFrameItem::makeFrame(
    const std::shared_ptr<BitmapDataItem>& record) {
  auto out = BitmapMovieDataFrameItem::instance();
  out->label = label;
  out->frameLabel = frameLabel;
  out->data = record;
  setObj(out);
  announceComplete(sharedAs(this));
  return out;
}

// Does nothing when no item is awaited. The local copy keeps the item alive while its listener is
// removed.
void GBitmapMovieDataFrameItem::stopWaiting() {
  auto item = std::move(waitingFor_);
  waitingFor_ = nullptr;
  if (item)
    item->removeEventListener(GFileEvent::BITMAPCOMPLETE,
                              rt::bindWeak(sharedAs(this), &GBitmapMovieDataFrameItem::onItemComplete));
}

void GBitmapMovieDataFrameItem::onItemComplete(const rt::Value&) {
  auto item = waitingFor_;
  if (!item) return;
  auto record = item->obj().nativeRef<BitmapDataItem>();
  // An event that brings no record leaves the listener in place for a later one.
  if (!record) return;
  stopWaiting();
  makeFrame(record);
}

// Kept source bytes win over the fields. Otherwise the write order must match the reads in
// setBodyByte: label, frameLabel, itemMD5.
std::shared_ptr<CustomByteArray> GBitmapMovieDataFrameItem::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  auto out = CustomByteArray::create();
  out->writeUTF(label);
  out->writeUTF(frameLabel);
  out->writeUTF(itemMD5);
  out->setPosition(0);
  return out;
}

void GBitmapMovieDataFrameItem::setThis(const std::shared_ptr<BitmapMovieDataFrameItem>& frameRecord, int32_t mode) {
  setObj(frameRecord);
  // An empty label in the record leaves the node's own value as it was.
  if (!frameRecord->label.empty()) label = frameRecord->label;
  if (!frameRecord->frameLabel.empty()) frameLabel = frameRecord->frameLabel;
  auto list = parent.lock();
  auto node = GBitmapDataItem::create();
  node->setIsRecover(false);
  node->parent = parent;
  node->isBuilder = isBuilder;
  node->path = path + "_item";
  if (frameRecord->data) node->setThis(frameRecord->data, mode);
  // Taken after the item's setThis, which computes it; this node's md5 below builds on it in turn.
  itemMD5 = node->md5;
  if (list) {
    if (list->getMD5(node->md5))
      frame::g::log().pushLog(this, frame::LogType::_UserAction, GBitmapDataItem::kPackSkipLog + node->path);
    else list->push(node);
  }
  md5 = rt::md5Hex(label + frameLabel + itemMD5);
}

}  // namespace lib
