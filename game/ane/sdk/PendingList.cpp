/*
 * Keeps JSON records in memory and mirrors them to a file. The constructor loads them through
 * decode; add, remove and clear change records_ and then have save write the whole list again.
 */
#include "game/ane/sdk/PendingList.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/value/Array.h"
#include "engine/value/Json.h"

namespace ane::sdk {

PendingList::PendingList(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  records_ = decode(text.str());
}

std::vector<std::shared_ptr<rt::Object>> PendingList::decode(std::string_view text) {
  std::vector<std::shared_ptr<rt::Object>> out;
  auto parsed = rt::jsonParse(text);
  if (!parsed.ok()) return out;
  const rt::Array* items = parsed.value().asArray();
  if (!items) return out;
  // Items that are no objects are skipped: [{"id":"a"}, 3] gives one record.
  for (const auto& item : items->items())
    if (auto o = item.objectRef()) out.push_back(o);
  return out;
}

void PendingList::add(std::shared_ptr<rt::Object> record) {
  // A null record is refused because remove and find dereference each entry unchecked.
  if (!record) return;
  records_.push_back(std::move(record));
  save();
}

bool PendingList::remove(std::string_view key, std::string_view id) {
  for (auto it = records_.begin(); it != records_.end(); ++it) {
    // The member is compared by its text form, so a stored number 12 matches the id "12".
    if ((*it)->get(key).toString() == id) {
      records_.erase(it);
      save();
      return true;
    }
  }
  return false;
}

std::shared_ptr<rt::Object> PendingList::find(std::string_view key, std::string_view id) const {
  for (const auto& r : records_)
    if (r->get(key).toString() == id) return r;
  return nullptr;
}

void PendingList::clear() {
  records_.clear();
  save();
}

void PendingList::save() {
  if (file_.empty()) return;
  auto array = rt::Array::create();
  for (const auto& r : records_) array->push(rt::Value(r));
  auto text = rt::jsonStringify(rt::Value(array));
  if (!text.ok()) return;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  const auto temporary = file_.string() + ".tmp";
  {
    // The inner block closes the stream before the rename. A failed open or flush returns first,
    // which leaves the earlier file in place while records_ keeps the change.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << text.value();
    if (!out.flush()) return;
  }
  std::filesystem::rename(temporary, file_, ec);
}

}  // namespace ane::sdk
