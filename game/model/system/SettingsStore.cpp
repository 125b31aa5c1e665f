/*
 * Moves the settings between the local store and one live tree, opening secrets on the way in and
 * sealing them on the way out. open() gets the key before restore() runs, since restore() needs it
 * to open the saved secrets. From then on callers change the live tree, and save() puts a sealed
 * copy of it into the store.
 */
#include "game/model/system/SettingsStore.h"

#include "engine/value/Array.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"

namespace model {
namespace {

constexpr std::string_view kAccounts = "userAccountList";
constexpr std::string_view kSecret = "password";
// Names the secret's place, so a sealed value copied elsewhere does not open.
constexpr std::string_view kSecretContext = "TESK.sys.userAccountList.password";

frame::LogSource logSource() { return frame::LogSource::ofClass("game.model.system.SettingsStore"); }

// Every saved-account entry object of a tree.
std::vector<rt::Object*> accountEntries(const rt::Object& tree) {
  // The pointers are not owning and are valid only while the tree keeps its entries. A missing
  // list gives an empty result, and items that are not objects are passed over.
  std::vector<rt::Object*> out;
  const rt::Value list = tree.get(kAccounts);
  if (const rt::Array* a = list.asArray())
    for (const auto& item : a->items())
      if (rt::Object* o = item.asObject()) out.push_back(o);
  return out;
}

}  // namespace

SettingsStore::SettingsStore(std::shared_ptr<rt::LocalStore> store, SecretBox box)
    : store_(std::move(store)), box_(std::move(box)) {}

rt::Result<std::unique_ptr<SettingsStore>> SettingsStore::openShared() {
  auto store = frame::g::bridge().sharedObject();
  if (!store) return rt::unavailable("the local store {} cannot be opened", frame::g::bridge().sharedObjectName());
  RT_ASSIGN_OR_RETURN(auto keyFile, SecretBox::defaultKeyFile());
  return open(std::move(store), keyFile);
}

rt::Result<std::unique_ptr<SettingsStore>> SettingsStore::open(std::shared_ptr<rt::LocalStore> store,
                                                               const rt::SafePath& keyFile) {
  if (!store) return rt::invalidArgument("no local store for the settings");
  RT_ASSIGN_OR_RETURN(SecretBox box, SecretBox::open(keyFile));
  std::unique_ptr<SettingsStore> settings(new SettingsStore(std::move(store), std::move(box)));
  settings->restore();
  return settings;
}

void SettingsStore::restore() {
  const rt::Value stored = store_->data()->get(kKey);
  if (!stored.isObject()) {
    firstStart_ = true;
    tree_ = rt::Object::create();
    // The store gets an empty object of its own, not tree_. Once it is flushed, the next start
    // finds an object and no longer counts as the first, even if save() never ran.
    store_->data()->set(kKey, rt::Object::create());
    if (auto s = store_->flush(); !s.ok())
      frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, "本地存储写入失败: " + s.toString());
    return;
  }
  // A deep clone, so the secrets opened below reach the live tree and not the store's data.
  tree_ = stored.deepClone().objectRef();
  for (rt::Object* entry : accountEntries(*tree_)) {
    const rt::Value secret = entry->get(kSecret);
    const auto text = secret.asString();
    if (!text || !SecretBox::isSealed(*text)) continue;  // an older clear text is sealed at the next save
    // The context must be the one save() seals with; after a change of that text no stored secret
    // would open.
    auto plain = box_.unseal(*text, kSecretContext);
    if (plain.ok()) {
      entry->set(kSecret, std::move(*plain));
    } else {
      // A new key or a damaged file: the next login asks again instead of sending garbage.
      entry->set(kSecret, "");
      frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, "保存帐号的登录凭据无法解密,已清空");
    }
  }
}

rt::Status SettingsStore::save() {
  auto copy = rt::Value(tree_).deepClone().objectRef();
  for (rt::Object* entry : accountEntries(*copy)) {
    const rt::Value secret = entry->get(kSecret);
    const auto text = secret.asString();
    if (!text || text->empty()) continue;
    // A failure here returns before the store is touched, so its old value stays.
    RT_ASSIGN_OR_RETURN(std::string sealed, box_.seal(*text, kSecretContext));
    entry->set(kSecret, std::move(sealed));
  }
  const rt::Value previous = store_->data()->get(kKey);
  // flush writes what the store holds, so the copy must be set first. If the flush fails, the
  // previous value goes back, and a later flush by other code does not write the settings that
  // this call reported as not saved.
  store_->data()->set(kKey, copy);
  if (rt::Status s = store_->flush(); !s.ok()) {
    store_->data()->set(kKey, previous);
    return s;
  }
  return rt::Status();
}

}  // namespace model
