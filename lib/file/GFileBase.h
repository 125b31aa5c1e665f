#pragma once
// The node of the container format: a type code, a head (names, version, md5, compression, flags) and a
// body. This class is the plain byte node and the base of every node kind; lists, packages, AMF3 objects,
// bitmaps and free blocks override the head and body readers and writers.
//
// Standalone layout: type code (int8), head length H (uint32), H head bytes, then the body compressed by
// the head's compress code, running to the end. Every integer is big-endian; strings carry a uint16 byte
// count.
//
// The decoded object is held strongly, or weakly (SoftHolder) when isRecover is on outside builder mode;
// a weakly held object may be reclaimed and the node then reads as incomplete. Nodes are shared: lists hold
// their children, children point back at their list weakly.
//
// EXAMPLE:
//   auto node = lib::GFileBase::create();
//   node->path = "a.bin"; node->compress = 1;
//   node->setObj(bytes);
//   auto file = node->getByte();             // type, head length, head, zlib body
//   auto copy = lib::GFileBase::create();
//   copy->setByte(file);                     // copy->obj() holds the bytes again

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/value/ByteArray.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Value.h"
#include "lib/data/CustomByteArray.h"
#include "lib/file/GFileType.h"
#include "lib/file/SoftHolder.h"

namespace lib {

class GListBase;

class GFileBase : public rt::NativeObject {
  RT_CLASS(GFileBase, rt::NativeObject, "cn.zuv.data.file.GFileBase")

 public:
  static std::shared_ptr<GFileBase> create() { return std::make_shared<GFileBase>(); }
  GFileBase() = default;
  ~GFileBase() override = default;

  // Class-wide overrides applied to every head read afterwards: 1 forces the flag on, -1 off, anything
  // else keeps the stored flag.
  static int32_t globalAutoLoader;
  static int32_t globalRecover;
  static void resetForTesting() { globalAutoLoader = globalRecover = 0; }

  int32_t type = GFileType::byte;
  std::string name;
  std::string assets;
  std::string ver;
  std::string path;
  std::string md5;
  uint32_t compress = 0;
  uint32_t sourceLength = 0;
  bool autoLoader = false;
  // Builder mode: the node keeps its source bytes, writes them back unchanged and holds its object strongly.
  bool isBuilder = false;
  std::shared_ptr<rt::ByteArray> sourceByte;
  std::weak_ptr<GListBase> parent;
  std::weak_ptr<GFileBase> parentPackage;

  bool isRecover() const { return isRecover_; }
  // Outside builder mode a held object moves to the other holder.
  void setIsRecover(bool on);

  // The strong holder's value, else the weak holder's; null when none is held.
  virtual rt::Value obj();
  // Weakly when isRecover is on outside builder mode, else strongly. Weakly held scalars raise HolderError.
  void setObj(const rt::Value& value);
  virtual bool isComplete() { return !obj().isNullish(); }
  // Moves a weakly held object to the strong holder (a node entering builder mode).
  void holdStrongly();

  // The head: the base fields in order, then the kind's own.
  virtual std::shared_ptr<CustomByteArray> getHeadByte();
  // Reads the head from `b` at its position and applies the class-wide overrides.
  virtual void setHeadByte(rt::ByteArray& b);
  // Decodes an uncompressed body; returns the decoded object.
  virtual rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b);
  // The uncompressed body at position 0.
  virtual std::shared_ptr<CustomByteArray> getBodyByte();
  // Whether getBodyByte gives the kept source bytes unchanged, so a writer may use them without a copy.
  virtual bool writesSource() const { return isBuilder && sourceByte != nullptr; }

  // The whole node in the standalone layout, position 0. Neither the object nor the source bytes change.
  std::shared_ptr<CustomByteArray> getByte();
  // Reads a whole standalone node; returns what the body reader makes.
  rt::Value setByte(std::shared_ptr<rt::ByteArray> b);

  virtual void dispose() { disposeObj(); }
  // Demotes the object to the weak holder and drops the source bytes.
  virtual void disposeObj();

  std::string nameForLog() const override { return name; }

 protected:
  void writeBaseHead(CustomByteArray& out) const;
  void readBaseHead(rt::ByteArray& in, bool applyGlobalRecover = true);
  // The source bytes as a buffer at position 0 (builder mode), or null.
  std::shared_ptr<CustomByteArray> sourceCopy() const;
  void keepSource(const std::shared_ptr<rt::ByteArray>& b);

  rt::Value strong_;
  SoftHolder weak_;
  bool isRecover_ = true;

 private:
  friend class GListBase;
  // Where the list that holds this node keeps it, so that list finds the child's place without a look-up.
  // One list holds it here at a time; another list holding the node as well keeps it in a map of its own.
  struct ListSlot {
    const GListBase* list = nullptr;
    size_t at = 0;
  };
  ListSlot slot_;
};

}  // namespace lib
