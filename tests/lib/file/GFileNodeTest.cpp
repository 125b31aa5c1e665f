#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Md5.h"
#include "engine/value/Errors.h"
#include "engine/value/Object.h"
#include "lib/file/AMFFile.h"
#include "lib/file/GFileBase.h"
#include "lib/file/GFileError.h"
#include "lib/file/GListBase.h"
#include "lib/file/GPackage.h"
#include "lib/file/SoftCache.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

using Bytes = std::vector<uint8_t>;

class GFileNodeTest : public frame::testing::FrameTest {
 protected:
  ~GFileNodeTest() override {
    GFileBase::resetForTesting();
    SoftCache::resetForTesting();
  }
};

std::shared_ptr<rt::ByteArray> bytesOf(const Bytes& b) { return rt::ByteArray::create(b); }
Bytes toBytes(const rt::ByteArray& b) { return Bytes(b.data().begin(), b.data().end()); }

// Base head of name "n", ver "1.0.0", path "a", sourceLength 3, isRecover true.
const Bytes kHead = {0x00, 0x01, 'n', 0x00, 0x00, 0x00, 0x05, '1', '.', '0', '.', '0', 0x00, 0x01, 'a',
                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01};

TEST_F(GFileNodeTest, StandaloneByteNodeMatchesHandWrittenBytes) {
  Bytes file = {0x00, 0x00, 0x00, 0x00, 0x18};
  file.insert(file.end(), kHead.begin(), kHead.end());
  file.insert(file.end(), {'A', 'B', 'C'});

  auto node = GFileBase::create();
  rt::Value body = node->setByte(bytesOf(file));
  ASSERT_NE(body.asByteArray(), nullptr);
  EXPECT_EQ(toBytes(*body.asByteArray()), (Bytes{'A', 'B', 'C'}));
  EXPECT_EQ(node->name, "n");
  EXPECT_EQ(node->ver, "1.0.0");
  EXPECT_EQ(node->path, "a");
  EXPECT_EQ(node->sourceLength, 3u);
  EXPECT_TRUE(node->isRecover());
  EXPECT_EQ(toBytes(*node->getByte()), file);
}

TEST_F(GFileNodeTest, CompressedBodiesRoundTripAndWriteIdentically) {
  for (uint32_t code : {0u, 1u, 2u, 3u, 7u}) {
    SCOPED_TRACE(code);
    auto node = GFileBase::create();
    node->setIsRecover(false);
    node->path = "p";
    node->compress = code;
    Bytes payload(500, 'x');
    node->setObj(bytesOf(payload));
    auto first = toBytes(*node->getByte());
    EXPECT_EQ(first, toBytes(*node->getByte()));
    if (code >= 1 && code <= 3) {
      EXPECT_LT(first.size(), payload.size());
    }
    auto copy = GFileBase::create();
    rt::Value back = copy->setByte(bytesOf(first));
    EXPECT_EQ(copy->compress, code);
    EXPECT_EQ(toBytes(*back.asByteArray()), payload);
    EXPECT_EQ(toBytes(*node->obj().asByteArray()), payload);
  }
}

TEST_F(GFileNodeTest, EmptyBodyAndTruncatedHead) {
  Bytes file = {0x00, 0x00, 0x00, 0x00, 0x18};
  file.insert(file.end(), kHead.begin(), kHead.end());
  // Data ending right after the head is an empty body, under every compression code.
  for (uint8_t code : {0, 1, 2, 3}) {
    SCOPED_TRACE(int{code});
    file[5 + 17] = code;
    auto node = GFileBase::create();
    EXPECT_EQ(node->setByte(bytesOf(file)).asByteArray()->length(), 0u);
    EXPECT_EQ(node->compress, code);
  }
  file.resize(20);
  EXPECT_THROW(GFileBase::create()->setByte(bytesOf(file)), rt::RangeError);
}

TEST_F(GFileNodeTest, GlobalOverridesForceFlagsOfHeadsReadAfterwards) {
  struct Case { int32_t global; bool want; };
  for (Case c : {Case{1, true}, Case{-1, false}, Case{0, true}}) {
    SCOPED_TRACE(c.global);
    GFileBase::globalAutoLoader = c.global;
    GFileBase::globalRecover = c.global;
    Bytes head = kHead;
    head[22] = 0x01;  // autoLoader stored true
    auto node = GFileBase::create();
    auto b = bytesOf(head);
    node->setHeadByte(*b);
    EXPECT_EQ(node->autoLoader, c.global == -1 ? false : true);
    EXPECT_EQ(node->isRecover(), c.want);
  }
}

TEST_F(GFileNodeTest, WeaklyHeldObjectSurvivesUntilCollected) {
  auto node = GFileBase::create();
  node->setObj(bytesOf({1, 2, 3}));
  EXPECT_TRUE(node->isComplete());  // kept by the soft cache with nobody else holding it
  node->disposeObj();
  EXPECT_TRUE(node->isComplete());
  SoftCache::collect();
  EXPECT_FALSE(node->isComplete());
  EXPECT_THROW(node->setObj(rt::Value(5)), HolderError);
  node->setIsRecover(false);
  node->setObj(rt::Value(5));
  EXPECT_EQ(node->obj().toInt32(), 5);
}

TEST_F(GFileNodeTest, SoftCacheReclaimsOldestUnderBudget) {
  SoftCache::setBudget(3000);
  auto a = GFileBase::create();
  auto b = GFileBase::create();
  a->setObj(bytesOf(Bytes(2000)));
  b->setObj(bytesOf(Bytes(2000)));
  EXPECT_FALSE(a->isComplete());
  EXPECT_TRUE(b->isComplete());
}

// An object's members that carry bytes count in the budget: records of an icon's pixels would otherwise
// count as a few members each and be kept without bound.
TEST_F(GFileNodeTest, SoftCacheCountsTheBytesAnObjectCarries) {
  SoftCache::setBudget(100000);
  std::vector<std::shared_ptr<GFileBase>> icons;
  for (int i = 0; i < 10; ++i) {
    auto record = rt::Object::create();
    record->set("w", 95);
    record->set("img", rt::Value(bytesOf(Bytes(36100))));
    icons.push_back(GFileBase::create());
    icons.back()->setObj(rt::Value(record));
  }
  EXPECT_LE(SoftCache::heldBytes(), 100000u);
  EXPECT_EQ(SoftCache::heldCount(), 2u);
  EXPECT_TRUE(icons.back()->isComplete());
  EXPECT_FALSE(icons.front()->isComplete());
}

TEST_F(GFileNodeTest, ListWithTwoChildrenMatchesHandWrittenBytes) {
  // Child heads: plain nodes with only path "a" / "b", md5 "m1"/"m2", isRecover false.
  auto childHead = [](char p, char m) {
    return Bytes{0, 0, 0, 0, 0, 0, 0, 1, uint8_t(p), 0, 2, 'm', uint8_t(m), 0, 0, 0, 0, 0, 0, 0};
  };
  Bytes listHead = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // base head, isRecover false
                    0, 5, '0', '.', '0', '.', '0', 0, 2};
  Bytes ha = childHead('a', '1'), hb = childHead('b', '2');
  listHead.insert(listHead.end(), {0, 0, 20, 0, 0, 0, 0});
  listHead.insert(listHead.end(), ha.begin(), ha.end());
  listHead.insert(listHead.end(), {0, 0, 20, 0, 0, 0, 6});
  listHead.insert(listHead.end(), hb.begin(), hb.end());
  Bytes body = {0, 0, 0, 2, 'h', 'i', 0, 0, 0, 1, 'z'};
  Bytes file = {8, 0, 0, 0, uint8_t(listHead.size())};
  file.insert(file.end(), listHead.begin(), listHead.end());
  file.insert(file.end(), body.begin(), body.end());

  GFileBase::globalRecover = -1;
  auto list = GListBase::create();
  list->setByte(bytesOf(file));
  ASSERT_EQ(list->list().size(), 2u);
  EXPECT_EQ(toBytes(*list->getPath("a")->obj().asByteArray()), (Bytes{'h', 'i'}));
  EXPECT_EQ(toBytes(*list->getMD5("m2")->obj().asByteArray()), (Bytes{'z'}));
  EXPECT_EQ(list->offsetOf(*list->getPath("b")), 6u);
  EXPECT_TRUE(list->isComplete());
  EXPECT_EQ(toBytes(*list->getByte()), file);
}

TEST_F(GFileNodeTest, PushRefusesDuplicatePathsAndSumsVersions) {
  expectErrorLine("文件b已有MD5相同的文件a,但是已经添加这个文件!");
  expectErrorLine("库文件里已经添加过路径相同的文件,绕过!");
  auto list = GListBase::create();
  auto make = [](std::string p, std::string m, std::string v) {
    auto n = GFileBase::create();
    n->path = std::move(p);
    n->md5 = std::move(m);
    n->ver = std::move(v);
    return n;
  };
  EXPECT_TRUE(list->push(make("a", "m", "1.0.0")));
  EXPECT_TRUE(list->push(make("b", "m", "0.2.5")));
  EXPECT_TRUE(logged("文件b已有MD5相同的文件a,但是已经添加这个文件!"));
  EXPECT_EQ(list->getMD5("m")->path, "b");
  EXPECT_FALSE(list->push(make("a", "x", "0.0.0")));
  EXPECT_TRUE(logged(GListBase::kDuplicatePathLog));
  EXPECT_FALSE(list->push(make("c", "", "0.0.0")));
  EXPECT_EQ(list->ver, "1.2.5");
  list->addVer = "0.0.1";
  list->reGetVer();
  EXPECT_EQ(list->ver, "1.2.6");
  EXPECT_EQ(list->getPathFuzzy("").size(), 2u);
  EXPECT_EQ(list->md5, rt::md5Hex(std::string("mm")));

  // A remove leaves ver and md5 alone; the next push counts the children left.
  list->remove(list->getPath("a"));
  EXPECT_EQ(list->ver, "1.2.6");
  EXPECT_TRUE(list->push(make("d", "q", "0.0.3")));
  EXPECT_EQ(list->ver, "0.2.8");
  // The md5 after a remove waits for the head to be written (or an explicit refresh).
  EXPECT_TRUE(list->summaryStale());
  list->refreshSummary();
  EXPECT_EQ(list->md5, rt::md5Hex(std::string("mq")));
  EXPECT_TRUE(list->push(make("e", "r", "0.0.1")));
  EXPECT_EQ(list->md5, rt::md5Hex(std::string("mqr")));
}

// Removes leave places that are closed up later; order, look-ups and the summary must come out as for a
// list built afresh from the children left.
TEST_F(GFileNodeTest, ManyRemovesKeepOrderLookupsAndSummary) {
  auto make = [](int i) {
    auto n = GFileBase::create();
    n->path = "p" + std::to_string(i);
    n->md5 = "m" + std::to_string(i);
    n->ver = "0.1." + std::to_string(i);
    return n;
  };
  auto list = GListBase::create();
  std::vector<std::shared_ptr<GFileBase>> nodes;
  for (int i = 0; i < 10; ++i) {
    nodes.push_back(make(i));
    list->push(nodes.back());
  }
  for (int i : {0, 3, 1, 9, 5, 2}) list->remove(nodes[i]);
  list->remove(nodes[3]);  // already gone
  list->push(make(10));
  list->push(make(11));
  EXPECT_EQ(list->getPath("p3"), nullptr);
  EXPECT_EQ(list->getPath("p4"), nodes[4]);
  EXPECT_EQ(list->childCount(), 6u);

  auto fresh = GListBase::create();
  for (int i : {4, 6, 7, 8, 10, 11}) fresh->push(make(i));
  EXPECT_EQ(list->ver, fresh->ver);
  std::vector<std::string> paths;
  for (const auto& c : list->list()) paths.push_back(c->path);
  EXPECT_EQ(paths, (std::vector<std::string>{"p4", "p6", "p7", "p8", "p10", "p11"}));
  // The written head carries the md5 over the children left.
  auto head = list->getHeadByte();
  EXPECT_EQ(list->md5, fresh->md5);
  auto read = GListBase::create();
  read->setHeadByte(*head);
  EXPECT_EQ(read->md5, fresh->md5);
  EXPECT_EQ(read->list().size(), 6u);
}

// Removes from the front, in order, close up by moving where the places count from; removes elsewhere
// after that, and pushes in between, must still find each child in its place. A list indexed by path alone
// (a store's free blocks) finds the others by walking.
TEST_F(GFileNodeTest, RemovesFromTheFrontThenAnywhereKeepEveryPlace) {
  expectErrorLine(GListBase::kDuplicatePathLog);
  for (bool full : {true, false}) {
    SCOPED_TRACE(full ? "every index" : "paths only");
    auto list = full ? GListBase::create() : GListBase::createPathIndexed();
    std::vector<std::shared_ptr<GFileBase>> nodes;
    auto add = [&](const std::string& path) {
      auto n = GFileBase::create();
      n->path = path;
      n->md5 = "m" + std::to_string(nodes.size());
      n->ver = "0.0.1";
      nodes.push_back(n);
      return list->push(n);
    };
    for (int i = 0; i < 20; ++i) add("p" + std::to_string(i));
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 12; ++i) list->remove(nodes[static_cast<size_t>(round * 12 + i)]);
      for (int i = 0; i < 12; ++i) add("p" + std::to_string(nodes.size()));
    }
    for (size_t i : {40u, 50u, 55u, 40u}) list->remove(nodes[i]);
    std::vector<std::string> want, got;
    for (size_t i = 36; i < nodes.size(); ++i)
      if (i != 40 && i != 50 && i != 55) want.push_back(nodes[i]->path);
    for (const auto& c : list->list()) got.push_back(c->path);
    EXPECT_EQ(got, want);
    EXPECT_EQ(list->childCount(), want.size());
    EXPECT_EQ(list->getPath("p41"), nodes[41]);
    EXPECT_EQ(list->getPath("p40"), nullptr);
    EXPECT_EQ(list->getMD5("m55"), nullptr);
    EXPECT_EQ(list->getMD5("m37"), nodes[37]);
    // A path held already is refused either way.
    EXPECT_FALSE(add("p41"));
    EXPECT_EQ(list->getPath("p41"), nodes[41]);
    const auto all = list->list();
    for (const auto& c : all) list->remove(c);
    EXPECT_TRUE(list->list().empty());
    EXPECT_EQ(list->childCount(), 0u);
  }
}

// An offset stays with its child through removes that close up places, is kept for a node recorded before
// its push, goes with a removed child, and is the list's own when one node is a child of two lists.
TEST_F(GFileNodeTest, OffsetsFollowTheirChildren) {
  auto make = [](int i) {
    auto n = GFileBase::create();
    n->path = "p" + std::to_string(i);
    n->md5 = "m" + std::to_string(i);
    return n;
  };
  auto list = GListBase::create();
  auto other = GListBase::create();
  std::vector<std::shared_ptr<GFileBase>> nodes;
  for (int i = 0; i < 8; ++i) {
    nodes.push_back(make(i));
    if (i == 7) list->setOffset(*nodes.back(), 700);  // before its push
    list->push(nodes.back());
    if (i != 7) list->setOffset(*nodes.back(), static_cast<uint32_t>(100 * i));
  }
  other->push(nodes[5]);
  other->setOffset(*nodes[5], 9);
  for (int i : {0, 1, 2, 6, 4}) list->remove(nodes[i]);  // the front, then the middle
  EXPECT_EQ(list->offsetOf(*nodes[3]), 300u);
  EXPECT_EQ(list->offsetOf(*nodes[5]), 500u);
  EXPECT_EQ(list->offsetOf(*nodes[7]), 700u);
  EXPECT_EQ(list->offsetOf(*nodes[6]), std::nullopt);
  EXPECT_EQ(other->offsetOf(*nodes[5]), 9u);
  list->push(nodes[6]);
  EXPECT_EQ(list->offsetOf(*nodes[6]), std::nullopt);
  list->remove(nodes[5]);
  EXPECT_EQ(other->offsetOf(*nodes[5]), 9u);

  auto read = GListBase::create();
  auto head = list->getHeadByte();
  read->setHeadByte(*head);
  std::vector<std::pair<std::string, std::optional<uint32_t>>> got;
  for (const auto& c : read->list()) got.emplace_back(c->path, read->offsetOf(*c));
  EXPECT_EQ(got, (decltype(got){{"p3", 300u}, {"p7", 700u}, {"p6", 0u}}));
}

// A child keeps its place in each list that holds it, whichever list took it first, through removes that
// close up places, and after the first list has gone: a list never reads another's offsets or order.
TEST_F(GFileNodeTest, AChildInSeveralListsKeepsItsPlaceInEach) {
  auto make = [](const std::string& path) {
    auto n = GFileBase::create();
    n->path = path;
    n->md5 = "m" + path;
    return n;
  };
  auto shared = make("s");
  auto first = GListBase::create();
  auto second = GListBase::create();
  std::vector<std::shared_ptr<GFileBase>> others;
  for (int i = 0; i < 6; ++i) {
    others.push_back(make("o" + std::to_string(i)));
    second->push(others.back());
    second->setOffset(*others.back(), static_cast<uint32_t>(10 + i));
  }
  first->push(make("f0"));
  first->push(shared);
  first->setOffset(*shared, 1);
  second->push(shared);
  second->setOffset(*shared, 2);
  second->push(make("last"));
  for (int i : {1, 3, 4}) second->remove(others[static_cast<size_t>(i)]);  // the places close up around it
  second->list();
  EXPECT_EQ(first->offsetOf(*shared), 1u);
  EXPECT_EQ(second->offsetOf(*shared), 2u);
  EXPECT_EQ(second->offsetOf(*others[5]), 15u);

  first.reset();  // the list that took it first goes; a new one may stand where it stood
  auto third = GListBase::create();
  for (const auto* path : {"t0", "t1"}) {
    third->push(make(path));
    third->setOffset(*third->getPath(path), 30);
  }
  EXPECT_EQ(third->offsetOf(*shared), std::nullopt);
  third->push(shared);
  EXPECT_EQ(third->offsetOf(*shared), std::nullopt);
  third->setOffset(*shared, 3);
  third->remove(third->getPath("t0"));
  third->list();
  EXPECT_EQ(third->offsetOf(*shared), 3u);
  EXPECT_EQ(second->offsetOf(*shared), 2u);
  second->remove(shared);
  EXPECT_EQ(second->offsetOf(*shared), std::nullopt);
  EXPECT_EQ(second->getPath("s"), nullptr);
  EXPECT_EQ(third->getPath("s"), shared);
  std::vector<std::string> paths;
  for (const auto& c : second->list()) paths.push_back(c->path);
  EXPECT_EQ(paths, (std::vector<std::string>{"o0", "o2", "o5", "last"}));
  third->remove(shared);
  EXPECT_EQ(third->childCount(), 1u);  // t1
}

TEST_F(GFileNodeTest, ListRecordLongerThanBodyIsRefused) {
  auto list = GListBase::create();
  list->setIsRecover(false);
  auto child = GFileBase::create();
  child->path = "a";
  child->md5 = "m";
  child->setIsRecover(false);
  child->setObj(bytesOf({1, 2, 3}));
  list->push(child);
  auto file = toBytes(*list->getByte());
  file[file.size() - 4] = 0x7F;  // length word of the only record: huge
  EXPECT_THROW(GListBase::create()->setByte(bytesOf(file)), rt::RangeError);
}

// A maker's pack may store an empty child as a record of 0 bytes whatever the child's code; one such
// child must not lose the whole list.
TEST_F(GFileNodeTest, ListChildrenWithZeroByteRecordsReadEmpty) {
  auto source = GListBase::create();
  for (uint32_t code : {1u, 2u, 3u}) {
    auto child = GFileBase::create();
    child->path = "c" + std::to_string(code);
    child->md5 = "m" + std::to_string(code);
    child->compress = code;
    source->push(child);
    source->setOffset(*child, 4 * (code - 1));
  }
  auto head = source->getHeadByte();
  auto list = GListBase::create();
  list->setHeadByte(*head);
  list->setBodyByte(bytesOf(Bytes(12, 0)));  // three length words of 0
  ASSERT_EQ(list->list().size(), 3u);
  for (const auto& child : list->list()) {
    SCOPED_TRACE(child->path);
    ASSERT_NE(child->obj().asByteArray(), nullptr);
    EXPECT_EQ(child->obj().asByteArray()->length(), 0u);
  }
}

TEST_F(GFileNodeTest, PackageHoldsWholeInnerNode) {
  expectErrorLine("在CPackage中没有找到对应类型:99");
  auto inner = AMFFile::create();
  inner->setIsRecover(false);
  inner->path = "x";
  auto object = rt::Object::create();
  object->set("k", 7);
  inner->setObj(object);
  auto package = GPackage::create();
  package->setIsRecover(false);
  package->setInner(inner);
  auto file = package->getByte();
  auto back = GPackage::create();
  back->setIsRecover(false);
  back->setByte(file);
  ASSERT_NE(back->inner(), nullptr);
  EXPECT_EQ(back->inner()->obj().asObject()->get("k").toInt32(), 7);
  EXPECT_TRUE(back->isComplete());

  Bytes bad = {99, 0, 0, 0, 0};
  auto refused = GPackage::create();
  EXPECT_TRUE(refused->setBodyByte(bytesOf(bad)).isNull());
  EXPECT_TRUE(logged("在CPackage中没有找到对应类型:99"));
}

}  // namespace
}  // namespace lib

namespace lib {
namespace {

TEST_F(GFileNodeTest, ChildrenNamingOneRecordEachGetTheirOwnCopy) {
  auto list = GListBase::create();
  list->setIsRecover(false);
  for (char name : {'a', 'b', 'c'}) {
    auto child = GFileBase::create();
    child->path = std::string(1, name);
    child->md5 = child->path;
    child->compress = 1;
    child->setIsRecover(false);
    child->setObj(bytesOf(Bytes(300, uint8_t(name))));
    list->push(child);
  }
  auto body = list->getBodyByte();
  for (const auto& child : list->list()) list->setOffset(*child, 0);  // every child names the record of "a"
  auto head = list->getHeadByte();
  auto file = CustomByteArray::create();
  file->_w_Int8(list->type);
  file->_w_Uint32(static_cast<uint32_t>(head->length()));
  file->writeBytes(head->data());
  file->writeBytes(body->data());

  auto back = GListBase::create();
  back->setByte(bytesOf(toBytes(*file)));
  ASSERT_EQ(back->list().size(), 3u);
  for (const auto& child : back->list()) {
    SCOPED_TRACE(child->path);
    EXPECT_EQ(toBytes(*child->obj().asByteArray()), Bytes(300, 'a'));
  }
  EXPECT_NE(back->getPath("b")->obj().asByteArray(), back->getPath("c")->obj().asByteArray());
}

}  // namespace
}  // namespace lib
