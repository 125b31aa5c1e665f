#pragma once
// The on-device store: a list node whose head lives in a head file (the index: every entry's head and body
// offset), whose bodies live in a body file of length-prefixed records, and whose free space is listed in
// a free-block file. Entries are read one at a time at their offsets, on request.
//
// Crash safety: a head is committed atomically (temporary file, fsync, rename) after the body file has
// been flushed; space freed by clear() is reused only after a head without that entry has been committed,
// so a committed head never points into reused space; at opening, free blocks that overlap an entry of the
// head are dropped.
//
// Paths are relative to the base directory of useFileType: 1 storage, 2 installation (read-only), 3 cache,
// 4 documents, anything else native paths. One thread; every file operation is synchronous.
//
// EXAMPLE (storing an entry):
//   auto store = lib::GFile::create("data/h.bin", "data/b.bin", false, "data/f.bin");
//   store->push(node); store->getWritePosition(node); store->writeBlank(); store->writeHeadFile();

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Bitmap.h"
#include "lib/file/GBlank.h"
#include "lib/file/GListBase.h"
#include "lib/file/IGFile.h"
#include "lib/file/internal/BodyFile.h"

namespace lib {

class GFile : public GListBase, public IGFile {
  RT_CLASS(GFile, GListBase, "cn.zuv.data.file.GFile")

 public:
  static std::shared_ptr<GFile> create(std::string headPath, std::string bodyPath = "", bool isBuilder = false,
                                       std::string blankPath = "", int32_t useFileType = 1,
                                       bool preventBackup = true, bool autoBackHead = true);
  GFile(std::string headPath, std::string bodyPath, bool isBuilder, std::string blankPath, int32_t useFileType,
        bool preventBackup, bool autoBackHead);
  ~GFile() override;

  static constexpr const char* kDamagedLog = "文件读取失败,比较严重的bug,估计数据包已经损坏!path:";
  static constexpr const char* kNoOffsetLog = "文件指针并没有找到!";
  static constexpr const char* kNoBitmapLog = "走异步加载,还没做";
  static constexpr const char* kBackupSuffix = "_back_head";
  // A full rewrite's new body and head wait beside the old files under this suffix until committed.
  static constexpr const char* kRewriteSuffix = "_rewrite";

  // Where eager load publishes decoded objects by asset name (the loader's asset registry sets it).
  static std::function<void(const std::string& assets, const rt::Value& data)> publishAsset;

  const std::string headPath;
  const std::string bodyPath;
  const std::string blankPath;
  const int32_t useFileType;
  const bool preventBackup;
  const bool autoBackHead;

  bool useBlank = false;
  // Blocks are found by length; their md5s are never looked up.
  std::shared_ptr<GListBase> blankList = GListBase::createPathIndexed();
  uint32_t bodyLength = 0;

  // The decoded object of the entry at that path, read from the body file when not held; null for an
  // unknown path or a failed read (reported).
  rt::Value getPathObj(const std::string& path);
  rt::Value getPathObjRun(const std::shared_ptr<GFileBase>& node) override;
  // The entry after its body was read and decoded; null for an empty body. Errors are raised.
  std::shared_ptr<GFileBase> getPathLoad(const std::string& path);

  std::shared_ptr<GFileBase> getPath(const std::string& path) override { return GListBase::getPath(path); }
  std::shared_ptr<rt::BitmapData> getPathBitmapData(const std::string& path) override;
  void setPathBitmap(rt::Bitmap& bitmap, const std::string& path) override;

  // Eager load: decodes the entries with an asset name or autoLoader and publishes the named ones.
  void getBodyInfo(bool useAsync = true);
  // Writes the node's body as a record: into the first free block in free-list order that holds it
  // (useBlank), else at the end.
  void getWritePosition(const std::shared_ptr<GFileBase>& node);
  // Frees the entry's space (reusable once the next head is committed) and removes the entry.
  void clear(const std::shared_ptr<GFileBase>& node);
  void writeBlank();
  void writeHeadFile();
  // Rewrites the whole body file in list order (builder-mode entries from memory, the others from their
  // stored records), empties the free list, then writes the free-block and head files.
  void writeFile();
  void dispose() override;

  // The native path of the file resolved last, as messages name it.
  const std::string& nativePath() const { return nativePath_; }
  // Blocks freed since the last committed head; not reused yet.
  size_t pendingBlankCount() const { return fitting_.pending(); }
  // Free blocks that may be reused now.
  size_t reusableBlankCount();

  // Test hook: called between the steps of writeHeadFile ("backup", "head"); raising from it simulates an
  // interrupted update.
  static std::function<void(const char* step)> stepHookForTesting;

 private:
  struct Resolved {
    std::filesystem::path path;
    bool writable = true;
    bool ok = false;
  };
  Resolved resolve(const std::string& relative);
  std::string directoryLabel() const;
  void reportRead(const GFileBase& node, const std::string& message);
  void open();
  void dropBlocksOverlappingEntries();
  void finishRewrite(const std::filesystem::path& body, const std::filesystem::path& head);
  // Reads the record at the node's offset; null (logged and reported) when damaged.
  std::shared_ptr<CustomByteArray> readRecord(const GFileBase& node, bool raise);
  void writeRecord(uint32_t offset, std::span<const uint8_t> stored);
  // The free blocks in free-list order, each open (reusable) or pending, under a tree of the longest open
  // block of every range of places: the first open block in list order that holds a record is found in
  // the logarithm of the list's length, and shrinking or taking one is as cheap.
  class FreeBlocks {
   public:
    // Appends a block after every block held: blocks are added in free-list order.
    void add(std::shared_ptr<GBlank> blank, bool open);
    // Every pending block becomes reusable.
    void openPending();
    // The place of the first open block of at least `need` bytes in list order; none when no block holds it.
    std::optional<size_t> first(uint32_t need) const;
    GBlank& at(size_t place) { return *places_[place].blank; }
    // The block at that place was shortened.
    void shrunk(size_t place);
    // Takes the block out of its place.
    std::shared_ptr<GBlank> take(size_t place);
    std::vector<std::shared_ptr<GBlank>> pendingBlocks() const;
    size_t open() const { return open_; }
    size_t pending() const { return pending_.size(); }
    void clear();

   private:
    struct Place {
      std::shared_ptr<GBlank> blank;  // null once taken
      bool open = false;
    };
    void set(size_t place);
    // Drops the taken places and makes room for at least one more.
    void rebuild();

    std::vector<Place> places_;
    std::vector<size_t> pending_;   // places of the pending blocks
    std::vector<uint32_t> longest_;  // the tree: node 1 is the root, node n's children 2n and 2n + 1
    size_t leaves_ = 0;              // places the tree has room for, a power of two
    size_t open_ = 0;
  };

  // The blocks of blankList, in its order; built again when blankList was changed other than through this
  // store.
  FreeBlocks& fitting();

  internal::BodyFile body_;
  Resolved bodyFile_;
  std::string nativePath_;
  FreeBlocks fitting_;
  // blankList's child count when fitting_ was last brought in line with it.
  size_t blanksSeen_ = static_cast<size_t>(-1);
};

}  // namespace lib
