/*
 * Wraps one inner node whose class the body's first byte selects. Reading attaches that node and
 * then lets it decode the whole buffer; writing returns the source bytes if kept, else the inner
 * node's bytes, else an empty buffer.
 */
#include "lib/file/GPackage.h"

#include "frame/g.h"
#include "lib/file/GListBase.h"
#include "lib/file/internal/NodeFactory.h"

namespace lib {

std::shared_ptr<GFileBase> GPackage::inner() { return obj().nativeRef<GFileBase>(); }

void GPackage::setInner(const std::shared_ptr<GFileBase>& node) {
  node->parent = parent;
  node->parentPackage = std::static_pointer_cast<GFileBase>(sharedAs(this));
  setObj(node);
}

bool GPackage::isComplete() {
  rt::Value held = obj();
  if (held.isNullish()) return false;
  if (auto node = held.nativeRef<GFileBase>()) return node->isComplete();
  return true;
}

rt::Value GPackage::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  // The type byte is only looked at, so the inner node still receives it. It is signed, so 0xFF
  // reads as -1; an empty body counts as code 0.
  int32_t code = b->length() > 0 ? static_cast<int8_t>(b->data()[0]) : 0;
  auto node = internal::makePackageInner(code);
  if (!node) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kUnknownTypeLog + std::to_string(code));
    return rt::Value::null();
  }
  node->isBuilder = isBuilder;
  // Attached before decoding, so the inner node already has its parent and package while it reads.
  setInner(node);
  rt::Value decoded = node->setByte(b);
  // Held before its entries were decoded, the list counted as empty; the pictures they hold now count.
  weak_.recount();
  return decoded;
}

std::shared_ptr<CustomByteArray> GPackage::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  if (auto node = inner()) return node->getByte();
  return CustomByteArray::create();
}

}  // namespace lib
