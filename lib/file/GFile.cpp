#include "lib/file/GFile.h"

#include <algorithm>
#include <bit>
#include <unordered_set>
#include <vector>

#include "engine/fs/Files.h"
#include "engine/fs/SafePath.h"
#include "engine/value/Errors.h"
#include "frame/g.h"
#include "lib/file/GFileError.h"
#include "lib/file/GFileReport.h"
#include "lib/file/internal/BodyCodec.h"

namespace lib {

std::function<void(const std::string&, const rt::Value&)> GFile::publishAsset;
std::function<void(const char*)> GFile::stepHookForTesting;

namespace {

std::optional<rt::BaseDirectory> baseOf(int32_t useFileType) {
  switch (useFileType) {
    case 1: return rt::BaseDirectory::Storage;
    case 2: return rt::BaseDirectory::Application;
    case 3: return rt::BaseDirectory::Cache;
    case 4: return rt::BaseDirectory::Documents;
    default: return std::nullopt;
  }
}

void logError(const rt::NativeObject* source, const std::string& text) {
  frame::g::log().pushLog(source, frame::LogType::_ErrorLog, text);
}

void step(const char* name) {
  if (GFile::stepHookForTesting) GFile::stepHookForTesting(name);
}

std::string messageOf(const rt::Status& s) { return s.message(); }

}  // namespace

std::shared_ptr<GFile> GFile::create(std::string headPath, std::string bodyPath, bool isBuilder,
                                     std::string blankPath, int32_t useFileType, bool preventBackup,
                                     bool autoBackHead) {
  auto store = std::make_shared<GFile>(std::move(headPath), std::move(bodyPath), isBuilder, std::move(blankPath),
                                       useFileType, preventBackup, autoBackHead);
  // Opening reads entries whose parent is the store, so it runs once the store is shared.
  store->open();
  return store;
}

GFile::GFile(std::string head, std::string bodyFile, bool builder, std::string blank, int32_t fileType,
             bool prevent, bool backHead)
    : headPath(std::move(head)),
      bodyPath(std::move(bodyFile)),
      blankPath(std::move(blank)),
      useFileType(fileType),
      preventBackup(prevent),
      autoBackHead(backHead) {
  isBuilder = builder;
}

GFile::~GFile() = default;

GFile::Resolved GFile::resolve(const std::string& relative) {
  Resolved out;
  if (auto base = baseOf(useFileType)) {
    auto safe = rt::SafePath::under(*base, relative);
    nativePath_ = rt::Directories::current().of(*base).string() + "/" + relative;
    if (!safe.ok()) return out;
    out.path = safe.value().path();
    out.writable = !safe.value().readOnly();
  } else {
    nativePath_ = relative;
    out.path = std::filesystem::path(relative);
  }
  out.ok = true;
  return out;
}

std::string GFile::directoryLabel() const {
  switch (useFileType) {
    case 1: return "存储目录";
    case 2: return "程序目录";
    case 3: return "缓存目录";
    case 4: return "文档目录";
    default: return {};
  }
}

void GFile::reportRead(const GFileBase& node, const std::string& message) {
  std::string label = directoryLabel();
  if (auto base = baseOf(useFileType)) {
    GFileReport::send("读取 " + label + " : " + rt::Directories::current().of(*base).string() + " bodyPath : " +
                      bodyPath + "的" + node.path + "出错 :" + message);
  } else {
    GFileReport::send("读取 : " + bodyPath + "的" + node.path + "出错 :" + message);
  }
}

void GFile::open() {
  auto self = std::static_pointer_cast<GListBase>(sharedAs(this));
  const bool creates = useFileType != 2;
  // The free list.
  if (!blankPath.empty()) {
    Resolved blank = resolve(blankPath);
    try {
      if (!blank.ok) throw GFileError("path not allowed");
      if (std::filesystem::exists(blank.path)) {
        auto read = rt::readFile(rt::SafePath::under(blank.path.parent_path(), blank.path.filename().string()).value());
        if (!read.ok()) throw GFileError(messageOf(read.status()));
        if (!read.value().empty()) blankList->setByte(rt::ByteArray::create(std::move(read).value()));
      }
    } catch (const std::exception& e) {
      GFileReport::send("GFile blankStream 操作文件出错 : " + nativePath_ + "出错 :" + e.what());
    }
  }
  // An interrupted rewrite is finished or dropped before anything is read.
  Resolved head = resolve(headPath);
  if (head.ok && !bodyPath.empty()) {
    Resolved body = resolve(bodyPath);
    if (body.ok && body.writable) finishRewrite(body.path, head.path);
  }
  // An interrupted head write left its backup: the head as it was before that write.
  if (autoBackHead && head.ok) {
    std::filesystem::path backup = head.path.string() + kBackupSuffix;
    std::error_code ec;
    if (std::filesystem::exists(backup, ec)) {
      std::filesystem::rename(backup, head.path, ec);
      if (ec) GFileReport::send("GFile 恢复备份失败 : " + nativePath_ + " " + ec.message());
      else rt::fileStep("rename");
    }
  }
  head = resolve(headPath);
  try {
    if (!head.ok) throw GFileError("path not allowed");
    std::error_code ec;
    if (!std::filesystem::exists(head.path, ec)) {
      if (creates) {
        auto made = rt::writeFile(rt::SafePath::under(head.path.parent_path(), head.path.filename().string()).value(), {},
                                  {rt::WriteMode::Replace, 0600});
        if (!made.ok()) throw GFileError(messageOf(made));
      } else {
        logError(this, "GFile 打开文件" + nativePath_ + "失败!");
      }
    } else {
      auto read = rt::readFile(rt::SafePath::under(head.path.parent_path(), head.path.filename().string()).value());
      if (!read.ok()) throw GFileError(messageOf(read.status()));
      if (!read.value().empty()) {
        auto bytes = rt::ByteArray::create(std::move(read).value());
        setHeadByte(*bytes);
      }
    }
  } catch (const std::exception& e) {
    GFileReport::send("GFile headStream 操作文件出错 : " + nativePath_ + "出错 :" + e.what());
  }
  if (!bodyPath.empty()) {
    bodyFile_ = resolve(bodyPath);
    try {
      if (!bodyFile_.ok) throw GFileError("path not allowed");
      body_.setPath(bodyFile_.path, bodyFile_.writable && creates);
      std::error_code ec;
      if (!std::filesystem::exists(bodyFile_.path, ec)) {
        if (creates) {
          std::filesystem::create_directories(bodyFile_.path.parent_path(), ec);
          auto size = body_.size();  // opening for writing creates it
          if (!size.ok()) throw GFileError(messageOf(size.status()));
        }
        bodyLength = 0;
      } else {
        bodyLength = static_cast<uint32_t>(std::filesystem::file_size(bodyFile_.path, ec));
      }
    } catch (const std::exception& e) {
      GFileReport::send("GFile bodyFile 操作文件出错 : " + nativePath_ + "出错 :" + e.what());
    }
  }
  dropBlocksOverlappingEntries();
}

void GFile::dropBlocksOverlappingEntries() {
  if (blankList->list().empty()) return;
  // Every live record's extent: its length word and what it counts. A record whose word cannot be read
  // is taken to run to the end of the file, so no block over it survives.
  std::vector<std::pair<uint64_t, uint64_t>> records;  // start, end
  records.reserve(offsetCount());
  forEachOffset([&](const GFileBase&, uint32_t offset) {
    uint8_t word[4];
    uint64_t end = bodyLength;
    if (uint64_t{offset} + 4 <= bodyLength && body_.readAt(offset, word).ok()) {
      const uint32_t length =
          (uint32_t{word[0]} << 24) | (uint32_t{word[1]} << 16) | (uint32_t{word[2]} << 8) | word[3];
      end = uint64_t{offset} + 4 + length;
    }
    records.emplace_back(offset, std::max<uint64_t>(end, uint64_t{offset} + 4));
  });
  std::sort(records.begin(), records.end());
  // furthest[i]: the furthest end among records[0..i], so one search answers "does any record that
  // starts before the block's end reach into it".
  std::vector<uint64_t> furthest(records.size());
  for (size_t i = 0; i < records.size(); ++i)
    furthest[i] = std::max(records[i].second, i ? furthest[i - 1] : 0);
  for (const auto& node : std::vector(blankList->list())) {
    auto blank = std::dynamic_pointer_cast<GBlank>(node);
    if (!blank) continue;
    const uint64_t start = blank->start;
    const uint64_t end = start + blank->length;
    auto it = std::lower_bound(records.begin(), records.end(), std::pair<uint64_t, uint64_t>{end, 0});
    const bool overlaps = it != records.begin() && furthest[(it - records.begin()) - 1] > start;
    // A block the committed head still uses (its free was never committed), or past the file's end.
    if (overlaps || end > bodyLength) blankList->remove(blank);
  }
}

std::shared_ptr<CustomByteArray> GFile::readRecord(const GFileBase& node, bool raise) {
  auto offset = offsetOf(node);
  uint8_t word[4];
  rt::Status s = body_.readAt(*offset, word);
  uint64_t fileSize = 0;
  if (s.ok()) {
    auto size = body_.size();
    if (!size.ok()) s = size.status();
    else fileSize = size.value();
  }
  if (!s.ok()) {
    if (raise) throw GFileError(s.message());
    reportRead(node, s.message());
    return nullptr;
  }
  uint32_t length = (uint32_t{word[0]} << 24) | (uint32_t{word[1]} << 16) | (uint32_t{word[2]} << 8) | word[3];
  if (uint64_t{*offset} + 4 + length > fileSize) {
    // Guessing another length would decode whatever follows; the entry reads as missing instead.
    logError(this, kDamagedLog + node.path);
    std::string message = "record length " + std::to_string(length) + " past the end of the body file";
    if (raise) throw GFileError(message);
    reportRead(node, message);
    return nullptr;
  }
  std::vector<uint8_t> data(length);
  s = body_.readAt(*offset + 4, data);
  if (!s.ok()) {
    if (raise) throw GFileError(s.message());
    reportRead(node, s.message());
    return nullptr;
  }
  auto out = CustomByteArray::create();
  out->assign(std::move(data), 0);
  return out;
}

rt::Value GFile::getPathObj(const std::string& p) {
  auto node = GListBase::getPath(p);
  return node ? getPathObjRun(node) : rt::Value::null();
}

rt::Value GFile::getPathObjRun(const std::shared_ptr<GFileBase>& node) {
  if (!node) return rt::Value::null();
  if (node->isComplete()) {
    // A list entry (a movie's package) stands for itself, as its decoding returns it; it holds no object of
    // its own, so once its children are decoded it is asked for again as itself, not as nothing.
    if (auto list = std::dynamic_pointer_cast<GListBase>(node); list && node->obj().isNullish()) return rt::Value(list);
    return node->obj();
  }
  if (!offsetOf(*node)) return rt::Value::null();
  try {
    internal::DecodeBudget budget;
    auto stored = readRecord(*node, false);
    if (!stored) return rt::Value::null();
    auto body = internal::uncompressBody(node->compress, stored->data(), internal::kMaxBodySize, node->sourceLength);
    rt::Value result = node->setBodyByte(body);
    return result.isUndefined() ? rt::Value::null() : result;
  } catch (const std::exception& e) {
    reportRead(*node, e.what());
    return rt::Value::null();
  }
}

std::shared_ptr<GFileBase> GFile::getPathLoad(const std::string& p) {
  auto node = GListBase::getPath(p);
  if (!node) return nullptr;
  if (node->isComplete()) return node;
  if (!offsetOf(*node)) return nullptr;
  internal::DecodeBudget budget;
  auto stored = readRecord(*node, true);
  auto body = internal::uncompressBody(node->compress, stored->data(), internal::kMaxBodySize, node->sourceLength);
  if (body->length() == 0) return nullptr;
  node->setBodyByte(body);
  return node;
}

std::shared_ptr<rt::BitmapData> GFile::getPathBitmapData(const std::string& p) {
  auto node = GListBase::getPath(p);
  return node ? node->obj().nativeRef<rt::BitmapData>() : nullptr;
}

void GFile::setPathBitmap(rt::Bitmap& bitmap, const std::string& p) {
  if (auto held = getPathBitmapData(p)) {
    bitmap.setBitmapData(held);
    return;
  }
  logError(this, kNoBitmapLog);
}

void GFile::getBodyInfo(bool) {
  auto self = std::static_pointer_cast<GListBase>(sharedAs(this));
  for (const auto& node : std::vector(list())) {
    if (isBuilder) {
      getPathObjRun(node);
      continue;
    }
    node->parent = self;
    if (node->assets.empty() && !node->autoLoader) continue;
    node->setIsRecover(false);
    if (offsetOf(*node)) getPathObjRun(node);
    else if (frame::g::log().isLog) logError(this, kNoOffsetLog);
    if (!node->assets.empty() && publishAsset) {
      rt::Value held = node->obj();
      publishAsset(node->assets, held.isUndefined() ? rt::Value::null() : held);
    }
  }
}

void GFile::writeRecord(uint32_t offset, std::span<const uint8_t> stored) {
  rt::Status s = body_.writeRecordAt(offset, stored);
  if (!s.ok()) throw GFileError(s.message());
}

void GFile::getWritePosition(const std::shared_ptr<GFileBase>& node) {
  // Source bytes are written as they are kept, without the copy getBodyByte makes; only compression
  // makes a new buffer, and the node's bytes never change.
  std::shared_ptr<CustomByteArray> built;
  std::span<const uint8_t> plain;
  if (node->writesSource()) {
    plain = node->sourceByte->data();
  } else {
    built = node->getBodyByte();
    plain = built->data();
  }
  std::shared_ptr<CustomByteArray> compressed;
  std::span<const uint8_t> stored = plain;
  if (node->compress >= 1 && node->compress <= 3) {
    compressed = internal::compressBody(node->compress, plain);
    stored = compressed->data();
  }
  const uint64_t need = uint64_t{stored.size()} + 4;
  if (need > UINT32_MAX) throw GFileError("record of " + node->path + " past 4 GiB");
  if (useBlank) {
    // The first block in free-list order that holds the record; space freed since the last committed head
    // is still what that head points at, so it is not open yet.
    auto& blocks = fitting();
    if (const auto place = blocks.first(static_cast<uint32_t>(need))) {
      GBlank& blank = blocks.at(*place);
      const uint32_t at = blank.start;
      writeRecord(at, stored);
      if (blank.length > need) {
        blank.start += static_cast<uint32_t>(need);
        blank.length -= static_cast<uint32_t>(need);
        blocks.shrunk(*place);
      } else {
        blankList->remove(blocks.take(*place));
        blanksSeen_ = blankList->childCount();
      }
      setOffset(*node, at, static_cast<uint32_t>(need));
      return;
    }
  }
  if (uint64_t{bodyLength} + need > UINT32_MAX) throw GFileError("body file past 4 GiB");
  uint32_t at = bodyLength;
  writeRecord(at, stored);
  bodyLength += static_cast<uint32_t>(need);
  setOffset(*node, at, static_cast<uint32_t>(need));
}

void GFile::clear(const std::shared_ptr<GFileBase>& node) {
  if (!node) return;
  if (auto record = recordOf(*node)) {
    // A record this store wrote has its extent at hand; another's is read from its length word.
    uint64_t length = record->extent;
    uint8_t word[4];
    if (length == 0 && body_.readAt(record->offset, word).ok())
      length = 4 + ((uint64_t{word[0]} << 24) | (uint64_t{word[1]} << 16) | (uint64_t{word[2]} << 8) | word[3]);
    // A damaged length word would free space that other records hold.
    if (length > 0 && uint64_t{record->offset} + length <= bodyLength) {
      fitting();
      auto blank = GBlank::create();
      blank->path = node->path;
      blank->md5 = node->md5;
      blank->ver = node->ver;
      blank->start = record->offset;
      blank->length = static_cast<uint32_t>(length);
      if (blankList->push(blank)) fitting_.add(std::move(blank), false);
      blanksSeen_ = blankList->childCount();
    }
  }
  remove(node);
}

void GFile::writeBlank() {
  if (blankPath.empty()) return;
  Resolved blank = resolve(blankPath);
  try {
    if (!blank.ok) throw GFileError("path not allowed");
    auto bytes = blankList->getByte();
    auto safe = rt::SafePath::under(blank.path.parent_path(), blank.path.filename().string());
    if (!safe.ok()) throw GFileError(messageOf(safe.status()));
    rt::Status s = rt::writeFile(safe.value(), bytes->data(), {rt::WriteMode::Atomic, 0600});
    if (!s.ok()) throw GFileError(s.message());
  } catch (const std::exception& e) {
    GFileReport::send("GFile writeBlank 操作文件出错 : " + blankPath + "出错 :" + e.what());
  }
}

void GFile::writeHeadFile() {
  Resolved head = resolve(headPath);
  if (!head.ok) throw GFileError("head path not allowed: " + headPath);
  // The head must never name records that are not on disk yet.
  if (rt::Status s = body_.sync(); !s.ok()) throw GFileError(s.message());
  auto headSafe = rt::SafePath::under(head.path.parent_path(), head.path.filename().string());
  if (!headSafe.ok()) throw GFileError(messageOf(headSafe.status()));
  std::filesystem::path backup = head.path.string() + kBackupSuffix;
  if (autoBackHead) {
    std::error_code ec;
    if (std::filesystem::exists(head.path, ec)) {
      std::filesystem::copy_file(head.path, backup, std::filesystem::copy_options::overwrite_existing, ec);
      if (ec) GFileReport::send("GFile 创建备份失败 : " + nativePath_ + " " + ec.message());
      else rt::fileStep("copy");
    }
  }
  step("backup");
  auto bytes = getHeadByte();
  rt::Status s = rt::writeFile(headSafe.value(), bytes->data(), {rt::WriteMode::Atomic, 0600});
  if (!s.ok()) throw GFileError(s.message());
  step("head");
  if (autoBackHead) {
    std::error_code ec;
    if (std::filesystem::exists(backup, ec) && !std::filesystem::remove(backup, ec))
      GFileReport::send("GFile 删除备份失败 : " + nativePath_ + " " + ec.message());
    else rt::fileStep("remove");
  }
  // The committed head no longer names the freed records: their space may now be reused.
  fitting().openPending();
}

void GFile::FreeBlocks::add(std::shared_ptr<GBlank> blank, bool open) {
  if (places_.size() == leaves_) rebuild();
  const size_t place = places_.size();
  places_.push_back({std::move(blank), open});
  if (open) ++open_;
  else pending_.push_back(place);
  set(place);
}

void GFile::FreeBlocks::openPending() {
  for (size_t place : pending_) {
    places_[place].open = true;
    ++open_;
    set(place);
  }
  pending_.clear();
}

std::optional<size_t> GFile::FreeBlocks::first(uint32_t need) const {
  if (leaves_ == 0 || longest_[1] < need) return std::nullopt;
  size_t node = 1;
  while (node < leaves_) node = longest_[2 * node] >= need ? 2 * node : 2 * node + 1;
  return node - leaves_;
}

void GFile::FreeBlocks::shrunk(size_t place) { set(place); }

std::shared_ptr<GBlank> GFile::FreeBlocks::take(size_t place) {
  auto blank = std::move(places_[place].blank);
  places_[place].open = false;
  --open_;
  set(place);
  return blank;
}

std::vector<std::shared_ptr<GBlank>> GFile::FreeBlocks::pendingBlocks() const {
  std::vector<std::shared_ptr<GBlank>> out;
  out.reserve(pending_.size());
  for (size_t place : pending_) out.push_back(places_[place].blank);
  return out;
}

void GFile::FreeBlocks::clear() {
  places_.clear();
  pending_.clear();
  longest_.clear();
  leaves_ = 0;
  open_ = 0;
}

void GFile::FreeBlocks::set(size_t place) {
  const Place& p = places_[place];
  size_t node = leaves_ + place;
  longest_[node] = p.open && p.blank ? p.blank->length : 0;
  for (node /= 2; node >= 1; node /= 2) longest_[node] = std::max(longest_[2 * node], longest_[2 * node + 1]);
}

void GFile::FreeBlocks::rebuild() {
  // Taken places are dropped, so the tree holds at most twice the blocks still held, and a rebuild comes
  // only after as many adds as it keeps: adding stays constant time on average.
  std::vector<Place> kept;
  std::vector<size_t> pending;
  kept.reserve(places_.size() + 1);
  for (auto& p : places_) {
    if (!p.blank) continue;
    if (!p.open) pending.push_back(kept.size());
    kept.push_back(std::move(p));
  }
  places_ = std::move(kept);
  pending_ = std::move(pending);
  leaves_ = std::bit_ceil(std::max<size_t>(16, 2 * places_.size()));
  longest_.assign(2 * leaves_, 0);
  for (size_t i = 0; i < places_.size(); ++i)
    if (places_[i].open) longest_[leaves_ + i] = places_[i].blank->length;
  for (size_t node = leaves_ - 1; node >= 1; --node)
    longest_[node] = std::max(longest_[2 * node], longest_[2 * node + 1]);
}

GFile::FreeBlocks& GFile::fitting() {
  if (blankList->childCount() == blanksSeen_) return fitting_;
  std::unordered_set<const GBlank*> pending;
  for (const auto& blank : fitting_.pendingBlocks()) pending.insert(blank.get());
  fitting_.clear();
  for (const auto& node : blankList->list()) {
    auto blank = std::dynamic_pointer_cast<GBlank>(node);
    if (!blank) continue;
    const bool open = !pending.count(blank.get());
    fitting_.add(std::move(blank), open);
  }
  blanksSeen_ = blankList->childCount();
  return fitting_;
}

size_t GFile::reusableBlankCount() { return fitting().open(); }

void GFile::writeFile() {
  // The new body is built before the file is truncated: an entry that is not in builder mode keeps the
  // record stored for it, since its node may hold nothing (reclaimed, never read) or a decoded form it
  // cannot write back (language images, sounds).
  auto out = CustomByteArray::create();
  std::vector<std::pair<const GFileBase*, uint32_t>> placed;
  placed.reserve(list().size());
  for (const auto& node : list()) {
    std::shared_ptr<CustomByteArray> stored;
    if (!node->isBuilder && offsetOf(*node)) stored = readRecord(*node, true);
    else stored = internal::compressBody(node->compress, node->getBodyByte()->data());
    if (uint64_t{out->length()} + stored->length() + 4 > UINT32_MAX) throw GFileError("body file past 4 GiB");
    placed.emplace_back(node.get(), static_cast<uint32_t>(out->length()));
    out->_w_Uint32(static_cast<uint32_t>(stored->length()));
    out->writeBytes(stored->data());
  }
  // A rewrite commits by its new head: the new body and head are first written beside the old ones, and
  // opening rolls a committed rewrite forward (or drops an uncommitted one), so no crash leaves a head that
  // names records of another body.
  Resolved head = resolve(headPath);
  if (!head.ok || !bodyFile_.ok) throw GFileError("store paths not allowed: " + headPath);
  const std::filesystem::path bodyNew = bodyFile_.path.string() + kRewriteSuffix;
  const std::filesystem::path headNew = head.path.string() + kRewriteSuffix;
  auto safe = [](const std::filesystem::path& p) {
    auto at = rt::SafePath::under(p.parent_path(), p.filename().string());
    if (!at.ok()) throw GFileError(messageOf(at.status()));
    return at.value();
  };
  if (rt::Status s = rt::writeFile(safe(bodyNew), out->data(), {rt::WriteMode::Atomic, 0600}); !s.ok())
    throw GFileError(s.message());
  std::vector<std::pair<const GFileBase*, std::optional<uint32_t>>> previous;
  for (const auto& [node, at] : placed) previous.emplace_back(node, offsetOf(*node));
  for (const auto& [node, at] : placed) setOffset(*node, at);
  const uint32_t oldLength = bodyLength;
  bodyLength = static_cast<uint32_t>(out->length());
  auto headBytes = getHeadByte();
  if (rt::Status s = rt::writeFile(safe(headNew), headBytes->data(), {rt::WriteMode::Atomic, 0600}); !s.ok()) {
    for (const auto& [node, at] : previous)
      if (at) setOffset(*node, *at);
    bodyLength = oldLength;
    std::error_code ec;
    std::filesystem::remove(bodyNew, ec);
    throw GFileError(s.message());
  }
  step("rewrite-committed");
  body_.close();
  finishRewrite(bodyFile_.path, head.path);
  body_.setPath(bodyFile_.path, bodyFile_.writable);
  // The old free blocks described the old body file.
  blankList->dispose();
  fitting_.clear();
  blanksSeen_ = blankList->childCount();
  writeBlank();
}

void GFile::finishRewrite(const std::filesystem::path& body, const std::filesystem::path& head) {
  const std::filesystem::path bodyNew = body.string() + kRewriteSuffix;
  const std::filesystem::path headNew = head.string() + kRewriteSuffix;
  std::error_code ec;
  if (std::filesystem::exists(headNew, ec)) {
    // Committed: the new body (when not moved yet) and the new head replace the old ones.
    if (std::filesystem::exists(bodyNew, ec)) {
      std::filesystem::rename(bodyNew, body, ec);
      rt::fileStep("rename");
    }
    if (ec) GFileReport::send("GFile 完成重写失败 : " + nativePath_ + " " + ec.message());
    std::filesystem::rename(headNew, head, ec);
    if (ec) GFileReport::send("GFile 完成重写失败 : " + nativePath_ + " " + ec.message());
    else rt::fileStep("rename");
  } else if (std::filesystem::exists(bodyNew, ec)) {
    // Never committed: the old body and head stand.
    std::filesystem::remove(bodyNew, ec);
    rt::fileStep("remove");
  }
}

void GFile::dispose() {
  GListBase::dispose();
  blankList->dispose();
  fitting_.clear();
  blanksSeen_ = static_cast<size_t>(-1);
  body_.close();
}

}  // namespace lib
