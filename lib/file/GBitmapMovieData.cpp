/*
 * Rebuilds a movie from the md5s of its frames, and packs a movie into nodes. Decoding asks the
 * owner list for each frame and puts the incomplete ones into waiting_. The movie is made directly
 * when nothing is awaited, otherwise by the event of the last awaited frame; both ways end in
 * makeMovie, which looks the frames up again. Packing goes depth first, so the frame md5s are
 * known before the movie's is computed.
 */
#include "lib/file/GBitmapMovieData.h"

#include <algorithm>

#include "engine/crypto/Md5.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "lib/file/GBitmapDataItem.h"
#include "lib/file/GBitmapMovieDataFrameItem.h"
#include "lib/file/GFileEvent.h"
#include "lib/file/GListBase.h"

namespace lib {

rt::Value GBitmapMovieData::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  b->setPosition(0);
  scaleX = b->readFloat();
  scaleY = b->readFloat();
  list.clear();
  while (b->bytesAvailable() > 0) list.push_back(b->readUTF());
  b->setPosition(0);
  auto owner = parent.lock();
  if (!owner) {
    if (frame::g::log().isLog) frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kNoParentLog);
    return rt::Value::null();
  }
  // A second decoding starts with no listeners, so frames awaited for an earlier list cannot
  // finish this one.
  stopWaiting();
  for (const auto& frameMd5 : list) {
    auto node = std::dynamic_pointer_cast<GBitmapMovieDataFrameItem>(owner->getMD5(frameMd5));
    if (!node) {
      if (frame::g::log().isLog) frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kNotFoundLog);
      continue;
    }
    // A store reads a frame it holds but has not decoded; a list decoding in order reaches it later.
    if (!node->isComplete()) owner->getPathObjRun(node);
    // The frame may have completed inside the call above, so its state is tested again. A repeated
    // frame is awaited once: for A, B, A waiting_ holds A and B, since a second A would stay
    // behind after the first event removed the listener.
    if (node->isComplete() || std::find(waiting_.begin(), waiting_.end(), node) != waiting_.end()) continue;
    waiting_.push_back(node);
    node->addEventListener(GFileEvent::BITMAPCOMPLETE, rt::bindWeak(sharedAs(this), &GBitmapMovieData::onFrameComplete));
  }
  // Null here means not yet: the movie arrives later through obj() and this node's own event. An
  // empty frame list waits for nothing and gives a movie with no slots.
  if (!waiting_.empty()) return rt::Value::null();
  return makeMovie();
}

void GBitmapMovieData::stopWaiting() {
  auto waiting = std::move(waiting_);
  waiting_.clear();
  for (const auto& node : waiting)
    node->removeEventListener(GFileEvent::BITMAPCOMPLETE, rt::bindWeak(sharedAs(this), &GBitmapMovieData::onFrameComplete));
}

void GBitmapMovieData::onFrameComplete(const rt::Value& event) {
  auto* e = event.asNative<GFileEvent>();
  if (!e) return;
  auto it = std::find(waiting_.begin(), waiting_.end(), e->file());
  if (it == waiting_.end()) return;
  // Copied out before the erase, which invalidates the iterator.
  auto node = *it;
  waiting_.erase(it);
  node->removeEventListener(GFileEvent::BITMAPCOMPLETE, rt::bindWeak(sharedAs(this), &GBitmapMovieData::onFrameComplete));
  if (waiting_.empty()) makeMovie();
}

std::shared_ptr<BitmapMovieData> GBitmapMovieData::makeMovie() {
  auto owner = parent.lock();
  auto movie = BitmapMovieData::instance();
  movie->scaleX = scaleX;
  movie->scaleY = scaleY;
  movie->data.resize(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    // A frame that is missing or has no record leaves its slot empty, so later frames keep their
    // index.
    auto node = owner ? std::dynamic_pointer_cast<GBitmapMovieDataFrameItem>(owner->getMD5(list[i])) : nullptr;
    auto frameRecord = node ? node->obj().nativeRef<BitmapMovieDataFrameItem>() : nullptr;
    if (frameRecord) movie->data[i] = frameRecord;
    else if (frame::g::log().isLog) frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kEmptySlotLog);
  }
  // Stored before the event goes out, so listeners already find the movie in obj().
  setObj(movie);
  announceComplete(sharedAs(this));
  return movie;
}

std::shared_ptr<CustomByteArray> GBitmapMovieData::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  auto out = CustomByteArray::create();
  out->writeFloat(scaleX);
  out->writeFloat(scaleY);
  for (const auto& m : list) out->writeUTF(m);
  out->setPosition(0);
  return out;
}

// The parent must be set beforehand, or the nodes built here enter no list. Each level extends the
// path: for a movie "hero", frame 0 gives "hero_0", its item "hero_0_item" and the bitmap
// "hero_0_item_info".
void GBitmapMovieData::setThis(const std::shared_ptr<BitmapMovieData>& movie, int32_t mode) {
  setObj(movie);
  scaleX = movie->scaleX;
  scaleY = movie->scaleY;
  list.assign(movie->data.size(), std::string());
  auto owner = parent.lock();
  std::string joined;
  for (size_t i = 0; i < movie->data.size(); ++i) {
    auto node = GBitmapMovieDataFrameItem::create();
    node->setIsRecover(false);
    node->parent = parent;
    node->isBuilder = isBuilder;
    node->path = path + "_" + std::to_string(i);
    if (movie->data[i]) node->setThis(movie->data[i], mode);
    list[i] = node->md5;
    joined += node->md5;
    if (owner) {
      if (owner->getMD5(node->md5))
        frame::g::log().pushLog(this, frame::LogType::_UserAction, GBitmapDataItem::kPackSkipLog + node->path);
      else owner->push(node);
    }
  }
  md5 = rt::md5Hex(joined);
}

}  // namespace lib
