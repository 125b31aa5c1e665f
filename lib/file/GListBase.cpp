#include "lib/file/GListBase.h"

#include <nettle/md5.h>

#include <algorithm>
#include <unordered_map>

#include "engine/crypto/Md5.h"
#include "engine/value/Errors.h"
#include "frame/g.h"
#include "lib/file/GFileError.h"
#include "lib/file/internal/BodyCodec.h"
#include "lib/file/internal/NodeFactory.h"
#include "lib/util/Version.h"

namespace lib {

namespace internal {

// The running sum of the children's versions and the MD5 state over their md5s joined in list order.
struct ListFold {
  size_t count = 0;
  std::string ver = "0.0.0";
  md5_ctx md5;

  ListFold() { md5_init(&md5); }
  void add(const GFileBase& child) {
    ver = VersionMerge::merge(ver, child.ver);
    md5_update(&md5, child.md5.size(), reinterpret_cast<const uint8_t*>(child.md5.data()));
    ++count;
  }
  std::string md5Hex() const {
    md5_ctx copy = md5;  // digesting resets the state
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&copy, MD5_DIGEST_SIZE, digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(MD5_DIGEST_SIZE * 2, '0');
    for (size_t i = 0; i < MD5_DIGEST_SIZE; ++i) {
      out[2 * i] = kHex[digest[i] >> 4];
      out[2 * i + 1] = kHex[digest[i] & 15];
    }
    return out;
  }
};

}  // namespace internal

GListBase::GListBase() { type = GFileType::listBase; }
GListBase::~GListBase() = default;

void GListBase::append(const std::shared_ptr<GFileBase>& node) {
  list_.push_back(node);
  byPath_[node->path] = node;
  if (!node->md5.empty()) byMd5_[node->md5] = node;
  if (!node->name.empty()) byName_[node->name] = node;
}

bool GListBase::push(const std::shared_ptr<GFileBase>& node) {
  if (!node || node->path.empty() || node->md5.empty()) return false;
  if (byPath_.count(node->path)) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kDuplicatePathLog);
    return false;
  }
  if (auto it = byMd5_.find(node->md5); it != byMd5_.end()) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                            "文件" + node->path + "已有MD5相同的文件" + it->second->path + ",但是已经添加这个文件!");
  }
  node->parent = sharedAs(this);
  node->isBuilder = isBuilder;
  if (node->isBuilder) node->holdStrongly();
  if (!fold_ || fold_->count != list_.size()) {
    fold_ = std::make_unique<internal::ListFold>();
    for (const auto& child : list_) fold_->add(*child);
  }
  append(node);
  fold_->add(*node);
  ver = fold_->ver;
  md5 = fold_->md5Hex();
  return true;
}

void GListBase::remove(const std::shared_ptr<GFileBase>& node) {
  if (!node) return;
  auto it = std::find(list_.begin(), list_.end(), node);
  if (it == list_.end()) return;
  list_.erase(it);
  fold_.reset();
  auto drop = [&](auto& index, const std::string& key) {
    auto found = index.find(key);
    if (found != index.end() && found->second == node) index.erase(found);
  };
  drop(byPath_, node->path);
  drop(byMd5_, node->md5);
  drop(byName_, node->name);
  offsets_.erase(node.get());
}

std::shared_ptr<GFileBase> GListBase::getPath(const std::string& p) const {
  auto it = byPath_.find(p);
  return it == byPath_.end() ? nullptr : it->second;
}

std::shared_ptr<GFileBase> GListBase::getMD5(const std::string& m) const {
  auto it = byMd5_.find(m);
  return it == byMd5_.end() ? nullptr : it->second;
}

std::shared_ptr<GFileBase> GListBase::getName(const std::string& n) const {
  auto it = byName_.find(n);
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<GFileBase>> GListBase::getPathFuzzy(const std::string& prefix) const {
  std::vector<std::shared_ptr<GFileBase>> out;
  for (const auto& child : list_)
    if (child->path.compare(0, prefix.size(), prefix) == 0) out.push_back(child);
  return out;
}

void GListBase::reGetVer() {
  std::string sum = addVer;
  for (const auto& child : list_) sum = VersionMerge::merge(sum, child->ver);
  ver = sum;
}

std::optional<uint32_t> GListBase::offsetOf(const GFileBase& child) const {
  auto it = offsets_.find(&child);
  if (it == offsets_.end()) return std::nullopt;
  return it->second;
}

rt::Value GListBase::getPathObjRun(const std::shared_ptr<GFileBase>& node) {
  return node ? node->obj() : rt::Value::null();
}

bool GListBase::isComplete() {
  for (const auto& child : list_)
    if (!child->isComplete()) return false;
  return true;
}

std::shared_ptr<GFileBase> GListBase::makeChild(int32_t code) { return internal::makeListChild(code); }

std::shared_ptr<CustomByteArray> GListBase::getHeadByte() {
  auto out = CustomByteArray::create();
  writeBaseHead(*out);
  out->writeUTF(addVer);
  if (list_.size() > 0xFFFF) throw GFileError("a list holds at most 65,535 children");
  out->_w_Uint16(static_cast<uint32_t>(list_.size()));
  for (const auto& child : list_) {
    auto head = child->getHeadByte();
    if (head->length() > 0xFFFF) throw GFileError("child head of " + child->path + " past 65,535 bytes");
    out->_w_Int8(child->type);
    out->_w_Uint16(static_cast<uint32_t>(head->length()));
    out->_w_Uint32(offsetOf(*child).value_or(0));
    out->writeBytes(head->data());
  }
  out->setPosition(0);
  return out;
}

void GListBase::setHeadByte(rt::ByteArray& b) {
  // The list's own recover flag is taken as stored; its children apply the override to theirs.
  readBaseHead(b, false);
  fold_.reset();
  addVer = b.readUTF();
  uint32_t count = b.readUnsignedShort();
  auto self = sharedAs(this);
  list_.reserve(list_.size() + count);
  for (uint32_t i = 0; i < count; ++i) {
    int32_t code = b.readByte();
    uint32_t headLength = b.readUnsignedShort();
    uint32_t offset = b.readUnsignedInt();
    if (headLength > b.bytesAvailable()) throw rt::RangeError("child head past the end of the list head");
    auto head = CustomByteArray::create();
    if (headLength > 0) b.readBytes(*head, 0, headLength);
    head->setPosition(0);
    auto child = makeChild(code);
    child->parent = self;
    child->isBuilder = isBuilder;
    child->setHeadByte(*head);
    offsets_[child.get()] = offset;
    append(child);
  }
}

rt::Value GListBase::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  internal::DecodeBudget budget;
  // Children may name one record: it is decoded once, and each further child gets a copy (counted).
  auto keyOf = [](uint32_t offset, const GFileBase& child) { return uint64_t{offset} << 32 | child.compress; };
  std::unordered_map<uint64_t, size_t> named;
  for (const auto& child : list_)
    if (auto offset = offsetOf(*child)) ++named[keyOf(*offset, *child)];
  std::unordered_map<uint64_t, std::vector<uint8_t>> shared;
  for (const auto& child : std::vector(list_)) {
    auto offset = offsetOf(*child);
    if (!offset || *offset >= b->length()) {
      frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kBadOffsetLog);
      continue;
    }
    const uint64_t key = keyOf(*offset, *child);
    std::shared_ptr<CustomByteArray> body;
    if (auto it = shared.find(key); it != shared.end()) {
      internal::DecodeBudget::spend(it->second.size());
      body = CustomByteArray::create();
      body->assign(it->second, 0);
    } else {
      b->setPosition(*offset);
      uint32_t length = b->readUnsignedInt();
      if (length > b->bytesAvailable()) throw rt::RangeError("record of " + child->path + " past the end of the list body");
      body = internal::uncompressBody(child->compress, b->data().subspan(b->position(), length));
      b->setPosition(b->position() + length);
      if (named[key] > 1) shared.emplace(key, std::vector<uint8_t>(body->data().begin(), body->data().end()));
    }
    child->setBodyByte(body);
  }
  return sharedAs(this);
}

std::shared_ptr<CustomByteArray> GListBase::getBodyByte() {
  auto out = CustomByteArray::create();
  for (const auto& child : list_) {
    offsets_[child.get()] = static_cast<uint32_t>(out->length());
    auto body = child->getBodyByte();
    auto stored = internal::compressBody(child->compress, body->data());
    out->_w_Uint32(static_cast<uint32_t>(stored->length()));
    out->writeBytes(stored->data());
  }
  out->setPosition(0);
  return out;
}

void GListBase::disposeObj() {
  for (const auto& child : list_) child->disposeObj();
}

void GListBase::clearChildren() {
  fold_.reset();
  list_.clear();
  byPath_.clear();
  byMd5_.clear();
  byName_.clear();
  offsets_.clear();
}

void GListBase::dispose() {
  auto children = std::move(list_);
  for (const auto& child : children) child->disposeObj();
  for (const auto& child : children) child->dispose();
  clearChildren();
}

}  // namespace lib
