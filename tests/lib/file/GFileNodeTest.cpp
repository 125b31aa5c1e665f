#include <gtest/gtest.h>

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
  auto node = GFileBase::create();
  EXPECT_EQ(node->setByte(bytesOf(file)).asByteArray()->length(), 0u);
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
  EXPECT_EQ(list->md5, rt::md5Hex(std::string("mq")));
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
