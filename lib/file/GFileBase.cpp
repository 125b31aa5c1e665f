#include "lib/file/GFileBase.h"

#include "engine/base/ClassWideState.h"
#include "engine/value/Errors.h"
#include "lib/file/internal/BodyCodec.h"

namespace lib {

int32_t GFileBase::globalAutoLoader = 0;
int32_t GFileBase::globalRecover = 0;

namespace {

bool applyOverride(int32_t global, bool stored) {
  if (global == 1) return true;
  if (global == -1) return false;
  return stored;
}

}  // namespace

void GFileBase::setIsRecover(bool on) {
  if (on == isRecover_) return;
  isRecover_ = on;
  if (isBuilder) return;
  rt::Value held = obj();
  if (held.isNullish()) return;
  if (on) {
    weak_.set(held);
    strong_ = rt::Value();
  } else {
    strong_ = held;
    weak_.clear();
  }
}

rt::Value GFileBase::obj() {
  if (!strong_.isNullish()) return strong_;
  return weak_.get();
}

void GFileBase::setObj(const rt::Value& value) {
  if (isRecover_ && !isBuilder) {
    weak_.set(value);
    strong_ = rt::Value();
  } else {
    strong_ = value.isNullish() ? rt::Value() : value;
    weak_.clear();
  }
}

void GFileBase::holdStrongly() {
  if (!strong_.isNullish()) return;
  rt::Value held = weak_.get();
  if (held.isNullish()) return;
  strong_ = held;
  weak_.clear();
}

void GFileBase::writeBaseHead(CustomByteArray& out) const {
  out.writeUTF(name);
  out.writeUTF(assets);
  out.writeUTF(ver);
  out.writeUTF(path);
  out.writeUTF(md5);
  out._w_Uint8(compress);
  out._w_Uint32(sourceLength);
  out.writeBoolean(autoLoader);
  out.writeBoolean(isRecover_);
}

void GFileBase::readBaseHead(rt::ByteArray& in, bool applyGlobalRecover) {
  name = in.readUTF();
  assets = in.readUTF();
  ver = in.readUTF();
  path = in.readUTF();
  md5 = in.readUTF();
  compress = in.readUnsignedByte();
  sourceLength = in.readUnsignedInt();
  autoLoader = applyOverride(globalAutoLoader, in.readBoolean());
  bool recover = in.readBoolean();
  if (applyGlobalRecover) recover = applyOverride(globalRecover, recover);
  setIsRecover(recover);
}

std::shared_ptr<CustomByteArray> GFileBase::getHeadByte() {
  auto out = CustomByteArray::create();
  writeBaseHead(*out);
  out->setPosition(0);
  return out;
}

void GFileBase::setHeadByte(rt::ByteArray& b) { readBaseHead(b); }

void GFileBase::keepSource(const std::shared_ptr<rt::ByteArray>& b) {
  if (isBuilder) sourceByte = b;
}

std::shared_ptr<CustomByteArray> GFileBase::sourceCopy() const {
  if (!isBuilder || !sourceByte) return nullptr;
  auto out = CustomByteArray::create();
  out->assign(sourceByte->bytes(), 0);
  return out;
}

rt::Value GFileBase::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  b->setPosition(0);
  keepSource(b);
  setObj(b);
  return b;
}

std::shared_ptr<CustomByteArray> GFileBase::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  rt::Value held = obj();
  if (auto bytes = held.byteArrayRef()) {
    auto out = CustomByteArray::create();
    out->assign(bytes->bytes(), 0);
    return out;
  }
  return CustomByteArray::create();
}

std::shared_ptr<CustomByteArray> GFileBase::getByte() {
  // The body first: a list records its children's offsets while building it, and its head carries them.
  auto body = getBodyByte();
  auto head = getHeadByte();
  auto stored = internal::compressBody(compress, body->data());
  auto out = CustomByteArray::create();
  out->_w_Int8(type);
  out->_w_Uint32(static_cast<uint32_t>(head->length()));
  out->writeBytes(head->data());
  out->writeBytes(stored->data());
  out->setPosition(0);
  return out;
}

rt::Value GFileBase::setByte(std::shared_ptr<rt::ByteArray> b) {
  internal::DecodeBudget budget;
  b->setPosition(0);
  type = b->readByte();
  uint32_t headLength = b->readUnsignedInt();
  if (headLength > b->bytesAvailable()) throw rt::RangeError("node head past the end of the data");
  auto head = CustomByteArray::create();
  if (headLength > 0) b->readBytes(*head, 0, headLength);
  head->setPosition(0);
  std::span<const uint8_t> rest = b->data().subspan(b->position());
  setHeadByte(*head);
  auto body = internal::uncompressBody(compress, rest, internal::kMaxBodySize, sourceLength);
  b->setPosition(b->length());
  return setBodyByte(body);
}

void GFileBase::disposeObj() {
  rt::Value held = obj();
  strong_ = rt::Value();
  if (!held.isNullish() && held.isReference() && !held.isFunction()) weak_.set(held);
  sourceByte.reset();
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::GFileBase::resetForTesting);
