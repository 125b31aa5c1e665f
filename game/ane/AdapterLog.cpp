/*
 * Joins an adapter's tag with its text, masks remembered secrets and hands the line to the
 * framework log. user(), error() and caught() all end in push(), which calls redact(). The secrets
 * sit in one list shared by all AdapterLog objects, so a secret named by one adapter is masked in
 * the lines of the others too. It must be named before the line that holds it is logged.
 */
#include "game/ane/AdapterLog.h"

#include <algorithm>
#include <deque>

#include "engine/base/ClassWideState.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/ane/sdk/SdkError.h"

namespace ane {
namespace {

// The most recent secrets; an old one drops out only after this many newer ones.
constexpr size_t kKeptSecrets = 512;
// Masking very short texts would spoil ordinary lines: remembering "1" would turn "errorID:10"
// into "errorID:***0".
constexpr size_t kShortest = 4;

std::deque<std::string>& secrets() {
  static std::deque<std::string> kept;
  return kept;
}

}  // namespace

RT_CLASS_WIDE_STATE([] { secrets().clear(); });

AdapterLog::AdapterLog(std::string tag, std::string source)
    : tag_(std::move(tag)), source_(frame::LogSource::ofClass(std::move(source))) {}

void AdapterLog::push(std::string_view type, std::string_view text) const {
  // Lines logged before the framework exists are dropped, not queued.
  if (!frame::g::exists()) return;
  frame::g::log().pushLog(source_, type, redact(tag_ + std::string(text)));
}

void AdapterLog::user(std::string_view text) const { push(frame::LogType::_UserAction, text); }

void AdapterLog::error(std::string_view text) const { push(frame::LogType::_ErrorLog, text); }

void AdapterLog::caught(std::string_view prefix, const std::exception& e) const {
  std::string name = "Error";
  int64_t id = 0;
  if (const auto* sdk = dynamic_cast<const sdk::SdkError*>(&e)) {
    name = sdk->name();
    id = sdk->errorID();
  }
  error(std::string(prefix) + "name:" + name + " errorID:" + std::to_string(id) + " message:" + e.what());
}

// Counts bytes, so a three-byte UTF-8 character adds 3.
std::string hidden(std::string_view secret) {
  if (secret.empty()) return "";
  return std::string("<").append(std::to_string(secret.size())).append("位>");
}

void neverLog(std::string_view secret) {
  if (secret.size() < kShortest) return;
  auto& kept = secrets();
  // A secret named again keeps its old place in the queue, so repeating it does not delay its
  // removal.
  if (std::find(kept.begin(), kept.end(), secret) != kept.end()) return;
  kept.emplace_back(secret);
  if (kept.size() > kKeptSecrets) kept.pop_front();
}

std::string redact(std::string_view line) {
  std::string out(line);
  // Longest first, so a secret that holds another is masked whole.
  std::vector<const std::string*> order;
  for (const auto& s : secrets()) order.push_back(&s);
  // With "abcd" and "abcdef" remembered, masking the shorter one first would leave "***ef".
  std::sort(order.begin(), order.end(), [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
  for (const std::string* s : order) {
    size_t at = 0;
    while ((at = out.find(*s, at)) != std::string::npos) {
      out.replace(at, s->size(), "***");
      at += 3;
    }
  }
  return out;
}

}  // namespace ane
