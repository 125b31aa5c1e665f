/*
 * Builds the starting inputs of each fuzz target. seedsFor looks a target's name up in a table and
 * runs the builder behind it, which returns a list of byte strings. Many builders put sample
 * values through the project's own encoders and writers, so that mutation starts from well-formed
 * data; others spell the bytes or text out by hand. Where a target takes more than the bare data,
 * the builder adds a selector byte or a length in front, and that layout must agree with what the
 * target reads. The container, store and zip builders also switch the global log off and leave it
 * off, and the store builder works through real files in a scratch folder.
 */
#include "tests/fuzz/FuzzSeeds.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/codec/Compression.h"
#include "engine/crypto/Base64.h"
#include "engine/render/ImageCodec.h"
#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Date.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"
#include "frame/data/DataControl.h"
#include "frame/file/zipArchive/ZipArchive.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/guild.h"
#include "game/net/login.h"
#include "game/net/mirror/MessageMirror.h"
#include "game/net/task.h"
#include "lib/data/HeadEasy.h"
#include "lib/file/GBlank.h"
#include "lib/file/GFile.h"
#include "lib/file/GPackage.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {
namespace {

// A literal arrives through string_view, so its closing zero is not part of the seed, and a zero
// inside a literal would cut the seed short there.
Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
Bytes bytesOf(const rt::ByteArray& b) { return Bytes(b.data().begin(), b.data().end()); }

// Graphs that reach every AMF3 marker: shared and cyclic references, typed objects, vectors, dictionaries.
std::vector<rt::Value> sampleValues(bool withCycles) {
  // This one object is used under root, twice in the list and as a dictionary key, so the encoder
  // meets the same identity again and can write a reference instead of a second copy. 3e9 is too
  // large for AMF3's 29-bit integer and has to travel as a double.
  auto card = rt::Object::create({{"id", 7}, {"name", "卡"}, {"hp", 1.25}, {"big", 3e9}, {"on", true}});
  auto typed = rt::Object::create({{"x", 1}, {"y", -2}});
  typed->setClassName("game.Point");
  // The last number, -268435456, is -2^28, the lowest value an AMF3 integer can hold; one less
  // would need a double.
  auto list = rt::Array::create({card, card, "card", rt::Value(), nullptr, -268435456});
  // Gives the array a named key beside its indexed items, so both parts of an AMF3 array are
  // filled.
  list->ensureAssociative().set("k", "v");
  auto vector = rt::Array::create({1, 2, 3});
  vector->setVector(rt::Array::VectorKind::Int);
  auto dict = rt::Dictionary::create();
  dict->set(card, "by object");
  dict->set("text", list);
  auto root = rt::Object::create({{"card", card},
                                  {"typed", typed},
                                  {"list", list},
                                  {"vector", vector},
                                  {"bytes", rt::ByteArray::create(Bytes{1, 2, 3})},
                                  {"when", rt::Date::create(0)},
                                  {"xml", rt::Xml::create("<a b=\"1\">t</a>")}});
  std::vector<rt::Value> out{root, list, rt::Value("text"), rt::Value(1.5)};
  // JSON has no form for a cycle, so callers that stringify or need plain trees pass false. They
  // lose the dictionary as well, which is reachable from no other sample.
  if (withCycles) {
    out.push_back(dict);
    // Reaches itself twice: directly under "self", and one step further through the array under
    // "list".
    auto self = rt::Object::create();
    self->set("self", self);
    self->set("list", rt::Array::create({self}));
    out.push_back(self);
  }
  return out;
}

// Tables as the configuration files hold them: rows that share traits, keys and strings by reference, so
// the decoder's shortcuts for repeated shapes are where mutations start.
std::vector<Bytes> amf3Tables() {
  std::vector<Bytes> out;
  // Anonymous rows of one shape, then rows with fewer, reordered and new keys, each with a nested record.
  auto anonymous = rt::Array::create();
  const char* keys[][4] = {{"id", "lv", "name", "kind"}, {"id", "lv", "name", "kind"}, {"id", "lv", nullptr, nullptr},
                           {"lv", "id", "name", "kind"},  {"id", "lv", "name", "hp"},   {"id", "lv", "name", "kind"}};
  for (int i = 0; i < 6; ++i) {
    auto row = rt::Object::create();
    // A null key marks the end of a shorter row, so row 2 has only id and lv. Even rows store the
    // number i - 3 (-3, -1, 1) and odd rows the same text under each key, which makes the string
    // repeat within and across rows.
    for (const char* key : keys[i])
      if (key) row->set(key, i % 2 ? rt::Value("火焰") : rt::Value(i - 3));
    row->set("extra", rt::Object::create({{"slot", i}, {"tag", i % 2 ? "甲" : "fire"}}));
    anonymous->push(row);
  }
  // Pushes the object of row 1 itself, not an equal copy; a copy would be written out in full
  // again.
  anonymous->push(anonymous->get(1));  // an earlier row again, by reference
  out.push_back(rt::amf3Encode(anonymous));
  // Typed rows: one sealed traits referenced by the rows after the first, then the same class with fewer
  // keys (new traits), and a second class between runs of the first.
  auto typed = rt::Array::create();
  for (int i = 0; i < 6; ++i) {
    // Rows 0 to 2 are game.Row with id, hp and big, row 3 is game.Row with id alone, row 4 is
    // game.Other with the full set, and row 5 goes back to the first class and shape. The decoder
    // therefore has to return to traits it met before two others.
    auto row = i == 3 ? rt::Object::create({{"id", i}}) : rt::Object::create({{"id", i}, {"hp", 1.5 * i}, {"big", 3e9 + i}});
    row->setClassName(i == 4 ? "game.Other" : "game.Row");
    typed->push(row);
  }
  out.push_back(rt::amf3Encode(typed));
  // Written by hand, as the encoder never writes them: traits with sealed and dynamic members referenced by
  // later rows whose dynamic keys come by string reference, drop off, change order and add one; a sealed
  // name given twice; a dynamic key that repeats a sealed one. Strings: "R" 0, "id" 1, "a" 2, "b" 3, "c" 4.
  out.push_back({0x09, 0x0D, 0x01,                                                  // array of 6
                 0x0A, 0x1B, 0x03, 'R', 0x05, 'i', 'd', 0x04, 1,                    // R{id:1, sealed
                 0x03, 'a', 0x06, 0x03, 'b', 0x03, 'c', 0x04, 2, 0x01,              //   a:"b", c:2}
                 0x0A, 0x01, 0x04, 3, 0x04, 0x06, 0x06, 0x08, 0x04, 4, 0x01,        // traits 0: id, a:"b", c
                 0x0A, 0x01, 0x04, 5, 0x08, 0x04, 6, 0x04, 0x06, 0x04, 0x01,        // c, then a
                 0x0A, 0x01, 0x04, 7, 0x01,                                         // no dynamic keys
                 0x0A, 0x2B, 0x00, 0x02, 0x02, 0x04, 8, 0x04, 9, 0x02, 0x04, 10, 0x01,  // sealed id id, id
                 0x0A, 0x01, 0x04, 11, 0x02, 0x06, 0x02, 0x01});                    // traits 0, key "id" again
  return out;
}

std::vector<Bytes> amf3() {
  std::vector<Bytes> out;
  for (const auto& v : sampleValues(true)) out.push_back(rt::amf3Encode(v));
  for (auto& table : amf3Tables()) out.push_back(std::move(table));
  // The cyclic sample holds itself alive, so dropping the last outside pointer does not free it.
  // The vector that sampleValues returned is gone once its loop ends, hence the collection comes
  // after the loops; earlier, the sample would still be in use.
  rt::collectCycles();
  return out;
}

std::vector<Bytes> json() {
  std::vector<Bytes> out;
  // Asks for the samples without cycles. A value that cannot be stringified is left out rather
  // than ending the builder.
  for (const auto& v : sampleValues(false))
    if (auto text = rt::jsonStringify(v); text.ok()) out.push_back(bytesOf(*text));
  return out;
}

const char* kXmlSamples[] = {
    "<?xml version=\"1.0\"?><data><ver>0.0.1</ver><item id=\"a\" n=\"1\">text<![CDATA[raw]]></item></data>",
    "<root xmlns:a=\"urn:a\"><a:x a:y=\"2\"/><list><i>1</i><i>2</i></list></root>",
};

std::vector<Bytes> xml() {
  std::vector<Bytes> out;
  for (const char* text : kXmlSamples) out.push_back(bytesOf(text));
  return out;
}

std::vector<Bytes> xmlToObject() {
  std::vector<Bytes> out;
  for (const char* text : kXmlSamples) {
    // The seeds are those of xml() with this one byte in front, so the document text starts at
    // offset 1.
    Bytes b{3};
    auto t = bytesOf(text);
    b.insert(b.end(), t.begin(), t.end());
    out.push_back(b);
  }
  return out;
}

// Makes a named entry for the container and store seeds. The md5 is just a label made from the
// path, "md5-a" for path "a", not a digest of the body, so it stays the same when the body
// changes.
std::shared_ptr<lib::GFileBase> entry(const std::string& path, Bytes body, uint32_t compress) {
  auto n = lib::GFileBase::create();
  n->path = path;
  n->md5 = "md5-" + path;
  n->ver = "1.0.0";
  n->compress = compress;
  n->setObj(rt::ByteArray::create(std::move(body)));
  return n;
}

std::vector<Bytes> containerNode() {
  frame::g::log().isLog = false;
  std::vector<Bytes> out;
  auto plain = entry("a", bytesOf("plain body"), 1);
  // The first byte tells the three kinds of seed apart: 0 for a single entry, 1 for a list, 2 for
  // a package. The serialised node follows directly.
  Bytes node{0};
  auto b = bytesOf(*plain->getByte());
  node.insert(node.end(), b.begin(), b.end());
  out.push_back(node);
  auto list = lib::GListBase::create();
  // One entry for each compress code from 0 to 3. Each body is one letter repeated 40 times, "a"
  // for e0 up to "d" for e3, so a mixed-up body shows at once.
  for (uint32_t code = 0; code < 4; ++code) list->push(entry("e" + std::to_string(code), Bytes(40, uint8_t('a' + code)), code));
  Bytes listed{1};
  b = bytesOf(*list->getByte());
  listed.insert(listed.end(), b.begin(), b.end());
  out.push_back(listed);
  auto package = lib::GPackage::create();
  package->path = "p";
  package->md5 = "p";
  package->setObj(list);
  Bytes packed{2};
  // If the package cannot be serialised, the exception ends only this seed. The push is inside the
  // block, so a lone byte 2 without a body is never returned, and the two seeds before it stay.
  try {
    b = bytesOf(*package->getByte());
    packed.insert(packed.end(), b.begin(), b.end());
    out.push_back(packed);
  } catch (const std::exception&) {
  }
  return out;
}

// A file that cannot be opened yields an empty result, not an error.
Bytes fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes a small store to disk and joins its three files into one seed: a 16-bit length for the
// head file, one for the blank file, then the head, blank and body bytes. The body has no length
// and runs to the end of the seed.
std::vector<Bytes> storeFiles() {
  frame::g::log().isLog = false;
  const auto folder = scratchFolder();
  {
    auto store = lib::GFile::create((folder / "h.bin").string(), (folder / "b.bin").string(), false,
                                    (folder / "f.bin").string(), 0);
    store->useBlank = true;
    for (int i = 0; i < 4; ++i) {
      // The four entries get bodies of 30, 40, 50 and 60 bytes and compress codes 0 to 3, so both
      // the stretches in the body file and their coding differ.
      auto n = entry("s" + std::to_string(i), Bytes(30 + i * 10, uint8_t('0' + i)), i % 4);
      n->isBuilder = true;
      n->sourceByte = rt::ByteArray::create(Bytes(30 + i * 10, uint8_t('0' + i)));
      store->push(n);
      n->isBuilder = true;
      n->holdStrongly();
      store->getWritePosition(n);
    }
    store->writeBlank();
    store->writeHeadFile();
    // Removes one entry from the middle after everything is written. The blank and head files are
    // then written again, so that the seed shows a store with a removed entry; without the second
    // pass they would still describe all four.
    store->clear(store->getPath("s1"));
    store->writeBlank();
    store->writeHeadFile();
    store->dispose();
  }
  // Read only after the block above has disposed of the store and released it, so the files are
  // taken in their final state.
  const Bytes head = fileBytes(folder / "h.bin"), blank = fileBytes(folder / "f.bin"), body = fileBytes(folder / "b.bin");
  // Low byte first: a head of 300 bytes gives 0x2C, 0x01. Only 16 bits are kept, so the head and
  // blank files must each stay below 65536 bytes for the lengths to be true.
  Bytes out = {uint8_t(head.size()), uint8_t(head.size() >> 8), uint8_t(blank.size()), uint8_t(blank.size() >> 8)};
  out.insert(out.end(), head.begin(), head.end());
  out.insert(out.end(), blank.begin(), blank.end());
  out.insert(out.end(), body.begin(), body.end());
  return {out};
}

// Serialises a reply and puts its id in front as two bytes, low byte first. The id is always
// there, which lets the battle and fight builders cut exactly two bytes off again.
template <typename Reply>
Bytes reply(Reply& r) {
  lib::CustomByteArray body;
  body.setEndian(rt::Endian::Little);
  (void)game::net::mirror::writeReply(r, body);
  Bytes out = {uint8_t(Reply::ID), uint8_t(Reply::ID >> 8)};
  auto b = bytesOf(body);
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

std::vector<Bytes> replies() {
  std::vector<Bytes> out;
  game::net::SC_PACK_USER_LOGIN_RS login;
  login.miAccountID = 7;
  login.mstrAccountName = "abc";
  out.push_back(reply(login));
  game::net::SC_PACK_ZONE__LIST_RS zones;
  for (uint32_t id : {12u, 13u}) {
    auto zone = std::make_shared<game::net::Stru_ZONE_CFG>();
    zone->miZoneID = id;
    zone->mstrZoneName = "S" + std::to_string(id);
    zones.moZoneList->push_back(zone);
  }
  // The count is a field apart from the list and is set by hand, so adding a zone to the loop
  // above means raising it too.
  zones.miZoneCount = 2;
  out.push_back(reply(zones));
  game::net::SC_PACK_PLAYER_PROPS_LIST_RS props;
  props.moProps->push_back(std::make_shared<game::net::Stru_PROPS_INST_INFO>());
  props.miPropsCount = 1;
  out.push_back(reply(props));
  return out;
}

std::vector<Bytes> headEasy() {
  // All frames go into one seed behind this byte, as a single stream: three complete ones, the
  // first with an empty payload, then a broken-off one. A reader has to find each border itself
  // and stop at the last.
  Bytes out{0};
  for (const char* payload : {"", "one", "a longer payload"}) {
    lib::CustomByteArray info;
    info.writeBytes(bytesOf(payload));
    auto framed = lib::HeadEasy::addHead(info);
    auto b = bytesOf(*framed);
    out.insert(out.end(), b.begin(), b.end());
  }
  out.insert(out.end(), {0, 0, 0, 9, 'p'});  // an unfinished frame
  return {out};
}

std::vector<Bytes> zip() {
  frame::g::log().isLog = false;
  std::vector<Bytes> out;
  // In the zip format method 0 stores a file as it is and 8 deflates it. The 300 equal letters
  // shrink well, while the three bytes of the second file leave nothing to gain.
  for (int method : {0, 8}) {
    auto archive = frame::ZipArchive::create();
    archive->addFileFromString("a.txt", std::string(300, 'a'));
    archive->addFileFromString("dir/b.txt", "bee");
    out.push_back(archive->output(method)->bytes());
  }
  return out;
}

Bytes sampleBytes() {
  Bytes data;
  // Fixed arithmetic, so the seed is the same on each run. i * 7 alone would repeat every 256
  // bytes; the shifted index changes the pattern every 32. For i = 40 it is 280 ^ 1 = 281, cut to
  // 25.
  for (int i = 0; i < 2000; ++i) data.push_back(static_cast<uint8_t>((i * 7) ^ (i >> 5)));
  return data;
}

std::vector<Bytes> compressed(rt::CompressionAlgorithm algorithm) {
  std::vector<Bytes> out;
  // Covers an empty input, a short text with repeats and 2000 mixed bytes. An input the algorithm
  // refuses is skipped; if it refused all three, the target would have no seeds and the replay
  // test would fail.
  for (const Bytes& plain : {Bytes{}, bytesOf("hello hello hello"), sampleBytes()})
    if (auto packed = rt::compress(algorithm, plain); packed.ok()) out.push_back(*packed);
  return out;
}

std::vector<Bytes> base64() {
  // 2000 is 3 x 666 + 2 and "ab" is 2 bytes, so both inputs end in an incomplete group of two,
  // once after many full groups and once alone.
  return {bytesOf(rt::base64Encode(sampleBytes())), bytesOf(rt::base64Encode(std::string_view("ab")))};
}

std::vector<Bytes> localStore() {
  std::vector<Bytes> out;
  // Drops the samples that are not objects, such as the number 1.5, so each seed has an object at
  // its root.
  for (const auto& v : sampleValues(false))
    if (v.isObject()) out.push_back(rt::amf3Encode(v));
  return out;
}

std::vector<Bytes> languageXml() {
  // The items cover a text that takes its look from a shared format, one with comma-separated
  // colour and alpha lists, and one with an edge and a position. The first works only while its
  // fontFormatId equals the id of the item under fontFormat.
  return {bytesOf(
      "<l><fontFormat><item id=\"F\" size=\"20\" mbSize=\"2\"/></fontFormat><text>"
      "<item id=\"hello\" str=\"Hello %s\" fontFormatId=\"F\"/>"
      "<item id=\"grad\" str=\"Gold\" color=\"0xFFCC00,0xFF6600\" alpha=\"1,0.5\" size=\"20\"/>"
      "<item id=\"out\" str=\"Edge\" mbColor=\"0x000000\" mbSize=\"3\" x=\"1\" y=\"2\" multiline=\"1\"/>"
      "</text><img><item id=\"logo\" url=\"en/logo.png\" x=\"4\" y=\"5\"/></img><amf><item url=\"t.amf\"/></amf></l>")};
}

std::vector<Bytes> languageObject() {
  // The same kind of style as in the XML seed, but with colours and alphas as arrays of numbers
  // where the XML has comma-separated text.
  auto style = rt::Object::create({{"str", "Edge"}, {"mbSize", 3}, {"color", rt::Array::create({0xFFCC00, 0xFF6600})},
                                   {"alpha", rt::Array::create({1, 0.5})}, {"size", 20}});
  auto pack = rt::Object::create(
      {{"font", rt::Object::create({{"f", rt::Object::create({{"url", "font.swf"}, {"classAllName", "F"}})}})},
       {"format", rt::Object::create({{"F", rt::Object::create({{"size", 12}})}})},
       {"str", rt::Object::create({{"hello", "Hello %s"}, {"out", style}, {"list", rt::Array::create({"a", "b"})}})},
       {"img", rt::Object::create({{"logo", rt::Object::create({{"url", "logo.png"}, {"x", 4}})}})},
       {"amf", rt::Array::create({"t.amf"})}});
  return {rt::amf3Encode(pack)};
}

std::vector<Bytes> assetList() {
  // The text opens with a UTF-8 byte order mark. Its last escape ends only because "<" is not a
  // hex digit; a digit or a letter from a to f straight after it would be read as part of the
  // escape. One size is fractional, and one file has no items.
  return {bytesOf(
      "\xEF\xBB\xBF<?xml version=\"1.0\"?><data><ver>0.0.1</ver><loader>"
      "<file url=\"Home.swf\" type=\"SWFClass\" ver=\"0.0.1\" cacheMemory=\"1\" cacheSO=\"0\" getToLoad=\"0\">"
      "<item name=\"view_index\" isOnly=\"1\" isOnlyLink=\"1\" config_className=\"view.home.Index\"/></file>"
      "<file url=\"Login.swf\" type=\"SWFClass\" size=\"2048.9\"/>"
      "<file url=\"a.png\" type=\"Image\" size=\"10\"><item name=\"pic\"/></file>"
      "</loader></data>")};
}

std::vector<Bytes> objectTransport() {
  std::vector<Bytes> out;
  const Bytes key = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
  for (const auto& v : sampleValues(false)) {
    Bytes body = rt::amf3Encode(v);
    // Taken before encryption, which works on body in place and may change its length. The seed
    // carries this plain length as four bytes, low byte first, ahead of the encrypted bytes: 300
    // becomes 2C 01 00 00.
    const auto plain = static_cast<uint32_t>(body.size());
    // A value that fails to encrypt gives no seed, so no plain body can slip in behind a length.
    if (!frame::DataEncryption::Encryption(frame::DataEncryption::T_DES, body, key)) continue;
    Bytes seed = {uint8_t(plain), uint8_t(plain >> 8), uint8_t(plain >> 16), uint8_t(plain >> 24)};
    seed.insert(seed.end(), body.begin(), body.end());
    out.push_back(seed);
  }
  return out;
}

// A frame of the game protocol: total length, reserved, id, address and port tokens, user id, then the body.
Bytes gameFrame(uint16_t id, const Bytes& body) {
  Bytes out;
  // Appends the lowest n bytes of v, low byte first, and drops the rest: 0x0100007F comes out as
  // 7F 00 00 01.
  auto put = [&](uint64_t v, int n) {
    for (int k = 0; k < n; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  // The total counts the header too: 2 + 2 + 2 + 4 + 2 + 4 = 16 bytes. A body of 4 bytes gives 20.
  // The field has 16 bits, so a body may have at most 65519 bytes. A change to the fields below
  // must change the 16 as well.
  put(body.size() + 16, 2);
  put(0, 2);
  put(id, 2);
  put(0x0100007F, 4);
  put(3000, 2);
  put(7, 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<Bytes> connectionFraming() {
  // Two frames back to back, 20 and 16 bytes long, the second with no body. The two seeds differ
  // only in the byte put in front, 3 or 255, of which 255 is larger than the 36 bytes that follow.
  Bytes two = gameFrame(6, {1, 2, 3, 4});
  const Bytes second = gameFrame(2, {});
  two.insert(two.end(), second.begin(), second.end());
  Bytes split = {3};
  split.insert(split.end(), two.begin(), two.end());
  Bytes whole = {255};
  whole.insert(whole.end(), two.begin(), two.end());
  return {split, whole};
}

std::vector<Bytes> installedConfig() {
  // Three formats in one list: settings as XML, a nested record as AMF3, and flat settings as
  // JSON.
  return {bytesOf("<data><programName>card</programName><ip>127.0.0.1</ip><port>3000</port><linkNet>1</linkNet>"
                  "<platform>dev_local</platform><language def=\"zh_cn\"/><languageList><item name=\"zh_cn\" "
                  "url=\"config/language/zh_cn.glan\" ver=\"1.0.0\"/></languageList>"
                  "<asset name=\"all\" url=\"config/assets.xml\" ver=\"1\"/></data>"),
          rt::amf3Encode(rt::Object::create(
              {{"data", rt::Object::create({{"webMessage", rt::Object::create({{"item", rt::Array::create(
                  {rt::Object::create({{"name", "dev_local"}, {"gameid", 1}, {"loginMode", 0}})})}})}})}})),
          bytesOf(R"({"jfq.salt": "0123456789abcdef0123456789abcdef", "partyTrack.firstEvent": 7000, "x": [1]})")};
}

std::vector<Bytes> loginReplies() {
  std::vector<Bytes> out;
  // One seed for each operation from 0 to 11: the operation's byte, then 0 and 1 as 32-bit values,
  // low byte first. An operation numbered 12 or more has no seed until the bound is raised.
  for (uint8_t op = 0; op < 12; ++op) out.push_back({op, 0, 0, 0, 0, 1, 0, 0, 0});
  return out;
}

// One seed per operation: a result of 0 followed by a few small counts and fields.
std::vector<Bytes> handlerReplies() {
  std::vector<Bytes> out;
  // Behind the operation come the 32-bit values 0, 1 and 2, low byte first, 13 bytes in all.
  for (uint8_t op = 0; op < 15; ++op) out.push_back({op, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
  return out;
}

std::vector<Bytes> devServer() {
  // No selector goes in front here: the target cuts its input at the first byte modulo size + 1,
  // and that byte is also the low byte of the first frame's length. The first frame has 16 bytes
  // and the seed 36, so the cut is 16 % 37 = 16, exactly between the two frames.
  Bytes both = gameFrame(230, {});
  const Bytes zones = gameFrame(120, {0, 0, 0, 0});
  both.insert(both.end(), zones.begin(), zones.end());
  // The body holds "a" and "p", each behind a 16-bit length, which match the account name and
  // password the target's server is set up with. The frame is 22 bytes long and 22 % 23 = 22, so
  // it arrives whole and the second call gets nothing.
  return {both, gameFrame(1, {1, 0, 'a', 1, 0, 'p'})};
}

// Head files of an update: a written list with a few entries, as the update server serves them.
std::vector<Bytes> dataPackUpdate() {
  std::vector<Bytes> out;
  // Taken over unchanged, with the kind byte in front, so a change to containerNode changes these
  // seeds too.
  for (const Bytes& c : containerNode()) out.push_back(c);
  return out;
}

// Head-icon cache inputs: a build from one good crop, and a reused store of two icons of today's side.
std::vector<Bytes> headIconCache() {
  // Appends three 32-bit numbers, low byte first, so each record takes 12 bytes behind the mode
  // byte.
  auto record = [](Bytes& out, uint32_t a, uint32_t b, uint32_t c) {
    for (uint32_t v : {a, b, c})
      for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  Bytes build{0};
  record(build, 10, 20, 50);
  Bytes reuse{1};
  // The third number follows from the first two at four bytes a pixel: 95 x 95 x 4 = 36100,
  // written as 04 8D 00 00. A change of side has to be made in all three.
  record(reuse, 95, 95, 95 * 95 * 4);
  record(reuse, 95, 95, 95 * 95 * 4);
  return {build, reuse};
}

// Pictures: a small PNG of the project's encoder, a JPEG frame header of 8 x 8, and a GIF header.
std::vector<Bytes> imageDecode() {
  rt::PixelImage image(2, 2, 0xFF336699u);
  auto encoded = rt::encodePng(image.view());
  // Should the encoder fail, this seed is empty and the other two remain.
  Bytes png = encoded.ok() ? encoded.value() : Bytes{};
  // This and the GIF below break off after their headers: both state a size, but no picture data
  // follows.
  Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
                0xFF, 0xC0, 0x00, 0x0B, 8,    0,    8,    0,   8,   1,   1, 0x11, 0, 0xFF, 0xD9};
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0, 0, 0, ';'};
  return {png, jpeg, gif};
}

// Notice replies as the notice server sends them: entries with and without titles, dates and line breaks.
std::vector<Bytes> noticeEntries() {
  // In a raw string the \n stays a backslash and a letter, so the JSON decoder is the one that
  // turns it into a line break. The last seed is an object where a list is expected.
  return {bytesOf(R"([{"title1":"A","content1":"one\ntwo<br>three","createTime":"2024-01-01"},{"content1":"x"}])"),
          bytesOf("[]"), bytesOf(R"({"title1":"not a list"})")};
}

std::vector<Bytes> activityList() {
  // The same id field comes as a number and as a string, links point inside and outside the
  // picture folder, and one list item is no object at all. A page of markup and a bare request
  // line stand for input that is not JSON.
  return {bytesOf(R"([{"hd_id":1001,"image_link":"ban/a.png","remark":"https://x"},{"hd_id":"1002","image_link":"../b.png"}])"),
          bytesOf(R"([{"hd_id":1000},{"hd_id":-1,"image_link":"/etc/passwd"},7])"), bytesOf("<html>busy</html>"),
          bytesOf("POST /client/activity/gid/3 HTTP/1.1\r\n\r\n")};
}

std::vector<Bytes> shopAnswers() {
  // Answers as XML, bare numbers and JSON, then two requests. In the first request Content-Length
  // is 9, the length of "goodsid=1", and must be changed together with that body.
  return {bytesOf("<list><goods><goodsId>100</goodsId><money>4.99</money></goods><goods><goodsId>1</goodsId>"
                  "<goodsType>30</goodsType></goods></list>"),
          bytesOf("12345"), bytesOf("-1"), bytesOf(R"({"token":"ab_C-9"})"),
          bytesOf("POST /pay/makeorder.php HTTP/1.1\r\nContent-Length: 9\r\n\r\ngoodsid=1"),
          bytesOf("POST /getGameGoodsList.php?pt=dev HTTP/1.1\r\n\r\n")};
}

// The player hub's web replies: a pretty-printed notice list, a guide list, invitation bodies.
std::vector<Bytes> playerHubReplies() {
  // An ordinary literal, not a raw one: the single-backslash line breaks are real white space
  // between the JSON tokens, while the doubled ones reach the decoder as escapes inside the
  // content string.
  return {bytesOf("[\r\n  {\"title\": \"A\", \"content\": \"x\\r\\ny\", \"createTime\": \"\"}\n]\n"),
          bytesOf(R"([{"title":"Guide","content":"one<br>two"}])"), bytesOf("1\n"), bytesOf("err_3"), bytesOf("<b>1</b>")};
}

// Sweep, draw and battle-start replies: each operation over an empty award and one small full reply.
std::vector<Bytes> cardReplies() {
  std::vector<Bytes> out;
  for (uint8_t op = 0; op < 6; ++op) out.push_back({op, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // A second seed for operation 1, with non-zero fields, so that mutation can start beyond the
  // nearly empty reply.
  out.push_back({1, 0, 0, 0, 0, 1, 4, 50, 0, 0, 0, 0, 1, 7, 0, 1, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0});
  return out;
}

// The battle and poll replies, each behind its selector byte: a campaign start with rounds still to come, a
// round reply, a duel, a stronghold, a world boss, a top-up, messages with notices, news and chat.
std::vector<Bytes> battleReplies() {
  // Swaps the two id bytes that reply() wrote for the single selector byte. The bytes are taken by
  // value, and must be at least two, which any result of reply() is.
  auto tagged = [](uint8_t selector, Bytes b) {
    b.erase(b.begin(), b.begin() + 2);  // the reply's id: the selector names it
    b.insert(b.begin(), selector);
    return b;
  };
  // Makes a new list of n rounds on each call, each with one default action, so no two replies
  // share a list.
  auto rounds = [](size_t n) {
    auto out = std::make_shared<std::vector<std::shared_ptr<game::net::Stru_COMBAT_ROUND>>>();
    for (size_t i = 0; i < n; ++i) {
      auto r = std::make_shared<game::net::Stru_COMBAT_ROUND>();
      r->moActions->push_back(std::make_shared<game::net::Stru_COMBAT_ACTION>());
      out->push_back(r);
    }
    return out;
  };
  std::vector<Bytes> out;
  game::net::SC_PACK_PLAYER_START_COMBAT_RS1 start;
  start.miCombatResult = 3;
  start.moRound = rounds(2);
  // Five rounds are announced and two are carried, which leaves three to be fetched.
  start.miTotalRoundCount = 5;
  start.moNextInstIDList->push_back(1204);
  start.moOpposites->push_back(std::make_shared<game::net::Stru_OPPOSITE_DISPLAY_INFO>());
  out.push_back(tagged(0, reply(start)));
  game::net::SC_PACK_PLAYER_COMBAT_ROUND_RS round;
  round.miTotalRoundCount = 3;
  round.moRound = rounds(3);
  out.push_back(tagged(1, reply(round)));
  game::net::SC_PACK_PLAYER_PVP_DUEL_RS duel;
  duel.moRound = rounds(1);
  out.push_back(tagged(2, reply(duel)));
  game::net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS stronghold;
  stronghold.miCombatResult = 4;
  out.push_back(tagged(3, reply(stronghold)));
  game::net::SC_PACK_PLAYER_BOSS_INST_START_RS boss;
  boss.moRound = rounds(2);
  out.push_back(tagged(4, reply(boss)));
  game::net::SC_PACK_PLAYER_RECHARGE_MONEY_RS topUp;
  topUp.miAddMoney = 60;
  out.push_back(tagged(5, reply(topUp)));
  game::net::SC_PACK_PLAYER_GET_MESSAGE_RS messages;
  messages.moMsgList->push_back(std::make_shared<game::net::Stru_CL_MESSAGE>());
  auto notice = std::make_shared<game::net::Stru_CL_ANNOUNCEMENT>();
  notice->miAnnouncementType = 1;
  *notice->mstrMsg = {"a", "2", "5001"};
  messages.moAnnounceList->push_back(notice);
  out.push_back(tagged(6, reply(messages)));
  game::net::SC_PACK_NEW_MESSAGE_RS news;
  news.miMessage = 2;
  out.push_back(tagged(7, reply(news)));
  game::net::SC_PACK_GUILD_CHAT_MESSAGE_RS chat;
  auto line = std::make_shared<game::net::Stru_CL_GUILD_EVENT_DATA>();
  *line->miContentList = {"1", "2", "n", "p", "hi"};
  chat.miChatList->push_back(line);
  out.push_back(tagged(8, reply(chat)));
  return out;
}

// Fights to replay: a start reply with two enemies and its first rounds, then round replies behind their
// lengths; one fight whose second round reply is a copy of its first.
std::vector<Bytes> fightReplay() {
  // Builds one action of slot "from" on the single slot "to", with a property change for each kind
  // and value pair given. The counts are set next to the lists they describe, so they stay equal
  // when a caller passes more changes.
  auto action = [](uint32_t from, uint32_t to, uint32_t skill, std::vector<std::pair<uint32_t, int32_t>> changes) {
    auto a = std::make_shared<game::net::Stru_COMBAT_ACTION>();
    a->miActionPos = from;
    a->miSkillID = skill;
    auto target = std::make_shared<game::net::Stru_ACTION_TARGET_STATUS>();
    target->miTargetPos = to;
    for (auto [kind, value] : changes) {
      auto c = std::make_shared<game::net::Stru_ACTION_PROPERTY_CHG>();
      c->miChgPropertyType = kind;
      c->miTargetValue = value;
      target->moChgPropertyList->push_back(c);
    }
    target->miChgPropertyCount = static_cast<uint32_t>(target->moChgPropertyList->size());
    a->moTargets->push_back(target);
    a->miTargetCount = 1;
    return a;
  };
  auto rounds = [&](uint32_t first, size_t n) {
    auto out = std::make_shared<std::vector<std::shared_ptr<game::net::Stru_COMBAT_ROUND>>>();
    for (size_t i = 0; i < n; ++i) {
      auto r = std::make_shared<game::net::Stru_COMBAT_ROUND>();
      // first numbers the rounds across replies: rounds(1, 2) gives -100 and -200, rounds(4, 2)
      // gives -400 and -500. The cast comes before the product because first + i is unsigned, and
      // -100 times an unsigned value would wrap to a huge number.
      const int32_t hit = -100 * static_cast<int32_t>(first + i);
      // Skills 500 and 501 are the two rows of the skill table that the replay target sets up;
      // another id would find no row there. The answering blow does half the damage, -50 against
      // -100 in round one.
      r->moActions->push_back(action(0, 128, 500, {{0, 0}, {3, hit}, {4, 10}}));
      r->moActions->push_back(action(128, 1, 501, {{2, 0}, {3, hit / 2}, {4, 5}}));
      r->miActionCount = 2;
      out->push_back(r);
    }
    return out;
  };
  // Replaces the id by the length of what is left, in two bytes with the low one first, which is
  // the form the target's piece() takes apart. A body must stay below 65536 bytes, or its length
  // would be cut.
  auto body = [](auto& r) {
    Bytes b = reply(r);
    b.erase(b.begin(), b.begin() + 2);  // the id: the place in the input names the reply
    Bytes out = {uint8_t(b.size()), uint8_t(b.size() >> 8)};
    out.insert(out.end(), b.begin(), b.end());
    return out;
  };
  game::net::SC_PACK_PLAYER_START_COMBAT_RS1 start;
  for (uint32_t type : {2001u, 2002u}) {
    auto enemy = std::make_shared<game::net::Stru_OPPOSITE_DISPLAY_INFO>();
    enemy->miCardTypeID = type;
    enemy->miHP = 3000;
    enemy->miRage = 20;
    start.moOpposites->push_back(enemy);
  }
  start.miOppositeCount = 2;
  start.moRound = rounds(1, 2);
  start.miRoundCount = 2;
  // Two of four rounds come with the start. The target reads round replies only while the battle
  // has fewer rounds than this total, so with a total of 2 the replies below would never be read.
  start.miTotalRoundCount = 4;
  game::net::SC_PACK_PLAYER_COMBAT_ROUND_RS more;
  more.miTotalRoundCount = 4;
  more.moRound = rounds(3, 1);
  more.miRoundCount = 1;
  game::net::SC_PACK_PLAYER_COMBAT_ROUND_RS last;
  last.miTotalRoundCount = 4;
  // Two rounds where only one is still missing: 2 + 1 + 2 = 5 against a total of 4. The target
  // aborts if the battle grows past its total, so this reply exercises the trimming of a surplus.
  last.moRound = rounds(4, 2);
  last.miRoundCount = 2;
  // The order of the pieces matters: the target takes the first as the start reply and each later
  // one as a round reply.
  Bytes whole = body(start), stale = body(start);
  for (Bytes b : {body(more), body(last)}) whole.insert(whole.end(), b.begin(), b.end());
  for (Bytes b : {body(more), body(more), body(last)}) stale.insert(stale.end(), b.begin(), b.end());
  return {whole, stale};
}

// Page arrow descriptions as the packer writes them, and one at its size limits.
std::vector<Bytes> arrowMovie() {
  return {bytesOf(R"({"arrow": "right", "frames": 8, "width": 36, "height": 56})"),
          bytesOf(R"({"arrow": "left", "frames": 2, "width": 4, "height": 3})"),
          bytesOf(R"({"arrow": "left", "frames": 61, "width": 1024, "height": 1025})")};
}

// Stand-in SDK scripts and a store's kept records.
std::vector<Bytes> adapterScript() {
  // The script is a raw string over several lines, so its line breaks and indents are part of the
  // seed as JSON white space. In the second seed 1e308 fits a double but no integer type, and the
  // third mixes a record with a number and a null.
  return {bytesOf(R"({"options": {"supported": true}, "answers": {"purchase": [{"outcome": "cancel", "code": 2},
             {"transactionId": "T1", "receipt": "R1", "delay": 500}], "setup": {"outcome": "never"}},
             "events": [{"event": "logout", "after": 5000}]})"),
          bytesOf(R"({"appStore": {"answers": {"purchase": {"outcome": "failure", "code": 1e308}}}})"),
          bytesOf(R"([{"identifier": "T1", "productIdentifier": "p1", "receipt": "R"}, 3, null])")};
}

std::vector<Bytes> storeReplies() {
  // The replies differ in form as well as in fields: JSON with numeric codes, JSON with the code
  // as a string, fields parted by colons or semicolons, and a bare negative number.
  return {bytesOf(R"({"ret":0,"openid":"OP1","access_token":"AT","pay_token":"PT","pf":"p","pfkey":"k"})"),
          bytesOf(R"({"ret":1,"sid":1026})"),
          bytesOf(R"({"resultCode":0,"payChannel":8,"payState":0,"provideState":-1,"saveNum":60})"),
          bytesOf(R"({"code":100,"uid":"u7","sid":""})"),
          bytesOf(R"({"success":true,"memberId":"m1","token":"t1"})"),
          bytesOf("0:mi42:session:extra"),
          bytesOf("open7;token;more"),
          bytesOf(R"({"UMSResponseCode":"5027"})"),
          bytesOf("-18004")};
}

// Receipt notices of the stand-in stores, as the top-up screen posts them.
std::vector<Bytes> storeReceipts() {
  // A receipt comes in three spellings: one run of encoded text, plain JSON, and JSON with percent
  // escapes.
  return {bytesOf("eyJ0cmFuc2FjdGlvbl9pZCI6IlQxIiwicHJvZHVjdF9pZCI6IjEifQ=="),
          bytesOf(R"({"orderId":"GPA.1","productId":"1"})"), bytesOf("%7B%22orderId%22%3A%22x%22%7D")};
}

}  // namespace

std::vector<Bytes> seedsFor(std::string_view target) {
  // Built on the first call and kept. The keys are views of literals, so they stay valid, and they
  // must equal the names in FuzzTargets.inc, which the replay test passes in. Only the builders
  // are stored, so a call runs just the one asked for, and runs it afresh each time.
  static const std::map<std::string_view, std::function<std::vector<Bytes>()>> kSeeds = {
      {"Amf3", amf3},
      {"JsonValue", json},
      {"XmlValue", xml},
      {"XMLToObject", xmlToObject},
      {"ContainerNode", containerNode},
      {"StoreFiles", storeFiles},
      {"Reply", replies},
      {"HeadEasy", headEasy},
      {"Zip", zip},
      {"Zlib", [] { return compressed(rt::CompressionAlgorithm::Zlib); }},
      {"Deflate", [] { return compressed(rt::CompressionAlgorithm::Deflate); }},
      {"Lzma", [] { return compressed(rt::CompressionAlgorithm::Lzma); }},
      {"Base64", base64},
      {"LocalStoreFile", localStore},
      {"LanguageXml", languageXml},
      {"LanguageObject", languageObject},
      {"AssetList", assetList},
      {"ObjectTransport", objectTransport},
      {"ConnectionFraming", connectionFraming},
      {"InstalledConfig", installedConfig},
      {"LoginReplies", loginReplies},
      {"DevServer", devServer},
      {"DataPackUpdate", dataPackUpdate},
      {"HeadIconCache", headIconCache},
      {"ImageDecode", imageDecode},
      {"NoticeEntries", noticeEntries},
      {"ShopAnswers", shopAnswers},
      {"PlayerHubReplies", playerHubReplies},
      {"HandlerReplies", handlerReplies},
      {"CardReplies", cardReplies},
      {"BattleReplies", battleReplies},
      {"FightReplay", fightReplay},
      {"ArrowMovie", arrowMovie},
      {"AdapterScript", adapterScript},
      {"StoreReplies", storeReplies},
      {"StoreReceipts", storeReceipts},
      {"ActivityList", activityList},
  };
  auto it = kSeeds.find(target);
  // An unknown name gives an empty list and no error. The replay test treats an empty list as a
  // failure, so a target added without an entry above is noticed there.
  return it == kSeeds.end() ? std::vector<Bytes>{} : it->second();
}

}  // namespace fuzz
