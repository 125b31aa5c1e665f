/*
 * Keeps named objects on disk, with at most one live store per file found through a shared table
 * of open stores. Opening checks the name, builds the path, and either returns the live store or
 * creates, loads and registers a new one. Callers then change the object in memory, and nothing
 * reaches the disk until a flush, which the destructor also performs.
 */
#include "engine/store/LocalStore.h"

#include <sys/stat.h>

#include <exception>
#include <unordered_map>

#include "engine/base/RuntimeLog.h"
#include "engine/fs/Files.h"
#include "engine/value/Amf3.h"

namespace rt {
namespace {

constexpr std::string_view kStoreFolder = "local-store";
constexpr std::string_view kExtension = ".amf";
constexpr size_t kMaxNameBytes = 200;
constexpr uint32_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

// Open stores by file, so two storage directories (as tests use) never share one.
std::unordered_map<std::string, std::weak_ptr<LocalStore>>& openStores() {
  // The weak pointers keep the table from holding a store alive; with shared ones the last
  // holder's release would never run the destructor and its flush.
  static std::unordered_map<std::string, std::weak_ptr<LocalStore>> stores;
  return stores;
}

}  // namespace

bool LocalStore::isValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.') return false;
  // Read as unsigned, bytes of 0x80 and above pass the control character test, so UTF-8 names are
  // accepted; a signed char would make them negative and reject them.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == ' ') return false;
    if (std::string_view("/\\~%&;:\"',<>?#*|").find(static_cast<char>(c)) != std::string_view::npos) return false;
  }
  return true;
}

Result<std::shared_ptr<LocalStore>> LocalStore::open(std::string_view name) {
  return open(name, Directories::current().storage);
}

Result<std::shared_ptr<LocalStore>> LocalStore::open(std::string_view name, const std::filesystem::path& directory) {
  if (!isValidName(name)) return invalidArgument("local store name \"{}\" is not a plain file name", name);
  RT_ASSIGN_OR_RETURN(SafePath file,
                      SafePath::under(directory, fmt::format("{}/{}{}", kStoreFolder, name, kExtension)));
  auto& stores = openStores();
  const std::string key = file.path().string();
  // An entry whose store has gone fails to lock and is overwritten below.
  if (auto it = stores.find(key); it != stores.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  // The constructor is protected, so std::make_shared could not call it.
  std::shared_ptr<LocalStore> store(new LocalStore(std::string(name), std::move(file)));
  store->load();
  stores[key] = store;
  return store;
}

LocalStore::LocalStore(std::string name, SafePath file)
    : name_(std::move(name)), file_(std::move(file)), data_(Object::create()) {}

LocalStore::~LocalStore() {
  auto& stores = openStores();
  // Only an expired entry is erased, so one that already refers to a live store under the same
  // path stays.
  if (auto it = stores.find(file_.path().string()); it != stores.end() && it->second.expired()) stores.erase(it);
  if (Status status = flush(); !status.ok())
    logWarning("local store \"{}\" was not saved on release: {}", name_, status.toString());
}

void LocalStore::load() {
  auto bytes = readFile(file_);
  if (!bytes.ok()) {
    // A missing file is the normal state of a new or emptied store and is not logged. On every
    // early return data_ remains the empty object from the constructor, never null.
    if (bytes.status().code() != StatusCode::NotFound)
      logWarning("local store \"{}\" cannot be read, starting empty: {}", name_, bytes.status().toString());
    return;
  }
  auto decoded = amf3Decode(*bytes);
  if (!decoded.ok()) {
    logWarning("local store \"{}\" is damaged, starting empty: {}", name_, decoded.status().toString());
    return;
  }
  auto object = decoded->objectRef();
  if (!object) {
    logWarning("local store \"{}\" is damaged, starting empty: it holds a {}, not an object", name_,
               decoded->typeOf());
    return;
  }
  // This is the only place the object is replaced, and it runs before open() returns the store, so
  // holders of data() keep seeing the same object.
  data_ = std::move(object);
}

Status LocalStore::flush() {
  if (data_->empty()) {
    // Removing a file that is not there counts as success, so flushing an empty store twice is
    // fine.
    Status removed = removeFile(file_);
    return removed.code() == StatusCode::NotFound ? okStatus() : removed;
  }
  std::vector<uint8_t> bytes;
  try {
    // Encoding finishes before the disk is touched, so an object that cannot be encoded leaves the
    // previous file as it was.
    bytes = amf3Encode(Value(data_));
  } catch (const std::exception& error) {
    return invalidArgument("local store \"{}\" cannot be written: {}", name_, error.what());
  }
  auto folder = SafePath::under(file_.base(), std::string(kStoreFolder));
  if (!folder.ok()) return folder.status();
  if (!pathExists(*folder)) {
    RT_RETURN_IF_ERROR(makeDirectories(*folder));
    ::chmod(folder->path().c_str(), kFolderMode);  // best effort; the file itself is 0600 regardless
  }
  return writeFile(file_, bytes, {.mode = WriteMode::Atomic, .permissions = kFileMode});
}

Status LocalStore::clear() {
  data_->clear();
  return flush();
}

// Encodes the whole object on each call, so the cost grows with its content. The result is 0 for
// an empty object, which has no file, and for one that cannot be encoded.
size_t LocalStore::size() const {
  if (data_->empty()) return 0;
  try {
    return amf3Encode(Value(data_)).size();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace rt
