#pragma once
// A list node: children in order, indexed by path, md5 and name (the index keeps the child entered last).
// Its head carries a child table (type code, head length, body offset, child head per child); its body is
// one length-prefixed record per child, each compressed by the child's own code. Offsets count from the
// start of the uncompressed list body. The store (GFile) is a list whose head and body live in files.
//
// Children are held strongly by the list and point back at it weakly. Look-ups by path, md5 and name are
// constant time; getPathFuzzy walks the list. A child's place (its version parts and body offset) stands in
// a vector beside the children, and the child itself keeps its index there, so removing a child or
// recording its offset touches no hash map.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "lib/file/GFileBase.h"
#include "lib/file/internal/ChildIndex.h"

namespace lib {

namespace internal {
struct ListFold;
}

class GListBase : public GFileBase {
  RT_CLASS(GListBase, GFileBase, "cn.zuv.data.file.GListBase")

 public:
  static std::shared_ptr<GListBase> create() { return std::make_shared<GListBase>(); }
  // A list whose children are looked up by path alone (a store's free blocks): it keeps no md5 or name
  // index, so pushes and removes touch one hashed key, and an md5 held already is not logged. The md5 and
  // name look-ups walk the list.
  static std::shared_ptr<GListBase> createPathIndexed();
  GListBase();
  ~GListBase() override;

  static constexpr const char* kDuplicatePathLog = "库文件里已经添加过路径相同的文件,绕过!";
  static constexpr const char* kBadOffsetLog = "二进制数据打包有问题,或没有先取包头部分";

  std::string addVer = "0.0.0";

  // Refuses (false) an empty path or md5, and a path already held (logged). An md5 already held is
  // logged and the node added anyway. Recomputes ver and md5 of the list in constant time: ver from the
  // running part sums (each child counted with the ver it had when pushed, or at the last head read), md5
  // folded on from the previous push. After a remove the md5 cannot be folded on: it is marked stale and
  // recomputed over every child by refreshSummary, which writing the head calls, so a patch of many
  // removes and pushes hashes the children once.
  bool push(const std::shared_ptr<GFileBase>& node);
  // Takes the node out with its index entries and offset; ver and md5 stay as they were. Constant time.
  void remove(const std::shared_ptr<GFileBase>& node);
  // Brings a stale md5 up to date (over the children's md5s as they are now).
  void refreshSummary();
  bool summaryStale() const { return md5Stale_; }
  std::shared_ptr<GFileBase> getPath(const std::string& path) const;
  std::shared_ptr<GFileBase> getMD5(const std::string& md5) const;
  std::shared_ptr<GFileBase> getName(const std::string& name) const;
  std::vector<std::shared_ptr<GFileBase>> getPathFuzzy(const std::string& prefix) const;
  // ver = addVer plus every child's ver, part by part.
  void reGetVer();

  // The children in order. Removed places are closed up here first (linear once after removes).
  const std::vector<std::shared_ptr<GFileBase>>& list() const;
  size_t childCount() const { return list_.size() - holes_; }
  // The first child in list order for which `match` holds, without closing up removed places; scanning
  // starts past the removed places at the front.
  template <typename Match>
  std::shared_ptr<GFileBase> firstChildWhere(Match&& match) const {
    for (size_t i = firstLive_; i < list_.size(); ++i)
      if (list_[i] && match(list_[i])) return list_[i];
    return nullptr;
  }

  // The recorded body offset of a child, if any.
  std::optional<uint32_t> offsetOf(const GFileBase& child) const;
  // Kept with the child's place, so recording it allocates nothing; a node that is not a child keeps its
  // offset aside until it is pushed. `extent` is the record's whole length (its length word too) when the
  // store wrote it there, 0 when not known; a new offset without one forgets the old extent.
  void setOffset(const GFileBase& child, uint32_t offset, uint32_t extent = 0);
  struct Record {
    uint32_t offset = 0;
    uint32_t extent = 0;  // 0: not known
  };
  // The recorded offset with the extent known for it, in one look-up.
  std::optional<Record> recordOf(const GFileBase& child) const;

  // The decoded object of a child of this list; a store reads it from its body file.
  virtual rt::Value getPathObjRun(const std::shared_ptr<GFileBase>& node);

  bool isComplete() override;
  std::shared_ptr<CustomByteArray> getHeadByte() override;
  void setHeadByte(rt::ByteArray& b) override;
  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
  // A list's body is always built from its children.
  bool writesSource() const override { return false; }
  void disposeObj() override;
  void dispose() override;

 protected:
  // The class a child table entry of this type code is read into.
  virtual std::shared_ptr<GFileBase> makeChild(int32_t code);
  // Drops every child, index and offset.
  void clearChildren();
  // Calls fn(node, offset) for every recorded offset, in no set order.
  template <typename Fn>
  void forEachOffset(Fn&& fn) const {
    for (size_t i = firstLive_; i < list_.size(); ++i)
      if (list_[i] && places_[i].offset) fn(*list_[i], *places_[i].offset);
    for (const auto& [node, offset] : looseOffsets_) fn(*node, offset);
  }
  size_t offsetCount() const { return childCount() + looseOffsets_.size(); }
  // Children in order, with null in the places of removed children until list() closes them up.
  mutable std::vector<std::shared_ptr<GFileBase>> list_;
  internal::ChildIndex byPath_;
  internal::ChildIndex byMd5_;
  internal::ChildIndex byName_;

 private:
  struct Place {
    std::array<uint32_t, 3> verParts{};  // the ver counted in the running sums
    std::optional<uint32_t> offset;      // the recorded body offset
    uint32_t extent = 0;                 // the record's length there, when known
  };
  Place& append(const std::shared_ptr<GFileBase>& node);
  void compact() const;
  // The index in list_ of a child; none for a node that is not one.
  std::optional<size_t> slotOf(const GFileBase& node) const;
  // Records the child's slot here: its list_ index plus base_.
  void setSlot(GFileBase& node, size_t at) const;
  void dropSlot(GFileBase& node);
  // Every child forgets its slot here (the list is emptied or goes).
  void releaseSlots();

  // One place per entry of list_, at the same index.
  mutable std::vector<Place> places_;
  // The slots (index plus base_) of children whose own slot another list holds: a node in two lists.
  mutable std::unordered_map<const GFileBase*, size_t> otherSlots_;
  // Offsets recorded for nodes that are not children (yet).
  std::unordered_map<const GFileBase*, uint32_t> looseOffsets_;
  mutable size_t holes_ = 0;
  mutable size_t firstLive_ = 0;
  // What the places count from: closing up a front taken in order moves it instead of every place.
  mutable size_t base_ = 0;
  // False: byPath_ alone is kept.
  bool indexed_ = true;
  // Part sums and the md5 fold over the children; null until the first push after a head read.
  std::unique_ptr<internal::ListFold> fold_;
  bool md5Stale_ = false;
};

}  // namespace lib
