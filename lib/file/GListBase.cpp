/*
 * Keeps child nodes in order and reads or writes them as one head and one body. Children enter
 * through append, whether pushed or read from a head, and their recorded slots let removal and
 * offset changes go straight to the right place. Removal leaves a null that compact closes up
 * later, so code walking the children goes through list() or skips nulls. The fold carries version
 * sums and the md5 from one push to the next. Writing takes the body first, since that records the
 * offsets the head stores; reading takes the head first, since those offsets locate the records.
 */
#include "lib/file/GListBase.h"

#include <nettle/md5.h>

#include <fmt/format.h>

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

// The running part sums of the children's versions (wrapped to 32 bits, as each step of a merge chain
// reads its left side) and the MD5 state over their md5s joined in list order.
struct ListFold {
  std::array<uint32_t, 3> sum{};
  md5_ctx md5;

  ListFold() { md5_init(&md5); }
  void addMd5(const GFileBase& child) {
    md5_update(&md5, child.md5.size(), reinterpret_cast<const uint8_t*>(child.md5.data()));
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
// A child that outlives its list must not name it: another list may come to stand at the same address.
GListBase::~GListBase() { releaseSlots(); }

std::shared_ptr<GListBase> GListBase::createPathIndexed() {
  auto list = create();
  list->indexed_ = false;
  return list;
}

// Answers from the node itself, or from otherSlots_ when another list holds the node's own slot.
// Slots count from base_: with base_ at 5, a stored 7 is index 2.
std::optional<size_t> GListBase::slotOf(const GFileBase& node) const {
  if (node.slot_.list == this) return node.slot_.at - base_;
  if (otherSlots_.empty()) return std::nullopt;
  auto it = otherSlots_.find(&node);
  if (it == otherSlots_.end()) return std::nullopt;
  return it->second - base_;
}

// A node has room for one list's slot, and a list that finds it taken keeps the number in
// otherSlots_. Both existing records are tried before a free slot is claimed, so one node never
// has two slots for this list.
void GListBase::setSlot(GFileBase& node, size_t at) const {
  if (node.slot_.list == this) {
    node.slot_.at = at;
  } else if (auto it = otherSlots_.find(&node); it != otherSlots_.end()) {
    it->second = at;
  } else if (!node.slot_.list) {
    node.slot_.list = this;
    node.slot_.at = at;
  } else {
    otherSlots_.emplace(&node, at);
  }
}

void GListBase::dropSlot(GFileBase& node) {
  if (node.slot_.list == this) node.slot_.list = nullptr;
  else if (!otherSlots_.empty()) otherSlots_.erase(&node);
}

// Must run while list_ still holds the children, since walking list_ is how their slots are found.
// A slot owned by another list is left alone.
void GListBase::releaseSlots() {
  for (const auto& child : list_)
    if (child && child->slot_.list == this) child->slot_.list = nullptr;
  otherSlots_.clear();
}

// Shared by push and the head read. The returned reference is good only until places_ next
// changes.
GListBase::Place& GListBase::append(const std::shared_ptr<GFileBase>& node) {
  Place place;
  if (auto held = slotOf(*node)) {
    place = places_[*held];  // pushed again: its recorded offset stays
  } else if (!looseOffsets_.empty()) {
    if (auto loose = looseOffsets_.find(node.get()); loose != looseOffsets_.end()) {
      place.offset = loose->second;
      looseOffsets_.erase(loose);
    }
  }
  place.verParts = VersionCompare::parts(node->ver);
  // The slot is the index the node is about to get, so it is set before push_back makes size() one
  // larger.
  setSlot(*node, base_ + list_.size());
  list_.push_back(node);
  places_.push_back(place);
  byPath_.set(node->path, node);
  if (indexed_) {
    if (!node->md5.empty()) byMd5_.set(node->md5, node);
    if (!node->name.empty()) byName_.set(node->name, node);
  }
  return places_.back();
}

bool GListBase::push(const std::shared_ptr<GFileBase>& node) {
  if (!node || node->path.empty() || node->md5.empty()) return false;
  if (byPath_.contains(node->path)) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kDuplicatePathLog);
    return false;
  }
  if (const auto* held = indexed_ ? byMd5_.find(node->md5) : nullptr) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                            "文件" + node->path + "已有MD5相同的文件" + (*held)->path + ",但是已经添加这个文件!");
  }
  node->parent = sharedAs(this);
  node->isBuilder = isBuilder;
  if (node->isBuilder) node->holdStrongly();
  // A nested list hands on its md5 as it is now.
  if (auto* nested = dynamic_cast<GListBase*>(node.get())) nested->refreshSummary();
  // The fold is missing in a new list and after a head read. It is rebuilt from the children
  // already held before the new node is appended, so that node is counted once.
  if (!fold_) {
    // After a head read: the children's vers as read now, and their md5s.
    fold_ = std::make_unique<internal::ListFold>();
    const auto& children = list();
    for (size_t i = 0; i < children.size(); ++i) {
      const auto& child = children[i];
      auto& place = places_[i];
      // Recorded again because remove subtracts these parts; they must equal what goes into the
      // sum here.
      place.verParts = VersionCompare::parts(child->ver);
      for (size_t i = 0; i < 3; ++i) fold_->sum[i] += place.verParts[i];
      fold_->addMd5(*child);
    }
    md5Stale_ = false;
  }
  const auto& added = append(node).verParts;
  for (size_t i = 0; i < 3; ++i) fold_->sum[i] += added[i];
  // The last merge of the chain adds this node's parts, unwrapped, to the wrapped sum of the others.
  ver = fmt::format("{}.{}.{}", uint64_t{static_cast<uint32_t>(fold_->sum[0] - added[0])} + added[0],
                    uint64_t{static_cast<uint32_t>(fold_->sum[1] - added[1])} + added[1],
                    uint64_t{static_cast<uint32_t>(fold_->sum[2] - added[2])} + added[2]);
  // A stale fold still contains removed children, so hashing on from it would give a wrong md5;
  // refreshSummary will count this node with the rest.
  if (md5Stale_) return true;
  fold_->addMd5(*node);
  md5 = fold_->md5Hex();
  return true;
}

void GListBase::refreshSummary() {
  if (!md5Stale_ || !fold_) return;
  md5_init(&fold_->md5);
  for (const auto& child : list()) fold_->addMd5(*child);
  md5 = fold_->md5Hex();
  md5Stale_ = false;
}

void GListBase::remove(const std::shared_ptr<GFileBase>& node) {
  if (!node) return;
  const auto held = slotOf(*node);
  if (!held || list_[*held] != node) return;
  const size_t at = *held;
  if (fold_) {
    // Subtracts the parts recorded when the node was counted, not its present ver, which may have
    // changed since and would make the sums drift.
    for (size_t i = 0; i < 3; ++i) fold_->sum[i] -= places_[at].verParts[i];
    md5Stale_ = true;
  }
  dropSlot(*node);
  places_[at] = Place{};
  // A null keeps the later children at their indexes, so their slots stay valid until compact
  // runs.
  list_[at] = nullptr;
  ++holes_;
  while (firstLive_ < list_.size() && !list_[firstLive_]) ++firstLive_;
  byPath_.eraseIf(node->path, node.get());
  if (indexed_) {
    byMd5_.eraseIf(node->md5, node.get());
    byName_.eraseIf(node->name, node.get());
  }
  if (!looseOffsets_.empty()) looseOffsets_.erase(node.get());
  // Closing up when half the places are empty keeps removes constant time on average.
  if (holes_ * 2 > list_.size()) compact();
}

void GListBase::compact() const {
  if (holes_ == 0) return;
  if (holes_ == firstLive_) {
    // Only the front was taken (the free blocks are reused first freed, first used): the places move by
    // one base, without touching each child's.
    list_.erase(list_.begin(), list_.begin() + static_cast<std::ptrdiff_t>(firstLive_));
    places_.erase(places_.begin(), places_.begin() + static_cast<std::ptrdiff_t>(firstLive_));
    // With base_ at 0 and three holes, the child with slot 3 is now at index 0; base_ becomes 3,
    // and 3 - 3 finds it.
    base_ += firstLive_;
    holes_ = 0;
    firstLive_ = 0;
    return;
  }
  // Holes lie between children, so slots are numbered afresh from zero: for A, null, B the
  // children get 0 and 1, and B moves from index 2 to 1.
  base_ = 0;
  size_t out = 0;
  for (size_t i = 0; i < list_.size(); ++i) {
    if (!list_[i]) continue;
    setSlot(*list_[i], out);
    if (out != i) {
      list_[out] = std::move(list_[i]);
      places_[out] = places_[i];
    }
    ++out;
  }
  list_.resize(out);
  places_.resize(out);
  holes_ = 0;
  firstLive_ = 0;
}

// The result is the list's own vector, so a push, remove or dispose while walking it can
// invalidate the walk; copy it first where that may happen.
const std::vector<std::shared_ptr<GFileBase>>& GListBase::list() const {
  compact();
  return list_;
}

namespace {

// As an index answers: the child entered last with that key.
template <typename Key>
std::shared_ptr<GFileBase> lastWith(const std::vector<std::shared_ptr<GFileBase>>& children, const std::string& want,
                                    Key key) {
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (*it && (**it).*key == want) return *it;
  return nullptr;
}

}  // namespace

std::shared_ptr<GFileBase> GListBase::getPath(const std::string& p) const {
  const auto* held = byPath_.find(p);
  return held ? *held : nullptr;
}

std::shared_ptr<GFileBase> GListBase::getMD5(const std::string& m) const {
  // An empty key answers null without a walk, matching the indexes, where append enters no empty
  // md5 or name.
  if (!indexed_) return m.empty() ? nullptr : lastWith(list_, m, &GFileBase::md5);
  const auto* held = byMd5_.find(m);
  return held ? *held : nullptr;
}

std::shared_ptr<GFileBase> GListBase::getName(const std::string& n) const {
  if (!indexed_) return n.empty() ? nullptr : lastWith(list_, n, &GFileBase::name);
  const auto* held = byName_.find(n);
  return held ? *held : nullptr;
}

std::vector<std::shared_ptr<GFileBase>> GListBase::getPathFuzzy(const std::string& prefix) const {
  std::vector<std::shared_ptr<GFileBase>> out;
  for (const auto& child : list())
    if (child->path.compare(0, prefix.size(), prefix) == 0) out.push_back(child);
  return out;
}

// Starts from addVer, which push leaves out of its sums, and takes each child's ver as it is now.
// The running sums are not touched.
void GListBase::reGetVer() {
  std::string sum = addVer;
  for (const auto& child : list()) sum = VersionMerge::merge(sum, child->ver);
  ver = sum;
}

std::optional<uint32_t> GListBase::offsetOf(const GFileBase& child) const {
  if (auto at = slotOf(child)) return places_[*at].offset;
  if (auto it = looseOffsets_.find(&child); it != looseOffsets_.end()) return it->second;
  return std::nullopt;
}

void GListBase::setOffset(const GFileBase& child, uint32_t offset, uint32_t extent) {
  if (auto at = slotOf(child)) {
    places_[*at].offset = offset;
    places_[*at].extent = extent;
  } else {
    looseOffsets_[&child] = offset;
  }
}

std::optional<GListBase::Record> GListBase::recordOf(const GFileBase& child) const {
  if (auto at = slotOf(child)) {
    const Place& place = places_[*at];
    if (!place.offset) return std::nullopt;
    return Record{*place.offset, place.extent};
  }
  if (auto it = looseOffsets_.find(&child); it != looseOffsets_.end()) return Record{it->second, 0};
  return std::nullopt;
}

rt::Value GListBase::getPathObjRun(const std::shared_ptr<GFileBase>& node) {
  return node ? node->obj() : rt::Value::null();
}

bool GListBase::isComplete() {
  for (const auto& child : list())
    if (!child->isComplete()) return false;
  return true;
}

std::shared_ptr<GFileBase> GListBase::makeChild(int32_t code) { return internal::makeListChild(code); }

// Offsets must already be recorded, as getBodyByte does; a child without one is written as 0. The
// md5 is refreshed before the base head is written, and a child count or head length that a uint16
// cannot hold raises instead of being cut short.
std::shared_ptr<CustomByteArray> GListBase::getHeadByte() {
  refreshSummary();
  compact();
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
  md5Stale_ = false;
  addVer = b.readUTF();
  uint32_t count = b.readUnsignedShort();
  auto self = sharedAs(this);
  list_.reserve(list_.size() + count);
  places_.reserve(places_.size() + count);
  byPath_.reserve(byPath_.size() + count);
  if (indexed_) byMd5_.reserve(byMd5_.size() + count);
  for (uint32_t i = 0; i < count; ++i) {
    int32_t code = b.readByte();
    uint32_t headLength = b.readUnsignedShort();
    uint32_t offset = b.readUnsignedInt();
    if (headLength > b.bytesAvailable()) throw rt::RangeError("child head past the end of the list head");
    auto head = CustomByteArray::create();
    if (headLength > 0) b.readBytes(*head, 0, headLength);
    head->setPosition(0);
    auto child = makeChild(code);
    // Parent and builder flag are set before the child reads its head, so both are there during
    // that read. Appending comes last, because it indexes the child by the path, md5 and name it
    // has by then.
    child->parent = self;
    child->isBuilder = isBuilder;
    child->setHeadByte(*head);
    append(child).offset = offset;
  }
}

rt::Value GListBase::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  internal::DecodeBudget budget;
  // Children may name one record: it is decoded once, and each further child gets a copy (counted).
  auto keyOf = [](uint32_t offset, const GFileBase& child) { return uint64_t{offset} << 32 | child.compress; };
  // Counts children per offset and compression code, so the loop below keeps decoded bytes only
  // for records that more than one child names.
  std::unordered_map<uint64_t, size_t> named;
  for (const auto& child : list())
    if (auto offset = offsetOf(*child)) ++named[keyOf(*offset, *child)];
  std::unordered_map<uint64_t, std::vector<uint8_t>> shared;
  // Walks a copy, so a change to the list while a child decodes cannot upset the loop.
  for (const auto& child : std::vector(list())) {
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
      // A record is a uint32 length and then that many stored bytes: at offset 20 with length 8,
      // the body is bytes 24 to 31.
      b->setPosition(*offset);
      uint32_t length = b->readUnsignedInt();
      if (length > b->bytesAvailable()) throw rt::RangeError("record of " + child->path + " past the end of the list body");
      body = internal::uncompressBody(child->compress, b->data().subspan(b->position(), length),
                                      internal::kMaxBodySize, child->sourceLength);
      b->setPosition(b->position() + length);
      // Copied before the child is handed the body, because the child may keep or change that
      // buffer.
      if (named[key] > 1) shared.emplace(key, std::vector<uint8_t>(body->data().begin(), body->data().end()));
    }
    child->setBodyByte(body);
  }
  return sharedAs(this);
}

// Writes the records in list order and notes where each begins. If the first compresses to 10
// bytes it takes 14 with its length word, so the first two offsets are 0 and 14.
std::shared_ptr<CustomByteArray> GListBase::getBodyByte() {
  auto out = CustomByteArray::create();
  for (const auto& child : list()) {
    setOffset(*child, static_cast<uint32_t>(out->length()));
    auto body = child->getBodyByte();
    auto stored = internal::compressBody(child->compress, body->data());
    out->_w_Uint32(static_cast<uint32_t>(stored->length()));
    out->writeBytes(stored->data());
  }
  out->setPosition(0);
  return out;
}

void GListBase::disposeObj() {
  for (const auto& child : list()) child->disposeObj();
}

void GListBase::clearChildren() {
  fold_.reset();
  md5Stale_ = false;
  releaseSlots();
  list_.clear();
  places_.clear();
  holes_ = 0;
  firstLive_ = 0;
  base_ = 0;
  byPath_.clear();
  byMd5_.clear();
  byName_.clear();
  looseOffsets_.clear();
}

void GListBase::dispose() {
  compact();
  releaseSlots();
  // Slots were released above while list_ was full. The children now move to a local, so a child
  // that reaches back during disposal finds list_ empty.
  auto children = std::move(list_);
  list_.clear();
  for (const auto& child : children) child->disposeObj();
  for (const auto& child : children) child->dispose();
  clearChildren();
}

}  // namespace lib
