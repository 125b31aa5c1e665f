#pragma once
// A small installation folder written by the tests: config/config.xml, config/config_platform.amf (an AMF
// file node), the shipped data pack assets/head.gf + body.gf (written by the data-pack store itself) with
// a language pack and a configuration pack, the asset list, the hints and the id files. Every piece can be
// left out or replaced to show a fault.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"
#include "lib/file/GFile.h"
#include "lib/file/GLanguage.h"
#include "lib/file/GPackage.h"

namespace app::testing {

namespace fs = std::filesystem;

struct PackEntry {
  std::string path;
  std::shared_ptr<lib::GFileBase> node;
};

class InstallFixture {
 public:
  explicit InstallFixture(fs::path root) : root_(std::move(root)) { fs::create_directories(root_); }

  const fs::path& root() const { return root_; }

  void writeText(const std::string& rel, const std::string& text) const {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  void writeBytes(const std::string& rel, const std::vector<uint8_t>& bytes) const {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
  }
  void remove(const std::string& rel) const { fs::remove(root_ / rel); }

  // The main server's port the configuration names (the version check asks it at every start).
  uint16_t serverPort = 3000;

  static std::string configXml(const std::string& language = "zh_cn", const std::string& platform = "and_test",
                               const std::string& linkNet = "0", uint16_t port = 3000) {
    std::string list;
    for (const char* name : {"zh_cn", "zh_tw", "ko_kr"})
      list += std::string("<item name=\"") + name + "\" url=\"config/language/" + name + ".glan\" ver=\"1.0.0\"/>";
    return "<data><programName>card client</programName><sharedObjectName>TESK</sharedObjectName>"
           "<updataURL>http://127.0.0.1:1/u/</updataURL><updataURL2>http://127.0.0.1:1/u2/</updataURL2>"
           "<language def=\"" + language + "\"/><languageList>" + list + "</languageList>"
           "<asset name=\"全部资源列表\" url=\"config/assets.xml\" ver=\"1.0.0\"/>"
           "<ip>127.0.0.1</ip><port>" + std::to_string(port) + "</port><ip2>127.0.0.2</ip2><port2>3001</port2>"
           "<linkNet>" + linkNet + "</linkNet><platform>" + platform + "</platform>"
           "<notice>http://127.0.0.1:1/notice</notice></data>";
  }

  static std::shared_ptr<rt::Object> platformRow(const std::string& name, int gameid) {
    auto row = rt::Object::create();
    row->set("name", name);
    row->set("gameid", gameid);
    row->set("cid", 7);
    row->set("pt", "test");
    row->set("paypt", "pay|test");
    row->set("os", "linux");
    row->set("loginMode", "2");
    row->set("value", "41");
    row->set("event", "");
    return row;
  }
  // data.webMessage.item rows, as an AMF file node.
  void writePlatform(const std::vector<std::shared_ptr<rt::Object>>& rows) const {
    auto items = rt::Array::create();
    for (const auto& r : rows) items->push(rt::Value(r));
    auto web = rt::Object::create();
    web->set("item", rt::Value(items));
    auto data = rt::Object::create();
    data->set("webMessage", rt::Value(web));
    writeAmfFile("config/config_platform.amf", data);
  }
  void writeHints(const std::vector<std::string>& hints) const {
    auto items = rt::Array::create();
    for (const auto& h : hints) {
      auto row = rt::Object::create();
      row->set("str", h);
      items->push(rt::Value(row));
    }
    auto data = rt::Object::create();
    data->set("item", rt::Value(items));
    writeAmfFile("assets/hint.amf", data);
  }
  void writeAmfFile(const std::string& rel, const std::shared_ptr<rt::Object>& data) const {
    auto root = rt::Object::create();
    root->set("data", rt::Value(data));
    auto node = lib::AMFFile::create();
    node->setIsRecover(false);
    node->setObj(rt::Value(root));
    auto file = node->getByte();
    auto bytes = file->data();
    writeBytes(rel, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  // An asset list with no files: its team completes at once.
  void writeAssets() const { writeText("config/assets.xml", "<data><loader></loader></data>"); }

  // The language pack object: {str: {id: text}}.
  static std::shared_ptr<lib::GFileBase> languageNode(const std::map<std::string, std::string>& texts) {
    auto str = rt::Object::create();
    for (const auto& [id, text] : texts) str->set(id, text);
    auto pack = rt::Object::create();
    pack->set("str", rt::Value(str));
    auto node = lib::GLanguage::create();
    node->name = "zh_cn";
    node->setObj(rt::Value(pack));
    return node;
  }
  // The configuration pack config/plan/config.mbin and its table files.
  static std::vector<PackEntry> tables(const std::map<std::string, std::vector<std::shared_ptr<rt::Object>>>& rows) {
    std::vector<PackEntry> out;
    auto list = lib::AMFFileListConfig::create();
    list->setIsRecover(false);
    list->path = "config/plan/config.mbin";
    for (const auto& [name, tableRows] : rows) {
      list->pushItem(name, name);
      auto array = rt::Array::create();
      for (const auto& r : tableRows) array->push(rt::Value(r));
      auto table = lib::AMFFile::create();
      table->setObj(rt::Value(array));
      out.push_back({"config/plan/config/" + name + ".amf", table});
    }
    auto package = lib::GPackage::create();
    package->setIsRecover(false);
    package->setInner(list);
    out.insert(out.begin(), {"config/plan/config.mbin", package});
    return out;
  }
  static std::shared_ptr<rt::Object> row(std::initializer_list<std::pair<const char*, rt::Value>> fields) {
    auto o = rt::Object::create();
    for (const auto& [k, v] : fields) o->set(k, v);
    return o;
  }

  // The shipped data pack in assets/, written by the store.
  void writePack(const std::vector<PackEntry>& entries) const {
    fs::create_directories(root_ / "assets");
    // The store keeps a backup of its head beside it: a new pack starts from no files at all.
    for (const auto& e : fs::directory_iterator(root_ / "assets"))
      if (e.path().filename().string().rfind("head.gf", 0) == 0 || e.path().filename().string().rfind("body.gf", 0) == 0)
        fs::remove(e.path());
    auto store = lib::GFile::create((root_ / "assets/head.gf").string(), (root_ / "assets/body.gf").string(), true,
                                    "", 0);
    for (const auto& e : entries) {
      e.node->path = e.path;
      e.node->md5 = "md5-" + e.path;
      e.node->ver = "1.0.0";
      e.node->setIsRecover(false);
      store->push(e.node);
      e.node->isBuilder = true;
      e.node->holdStrongly();
      store->getWritePosition(e.node);
    }
    store->writeHeadFile();
  }

  // Everything a start-up to the login window needs.
  void writeComplete() const {
    writeText("config/config.xml", configXml("zh_cn", "and_test", "0", serverPort));
    writePlatform({platformRow("and_other", 1), platformRow("and_test", 5)});
    writeAssets();
    writeHints({"第一条提示", "第二条提示"});
    writeText("assets/img/channel.txt", "channel-9\n");
    writeText("assets/img/packageID.txt", "package-3");
    std::vector<PackEntry> entries = tables({
        {"clientVarsConfig",
         {row({{"name", "pushBug"}, {"vars", "1"}}), row({{"name", "pushBugList"}, {"vars", "and_test|ios_test"}}),
          row({{"name", "goodsUrl"}, {"vars", ""}})}},
        {"pingbici", {row({{"word", "坏词"}})}},
    });
    entries.push_back({"config/language/zh_cn.glan", languageNode({{"no_font_check", "字体检查"}, {"SWC00002", "切换中"}})});
    writePack(entries);
  }

 private:
  fs::path root_;
};

}  // namespace app::testing
